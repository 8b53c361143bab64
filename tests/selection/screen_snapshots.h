#pragma once
// The SNAP token of a key script writes the text grid at that wait into the harness's folder;
// these read it back, so a test can see a screen that a later key clears.
#include <fstream>
#include <string>

#include "support/screen_harness.h"

namespace selection_test {

// Row `row` (1..30) of snapshot `number` (1, 2, ...).
inline std::string snapRow(const testing_support::ScreenHarness& h, int number, int row) {
  char name[24];
  std::snprintf(name, sizeof name, "snap-%02d.txt", number);
  std::ifstream in(h.root() / name, std::ios::binary);
  std::string line;
  for (int r = 1; r <= row && std::getline(in, line); ++r) {
  }
  return line;
}

inline std::string snapText(const testing_support::ScreenHarness& h, int number, int row, int column, int length) {
  return snapRow(h, number, row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

}  // namespace selection_test
