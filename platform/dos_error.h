#pragma once
// Failures of the emulated machine (files, printer, screen, tables) are raised as a DosError
// carrying the error number the program's error contexts test.  The numbers below are the
// complete table; the first group has fixed meanings, the second is this program's own.
#include <stdexcept>
#include <string>

namespace platform {

namespace err {
// Fixed meanings, tested by the error contexts.
inline constexpr int OutOfTextSpace = 14;      // no memory left for texts
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileName = 64;
inline constexpr int DriveNotAvailable = 68;
inline constexpr int WriteProtected = 70;      // read-only file system
inline constexpr int DiscNotReady = 71;
inline constexpr int AccessError = 75;         // path or file access error
inline constexpr int PathNotFound = 76;
// Our own numbers for the other conditions.
inline constexpr int IllegalArgument = 5;      // a value no operation accepts (bad count, bad record number)
inline constexpr int IndexOutsideTable = 9;    // a table index outside its places
inline constexpr int BadNumber = 13;           // a number field that is not a number
inline constexpr int PrinterTimeout = 24;      // the printer does not answer (off line)
inline constexpr int DeviceFault = 25;         // the printer failed while printing
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;       // a read or write failed on the host
inline constexpr int DiscFull = 61;
inline constexpr int InputPastEnd = 62;        // reading past the end of a file
inline constexpr int NoGraphicsMode = 73;      // the display cannot show the 640 x 480 mode
inline constexpr int BadImage = 74;            // an image block file that is not one
}  // namespace err

struct DosError : std::runtime_error {
  int number;
  explicit DosError(int n, const std::string& what = {})
      : std::runtime_error(what.empty() ? "error " + std::to_string(n) : what), number(n) {}
};

}  // namespace platform
