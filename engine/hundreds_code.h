#pragma once
// The data files' and the engine's way of writing degrees and hours: signed whole x 100 +
// sixtieths.  A position is degrees x 100 + minutes (-12230 is 122 degrees 30 minutes west); a
// zone is hours x 100 + minutes of what to add to zone time for UT (-530 for UTC+5:30).
namespace engine {

// -122.5 gives -12230, unrounded.
double degreesAndMinutes(double decimalDegrees);
// -12230 gives -122.5.
double decimalDegrees(double degreesAndMinutes);

// The zone code of a zone `utcOffsetMinutes` east of UTC: 330 gives -530.
double zoneCode(double utcOffsetMinutes);
// What a zone code adds to zone time for UT, in hours: -530 gives -5.5.
double zoneHours(double zoneCode);

}  // namespace engine
