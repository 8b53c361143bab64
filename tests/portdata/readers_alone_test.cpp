// The readers stand without the screen and the session: no reader source includes anything of
// the program but the engine, the file layer, the text forms and the plain forecast records.  (What they link
// is checked when the build is configured, see layering/layering.cmake.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

TEST(ReadersAlone, IncludeOnlyTheEngineAndTheFileLayer) {
  const std::set<std::string> folders = {"portdata", "engine", "forecast", "text"};
  const std::set<std::string> fileLayer = {"platform/dos_file_system.h", "platform/dos_error.h",
                                           "platform/print_channel.h"};
  const std::regex projectInclude(R"(^\s*#\s*include\s*"(([^"/]+)/[^"]+)\")");
  const std::regex screenLibrary(R"(^\s*#\s*include\s*<(SDL|png))");
  int sources = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KORVANEL_SOURCE_DIR "/portdata")) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++sources;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, projectInclude)) {
        EXPECT_TRUE(folders.count(m[2].str()) || fileLayer.count(m[1].str())) << entry.path() << ":" << n << ": " << line;
      }
      EXPECT_FALSE(std::regex_search(line, screenLibrary)) << entry.path() << ":" << n << ": " << line;
    }
  }
  EXPECT_GT(sources, 10);
}

}  // namespace
