#include "portdata/field_reader.h"

#include <algorithm>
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

// The field's bytes are found in what is left of the file and taken at once.
std::string FieldReader::readText() {
  skipBlanks();
  if (file_.atEnd()) throw platform::DosError(err::InputPastEnd);
  const std::string_view rest = file_.unread();
  std::string value;
  std::size_t end = 0;  // where the field's separator is looked for
  if (rest.front() == '"') {
    const std::size_t close = rest.find_first_of("\"\r\n", 1);
    // A file that ends before the closing mark was cut inside the field.
    if (close == std::string_view::npos) throw platform::DosError(err::InputPastEnd);
    value.assign(rest.substr(1, close - 1));
    end = close;  // the closing mark and whatever follows it are passed over
  } else {
    end = std::min(rest.find_first_of(",\r\n"), rest.size());
    value.assign(rest.substr(0, end));
    while (!value.empty() && isBlank(static_cast<unsigned char>(value.back()))) value.pop_back();
  }
  file_.skip(std::min(rest.find_first_of(",\r\n", end), rest.size()));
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
