#pragma once
// What the sources of one folder include: for the tests that keep a layer standing alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>

namespace testing_support {

// Calls `allowed` with each project header ("engine/tide_data.h") that a .h or .cpp file of
// the source folder includes and fails the test where it returns false; any include of SDL or
// libpng fails too.  Returns how many sources were read.
inline int checkProjectIncludes(const std::string& folder, const std::function<bool(const std::string&)>& allowed) {
  const std::regex projectInclude(R"(^\s*#\s*include\s*"([^"]+/[^"]+)\")");
  const std::regex screenLibrary(R"(^\s*#\s*include\s*<(SDL|png))");
  int sources = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(KORVANEL_SOURCE_DIR) + "/" + folder)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    ++sources;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, projectInclude)) EXPECT_TRUE(allowed(m[1].str())) << entry.path() << ":" << n << ": " << line;
      EXPECT_FALSE(std::regex_search(line, screenLibrary)) << entry.path() << ":" << n << ": " << line;
    }
  }
  return sources;
}

}  // namespace testing_support
