#include "server/responses.h"

#include <cstdint>
#include <cstdio>

#include "text/json_string.h"

namespace server {

namespace {

constexpr int NotModified = 304;
constexpr const char* FixedCache = "public, max-age=86400";
constexpr const char* TodayCache = "public, max-age=300";
constexpr const char* FeedCache = "public, max-age=3600";

// FNV-1a, 64 bits: cheap, and any change of the body changes it.
std::uint64_t fingerprint(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

bool namesTag(const std::string& ifNoneMatch, const std::string& tag) {
  if (ifNoneMatch.find('*') != std::string::npos) return true;
  // A list of tags, each perhaps weak (W/"..."): compare the quoted parts.
  for (std::size_t at = ifNoneMatch.find('"'); at != std::string::npos; at = ifNoneMatch.find('"', at)) {
    const std::size_t end = ifNoneMatch.find('"', at + 1);
    if (end == std::string::npos) return false;
    if (ifNoneMatch.compare(at, end - at + 1, tag) == 0) return true;
    at = end + 1;
  }
  return false;
}

}  // namespace

Fields securityHeaders() {
  return {{"X-Content-Type-Options", "nosniff"},
          {"Content-Security-Policy",
           "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; connect-src 'self'; "
           "form-action 'self'; base-uri 'none'; frame-ancestors 'none'"},
          {"Referrer-Policy", "no-referrer"},
          {"X-Frame-Options", "DENY"}};
}

HttpResponse errorResponse(int status, const std::string& message) {
  HttpResponse r;
  r.status = status;
  r.contentType = JsonType;
  r.body = "{\"message\":";
  text::appendJsonString(r.body, message);
  r.body += "}\n";
  r.headers.emplace_back("Cache-Control", "no-store");
  return r;
}

HttpResponse content(std::string body, const char* type) {
  HttpResponse r;
  r.contentType = type;
  r.body = std::move(body);
  return r;
}

HttpResponse cached(HttpResponse response, const HttpRequest& request, Freshness freshness) {
  if (freshness == Freshness::None) {
    response.headers.emplace_back("Cache-Control", "no-store");
    return response;
  }
  char tag[24];
  std::snprintf(tag, sizeof tag, "\"%016llx\"",
                static_cast<unsigned long long>(fingerprint(response.contentType + '\n' + response.body)));
  response.headers.emplace_back("ETag", tag);
  response.headers.emplace_back("Cache-Control", freshness == Freshness::Fixed   ? FixedCache
                                                 : freshness == Freshness::Today ? TodayCache
                                                                                 : FeedCache);
  if (!request.ifNoneMatch.empty() && namesTag(request.ifNoneMatch, tag)) {
    response.status = NotModified;
    response.body.clear();
  }
  return response;
}

void asDownload(HttpResponse& response, const std::string& fileName) {
  response.headers.emplace_back("Content-Disposition", "attachment; filename=\"" + fileName + "\"");
}

}  // namespace server
