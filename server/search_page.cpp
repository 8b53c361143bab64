// The search page at /: a name typed (ports come up as one types, through the API, or on
// Enter, from the server without any script), or the ports nearest the browser's position.
#include "commands/command_error.h"
#include "commands/ports_command.h"
#include "forecast/time_format.h"
#include "server/html.h"
#include "server/query.h"
#include "server/responses.h"
#include "server/routes.h"

namespace server {

namespace {

// A search on Enter lists at most this many; more means more of the name is needed.
constexpr std::size_t ListedOnEnter = 50;

std::string portItem(const forecast::PortInfo& p) {
  return "<li><a href=\"/ports/" + escaped(p.number) + "\">" + escaped(p.number + " " + p.name) + "</a>" +
         (p.country.empty() ? "" : ", " + escaped(p.country)) + " <span class=\"position\">" +
         escaped(forecast::positionText(p.latitude, p.longitude)) + "</span></li>\n";
}

std::string results(const std::string& text, const PortStore& store) {
  commands::PortsOptions options;
  options.text = text;
  std::vector<forecast::ListedPort> found;
  try {
    found = commands::listedPorts(options, store.ports());
  } catch (const commands::CommandError& e) {
    return "<p id=\"status\" role=\"status\">" + escaped(e.what()) + "</p>\n<ul id=\"results\"></ul>\n";
  }
  std::string list;
  for (std::size_t i = 0; i < found.size() && i < ListedOnEnter; ++i) list += portItem(*found[i].port);
  std::string status = std::to_string(found.size()) + (found.size() == 1 ? " port" : " ports") + " found";
  if (found.size() > ListedOnEnter) status += ", the first " + std::to_string(ListedOnEnter) + " shown";
  return "<p id=\"status\" role=\"status\">" + escaped(status) + "</p>\n<ul id=\"results\">\n" + list + "</ul>\n";
}

}  // namespace

HttpResponse searchPage(const SiteContext& site, const HttpRequest& request) {
  const Query query(request.params, {"q"});
  const auto text = query.text("q");
  std::string page = pageStart("Tides: find a port", "search.js");
  page += "<h1>Find a port</h1>\n"
          "<form id=\"search\" class=\"search\" action=\"/\" method=\"get\" role=\"search\">\n"
          "<label for=\"q\">Port name or number</label>\n"
          "<div class=\"row\"><input id=\"q\" name=\"q\" type=\"search\" autocomplete=\"off\" spellcheck=\"false\" "
          "maxlength=\"" + std::to_string(LongestValue) + "\" value=\"" + escaped(text.value_or("")) + "\" "
          "aria-describedby=\"hint\" aria-controls=\"results\">\n"
          "<button type=\"submit\">Search</button></div>\n"
          "<p id=\"hint\" class=\"hint\">Whole words or their beginnings, without regard to case or accents: "
          "\"san fran\", \"brest\", \"belem\".</p>\n"
          "</form>\n"
          "<p><button id=\"near\" type=\"button\" hidden>Nearest to me</button></p>\n";
  if (text) {
    page += results(*text, site.store);
  } else {
    page += "<p id=\"status\" role=\"status\"></p>\n<ul id=\"results\"></ul>\n";
  }
  page += pageEnd();
  return cached(content(std::move(page), HtmlType), request, Freshness::Fixed);
}

}  // namespace server
