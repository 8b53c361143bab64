// The user's drive C: as the program fills it at its start.
#include <gtest/gtest.h>

#include "run_binary.h"

TEST(SeedingRun, TheFirstStartPutsEveryBundledDirectoryOnDriveC) {
  e2e::Run run;
  ASSERT_EQ(run.exec("--keys 'N'"), 0);
  EXPECT_EQ(run.file("err.txt"), "");
  const auto driveC = run.dir() / "home/korvanel/C";
  int directories = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANEL_BUILD_DIR "/resources")) {
    if (!std::filesystem::exists(entry.path() / "PD.DAT")) continue;
    ++directories;
    EXPECT_TRUE(std::filesystem::exists(driveC / entry.path().filename() / "HC.DAT")) << entry.path();
  }
  EXPECT_GE(directories, 1);
  EXPECT_TRUE(std::filesystem::exists(driveC / "BUNDLED.VER"));
  ASSERT_EQ(run.exec("--keys 'N'"), 0);
  EXPECT_EQ(run.file("err.txt"), "");
}

TEST(SeedingRun, ADriveThatCannotBeMadeIsToldAndTheProgramRunsOn) {
  e2e::Run run;
  std::ofstream(run.dir() / "plain-file") << "x";
  ASSERT_EQ(run.execWith("XDG_DATA_HOME=\"$PWD/plain-file\"", "--keys 'N SPACE SPACE' --screen-dump d.txt"), 0);
  EXPECT_NE(run.file("err.txt").find("cannot create the folder of drive C: " + (run.dir() / "plain-file").string()),
            std::string::npos)
      << run.file("err.txt");
  EXPECT_EQ(run.dumpRow("d.txt", 7).substr(28, 19), "Welcome to KORVANEL");
}
