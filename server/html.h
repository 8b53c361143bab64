#pragma once
// The frame of the site's pages and HTML's escaping.
#include <string>
#include <string_view>

namespace server {

// Text for an element's content or a quoted attribute value.
std::string escaped(std::string_view text);

// From <!doctype html> to the opening of <main>; `script` is one of the site's scripts or "".
std::string pageStart(const std::string& title, const std::string& script);
// The not-for-navigation notice, the closing tags.
std::string pageEnd();

}  // namespace server
