#include "shell/resource_folder.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Layouts of a program folder tree: where the resources are decides which folder is chosen.
TEST(ResourceFolder, BesideTheBinaryThenInstalledThenTheBuildTree) {
  const struct {
    const char* name;
    std::vector<const char*> files;  // under the tree's root; the binary is in bin/
    const char* expected;            // relative to the root
  } cases[] = {
      {"installed", {"share/korvanel/MOXI.HLP", "share/korvanel/TIDEDATA/PD.DAT"}, "share/korvanel"},
      {"build tree", {"bin/resources/INSIGNE.GRH"}, "bin/resources"},
      {"beside the binary", {"bin/TIDEDATA/PD.DAT", "share/korvanel/MOXI.HLP"}, "bin"},
      {"installed before the build tree", {"share/korvanel/INSIGNE.GRH", "bin/resources/MOXI.HLP"}, "share/korvanel"},
      {"nowhere: the binary's folder", {"share/other/MOXI.HLP", "bin/README"}, "bin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempFolder root;
    fs::create_directories(root.path / "bin");
    for (const char* file : c.files) root.write(file, "x");
    EXPECT_EQ(shell::findResourceFolder(root.path / "bin", "../share/korvanel"), root.path / c.expected);
  }
}

TEST(ResourceFolder, TheRunningBinarysFolder) {
  EXPECT_TRUE(fs::exists(shell::executableFolder("") / "test_shell"));
}

}  // namespace
