#pragma once
// What a day says about spring tides, written once for the screens and every other output.
#include <string>

#include "engine/tide_data.h"

namespace engine {

enum class SpringsNoteKind {
  None,     // no principal solar semidiurnal constituent: nothing is said
  Diurnal,  // the diurnal constituents outweigh it: spring tides mean nothing here
  Springs,  // the days from spring tides
};

SpringsNoteKind springsNoteKind(const HarmonicSet& harmonics);

// "SPRINGS", "1 DAY AFTER SPRINGS", "3 DAYS BEFORE SPRINGS" for a whole number of days s.
std::string springsWording(double s);

// The note of a day with springs offset s: the wording, "DIURNAL TIDE", or "".
std::string springsNote(const HarmonicSet& harmonics, double s);

}  // namespace engine
