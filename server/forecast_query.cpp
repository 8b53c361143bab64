#include "server/forecast_query.h"

#include "commands/command_error.h"
#include "commands/period.h"
#include "commands/port_choice.h"
#include "forecast/make_forecast.h"

namespace server {

namespace {


}  // namespace

forecast::Request forecastRequest(const Query& query, const forecast::PortInfo& port, const forecast::CivilDate& today,
                                  int maxDays, int defaultDays) {
  forecast::Request r;
  try {
    r.from = query.text("from") ? commands::parseDate(*query.text("from"), "from") : today;
    r.days = query.number("days", 1, maxDays, defaultDays);
    r.days = commands::periodDays(r.from, r.days, std::nullopt, defaultDays);
  } catch (const commands::CommandError& e) {
    throw HttpError(BadRequest, asParameter(e.what()));
  }
  r.method = query.choice("method", {"precise", "faithful"}, "precise") == "faithful" ? forecast::Method::Faithful
                                                                                       : forecast::Method::Precise;
  r.units = query.choice("units", {"m", "ft"}, "m") == "ft" ? forecast::Units::Feet : forecast::Units::Metres;
  const std::string tz = query.choice("tz", {"zone", "utc", "local"}, "zone");
  r.clock = tz == "utc" ? forecast::Clock::Utc : tz == "local" ? forecast::Clock::Local : forecast::Clock::Zone;
  if (r.clock == forecast::Clock::Local && port.timezone.empty())
    throw HttpError(BadRequest, "tz=local needs the port's time zone name, and the data set gives none for " + port.number +
                              " " + port.name + "; use tz=zone or tz=utc");
  return r;
}

const forecast::PortInfo& requestedPort(const Query& query, const PortStore& store) {
  const auto text = query.text("port");
  const auto near = query.text("near");
  if (text && near) throw HttpError(BadRequest, "give port or near, not both");
  try {
    if (near) return *commands::nearestPort(store.ports(), commands::parsePosition(*near)).port;
    if (!text) throw HttpError(BadRequest, "which port? give port=NUMBER or NAME, or near=LAT,LON");
    const bool none = commands::portsMatching(store.ports(), *text).empty();
    try {
      return commands::choosePort(store.ports(), *text);
    } catch (const commands::CommandError& e) {
      throw HttpError(none ? NotFound : BadRequest, asParameter(e.what()));
    }
  } catch (const commands::CommandError& e) {
    throw HttpError(BadRequest, asParameter(e.what()));
  }
}

forecast::Forecast forecastFor(const PortStore& store, const forecast::PortInfo& port, const forecast::Request& request) {
  std::shared_ptr<const commands::PortConstants> constants;
  try {
    constants = store.constants(port);
  } catch (const commands::NoTideError& e) {
    throw HttpError(UnpredictablePort, e.what());
  } catch (const commands::CommandError& e) {
    throw HttpError(InternalError, e.what());
  }
  try {
    return forecast::makeForecast(constants->constituents, constants->harmonics, port, request);
  } catch (const std::invalid_argument& e) {
    throw HttpError(BadRequest, asParameter(e.what()));
  }
}

}  // namespace server
