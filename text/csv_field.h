#pragma once
// One field of a CSV record (RFC 4180).
#include <string>
#include <string_view>

namespace text {

// The field as written: quoted, with its quotes doubled, only when it holds a comma, a quote
// or a line end.
std::string csvField(std::string_view field);

}  // namespace text
