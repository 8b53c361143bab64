#pragma once
// The civil clocks with daylight saving live in a module of their own (korvanel_zones.so), the
// only code that links the time-zone library and, through it, the shared C++ library: they are
// loaded only by a run that shows a civil time.  Its boundary is plain C, so that no exception
// and no C++ library type passes between two copies of that library.
#include <cstdint>

extern "C" {

// The span of UTC seconds [begin, end) over which a zone keeps one offset from UTC.
struct KorvanelZoneOffset {
  std::int64_t offsetSeconds;
  std::int64_t begin, end;
};

struct KorvanelCivilZones {
  // The zone of the system's database with this name, valid for the rest of the run; null when
  // the database has no such zone or cannot be read.
  const void* (*find)(const char* name);
  // The offset the zone keeps at a UTC instant, and for how long.  0, or -1 when it cannot be told.
  int (*offsetAt)(const void* zone, std::int64_t utc, KorvanelZoneOffset* out);
  // The first UTC instant at which the zone's clock shows `local` (seconds since 1970-01-01 on
  // that clock); when a clock change jumps over it, the instant of the jump.  0, or -1.
  int (*firstInstantShowing)(const void* zone, std::int64_t local, std::int64_t* utc);
};

}  // extern "C"

namespace zones {

// The module's entry point.
using CivilZonesEntry = const KorvanelCivilZones* (*)();
inline constexpr const char* CivilZonesSymbol = "korvanel_civil_zones";

// The module's functions: loaded from beside the running binary (a build) or from its installed
// place at the first call, and kept for the rest of the run.  std::runtime_error saying why
// when the module cannot be loaded.
const KorvanelCivilZones& civilZones();

}  // namespace zones
