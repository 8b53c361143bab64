// The module's entry point: the system's time-zone database through date/tz.h.  Nothing it
// calls may throw past the boundary, so every function catches.
#include <chrono>

#include <date/tz.h>

#include "zones/civil_zones.h"

namespace {

using Seconds = std::chrono::seconds;

std::int64_t secondsOf(date::sys_seconds t) { return t.time_since_epoch().count(); }

const void* find(const char* name) {
  try {
    const date::time_zone* zone = date::locate_zone(name);
    // The zone's transitions are read at its first use: read them now, where failing is allowed.
    zone->get_info(date::sys_seconds{});
    return zone;
  } catch (...) {
    return nullptr;
  }
}

int offsetAt(const void* zone, std::int64_t utc, KorvanelZoneOffset* out) {
  try {
    const date::sys_info info = static_cast<const date::time_zone*>(zone)->get_info(date::sys_seconds{Seconds{utc}});
    *out = {info.offset.count(), secondsOf(info.begin), secondsOf(info.end)};
    return 0;
  } catch (...) {
    return -1;
  }
}

int firstInstantShowing(const void* zone, std::int64_t local, std::int64_t* utc) {
  try {
    const date::local_info info = static_cast<const date::time_zone*>(zone)->get_info(date::local_seconds{Seconds{local}});
    // In a gap the clock jumps over `local`; when it shows `local` twice, the first counts.
    *utc = info.result == date::local_info::nonexistent ? secondsOf(info.second.begin) : local - info.first.offset.count();
    return 0;
  } catch (...) {
    return -1;
  }
}

constexpr KorvanelCivilZones Functions{find, offsetAt, firstInstantShowing};

}  // namespace

extern "C" __attribute__((visibility("default"))) const KorvanelCivilZones* korvanel_civil_zones() { return &Functions; }
