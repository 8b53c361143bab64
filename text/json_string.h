#pragma once
// A JSON string (RFC 8259).
#include <string>
#include <string_view>

namespace text {

// The text quoted, with quotes, backslashes and control characters escaped and UTF-8 kept as it
// is; a byte that is not part of well-formed UTF-8 becomes U+FFFD, so the result is always JSON.
void appendJsonString(std::string& out, std::string_view text);

}  // namespace text
