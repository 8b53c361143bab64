#include "commands/command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>

#include "commands/command_error.h"
#include "commands/forecast_command.h"
#include "commands/graph_command.h"
#include "commands/ports_command.h"
#include "commands/serve_command.h"

namespace commands {

namespace {

constexpr int WriteFailureStatus = 1;

const char* const PortHelp =
    "the port: its number (leading zeros optional) or its name, whole words or their beginnings, "
    "without regard to case or accents (\"san fran\", \"belem\")";
const char* const NearHelp = "the port nearest this position, decimal degrees, north and east positive";
const char* const NotForNavigation =
    "Not for navigation: these are predictions from harmonic constants, not official tide tables.";
const char* const DataHelp = "the data directory to use (default: every data directory of drive C: and the bundled ones)";

void addDataOption(CLI::App& app, DataOption& data) {
  app.add_option("--data", data.directory, DataHelp)->type_name("DIR");
}

void addForecastOptions(CLI::App& app, ForecastOptions& o, bool heights) {
  app.add_option("--port", o.port, PortHelp)->type_name("PORT");
  app.add_option("--near", o.near, NearHelp)->type_name("LAT,LON");
  app.add_option("--from", o.from, "the first day, YYYY-MM-DD (default: today)")->type_name("DATE");
  auto* days = app.add_option("--days", o.days, heights ? "the number of days, 1 to 36600 (default 1)"
                                                        : "the number of days, 1 to 36600 (default 7)")
                   ->type_name("N");
  auto* to = app.add_option("--to", o.to, "the last day, YYYY-MM-DD, instead of --days")->type_name("DATE");
  days->excludes(to);
  if (heights)
    app.add_option("--step", o.step, "minutes between heights, 1 to 1440 (default 10)")->type_name("MINUTES");
  app.add_option("--format", o.format,
                 heights ? "text, csv or json (default text)" : "text, csv, json, ics or pdf (default text)")
      ->type_name("FORMAT");
  if (!heights)
    app.add_option("--paper", o.paper, "a4 or letter: the page of --format pdf (default a4)")->type_name("PAPER");
  app.add_option("--method", o.method,
                 "precise (default): exact arguments, node factors per calendar year, every turning point; "
                 "faithful: the interactive screens' numbers exactly")
      ->type_name("METHOD");
  auto* utc = app.add_flag("--utc", o.utc, "times in UTC (default: the port's standard zone time)");
  auto* local = app.add_flag("--local", o.local, "times in the port's civil time, with daylight saving");
  utc->excludes(local);
  app.add_option("--units", o.units, "m or ft (default m)")->type_name("UNITS");
  addDataOption(app, o.data);
}

void checkChoice(const std::string& value, const std::string& option, std::initializer_list<const char*> choices) {
  if (std::none_of(choices.begin(), choices.end(), [&](const char* c) { return value == c; })) {
    std::string list;
    for (const char* c : choices) list += (list.empty() ? "" : ", ") + std::string(c);
    throw CommandError(option + " must be one of " + list + ", not \"" + value + "\"");
  }
}

// The output (or the rest of it) written and checked: a full disc or a closed pipe is a failure.
int writeOut(const std::string& bytes, Environment& env) {
  env.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  env.out.flush();
  if (!env.out) {
    env.err << "korvanel: the output could not be written\n";
    return WriteFailureStatus;
  }
  return 0;
}

}  // namespace

bool isCommand(const std::vector<std::string>& arguments) {
  return !arguments.empty() &&
         (arguments[0] == "ports" || arguments[0] == "tides" || arguments[0] == "heights" ||
          arguments[0] == "graph" || arguments[0] == "serve");
}

const char* commandsHelpText() {
  return "       korvanel ports [TEXT] [--near LAT,LON] [--country NAME] [--format text|json] [--data DIR]\n"
         "       korvanel tides (--port PORT | --near LAT,LON) [--from DATE] [--days N | --to DATE]\n"
         "                      [--format text|csv|json|ics|pdf [--paper a4|letter]] [--method precise|faithful]\n"
         "                      [--utc | --local] [--units m|ft] [--data DIR]\n"
         "       korvanel heights (--port PORT | --near LAT,LON) [--from DATE] [--days N | --to DATE]\n"
         "                      [--step MINUTES] [--format text|csv|json] [--method precise|faithful]\n"
         "                      [--utc | --local] [--units m|ft] [--data DIR]\n"
         "       korvanel graph (--port PORT | --near LAT,LON) [--from DATE] [--days N] [--draught DEPTH]\n"
         "                      [--method precise|faithful] [--units m|ft]\n"
         "                      (--screen FILE.png [--window 6|12|18|24] [--daylight 0|1|2]\n"
         "                       | --out FILE.svg|png|pdf [--size WxH] [--utc | --local])\n"
         "       korvanel serve [--listen HOST:PORT] [--data DIR]\n"
         "       (korvanel COMMAND --help tells more; predictions are not for navigation)\n";
}

int runCommand(const std::vector<std::string>& arguments, Environment& env) {
  // Only the command asked for is set up: the others' options are many, and a short command
  // would spend a good part of its time making them.
  const std::string& name = arguments.front();
  CLI::App app{"Tide predictions from the command line.", "korvanel"};
  app.require_subcommand(1);
  PortsOptions ports;
  ForecastOptions forecast;
  forecast.heights = name == "heights";
  GraphOptions graph;
  ServeOptions serve;
  if (name == "ports") {
    CLI::App* c = app.add_subcommand(
        "ports", "Lists the ports of the data set: number, name, country, position, zone, data directory, source.");
    c->add_option("TEXT", ports.text, "only the ports whose names match (whole words or their beginnings)");
    c->add_option("--near", ports.near, "the ten ports nearest this position, nearest first")->type_name("LAT,LON");
    c->add_option("--country", ports.country, "only the ports of this country")->type_name("NAME");
    c->add_option("--format", ports.format, "text or json (default text)")->type_name("FORMAT");
    addDataOption(*c, ports.data);
    c->footer(NotForNavigation);
  } else if (name == "tides" || name == "heights") {
    CLI::App* c = forecast.heights
                      ? app.add_subcommand("heights", "The height of the tide at a fixed step over a period.")
                      : app.add_subcommand("tides",
                                           "The high and low waters of every day of a period, with each day's "
                                           "sunrise, sunset, age of the Moon and springs.");
    addForecastOptions(*c, forecast, forecast.heights);
    c->footer(NotForNavigation);
  } else if (name == "graph") {
    addGraphCommand(app, graph);
  } else {
    addServeCommand(app, serve);
  }

  // Errors quote the argument they refuse: one with a line break or a terminal escape would
  // break the one-line message, or drive the terminal.
  for (const std::string& a : arguments)
    if (std::any_of(a.begin(), a.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
      env.err << "korvanel: an argument holds a control character (a line break, a tab, an escape): none is taken\n";
      return BadInputStatus;
    }

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return writeOut(app.help(), env);
  } catch (const CLI::ParseError& e) {
    env.err << "korvanel " << name << ": " << e.what() << " (korvanel " << name << " --help tells more)\n";
    return BadInputStatus;
  }

  try {
    if (name == "graph") return (runGraphCommand(graph, env), 0);
    if (name == "serve") return runServeCommand(serve, env);
    std::string output;
    if (name == "ports") {
      output = portsOutput(ports, env);
    } else {
      checkChoice(forecast.method, "--method", {"precise", "faithful"});
      checkChoice(forecast.units, "--units", {"m", "ft"});
      checkChoice(forecast.paper, "--paper", {"a4", "letter"});
      writeForecast(forecast, env);
    }
    return writeOut(output, env);
  } catch (const CommandError& e) {
    env.err << "korvanel: " << e.what() << "\n";
    return BadInputStatus;
  }
}

}  // namespace commands
