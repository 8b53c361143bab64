// The calendar feed and the plot image of a port.
#include "forecast/output_format.h"
#include "plot/pictures_module.h"
#include "server/forecast_query.h"
#include "server/responses.h"
#include "server/routes.h"

namespace server {

namespace {

constexpr forecast::UtcSeconds SecondsPerDay = 86400;
// A feed covers a little more than a year from today, so that a subscriber always sees the
// same day next year.
constexpr int CalendarDays = 400;
// The port page's plot: up to a month, three days unless told.
constexpr int MaxPlotDays = 31;
constexpr int PlotDaysByDefault = 3;
constexpr int PlotStepMinutes = 10;
// How often a subscribed calendar should fetch the feed again (RFC 7986, and the older name
// some calendars read).
constexpr const char* RefreshLines = "REFRESH-INTERVAL;VALUE=DURATION:PT12H\r\nX-PUBLISHED-TTL:PT12H\r\n";

// The command line's calendar with the refresh interval after its METHOD line.
std::string feedOf(std::string calendar) {
  const std::string method = "METHOD:PUBLISH\r\n";
  const auto at = calendar.find(method);
  if (at != std::string::npos) calendar.insert(at + method.size(), RefreshLines);
  return calendar;
}

// The plot for a wide screen, and the one a phone's page shows.
constexpr plot::PlotSize WidePlot{1200, 675}, NarrowPlot{420, 560};
// The now-line moves in steps of five minutes, so that a plot keeps its ETag that long.
constexpr forecast::UtcSeconds NowLineStep = 300;

const forecast::PortInfo& portNumbered(const SiteContext& site, const std::string& number) {
  const forecast::PortInfo* port = site.store.byNumber(number);
  if (!port) throw HttpError(NotFound, "no port has the number " + number);
  return *port;
}

}  // namespace

HttpResponse calendarFeed(const SiteContext& site, const HttpRequest& request, const std::string& number) {
  const Query query(request.params, {"units", "method"});
  const forecast::PortInfo& port = portNumbered(site, number);
  forecast::Request r = forecastRequest(query, port, site.today, MaxEventDays, EventDaysByDefault);
  r.days = CalendarDays;
  const forecast::Forecast f = forecastFor(site.store, port, r);
  HttpResponse response = content(feedOf(forecast::icsFormat(f, site.now - site.now % SecondsPerDay)), CalendarType);
  return cached(std::move(response), request, Freshness::Feed);
}

HttpResponse plotImage(const SiteContext& site, const HttpRequest& request, const std::string& number) {
  const Query query(request.params, {"from", "days", "method", "units", "tz", "size"});
  const forecast::PortInfo& port = portNumbered(site, number);
  const bool narrow = query.choice("size", {"wide", "narrow"}, "wide") == "narrow";
  forecast::Request r = forecastRequest(query, port, site.today, MaxPlotDays, PlotDaysByDefault);
  r.wantHeights = true;
  r.stepMinutes = PlotStepMinutes;
  const forecast::Forecast f = forecastFor(site.store, port, r);
  plot::PlotOptions options;
  options.now = site.now - site.now % NowLineStep;
  options.size = narrow ? NarrowPlot : WidePlot;
  std::string svg;
  try {
    svg = plot::loadPictureWriters().tidePlot(f, plot::PlotFormat::Svg, options);
  } catch (const std::runtime_error& e) {
    throw HttpError(InternalError, e.what());
  }
  return cached(content(std::move(svg), SvgType), request, Freshness::Today);
}

}  // namespace server
