// The page of a port at /ports/NUMBER: what the data set says of it, the plot of the days
// asked for, the table of high and low waters with each day's almanac, and the downloads.
// Times and heights are written as the command line writes them.
#include <cstdio>

#include "forecast/output_format.h"
#include "forecast/time_format.h"
#include "server/forecast_query.h"
#include "server/html.h"
#include "server/responses.h"
#include "server/routes.h"

namespace server {

namespace {

// The page shows what its plot shows: up to a month, three days unless told.
constexpr int MaxPageDays = 31;
constexpr int PageDaysByDefault = 3;

std::string orUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

std::string trimmed(std::string text) {
  while (!text.empty() && text.front() == ' ') text.erase(text.begin());
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The request's settings as a query, for the plot and the downloads (already URL-safe).
std::string settingsQuery(const forecast::Forecast& f) {
  const forecast::Request& r = f.request;
  return "from=" + forecast::isoDate(r.from) + "&days=" + std::to_string(r.days) + "&units=" +
         forecast::unitSymbol(r.units) + "&tz=" + forecast::clockName(r.clock) + "&method=" +
         forecast::methodName(r.method);
}

std::string details(const forecast::PortInfo& p) {
  auto row = [](const char* name, const std::string& value) {
    return std::string("<dt>") + name + "</dt><dd>" + escaped(value) + "</dd>\n";
  };
  std::string source = p.source;
  if (!p.station.empty()) source += (source.empty() ? "" : " ") + std::string("station ") + p.station;
  return "<dl class=\"details\">\n" + row("Number", p.number) + row("Country", orUnknown(p.country)) +
         row("Position", forecast::positionText(p.latitude, p.longitude)) +
         row("Zone", forecast::zoneName(p.zoneMinutesEast) + (p.timezone.empty() ? "" : " (" + p.timezone + ")")) +
         row("Datum", orUnknown(p.datum)) + row("Source", orUnknown(source)) + row("Licence", orUnknown(p.licence)) +
         "</dl>\n";
}

std::string option(const std::string& value, const std::string& label, bool selected) {
  return "<option value=\"" + value + "\"" + (selected ? " selected" : "") + ">" + escaped(label) + "</option>";
}

std::string controls(const forecast::Forecast& f) {
  const forecast::Request& r = f.request;
  const forecast::PortInfo& p = f.port;
  std::string form = "<form id=\"settings\" class=\"settings\" method=\"get\" action=\"/ports/" + p.number + "\">\n";
  form += "<label>From <input id=\"from\" name=\"from\" type=\"date\" required value=\"" + forecast::isoDate(r.from) +
          "\"></label>\n";
  form += "<label>Days <input id=\"days\" name=\"days\" type=\"number\" min=\"1\" max=\"" + std::to_string(MaxPageDays) +
          "\" required value=\"" + std::to_string(r.days) + "\"></label>\n";
  const bool feet = r.units == forecast::Units::Feet;
  form += "<label>Heights in <select id=\"units\" name=\"units\">" + option("m", "metres", !feet) +
          option("ft", "feet", feet) + "</select></label>\n";
  form += "<label>Times <select id=\"tz\" name=\"tz\">" +
          option("zone", "zone time, " + forecast::zoneName(p.zoneMinutesEast), r.clock == forecast::Clock::Zone) +
          option("utc", "UTC", r.clock == forecast::Clock::Utc);
  if (!p.timezone.empty()) form += option("local", "civil time, " + p.timezone, r.clock == forecast::Clock::Local);
  form += "</select></label>\n";
  const bool faithful = r.method == forecast::Method::Faithful;
  form += "<label>Method <select id=\"method\" name=\"method\">" + option("precise", "precise", !faithful) +
          option("faithful", "faithful (the screens')", faithful) + "</select></label>\n";
  return form + "<button type=\"submit\">Show</button>\n</form>\n";
}

std::string timeText(forecast::UtcSeconds t, const forecast::Forecast& f) {
  const forecast::ClockTime c = forecast::shownTime(t, f);
  std::string text = forecast::hourMinute(c);
  if (f.request.clock == forecast::Clock::Local) text += " " + forecast::offsetText(c.offsetMinutes);
  return text;
}

std::string sunTime(const std::optional<forecast::UtcSeconds>& t, const forecast::Forecast& f) {
  return t ? "<time datetime=\"" + forecast::isoDateTime(forecast::shownTime(*t, f)) + "\">" + timeText(*t, f) + "</time>"
           : std::string("none");
}

std::string eventItem(const forecast::TideEvent& e, const forecast::Forecast& f) {
  const std::string height = forecast::heightText(e.height, f.request);
  const std::string iso = forecast::isoDateTime(forecast::shownTime(e.time, f));
  return std::string("<li data-type=\"") + (e.high ? "high" : "low") + "\" data-time=\"" + iso + "\" data-height=\"" +
         height + "\"><time datetime=\"" + iso + "\">" + timeText(e.time, f) + "</time> " +
         (e.high ? "<abbr title=\"high water\">HW</abbr> " : "<abbr title=\"low water\">LW</abbr> ") + height + " " +
         forecast::unitSymbol(f.request.units) + "</li>";
}

std::string moonText(const forecast::DayInfo& day) {
  char age[32];
  std::snprintf(age, sizeof age, "%.1f days", day.moonAgeDays);
  return age;
}

std::string table(const forecast::Forecast& f) {
  std::string text = "<div class=\"table-wrap\">\n<table id=\"tides\">\n<caption>High and low waters; times " +
                     escaped(forecast::clockDescription(f)) + ", heights in " +
                     (f.request.units == forecast::Units::Feet ? "feet" : "metres") + " above chart datum " +
                     escaped(orUnknown(f.port.datum)) + "</caption>\n"
                     "<thead><tr><th scope=\"col\">Date</th><th scope=\"col\">High and low waters</th>"
                     "<th scope=\"col\">Sunrise</th><th scope=\"col\">Sunset</th><th scope=\"col\">Moon</th>"
                     "<th scope=\"col\">Springs</th></tr></thead>\n<tbody>\n";
  std::size_t e = 0;
  for (const forecast::DayInfo& day : f.days) {
    std::string events;
    // Each event under the day of its shown date, as the text format lists them.
    for (; e < f.events.size() && !forecast::before(day.date, forecast::shownTime(f.events[e].time, f).date); ++e)
      events += eventItem(f.events[e], f);
    const std::string date = forecast::isoDate(day.date);
    text += "<tr data-date=\"" + date + "\"><th scope=\"row\">" + forecast::weekdayName(day.weekday) + " " + date +
            "</th><td><ul class=\"events\">" + events + "</ul></td><td>" + sunTime(day.sunrise, f) + "</td><td>" +
            sunTime(day.sunset, f) + "</td><td>" + moonText(day) + "</td><td>" + escaped(trimmed(day.springs)) +
            "</td></tr>\n";
  }
  return text + "</tbody>\n</table>\n</div>\n";
}

std::string downloads(const forecast::Forecast& f) {
  const std::string api = "/api/tides?port=" + f.port.number + "&amp;" + escaped(settingsQuery(f));
  const std::string feed = "/calendar/" + f.port.number + ".ics";
  return "<section aria-labelledby=\"downloads-title\">\n<h2 id=\"downloads-title\">Downloads</h2>\n<ul class=\"downloads\">\n"
         "<li><a href=\"" + api + "&amp;format=csv\">CSV</a> (a spreadsheet)</li>\n"
         "<li><a href=\"" + api + "&amp;format=json\">JSON</a></li>\n"
         "<li><a href=\"" + api + "&amp;format=pdf\">PDF</a> (a month a page, to print)</li>\n"
         "<li><a id=\"subscribe\" href=\"" + feed + "\">Calendar</a> to subscribe to (the next 400 days, "
         "kept up to date)</li>\n</ul>\n</section>\n";
}

}  // namespace

HttpResponse portPage(const SiteContext& site, const HttpRequest& request, const std::string& number) {
  const Query query(request.params, {"from", "days", "method", "units", "tz"});
  const forecast::PortInfo* port = site.store.byNumber(number);
  if (!port) throw HttpError(NotFound, "no port has the number " + number);
  const forecast::Request r = forecastRequest(query, *port, site.today, MaxPageDays, PageDaysByDefault);
  const forecast::Forecast f = forecastFor(site.store, *port, r);
  const std::string title = port->name + (port->country.empty() ? "" : ", " + port->country);

  std::string page = pageStart("Tides at " + title, "port.js");
  page += "<h1>" + escaped(port->name) + "</h1>\n" + details(*port) + controls(f);
  const std::string plot = "/plot/" + port->number + ".svg?" + escaped(settingsQuery(f));
  page += "<figure class=\"plot\"><picture><source media=\"(max-width: 40em)\" srcset=\"" + plot +
          "&amp;size=narrow\" width=\"420\" height=\"560\"><img src=\"" + plot + "\" width=\"1200\" height=\"675\" alt=\"" +
          escaped("Tide curve at " + port->name + " from " + forecast::isoDate(r.from) + " for " + std::to_string(r.days) +
                  (r.days == 1 ? " day" : " days") + ", each high and low water marked; the table below lists them.") +
          "\"></picture><figcaption>Tide curve, method " + forecast::methodName(r.method) + "</figcaption></figure>\n";
  page += table(f) + downloads(f) + pageEnd();
  return cached(content(std::move(page), HtmlType), request, query.text("from") ? Freshness::Fixed : Freshness::Today);
}

}  // namespace server
