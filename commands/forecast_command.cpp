#include "commands/forecast_command.h"

#include <charconv>
#include <cstdio>

#include "commands/command_error.h"
#include "commands/data_source.h"
#include "commands/graph_command.h"
#include "commands/period.h"
#include "commands/port_catalogue.h"
#include "commands/port_choice.h"
#include "forecast/make_forecast.h"
#include "forecast/output_format.h"

namespace commands {

namespace {

constexpr int TideDaysByDefault = 7;
constexpr int HeightDaysByDefault = 1;
constexpr int DefaultStepMinutes = 10;
constexpr int MinutesPerDay = 24 * 60;
// A century of 10-minute heights; a finer step must take a shorter period.
constexpr long MaxHeightSamples = 36600L * 144;

int wholeNumber(const std::string& text, const std::string& option) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw CommandError(option + " needs a whole number, not \"" + text + "\"");
  return value;
}

forecast::Request requestOf(const ForecastOptions& o, const Environment& env) {
  forecast::Request r;
  r.from = o.from ? parseDate(*o.from, "--from") : env.today;
  std::optional<int> days;
  if (o.days) days = wholeNumber(*o.days, "--days");
  r.days = periodDays(r.from, days, o.to, o.heights ? HeightDaysByDefault : TideDaysByDefault);
  r.method = o.method == "faithful" ? forecast::Method::Faithful : forecast::Method::Precise;
  r.clock = o.utc ? forecast::Clock::Utc : o.local ? forecast::Clock::Local : forecast::Clock::Zone;
  r.units = o.units == "ft" ? forecast::Units::Feet : forecast::Units::Metres;
  r.wantHeights = o.heights;
  r.wantEvents = !o.heights;  // no format of heights prints the high and low waters
  if (o.heights) {
    r.stepMinutes = o.step ? wholeNumber(*o.step, "--step") : DefaultStepMinutes;
    if (r.stepMinutes < 1 || r.stepMinutes > forecast::MaxStepMinutes)
      throw CommandError("--step must be 1 to " + std::to_string(forecast::MaxStepMinutes) + " minutes, not " +
                         std::to_string(r.stepMinutes));
    const long samples = static_cast<long>(r.days) * MinutesPerDay / r.stepMinutes;
    if (samples > MaxHeightSamples)
      throw CommandError("--step " + std::to_string(r.stepMinutes) + " over " + std::to_string(r.days) + " days gives " +
                         std::to_string(samples) + " heights, more than " + std::to_string(MaxHeightSamples) +
                         "; take a longer step or a shorter period");
  }
  return r;
}

}  // namespace

const forecast::PortInfo& chosenPort(const std::optional<std::string>& portText, const std::optional<std::string>& near,
                                     const DataSource& data, Environment& env) {
  if (portText && near) throw CommandError("give --port or --near, not both");
  if (portText) return choosePort(data.ports, *portText);
  if (!near) throw CommandError("which port? give --port PORT (a number or a name) or --near LAT,LON");
  const NearestPort nearest = nearestPort(data.ports, parsePosition(*near));
  char distance[32];
  std::snprintf(distance, sizeof distance, "%.1f km", nearest.distanceKm);
  env.err << "korvanel: nearest port " << portLabel(*nearest.port) << ", " << distance << " away\n";
  return *nearest.port;
}

void writeForecast(const ForecastOptions& o, Environment& env) {
  forecast::Request request = requestOf(o, env);
  const bool pdf = o.format == "pdf" && !o.heights;
  const auto format = forecast::formatNamed(o.format);
  if (!pdf && (!format || (o.heights && *format == forecast::Format::Ics)))
    throw CommandError("--format " + o.format + " is not one of " + (o.heights ? "text, csv, json" : "text, csv, json, ics, pdf"));
  // Heights as text or CSV are the samples alone: the days' sun and Moon are not worked out.
  request.wantAlmanac = !o.heights || *format == forecast::Format::Json;
  // A port given by number needs only that number's records of the port indexes.
  const bool byNumber = o.port && !o.near && !o.port->empty() && o.port->find_first_not_of("0123456789") == std::string::npos;
  const DataSource data = openDataSource(o.data, env, byNumber ? PortFilter::numbered(*o.port) : PortFilter{});
  const forecast::PortInfo& port = chosenPort(o.port, o.near, data, env);
  if (request.clock == forecast::Clock::Local && port.timezone.empty())
    throw CommandError("--local needs the port's time zone name, and the data set gives none for " + port.number + " " +
                       port.name + "; use the zone time (the default) or --utc");
  const PortConstants constants = readPortConstants(*data.files, port);
  forecast::Forecast f;
  try {
    f = forecast::makeForecast(constants.constituents, constants.harmonics, port, request);
  } catch (const std::invalid_argument& e) {
    throw CommandError(e.what());
  } catch (const std::runtime_error& e) {
    throw CommandError(e.what());
  }
  // Once the stream fails (a full disc, a closed pipe) the rest is not offered to it; the
  // caller reports the failure.
  forecast::OutputBuffer out([&](std::string_view bytes) {
    if (env.out) env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  });
  if (pdf) {
    out.put(tideTablePdf(f, o.paper));
  } else {
    switch (*format) {
      case forecast::Format::Text: forecast::writeText(f, out); break;
      case forecast::Format::Csv: forecast::writeCsv(f, out); break;
      case forecast::Format::Json: forecast::writeJson(f, out); break;
      case forecast::Format::Ics: forecast::writeIcs(f, env.now, out); break;
    }
  }
  out.flush();
}

}  // namespace commands
