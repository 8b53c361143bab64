#pragma once
// The parameters of a request, checked: only the names a route takes, each at most once, no
// value longer than a person would type.  Anything else is an HttpError (400).
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/handler.h"

namespace server {

// A request the site cannot answer: the status (4xx, or 500 for damaged data) and the message
// the client is told.
// The statuses the site answers with besides 200 and 304.
inline constexpr int BadRequest = 400;
inline constexpr int NotFound = 404;
inline constexpr int MethodNotAllowed = 405;
inline constexpr int UnpredictablePort = 422;  // the port is there, but its constants describe no tide
inline constexpr int InternalError = 500;

struct HttpError : std::runtime_error {
  HttpError(int status, const std::string& message) : std::runtime_error(message), status(status) {}
  int status;
};

inline constexpr std::size_t LongestValue = 200;

// A message of the command line's checks, worded for the API: "--near needs ..." becomes
// "near needs ...", and the listing it points to is /api/ports.
std::string asParameter(const std::string& message);

class Query {
 public:
  Query(const Fields& params, std::initializer_list<std::string_view> allowed);

  // The value given, or nullopt when the parameter is absent or empty (as an empty form field
  // sends it).
  std::optional<std::string> text(std::string_view name) const;
  // One of `choices`; `fallback` when absent.
  std::string choice(std::string_view name, std::initializer_list<std::string_view> choices,
                     std::string_view fallback) const;
  // A whole number within [least, most]; `fallback` when absent.
  int number(std::string_view name, int least, int most, int fallback) const;

 private:
  const Fields& params_;
};

}  // namespace server
