// The installed program: `cmake --install` into a fresh prefix, then the copy under bin/ runs
// on the resources under share/korvanel, with nothing of the build tree compiled in.
#include <gtest/gtest.h>

#include <algorithm>

#include "run_binary.h"

namespace {

namespace fs = std::filesystem;

TEST(InstalledRun, InstallsIntoAPrefixAndRunsFromThereToTheMenu) {
  e2e::Run run;
  const fs::path prefix = run.dir() / "prefix";
  ASSERT_EQ(run.shell("'" KORVANEL_CMAKE "' --install '" KORVANEL_BUILD_DIR "' --strip --prefix '" + prefix.string() + "'"),
            0)
      << run.file("err.txt");

  const fs::path binary = prefix / "bin" / "korvanel";
  const fs::path share = prefix / "share" / "korvanel";
  for (const fs::path& installed : {binary, share / "MOXI.HLP", share / "INSIGNE.GRH", share / "TIDEDATA" / "PD.DAT",
                                    share / "TIDEDATA" / "ATTRIBUTION.TXT"})
    EXPECT_TRUE(fs::is_regular_file(installed)) << installed;
  for (const auto& entry : fs::recursive_directory_iterator(share))
    EXPECT_FALSE(entry.path().filename().string().ends_with(".stamp")) << entry.path();
  // The resource folder is what a compiled-in path would break.  (A sanitizer build names its
  // generated sources' paths in its diagnostics, so the build folder itself may appear.)
  EXPECT_EQ(e2e::readFile(binary).find(KORVANEL_BUILD_DIR "/resources"), std::string::npos)
      << "the build's resource folder is compiled in";

  // A file only the installed data set has shows that the data came from share/korvanel.
  std::ofstream(share / "TIDEDATA" / "INSTALLED.TXT") << "installed copy\n";
  ASSERT_EQ(run.execBinary(binary, "--today 1999-12-31 --keys 'N SPACE SPACE' --screen-dump menu.txt --screenshot menu.png"),
            0)
      << run.file("err.txt");
  EXPECT_EQ(run.dumpRow("menu.txt", 17).substr(21, 24), "F1 to select input data.");
  EXPECT_EQ(run.file("menu.png").substr(1, 3), "PNG");  // through the installed screenshot module
  EXPECT_TRUE(fs::exists(run.dir() / "home" / "korvanel" / "C" / "TIDEDATA" / "INSTALLED.TXT"));

  ASSERT_EQ(run.execBinary(binary, "--keys 'N SPACE SPACE F10' --screen-dump help.txt"), 0) << run.file("err.txt");
  EXPECT_EQ(run.dumpRow("help.txt", 6).substr(3, 14), "HELP - PAGE 1 ");

  // The window frontend is a module of its own: installed, it is found, and with no display to
  // open the run ends as the build's does, with the one line about the display.
  EXPECT_EQ(run.execWithoutDisplay("--screen-dump window.txt", binary), 1);
  EXPECT_EQ(run.dumpRow("window.txt", 1).substr(0, 19), "NOT A VGA SCREEN!!!");
  const std::string err = run.file("err.txt");
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("--headless"), std::string::npos) << err;

  // So are the pictures: the installed binary finds its drawing module under lib/.
  ASSERT_EQ(run.shell("'" + binary.string() + "' graph --port 0307 --from 2026-04-15 --out plot.svg"), 0)
      << run.file("err.txt");
  EXPECT_NE(run.file("plot.svg").find("<g id=\"tide-events\""), std::string::npos);

  // And the civil clocks: without their module the civil time is refused in one line, as bad
  // input is, and the other clocks still work.
  const std::string local = "'" + binary.string() + "' tides --port 0376 --from 2026-03-08 --local";
  ASSERT_EQ(run.shell(local), 0) << run.file("err.txt");
  EXPECT_NE(run.file("out.txt").find("America/Los_Angeles civil time"), std::string::npos) << run.file("out.txt");
  const auto zones = std::find_if(fs::recursive_directory_iterator(prefix), fs::recursive_directory_iterator(),
                                  [](const fs::directory_entry& e) { return e.path().filename() == "korvanel_zones.so"; });
  ASSERT_NE(zones, fs::recursive_directory_iterator()) << "the zones module is not installed";
  fs::remove(zones->path());
  EXPECT_EQ(run.shell(local), 2);
  const std::string missing = run.file("err.txt");
  EXPECT_EQ(std::count(missing.begin(), missing.end(), '\n'), 1) << missing;
  EXPECT_EQ(missing.rfind("korvanel: civil time cannot be worked out: ", 0), 0u) << missing;
  EXPECT_EQ(run.shell("'" + binary.string() + "' tides --port 0376 --from 2026-03-08 --utc"), 0) << run.file("err.txt");
}

}  // namespace
