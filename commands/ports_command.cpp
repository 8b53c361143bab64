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

struct Row {
  const forecast::PortInfo* port;
  double distanceKm = -1;
};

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

std::string portsOutput(const PortsOptions& o, Environment& env) {
  std::optional<Position> near;
  if (o.near) near = parsePosition(*o.near);
  const DataSource data = openDataSource(o.data, env);

  std::vector<const forecast::PortInfo*> selected;
  if (o.text) {
    if (foldedText(*o.text).empty()) throw CommandError("the text to look for has no letters or digits");
    selected = portsMatching(data.ports, *o.text);
  } else {
    for (const auto& p : data.ports) selected.push_back(&p);
  }
  if (o.country)
    selected.erase(std::remove_if(selected.begin(), selected.end(),
                                  [&](const forecast::PortInfo* p) { return !countryMatches(*p, *o.country); }),
                   selected.end());
  std::vector<Row> rows;
  for (const auto* p : selected) rows.push_back({p, near ? distanceKm(*near, {p->latitude, p->longitude}) : -1});
  if (near) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.distanceKm < b.distanceKm; });
    if (rows.size() > NearestListed) rows.resize(NearestListed);
  }
  if (rows.empty()) throw CommandError("no port matches");

  std::vector<Cells> cells;
  Cells heading{"Number", "Name", "Country", "Position", "Zone", "Directory", "Source"};
  if (near) heading.insert(heading.begin(), "Distance");
  cells.push_back(heading);
  for (const Row& r : rows) {
    const forecast::PortInfo& p = *r.port;
    Cells row{p.number, p.name, p.country, forecast::positionText(p.latitude, p.longitude),
              forecast::zoneName(p.zoneMinutesEast), p.directory, p.source};
    if (near) {
      char km[32];
      std::snprintf(km, sizeof km, "%.1f km", r.distanceKm);
      row.insert(row.begin(), km);
    }
    cells.push_back(row);
  }
  return table(cells);
}

}  // namespace commands
