// The interactive program's command line as a user meets it: help, version, key files,
// folders for the pictures, and a data file that is no file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "run_binary.h"

TEST(CommandLineRun, HelpAndVersion) {
  e2e::Run run;
  EXPECT_EQ(run.exec("--help"), 0);
  for (const char* option : {"--keys-file", "--printer lp:QUEUE", "--version", "\"\""})
    EXPECT_NE(run.file("out.txt").find(option), std::string::npos) << option;
  EXPECT_EQ(run.exec("--version"), 0);
  EXPECT_EQ(run.file("out.txt"), "korvanel 1.1\n");
}

TEST(CommandLineRun, BadKeyFilesAndDatesAreCommandLineErrors) {
  e2e::Run run;
  std::filesystem::create_directory(run.dir() / "folder");
  for (const char* arguments : {"--keys-file folder", "--keys-file missing.txt", "--today 2026-02-31",
                                "--today +202-01-01", "--printer lp:"}) {
    EXPECT_EQ(run.exec(arguments), 2) << arguments;
    EXPECT_NE(run.file("err.txt").find("korvanel: "), std::string::npos) << arguments;
    EXPECT_EQ(run.file("err.txt").find("internal failure"), std::string::npos) << run.file("err.txt");
  }
}

TEST(CommandLineRun, MissingPictureFoldersAreCreated) {
  e2e::Run run;
  ASSERT_EQ(run.exec("--keys 'N SPACE SNAP' --snap-dir snaps/a --screen-dump dumps/d.txt --screenshot pics/b/s.png"),
            0)
      << run.file("err.txt");
  for (const char* file : {"snaps/a/snap-01.txt", "snaps/a/snap-01.png", "dumps/d.txt", "pics/b/s.png"})
    EXPECT_TRUE(std::filesystem::is_regular_file(run.dir() / file)) << file;
}

// A FIFO held the program in open() for ever; now it is a file that cannot be read.
TEST(CommandLineRun, APipeForADataFileIsRefusedNotWaitedFor) {
  e2e::Run run;
  std::filesystem::create_directories(run.dir() / "disc/TIDEDATA");
  ASSERT_EQ(::mkfifo((run.dir() / "disc/TIDEDATA/XD.DAT").c_str(), 0600), 0);
  ASSERT_EQ(run.exec("--drive C:=disc --keys 'N SPACE SPACE F1 ENTER' --screen-dump d.txt"), 0);
  EXPECT_EQ(run.dumpRow("d.txt", 26).substr(19, 38), "File not found, reselect path in full.");
}
