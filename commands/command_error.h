#pragma once
// Input the commands cannot work with (a bad date, an unknown port, a damaged data file, a
// number out of range): the message goes to stderr and the program exits with status 2.
#include <stdexcept>

namespace commands {

inline constexpr int BadInputStatus = 2;

struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A port the data set has but cannot predict: its harmonic constants are all zero or missing.
struct NoTideError : CommandError {
  using CommandError::CommandError;
};

}  // namespace commands
