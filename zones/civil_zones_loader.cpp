#include <stdexcept>
#include <string>

#include "modules/module_entry.h"
#include "zones/civil_zones.h"

namespace zones {

namespace {

constexpr const char* ModuleName = "korvanel_zones.so";

const KorvanelCivilZones& loadCivilZones() {
  std::string reasons;
  if (void* entry = modules::moduleEntry(modules::programFolder().value_or("."), ModuleName, CivilZonesSymbol, reasons))
    return *reinterpret_cast<CivilZonesEntry>(entry)();
  throw std::runtime_error("civil time cannot be worked out: " + reasons);
}

}  // namespace

const KorvanelCivilZones& civilZones() {
  // Loaded once: a forecast converts each of its times, and the loader would look for the file
  // again at every call.  When loading fails the next call tries again.
  static const KorvanelCivilZones& functions = loadCivilZones();
  return functions;
}

}  // namespace zones
