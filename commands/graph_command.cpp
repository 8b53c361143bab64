#include "commands/graph_command.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "commands/command_error.h"
#include "commands/data_source.h"
#include "commands/forecast_command.h"
#include "commands/graph_screen.h"
#include "commands/period.h"
#include "commands/port_catalogue.h"
#include "commands/port_choice.h"
#include "forecast/make_forecast.h"
#include "plot/pictures_module.h"

namespace commands {

namespace {

// A plot reads best up to a month; a year still draws, without its labels.
constexpr int MaxPlotDays = 366;
constexpr int DefaultPlotDays = 1;
constexpr int PlotStepMinutes = 10;

template <typename Number>
Number numberOf(const std::string& text, const std::string& option) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  if (text.empty() || r.ec != std::errc() || r.ptr != end)
    throw CommandError(option + " needs a number, not \"" + text + "\"");
  return value;
}

plot::PlotSize sizeOf(const std::string& text) {
  const auto x = text.find('x');
  if (x == std::string::npos) throw CommandError("--size is WIDTHxHEIGHT, such as 1200x675, not \"" + text + "\"");
  const plot::PlotSize size{numberOf<int>(text.substr(0, x), "--size"), numberOf<int>(text.substr(x + 1), "--size")};
  for (int side : {size.width, size.height})
    if (side < plot::MinPlotSide || side > plot::MaxPlotSide)
      throw CommandError("--size takes sides of " + std::to_string(plot::MinPlotSide) + " to " +
                         std::to_string(plot::MaxPlotSide) + ", not " + text);
  return size;
}

// The draught in the unit shown, as far as the options screen sets it.
std::optional<double> draughtOf(const GraphOptions& o) {
  if (!o.draught) return std::nullopt;
  const double draught = numberOf<double>(*o.draught, "--draught");
  const double most = o.units == "ft" ? MaxScreenDraughtFeet : MaxScreenDraughtMetres;
  if (!(draught > 0 && draught <= most))
    throw CommandError("--draught is more than 0 and at most " + std::string(o.units == "ft" ? "327.6 ft" : "99.9 m") +
                       ", not " + *o.draught);
  return draught;
}

// The whole file or nothing: written beside the target, then renamed over it.  A symbolic link
// is written through, to the file it names; a device or a pipe (/dev/stdout, a FIFO) is written
// to directly, never replaced by a file of the same name.
template <typename Write>
void writeWhole(const std::string& name, Write write) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(name, ec);
  if (std::filesystem::is_directory(status)) throw CommandError("cannot write " + name + ": it is a directory");
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    try {
      write(name);
    } catch (const std::exception& e) {
      throw CommandError(std::string("cannot write ") + name + ": " + e.what());
    }
    return;
  }
  const std::filesystem::path folder = std::filesystem::path(name).parent_path();
  if (!std::filesystem::exists(status) && !folder.empty() && !std::filesystem::is_directory(folder, ec))
    throw CommandError("cannot write " + name + ": " +
                       (std::filesystem::exists(folder, ec) ? folder.string() + " is not a folder"
                                                            : "the folder " + folder.string() + " does not exist"));
  const std::filesystem::path resolved = std::filesystem::exists(status) ? std::filesystem::canonical(name, ec) : "";
  const std::string target = ec || resolved.empty() ? name : resolved.string();
  const std::string temporary = target + ".part" + std::to_string(::getpid());
  try {
    write(temporary);
  } catch (const std::exception& e) {
    std::remove(temporary.c_str());
    throw CommandError(std::string("cannot write ") + name + ": " + e.what());
  }
  if (std::rename(temporary.c_str(), target.c_str()) != 0) {
    std::remove(temporary.c_str());
    throw CommandError("cannot write " + name);
  }
}

void writeBytes(const std::string& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error("the disc refused it");
}

// The screen's settings, checked before any data is read.
ScreenGraphRequest screenRequestOf(const GraphOptions& o, const forecast::CivilDate& from) {
  if (!o.out && o.size) throw CommandError("--size is for --out; the screen is 640 x 480");
  if (!o.out && (o.utc || o.local))
    throw CommandError("the screen shows the port's zone time: --utc and --local are for --out");
  ScreenGraphRequest r;
  r.from = from;
  r.days = o.days ? numberOf<int>(*o.days, "--days") : 1;
  if (o.window) r.windowHours = numberOf<int>(*o.window, "--window");
  if (o.daylight) r.daylightKeyPresses = numberOf<int>(*o.daylight, "--daylight");
  r.draught = draughtOf(o);
  r.units = o.units == "ft" ? forecast::Units::Feet : forecast::Units::Metres;
  r.method = o.method == "faithful" ? forecast::Method::Faithful : forecast::Method::Precise;
  try {
    checkScreenGraphRequest(r);
  } catch (const std::invalid_argument& e) {
    throw CommandError(e.what());
  }
  return r;
}

struct PlotJob {
  plot::PlotFormat format;
  forecast::Request request;
  plot::PlotOptions options;
};

// The plot's request and options, checked before any data is read.
PlotJob plotJobOf(const GraphOptions& o, const forecast::CivilDate& from, const Environment& env) {
  const auto format = plot::plotFormatFor(*o.out);
  if (!format) throw CommandError("--out names an .svg, .png or .pdf file, not " + *o.out);
  if (!o.screen && (o.window || o.daylight))
    throw CommandError("--window and --daylight are the screen's: use them with --screen");
  PlotJob job{*format, {}, {}};
  forecast::Request& request = job.request;
  request.from = from;
  request.days = periodDays(from, o.days ? std::optional<int>(numberOf<int>(*o.days, "--days")) : std::nullopt,
                            std::nullopt, DefaultPlotDays);
  if (request.days > MaxPlotDays) throw CommandError("a plot covers 1 to 366 days");
  request.method = o.method == "faithful" ? forecast::Method::Faithful : forecast::Method::Precise;
  request.clock = o.utc ? forecast::Clock::Utc : o.local ? forecast::Clock::Local : forecast::Clock::Zone;
  request.units = o.units == "ft" ? forecast::Units::Feet : forecast::Units::Metres;
  request.wantHeights = true;
  request.stepMinutes = PlotStepMinutes;
  if (o.size) job.options.size = sizeOf(*o.size);
  job.options.draught = draughtOf(o);
  job.options.now = env.now;
  return job;
}

void writePlot(const PlotJob& job, const std::string& file, const forecast::PortInfo& port,
               const PortConstants& constants) {
  if (job.request.clock == forecast::Clock::Local && port.timezone.empty())
    throw CommandError("--local needs the port's time zone name, and the data set gives none for " + port.number);
  forecast::Forecast f;
  try {
    f = forecast::makeForecast(constants.constituents, constants.harmonics, port, job.request);
  } catch (const std::exception& e) {
    throw CommandError(e.what());
  }
  // A module that cannot be loaded is the installation's fault, not the input's.
  const plot::PictureWriters& writers = plot::loadPictureWriters();
  writeWhole(file, [&](const std::string& part) { writeBytes(part, writers.tidePlot(f, job.format, job.options)); });
}

}  // namespace

CLI::App* addGraphCommand(CLI::App& app, GraphOptions& o) {
  CLI::App* c = app.add_subcommand(
      "graph", "The tide graph: the screen's picture (--screen) or a plot of 1 to 366 days (--out).");
  c->add_option("--port", o.port, "the port: its number or its name")->type_name("PORT");
  c->add_option("--near", o.near, "the port nearest this position, decimal degrees")->type_name("LAT,LON");
  c->add_option("--from", o.from, "the first day, YYYY-MM-DD (default: today)")->type_name("DATE");
  c->add_option("--days", o.days, "the number of days: 1 to 3 on the screen, 1 to 366 in a plot (default 1)")
      ->type_name("N");
  c->add_option("--window", o.window, "the screen's window: 6, 12, 18 or 24 hours (default 24)")->type_name("HOURS");
  c->add_option("--daylight", o.daylight,
                "the screen's D key pressed 0, 1 or 2 times: 0 and 2 shade night, twilight and day, 1 does not")
      ->type_name("PRESSES");
  c->add_option("--draught", o.draught, "the ship's draught, in the unit shown: a line, and the time below it marked")
      ->type_name("DEPTH");
  c->add_option("--method", o.method, "precise (default) or faithful (the screens' numbers exactly)")
      ->type_name("METHOD");
  c->add_option("--units", o.units, "m or ft (default m)")->type_name("UNITS");
  auto* utc = c->add_flag("--utc", o.utc, "plot times in UTC (default: the port's standard zone time)");
  auto* local = c->add_flag("--local", o.local, "plot times in the port's civil time, with daylight saving");
  utc->excludes(local);
  c->add_option("--size", o.size, "the plot's size, WIDTHxHEIGHT: pixels for PNG, points for SVG and PDF "
                                  "(default 1200x675)")
      ->type_name("WxH");
  c->add_option("--screen", o.screen, "write the graph screen, 640 x 480, as this PNG file")->type_name("FILE.png");
  c->add_option("--out", o.out, "write the plot as this .svg, .png or .pdf file")->type_name("FILE");
  c->add_option("--data", o.data.directory, "the data directory to use")->type_name("DIR");
  c->footer("Not for navigation: these are predictions from harmonic constants, not official tide tables.");
  return c;
}

void runGraphCommand(const GraphOptions& o, Environment& env) {
  if (!o.screen && !o.out) throw CommandError("graph needs --screen FILE.png or --out FILE (.svg, .png or .pdf)");
  for (const auto& [value, choices] :
       {std::pair{o.method, std::vector<std::string>{"precise", "faithful"}}, std::pair{o.units, std::vector<std::string>{"m", "ft"}}})
    if (std::find(choices.begin(), choices.end(), value) == choices.end())
      throw CommandError("\"" + value + "\" is not one of " + choices[0] + ", " + choices[1]);
  const forecast::CivilDate from = o.from ? parseDate(*o.from, "--from") : env.today;
  std::optional<ScreenGraphRequest> screen;
  std::optional<PlotJob> plot;
  if (o.screen) screen = screenRequestOf(o, from);
  if (o.out) plot = plotJobOf(o, from, env);

  const DataSource data = openDataSource(o.data, env);
  const forecast::PortInfo& port = chosenPort(o.port, o.near, data, env);
  // Read before any picture is written: a missing, damaged or flat port is refused for both.
  const PortConstants constants = readPortConstants(*data.files, port);
  if (screen) {
    screen->port = port;
    writeWhole(*o.screen, [&](const std::string& part) { writeScreenGraph(*data.files, *screen, part); });
  }
  if (plot) writePlot(*plot, *o.out, port, constants);
}

std::string tideTablePdf(const forecast::Forecast& f, const std::string& paper) {
  return plot::loadPictureWriters().tideTablePdf(f, paper == "letter" ? plot::Paper::Letter : plot::Paper::A4);
}

}  // namespace commands
