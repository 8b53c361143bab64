#include "text/json_string.h"

#include "text/utf8.h"

namespace text {

void appendJsonString(std::string& out, std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      const Decoded d = decodeAt(text, i);
      if (d.valid) out.append(text, i, d.length);
      else appendUtf8(out, Replacement);
      i += d.length;
      continue;
    }
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (u < 0x20) {
      out += "\\u00";
      out += Hex[u >> 4];
      out += Hex[u & 15];
    } else {
      out += c;
    }
    ++i;
  }
  out += '"';
}

}  // namespace text
