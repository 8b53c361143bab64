#include <stdexcept>
#include <string>

#include "modules/module_entry.h"
#include "zones/civil_zones.h"

namespace zones {

namespace {

constexpr const char* ModuleName = "korvanel_zones.so";

const KorvanelCivilZones& loadCivilZones() {
  std::string reasons;
  // Bound call by call: the time-zone library's calls into the C++ library are many, a run makes few.
  if (void* entry = modules::moduleEntry(modules::programFolder().value_or("."), ModuleName, CivilZonesSymbol, reasons,
                                         modules::Binding::AtFirstCall))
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
