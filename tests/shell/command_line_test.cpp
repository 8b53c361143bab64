// The interactive program's command line: dates, key files, output folders.
#include "shell/command_line.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

using testing_support::TempFolder;
using shell::CommandLineError;
using shell::parseCommandLine;

TEST(CommandLineDates, OnlyDatesTheCalendarHas) {
  struct Case {
    const char* text;
    int month, day, year;
  } good[] = {{"2026-02-28", 2, 28, 2026}, {"2024-02-29", 2, 29, 2024}, {"2000-02-29", 2, 29, 2000},
              {"0000-01-01", 1, 1, 0},     {"9999-12-31", 12, 31, 9999}};
  for (const Case& c : good) {
    const auto today = parseCommandLine({"--today", c.text}).today;
    ASSERT_TRUE(today) << c.text;
    EXPECT_EQ(today->month, c.month) << c.text;
    EXPECT_EQ(today->day, c.day) << c.text;
    EXPECT_EQ(today->year, c.year) << c.text;
  }
  for (const char* bad : {"2026-02-31", "2026-02-29", "1900-02-29", "2026-04-31", "2026-13-01", "2026-00-10",
                          "2026-01-00", "+999-01-01", "-999-01-01", "10000-01-01", "2026-1-01", "2026-01-01x",
                          "2026/01/01", " 2026-01-1"})
    EXPECT_THROW(parseCommandLine({"--today", bad}), CommandLineError) << bad;
}

TEST(CommandLineFiles, KeyFilesMustBeReadableFiles) {
  TempFolder tmp;
  EXPECT_EQ(shell::readKeyScriptFile(tmp.write("keys.txt", "F1 \"#\" # x\n")), "F1 \"#\" # x\n");
  EXPECT_THROW(shell::readKeyScriptFile(tmp.path), CommandLineError);
  EXPECT_THROW(shell::readKeyScriptFile(tmp.path / "missing"), CommandLineError);
  EXPECT_THROW(shell::readKeyScriptFile("/dev/zero"), CommandLineError);
}

TEST(CommandLineFiles, OutputFoldersAreCreated) {
  TempFolder tmp;
  shell::CommandLine cl = parseCommandLine({"--headless", "--snap-dir", (tmp.path / "a/b").string(), "--screen-dump",
                                            (tmp.path / "c/d.txt").string(), "--screenshot", "s.png"});
  shell::createOutputFolders(cl);
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "a/b"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path / "c"));
  tmp.write("file", "x");
  cl.snapDirectory = tmp.path / "file/sub";
  EXPECT_THROW(shell::createOutputFolders(cl), CommandLineError);
}
