#pragma once
// The site's routes, each a function of the request and what the site knows.
#include "forecast/forecast.h"
#include "server/handler.h"
#include "server/port_store.h"

namespace server {

struct SiteContext {
  const PortStore& store;
  forecast::UtcSeconds now = 0;
  forecast::CivilDate today;  // on the machine's clock, as the command line takes it
};

// The API: the same documents as `korvanel ports|tides|heights --format json`.
HttpResponse portsApi(const SiteContext& site, const HttpRequest& request);
HttpResponse tidesApi(const SiteContext& site, const HttpRequest& request);
HttpResponse heightsApi(const SiteContext& site, const HttpRequest& request);

// /calendar/NUMBER.ics: the high and low waters from today, for a phone to subscribe to.
HttpResponse calendarFeed(const SiteContext& site, const HttpRequest& request, const std::string& number);
// /plot/NUMBER.svg: the tide plot of the port page.
HttpResponse plotImage(const SiteContext& site, const HttpRequest& request, const std::string& number);

// The pages: the search at /, a port at /ports/NUMBER.
HttpResponse searchPage(const SiteContext& site, const HttpRequest& request);
HttpResponse portPage(const SiteContext& site, const HttpRequest& request, const std::string& number);

}  // namespace server
