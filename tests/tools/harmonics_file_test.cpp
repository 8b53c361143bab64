#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "tools/dataset/tcd_stations.h"

namespace {

TEST(HarmonicsFile, TheNewestFreeFileOfTheFolder) {
  const struct {
    std::vector<const char*> files;
    const char* expected;  // "" for none
  } cases[] = {
      {{"harmonics-dwf-20191229-free.tcd"}, "harmonics-dwf-20191229-free.tcd"},
      {{"harmonics-dwf-20191229-free.tcd", "harmonics-dwf-20241231-free.tcd", "harmonics-dwf-20210101-free.tcd"},
       "harmonics-dwf-20241231-free.tcd"},
      {{"harmonics-dwf-20191229-free.tcd", "harmonics-dwf-20191229-nonfree.tcd"}, "harmonics-dwf-20191229-free.tcd"},
      {{"harmonics.tcd.gz", "README", "other-20991231.tcd"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    testing_support::TempFolder folder;
    for (const char* name : c.files) folder.write(name, "");
    const std::filesystem::path found = dataset::newestHarmonicsFile(folder.path);
    EXPECT_EQ(found.empty() ? "" : found.filename().string(), c.expected) << (c.files.empty() ? "empty" : c.files[0]);
    if (!found.empty()) EXPECT_EQ(found.parent_path(), folder.path);
  }
  EXPECT_TRUE(dataset::newestHarmonicsFile("/nonexistent/folder").empty());
}

}  // namespace
