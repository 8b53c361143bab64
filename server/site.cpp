#include "server/site.h"

#include <ctime>
#include <string_view>

#include "server/assets.h"
#include "server/html.h"
#include "server/query.h"
#include "server/responses.h"
#include "server/routes.h"

namespace server {

namespace {


constexpr std::size_t LongestPortNumber = 4;

// The port number of a path prefix + NUMBER + suffix, one to four digits; "" when the path is
// not of that shape.  Nothing in a path names a file.
std::string portNumberIn(const std::string& path, std::string_view prefix, std::string_view suffix) {
  if (!path.starts_with(prefix) || !path.ends_with(suffix) || path.size() < prefix.size() + suffix.size()) return "";
  const std::string number = path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
  const bool digits = !number.empty() && number.size() <= LongestPortNumber &&
                      number.find_first_not_of("0123456789") == std::string::npos;
  return digits ? number : "";
}

// The site's own files at /static/NAME.
constexpr std::string_view StaticFolder = "/static/";
bool isStaticFile(const std::string& name) {
  return name == "style.css" || name == "search.js" || name == "port.js" || name == "icon.svg";
}

forecast::CivilDate localDate(forecast::UtcSeconds now) {
  const std::time_t t = static_cast<std::time_t>(now);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool isApi(const std::string& path) { return path.rfind("/api/", 0) == 0; }

// Pages answer errors with a page; the API, the feeds and the files with JSON.
HttpResponse failure(const HttpRequest& request, int status, const std::string& message) {
  const bool page = request.path == "/" || request.path.rfind("/ports/", 0) == 0;
  if (!page) return errorResponse(status, message);
  HttpResponse r = errorResponse(status, message);
  r.contentType = HtmlType;
  r.body = pageStart("Tides: " + std::to_string(status), "") + "<h1>Sorry</h1>\n<p class=\"error\" role=\"alert\">" +
           escaped(message) + "</p>\n<p><a href=\"/\">Find a port</a></p>\n" + pageEnd();
  return r;
}

HttpResponse asset(const HttpRequest& request, const std::string& name) {
  const Asset* a = assetNamed(name);
  const char* type = name.ends_with(".js")     ? ScriptType
                     : name.ends_with(".json") ? JsonType
                     : name.ends_with(".svg")  ? SvgType
                                               : CssType;
  HttpResponse r = content(std::string(a->bytes), type);
  return cached(std::move(r), request, Freshness::Today);
}

}  // namespace

Site::Site(const PortStore& store, std::function<forecast::UtcSeconds()> clock)
    : store_(store), clock_(std::move(clock)) {}

Fields Site::commonHeaders() const { return securityHeaders(); }

HttpResponse Site::transportError(int status) const {
  switch (status) {
    case 400: return errorResponse(status, "the request is malformed");
    case 404: return errorResponse(status, "nothing is here");
    case 413: return errorResponse(status, "the request is too large");
    case 414: return errorResponse(status, "the address is too long");
    default: return errorResponse(status, status >= 500 ? "the server failed to answer" : "the request is refused");
  }
}

HttpResponse Site::handle(const HttpRequest& request) const {
  if (request.method != "GET" && request.method != "HEAD") {
    HttpResponse r = errorResponse(MethodNotAllowed, "only GET and HEAD are answered here");
    r.headers.emplace_back("Allow", "GET, HEAD");
    return r;
  }
  try {
    return route(request);
  } catch (const HttpError& e) {
    return failure(request, e.status, e.what());
  } catch (const std::exception& e) {
    return failure(request, InternalError, std::string("the server failed: ") + e.what());
  }
}

HttpResponse Site::route(const HttpRequest& request) const {
  const forecast::UtcSeconds now = clock_();
  const SiteContext site{store_, now, localDate(now)};
  const std::string& path = request.path;
  if (path == "/") return searchPage(site, request);
  if (const std::string n = portNumberIn(path, "/ports/", ""); !n.empty()) return portPage(site, request, n);
  if (const std::string n = portNumberIn(path, "/plot/", ".svg"); !n.empty()) return plotImage(site, request, n);
  if (const std::string n = portNumberIn(path, "/calendar/", ".ics"); !n.empty()) return calendarFeed(site, request, n);
  if (path.starts_with(StaticFolder) && isStaticFile(path.substr(StaticFolder.size()))) {
    const Query query(request.params, {});
    return asset(request, path.substr(StaticFolder.size()));
  }
  if (path == "/api/ports") return portsApi(site, request);
  if (path == "/api/tides") return tidesApi(site, request);
  if (path == "/api/heights") return heightsApi(site, request);
  if (path == "/api/openapi.json") {
    const Query query(request.params, {});
    return asset(request, "openapi.json");
  }
  throw HttpError(NotFound, isApi(path) ? "no such API route; /api/openapi.json lists them" : "nothing is here");
}

}  // namespace server
