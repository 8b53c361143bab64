#include "tools/dataset/port_conversion.h"

#include <cmath>
#include <complex>
#include <map>
#include <numbers>

#include "engine/astronomy.h"
#include "engine/constituent_codes.h"
#include "engine/floor_mod.h"
#include "engine/harmonic_terms.h"
#include "engine/hundreds_code.h"

namespace dataset {

namespace {

struct Argument {
  double phase = 0;  // V + u, degrees
  double factor = 1; // f
};

// V + u and f of a definition at 00:00 of the reference day, with the engine's own phase 1.
Argument argumentAt(const std::string& doodsonCode, const std::string& nodalCode, const engine::ArgumentTable& a,
                    const engine::BasicNodalCorrections& basic) {
  double v = 0;
  for (std::size_t j = 0; j < a.size(); ++j) v += engine::decodeCodeLetter(doodsonCode[j]) * a[j];
  engine::NodalCorrection c = engine::nodalCorrectionFromCode(nodalCode, basic);
  if (auto special = engine::specialNodalCorrection(doodsonCode, a[engine::AstronomicalArgument::LunarNode],
                                                     a[engine::AstronomicalArgument::LunarPerigee])) c = *special;
  return {v + c.phase, c.factor};
}

std::string who(const SourceStation& s) { return s.source + " station " + s.sourceId + " (" + s.name + ")"; }

}  // namespace

ConvertedPort convertStation(const SourceStation& station, const ConversionContext& context) {
  if (!(station.latitude >= -90 && station.latitude <= 90) || !(station.longitude >= -180 && station.longitude <= 180))
    throw ConversionError(who(station) + ": position out of range");
  if (station.countryCode <= 0 || station.countryCode > 999)
    throw ConversionError(who(station) + ": no ISO 3166-1 numeric country code");
  if (!station.meanSeaLevelKnown || !std::isfinite(station.meanSeaLevel))
    throw ConversionError(who(station) + ": mean sea level above the chart datum is unknown");
  if (!(std::fabs(station.utcOffsetMinutes) <= 14 * 60))
    throw ConversionError(who(station) + ": time zone out of range");

  const engine::ArgumentTable args = engine::computeAstronomicalArguments(context.referenceDayNumber);
  const auto basic = engine::computeBasicNodalCorrections(args[engine::AstronomicalArgument::LunarNode],
                                                        args[engine::AstronomicalArgument::LunarPerigee]);
  const double zoneHours = -station.utcOffsetMinutes / 60.0;

  ConvertedPort port;
  port.station = station;
  std::map<int, std::complex<double>> lines;  // position -> amplitude (mm) x exp(-i g')
  for (const auto& c : station.constituents) {
    if (!std::isfinite(c.amplitude) || !std::isfinite(c.phase) || c.amplitude < 0)
      throw ConversionError(who(station) + ": constituent " + c.name + " has no usable amplitude and phase");
    if (c.amplitude == 0) continue;  // nothing to carry
    const auto r = constituents::resolveName(station.source, c.name, context.table, context.aliases);
    if (!r) {
      port.dropped.push_back({c.name, c.amplitude * 1000});
      continue;
    }
    const auto& entry = *r->entry;
    double phase = c.phase, amplitude = c.amplitude;
    if (r->alias) {
      // g' = g - (source's V + u - table's V + u); H' = H x f(source) / f(table).
      const Argument src = argumentAt(r->alias->doodsonCode, r->alias->nodalCode, args, basic);
      const Argument tab = argumentAt(entry.doodsonCode, entry.nodalCode, args, basic);
      phase -= src.phase + r->alias->extraPhase - tab.phase;
      amplitude *= src.factor / tab.factor;
    }
    const double speedPerHour = engine::speedFromDoodsonCode(entry.doodsonCode) * 60;
    phase -= speedPerHour * zoneHours;
    lines[entry.position] += std::polar(amplitude * 1000, -phase * std::numbers::pi / 180);
  }
  if (!lines.count(52) || std::abs(lines[52]) <= 0)
    throw ConversionError(who(station) + ": no M2 constituent");

  auto& pc = port.constants;
  pc.countryCode = station.countryCode;
  pc.latitude = engine::degreesAndMinutes(station.latitude);
  pc.longitude = engine::degreesAndMinutes(station.longitude);
  pc.timeZone = engine::zoneCode(station.utcOffsetMinutes);
  pc.heightMeanLevelMm = station.meanSeaLevel * 1000;
  pc.eventMeanLevelMm = pc.heightMeanLevelMm;
  for (const auto& [position, z] : lines) {
    const double g = engine::floorMod(-std::arg(z) * 180 / std::numbers::pi, 360.0);
    pc.heights.push_back({static_cast<double>(position), std::abs(z), g * 10});
  }
  return port;
}

}  // namespace dataset
