#pragma once
// Reads the data set's text files field by field, not line by line.
//
// Fields are separated by a comma or a line end (CR LF, LF, or CR alone).  A text field may be
// enclosed in double quotation marks, which keep commas and blanks inside the value; a quoted
// text ends at its closing mark or at the end of its line, and anything between the closing
// mark and the separator is ignored.  An unquoted text loses its leading and trailing blanks.
// A number field is an optional sign, digits with an optional point and fraction, and an
// optional exponent (E or e), with blanks around it skipped; blank lines before a number are
// skipped too.  Blanks are spaces and tabs.
//
// Failures are DosErrors: reading a field when the file has no more bytes, or a file that ends
// inside a quoted text before its closing mark, is InputPastEnd (62);
// a number field that holds anything else than one number (empty, letters, "12abc", a value
// too large for a real) is BadNumber (13).
#include <string>

#include "platform/dos_file_system.h"

namespace portdata {

class FieldReader {
 public:
  explicit FieldReader(platform::InputFile& file) : file_(file) {}

  std::string readText();
  double readNumber();

 private:
  void skipBlanks();
  void skipSeparator();
  bool atSeparator() const;

  platform::InputFile& file_;
};

}  // namespace portdata
