// The pages in a real browser: headless Chromium, driven by browser_check.py (search, open a
// port, change the date and the units, read the table and compare it with the API; screenshots
// at phone and desktop sizes).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "server_process.h"

namespace {

namespace fs = std::filesystem;
using server_test::ServerProcess;

// The program of this name on PATH, or "".
fs::path onPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const fs::path candidate = fs::path(folder) / name;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

TEST(Browser, SearchOpenChangeTheDateAndReadTheTableAsTheApiGivesIt) {
  const fs::path chromium = onPath("chromium");
  if (chromium.empty()) GTEST_SKIP() << "chromium is not on PATH (Debian package chromium)";
  const fs::path python = onPath("python3");
  if (python.empty()) GTEST_SKIP() << "python3 is not on PATH";
  ServerProcess server;
  const testing_support::TempFolder shots;
  const std::string command = "timeout 120 '" + python.string() + "' '" KORVANEL_SOURCE_DIR "/tests/server/browser_check.py' '" +
                              chromium.string() + "' http://127.0.0.1:" + std::to_string(server.port()) + " '" +
                              shots.path.string() + "' 2>&1";
  FILE* run = ::popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, run)) said += buffer;
  const int status = ::pclose(run);
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << said << "\nserver log:\n" << server.log();
  for (const char* shot : {"server-search-phone.png", "server-port-phone.png", "server-search-desktop.png", "server-port-desktop.png"})
    EXPECT_GT(fs::file_size(shots.path / shot), 1000u) << shot;
}

}  // namespace
