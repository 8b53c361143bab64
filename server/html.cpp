#include "server/html.h"

#include "forecast/time_format.h"

namespace server {

std::string escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string pageStart(const std::string& title, const std::string& script) {
  std::string page =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" + escaped(title) + "</title>\n<link rel=\"stylesheet\" href=\"/static/style.css\">\n"
      "<link rel=\"icon\" href=\"/static/icon.svg\" type=\"image/svg+xml\">\n";
  if (!script.empty()) page += "<script src=\"/static/" + script + "\" defer></script>\n";
  return page + "</head>\n<body>\n<header><a href=\"/\" class=\"home\">KORVANEL tides</a></header>\n<main>\n";
}

std::string pageEnd() {
  return std::string("</main>\n<footer>\n<p class=\"notice\" role=\"note\">") + escaped(forecast::NotForNavigation) +
         "</p>\n</footer>\n</body>\n</html>\n";
}

}  // namespace server
