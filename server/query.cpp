#include "server/query.h"

#include <algorithm>
#include <charconv>

#include "text/utf8.h"

namespace server {

namespace {

std::string listed(std::initializer_list<std::string_view> names) {
  std::string text;
  for (std::string_view n : names) text += (text.empty() ? "" : ", ") + std::string(n);
  return text.empty() ? "none" : text;
}

}  // namespace

std::string asParameter(const std::string& message) {
  std::string text = message.rfind("--", 0) == 0 ? message.substr(2) : message;
  constexpr std::string_view Listing = "korvanel ports";
  if (const auto at = text.find(Listing); at != std::string::npos) text.replace(at, Listing.size(), "/api/ports");
  return text;
}

Query::Query(const Fields& params, std::initializer_list<std::string_view> allowed) : params_(params) {
  if (params.size() > allowed.size())
    throw HttpError(BadRequest, "too many parameters; this address takes " + listed(allowed));
  for (std::size_t i = 0; i < params.size(); ++i) {
    const std::string& name = params[i].first;
    // Every message quotes what was asked for, and a message is UTF-8 JSON or HTML.
    if (!text::validUtf8(name)) throw HttpError(BadRequest, "a parameter's name is not UTF-8 text");
    if (!text::validUtf8(params[i].second)) throw HttpError(BadRequest, "the parameter " + name + " is not UTF-8 text");
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end())
      throw HttpError(BadRequest, "unknown parameter \"" + name.substr(0, LongestValue) + "\"; this address takes " +
                                listed(allowed));
    for (std::size_t j = i + 1; j < params.size(); ++j)
      if (params[j].first == name) throw HttpError(BadRequest, "the parameter " + name + " is given more than once");
    if (params[i].second.size() > LongestValue)
      throw HttpError(BadRequest, "the parameter " + name + " is longer than " + std::to_string(LongestValue) + " characters");
  }
}

std::optional<std::string> Query::text(std::string_view name) const {
  for (const auto& [n, value] : params_)
    if (n == name && !value.empty()) return value;
  return std::nullopt;
}

std::string Query::choice(std::string_view name, std::initializer_list<std::string_view> choices,
                          std::string_view fallback) const {
  const auto value = text(name);
  if (!value) return std::string(fallback);
  if (std::find(choices.begin(), choices.end(), *value) == choices.end())
    throw HttpError(BadRequest, std::string(name) + " must be one of " + listed(choices) + ", not \"" + *value + "\"");
  return *value;
}

int Query::number(std::string_view name, int least, int most, int fallback) const {
  const auto value = text(name);
  if (!value) return fallback;
  int n = 0;
  const char* end = value->data() + value->size();
  const auto r = std::from_chars(value->data(), end, n);
  if (r.ec != std::errc() || r.ptr != end || n < least || n > most)
    throw HttpError(BadRequest, std::string(name) + " must be a whole number from " + std::to_string(least) + " to " +
                              std::to_string(most) + ", not \"" + *value + "\"");
  return n;
}

}  // namespace server
