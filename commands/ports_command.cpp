#include "commands/ports_command.h"

#include <algorithm>
#include <cstdio>

#include "commands/command_error.h"
#include "commands/data_source.h"
#include "commands/period.h"
#include "commands/port_choice.h"
#include "commands/text_match.h"
#include "forecast/time_format.h"

namespace commands {

namespace {

// With --near, only the nearest few: a list of the whole world sorted by distance helps nobody.
constexpr std::size_t NearestListed = 10;

using Cells = std::vector<std::string>;

std::string table(const std::vector<Cells>& rows) {
  std::vector<std::size_t> widths(rows.front().size(), 0);
  for (const Cells& row : rows)
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], displayWidth(row[c]));
  std::string text;
  for (const Cells& row : rows) {
    std::string line;
    for (std::size_t c = 0; c < row.size(); ++c) {
      line += row[c];
      if (c + 1 < row.size()) line += std::string(widths[c] - displayWidth(row[c]) + 2, ' ');
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace

std::vector<forecast::ListedPort> listedPorts(const PortsOptions& o, const std::vector<forecast::PortInfo>& ports) {
  std::optional<Position> near;
  if (o.near) near = parsePosition(*o.near);
  std::vector<const forecast::PortInfo*> selected;
  if (o.text) {
    if (foldedText(*o.text).empty()) throw CommandError("the text to look for has no letters or digits");
    selected = portsMatching(ports, *o.text);
  } else {
    for (const auto& p : ports) selected.push_back(&p);
  }
  if (o.country) {
    checkCountry(ports, *o.country);
    selected.erase(std::remove_if(selected.begin(), selected.end(),
                                  [&](const forecast::PortInfo* p) { return !countryMatches(*p, *o.country); }),
                   selected.end());
  }
  std::vector<forecast::ListedPort> rows;
  for (const auto* p : selected) {
    rows.push_back({p, std::nullopt});
    if (near) rows.back().distanceKm = distanceKm(*near, {p->latitude, p->longitude});
  }
  if (near) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const forecast::ListedPort& a, const forecast::ListedPort& b) { return *a.distanceKm < *b.distanceKm; });
    if (rows.size() > NearestListed) rows.resize(NearestListed);
  }
  if (rows.empty()) throw CommandError("no port matches");
  return rows;
}

std::string portsOutput(const PortsOptions& o, Environment& env) {
  if (o.format != "text" && o.format != "json")
    throw CommandError("--format must be one of text, json, not \"" + o.format + "\"");
  if (o.near) parsePosition(*o.near);  // a bad position is told before the data is read
  const DataSource data = openDataSource(o.data, env);
  const std::vector<forecast::ListedPort> rows = listedPorts(o, data.ports);
  if (o.format == "json") return forecast::portsJson(rows);

  const bool near = o.near.has_value();
  std::vector<Cells> cells;
  Cells heading{"Number", "Name", "Country", "Position", "Zone", "Directory", "Source"};
  if (near) heading.insert(heading.begin(), "Distance");
  cells.push_back(heading);
  for (const forecast::ListedPort& r : rows) {
    const forecast::PortInfo& p = *r.port;
    Cells row{p.number, p.name, p.country, forecast::positionText(p.latitude, p.longitude),
              forecast::zoneName(p.zoneMinutesEast), p.directory, p.source};
    if (near) {
      char km[32];
      std::snprintf(km, sizeof km, "%.1f km", *r.distanceKm);
      row.insert(row.begin(), km);
    }
    cells.push_back(row);
  }
  return table(cells);
}

}  // namespace commands
