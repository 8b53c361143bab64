#pragma once
// The data the prediction engine works on and the results it leaves.  The tables of constituents,
// heights and events are indexed from 1; the seven arguments and the three days of sun times are
// plain arrays from 0.  Units are in the names' comments: metres, degrees, degrees per minute,
// minutes.
#include <array>
#include <cstddef>
#include <string>

#include "engine/one_based_table.h"
#include "engine/sample_layout.h"

namespace engine {

inline constexpr int ConstituentCount = 250;
inline constexpr int TideEventCapacity = 36;
inline constexpr double AmplitudeThreshold = 0.00001;  // metres: smaller amplitudes are skipped
inline constexpr double DegreesToRadians = 0.017453293;
inline constexpr double Pi = 3.14159265359;

// The constituent file: argument numbers (7 letters), nodal code (8 letters), speed.
struct ConstituentTable {
  OneBasedTable<std::string> doodsonCode{ConstituentCount};
  OneBasedTable<std::string> nodalCode{ConstituentCount};
  OneBasedTable<double> speed{ConstituentCount};  // degrees per minute
};

// Seven values in the order of an argument code's letters: the astronomical arguments A1..A7 of
// a day (degrees), or their rates (ArgumentRatesPerHour, degrees per hour).
using ArgumentTable = std::array<double, 7>;

// The places of the seven arguments in an ArgumentTable.
struct AstronomicalArgument {
  static constexpr std::size_t LunarTime = 0;      // A1: lunar day argument less the hour angle, h - s
  static constexpr std::size_t MoonLongitude = 1;  // A2: s, mean longitude of the Moon
  static constexpr std::size_t SunLongitude = 2;   // A3: h, mean longitude of the Sun
  static constexpr std::size_t LunarPerigee = 3;   // A4: p, longitude of the lunar perigee
  static constexpr std::size_t LunarNode = 4;      // A5: N, longitude of the Moon's ascending node
  static constexpr std::size_t SolarPerigee = 5;   // A6: p1, longitude of the solar perigee
  static constexpr std::size_t PhaseUnit = 6;      // A7: 90 degrees
};

// The harmonic constants of the chosen port.
struct HarmonicSet {
  double heightMeanLevel = 0;  // metres
  double eventMeanLevel = 0;   // metres
  OneBasedTable<double> heightAmplitude{ConstituentCount, 0.0};  // metres
  OneBasedTable<double> heightPhase{ConstituentCount, 0.0};      // degrees
  OneBasedTable<double> eventAmplitude{ConstituentCount, 0.0};   // metres
  OneBasedTable<double> eventPhase{ConstituentCount, 0.0};       // degrees
};

// Phase 1 results.
struct ConstituentTerms {
  OneBasedTable<double> equilibriumArgument{ConstituentCount, 0.0};      // V0, degrees, not reduced
  OneBasedTable<double> nodalPhase{ConstituentCount, 0.0};               // u, degrees
  OneBasedTable<double> nodalFactor{ConstituentCount, 0.0};              // f
  OneBasedTable<double> equilibriumArgumentDay1{ConstituentCount, 0.0};
  OneBasedTable<double> equilibriumArgumentDay2{ConstituentCount, 0.0};
};

struct TideEvent {
  double eventTime = 0;    // clock minutes after 00:00 of day 1
  double eventHeight = 0;  // metres
};

struct SunTimes {
  std::array<double, 3> sunrise{}, sunset{}, twilightStart{}, twilightEnd{};  // hours after 00:00 of day 1, zone time
  double sunTimesValid = 0;
};

// Everything a prediction leaves, kept until the next prediction.
struct PredictionResults {
  double dayNumber = 0;
  double weekdayNumber = 0;
  double dayOfYear = 0;
  SunTimes sun;
  ConstituentTerms terms;
  double moonAgeDays = 0;
  double springsOffsetDays = 0;
  OneBasedTable<double> heights{HeightSampleCount, 0.0};  // metres, sample k at clock minute (k-1) x 10
  OneBasedTable<TideEvent> tideEvents{TideEventCapacity};
  ArgumentTable arguments{};  // A1..A7 of the first day
};

}  // namespace engine
