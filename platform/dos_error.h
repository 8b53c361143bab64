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
inline constexpr int FileNotFound = 53;        // no such file in a folder that exists
inline constexpr int BadFileName = 64;         // < > | " * ? : or a control character in a name
inline constexpr int DriveNotAvailable = 68;   // a drive letter with no host folder
inline constexpr int WriteProtected = 70;      // read-only file system
inline constexpr int DiscNotReady = 71;        // no medium in the host device
inline constexpr int AccessError = 75;         // a folder where a file is expected, or no permission
inline constexpr int PathNotFound = 76;        // a folder on the way is missing (or is a file)
// Our own numbers for the other conditions.
inline constexpr int IllegalArgument = 5;      // a value no operation accepts: record number < 1, locate
                                               // outside the grid, empty window, bad circle aspect, trap code
inline constexpr int IndexOutsideTable = 9;    // a table index outside its places
inline constexpr int BadNumber = 13;           // a number field that is not a number
inline constexpr int PrinterTimeout = 24;      // the printer does not answer (off line)
inline constexpr int DeviceFault = 25;         // the printer failed while printing
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;       // any other host failure of a file operation
inline constexpr int DiscFull = 61;            // no space left (surfaces at OutputFile::commit at the latest)
inline constexpr int InputPastEnd = 62;        // reading past the end of a file
inline constexpr int FileTooLarge = 63;        // a file larger than its format can need
inline constexpr int NoGraphicsMode = 73;      // the display cannot show the 640 x 480 mode
inline constexpr int BadImage = 74;            // an image block file that is not one, or too big
}  // namespace err

struct DosError : std::runtime_error {
  int number;
  explicit DosError(int n, const std::string& what = {})
      : std::runtime_error(what.empty() ? "error " + std::to_string(n) : what), number(n) {}
};

}  // namespace platform
