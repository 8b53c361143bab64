#include "portdata/field_reader.h"

#include <charconv>
#include <cmath>

namespace portdata {

namespace err = platform::err;

namespace {

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool isDigit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

void FieldReader::skipBlanks() {
  while (isBlank(file_.peek())) file_.readByte();
}

bool FieldReader::atSeparator() const {
  const int c = file_.peek();
  return c == -1 || c == ',' || isLineEnd(c);
}

// Takes the comma or line end that ends a field (nothing at the end of the file).
void FieldReader::skipSeparator() {
  const int c = file_.peek();
  if (c == ',' || c == '\n') {
    file_.readByte();
  } else if (c == '\r') {
    file_.readByte();
    if (file_.peek() == '\n') file_.readByte();
  }
}

std::string FieldReader::readText() {
  skipBlanks();
  if (file_.atEnd()) throw platform::DosError(err::InputPastEnd);
  std::string value;
  if (file_.peek() == '"') {
    file_.readByte();
    while (!file_.atEnd() && file_.peek() != '"' && !isLineEnd(file_.peek()))
      value.push_back(static_cast<char>(file_.readByte()));
    // A file that ends before the closing mark was cut inside the field.
    if (file_.atEnd()) throw platform::DosError(err::InputPastEnd);
    while (!atSeparator()) file_.readByte();  // the closing mark and whatever follows it
  } else {
    while (!atSeparator()) value.push_back(static_cast<char>(file_.readByte()));
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.back()))) value.pop_back();
  }
  skipSeparator();
  return value;
}

double FieldReader::readNumber() {
  while (isBlank(file_.peek()) || isLineEnd(file_.peek())) file_.readByte();
  if (file_.atEnd()) throw platform::DosError(err::InputPastEnd);

  std::string text;
  auto takeDigits = [&] {
    std::size_t n = 0;
    for (; isDigit(file_.peek()); ++n) text.push_back(static_cast<char>(file_.readByte()));
    return n;
  };
  if (file_.peek() == '-') text.push_back(static_cast<char>(file_.readByte()));
  else if (file_.peek() == '+') file_.readByte();  // from_chars takes no plus sign
  std::size_t digits = takeDigits();
  if (file_.peek() == '.') {
    text.push_back(static_cast<char>(file_.readByte()));
    digits += takeDigits();
  }
  if (digits == 0) throw platform::DosError(err::BadNumber);
  if (file_.peek() == 'E' || file_.peek() == 'e') {
    text.push_back(static_cast<char>(file_.readByte()));
    if (file_.peek() == '-' || file_.peek() == '+') text.push_back(static_cast<char>(file_.readByte()));
    if (takeDigits() == 0) throw platform::DosError(err::BadNumber);
  }
  skipBlanks();
  if (!atSeparator()) throw platform::DosError(err::BadNumber);
  skipSeparator();

  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    throw platform::DosError(err::BadNumber);
  return value;
}

}  // namespace portdata
