#pragma once
// A console on the headless frontend, for tests that drive it directly.
#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/headless_frontend.h"

struct ConsoleTest : ::testing::Test {
  // Tests that type keys replace the script before using the console.
  void script(std::string_view keys) { frontend = platform::HeadlessFrontend(platform::parseKeyScript(keys, false)); }

  // The text of a row from a column on, as many characters as `expected` has.
  std::string textAt(int row, int column, std::size_t length) const {
    return console.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
  }

  platform::HeadlessFrontend frontend{{}};
  platform::Console console{frontend, nullptr, {12, 31, 1999}};
};
