#pragma once
// The site's responses: content types with their charset, the headers every response carries,
// errors as JSON, and caching (an ETag from the body, answered with 304 when it still holds).
#include <string>

#include "server/handler.h"

namespace server {

inline constexpr const char* JsonType = "application/json; charset=utf-8";
inline constexpr const char* HtmlType = "text/html; charset=utf-8";
inline constexpr const char* CssType = "text/css; charset=utf-8";
inline constexpr const char* ScriptType = "text/javascript; charset=utf-8";
inline constexpr const char* CsvType = "text/csv; charset=utf-8";
inline constexpr const char* TextType = "text/plain; charset=utf-8";
inline constexpr const char* CalendarType = "text/calendar; charset=utf-8";
inline constexpr const char* SvgType = "image/svg+xml; charset=utf-8";
inline constexpr const char* PdfType = "application/pdf";

// How long a client may keep a response without asking again.
enum class Freshness {
  Fixed,    // a prediction for given dates: it never changes while the data set stays
  Today,    // depends on today's date or the present time
  Feed,     // a calendar feed: subscribers poll it
  None,     // errors
};

// X-Content-Type-Options, a Content-Security-Policy allowing only the server's own scripts,
// styles and images, and the like.
Fields securityHeaders();

// {"message": ...} with the status.
HttpResponse errorResponse(int status, const std::string& message);

HttpResponse content(std::string body, const char* type);

// Adds ETag and Cache-Control; turns the response into 304 Not Modified when the request's
// If-None-Match names its ETag.
HttpResponse cached(HttpResponse response, const HttpRequest& request, Freshness freshness);

// Offers the response as a file to save, by this name (letters, digits, '-' and '.').
void asDownload(HttpResponse& response, const std::string& fileName);

}  // namespace server
