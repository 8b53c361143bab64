// The API routes: the command line's JSON (and its other formats) over HTTP.
#include <optional>

#include "commands/command_error.h"
#include "commands/ports_command.h"
#include "forecast/output_format.h"
#include "forecast/make_forecast.h"
#include "forecast/time_format.h"
#include "plot/pictures_module.h"
#include "server/forecast_query.h"
#include "server/responses.h"
#include "server/routes.h"

namespace server {

namespace {


constexpr forecast::UtcSeconds SecondsPerDay = 86400;

Freshness freshnessOf(const Query& query) { return query.text("from") ? Freshness::Fixed : Freshness::Today; }

std::string fileName(const forecast::Forecast& f, const char* kind, const char* extension) {
  return std::string(kind) + "-" + f.port.number + "-" + forecast::isoDate(f.request.from) + "-" +
         std::to_string(f.request.days) + "d." + extension;
}

// The formats both tables come in; nothing for another.
std::optional<HttpResponse> textResponse(const forecast::Forecast& f, const std::string& format, const char* kind) {
  if (format == "json") return content(forecast::jsonFormat(f), JsonType);
  if (format == "text") return content(forecast::textFormat(f), TextType);
  if (format != "csv") return std::nullopt;
  HttpResponse response = content(forecast::csvFormat(f), CsvType);
  asDownload(response, fileName(f, kind, "csv"));
  return response;
}

}  // namespace

HttpResponse portsApi(const SiteContext& site, const HttpRequest& request) {
  const Query query(request.params, {"q", "near", "country"});
  commands::PortsOptions options;
  options.text = query.text("q");
  options.near = query.text("near");
  options.country = query.text("country");
  std::vector<forecast::ListedPort> ports;
  try {
    ports = commands::listedPorts(options, site.store.ports());
  } catch (const commands::CommandError& e) {
    const bool none = std::string(e.what()) == "no port matches";
    throw HttpError(none ? NotFound : BadRequest, asParameter(e.what()));
  }
  return cached(content(forecast::portsJson(ports), JsonType), request, Freshness::Fixed);
}

HttpResponse tidesApi(const SiteContext& site, const HttpRequest& request) {
  const Query query(request.params, {"port", "near", "from", "days", "method", "units", "tz", "format", "paper"});
  const forecast::PortInfo& port = requestedPort(query, site.store);
  const std::string format = query.choice("format", {"json", "csv", "text", "ics", "pdf"}, "json");
  const std::string paper = query.choice("paper", {"a4", "letter"}, "a4");
  const forecast::Request r = forecastRequest(query, port, site.today, MaxEventDays, EventDaysByDefault);
  const forecast::Forecast f = forecastFor(site.store, port, r);
  if (auto response = textResponse(f, format, "tides")) return cached(std::move(*response), request, freshnessOf(query));
  HttpResponse response;
  if (format == "ics") {
    // Stamped with the start of the day, so that the same request gives the same bytes all day.
    response = content(forecast::icsFormat(f, site.now - site.now % SecondsPerDay), CalendarType);
    asDownload(response, fileName(f, "tides", "ics"));
  } else {
    try {
      response = content(plot::loadPictureWriters().tideTablePdf(f, paper == "letter" ? plot::Paper::Letter : plot::Paper::A4),
                         PdfType);
    } catch (const std::runtime_error& e) {
      throw HttpError(InternalError, e.what());
    }
    asDownload(response, fileName(f, "tides", "pdf"));
  }
  return cached(std::move(response), request, freshnessOf(query));
}

HttpResponse heightsApi(const SiteContext& site, const HttpRequest& request) {
  const Query query(request.params, {"port", "near", "from", "days", "method", "units", "tz", "format", "step"});
  const forecast::PortInfo& port = requestedPort(query, site.store);
  const std::string format = query.choice("format", {"json", "csv", "text"}, "json");
  forecast::Request r = forecastRequest(query, port, site.today, MaxHeightDays, HeightDaysByDefault);
  r.wantHeights = true;
  r.stepMinutes = query.number("step", 1, forecast::MaxStepMinutes, StepMinutesByDefault);
  const forecast::Forecast f = forecastFor(site.store, port, r);
  return cached(std::move(*textResponse(f, format, "heights")), request, freshnessOf(query));
}

}  // namespace server
