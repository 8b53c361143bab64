#include "help/help_record.h"

#include <cstdint>

namespace help {

namespace {

constexpr std::size_t TextOffset = 4;  // after the row and the column

int int16At(std::string_view bytes, std::size_t offset) {
  const auto low = static_cast<std::uint8_t>(bytes[offset]);
  const auto high = static_cast<std::uint8_t>(bytes[offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

void appendInt16(std::string& out, int value) {
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

HelpRecord decodeHelpRecord(std::string_view bytes) {
  return {int16At(bytes, 0), int16At(bytes, 2), std::string(bytes.substr(TextOffset, HelpTextLength))};
}

std::string encodeHelpFile(const std::vector<HelpRecord>& records) {
  std::string out;
  out.reserve(records.size() * HelpRecordLength);
  for (const HelpRecord& r : records) {
    appendInt16(out, r.row);
    appendInt16(out, r.column);
    std::string text = r.text.substr(0, HelpTextLength);
    text.resize(HelpTextLength, ' ');
    out += text;
  }
  return out;
}

}  // namespace help
