#pragma once
// Number-to-text helpers used wherever days, months, times, zones and heights are shown.
#include <string>
#include <string_view>

#include "engine/floor_mod.h"

namespace shell {

using engine::floorMod;

// Two-character, zero-padded text of floor(value); value is replaced by its floor.
std::string twoDigitText(double& value);
// Signed time text (hours x 100 + minutes, and time zones) of floor(value), at least five
// characters: a blank or "-" and four digits; value is replaced by its floor.
std::string signedTimeText(double& value);
// Copies for callers whose value must not change.
inline std::string twoDigitTextOf(double value) { return twoDigitText(value); }
inline std::string signedTimeTextOf(double value) { return signedTimeText(value); }

// A date as every screen and file shows it: "05/06/1994" (two-digit day and month, the year
// through "####").
std::string dateText(double day, double month, double year);
// A time zone: gmtText for zone 0, else the signed time text of the zone followed by afterZone.
std::string zoneText(double timeZone, std::string_view gmtText, std::string_view afterZone);

// A number through a picture of "#" signs with an optional point ("##", "###.#", "##.##"):
// right-aligned in a field as wide as the picture, rounded to as many decimals as there are
// "#" after the point (halfway values of the binary number round to even, as printf does; a
// negative value keeps its sign even when it rounds to zero, "-0.00" for -0.004).
// A value too wide for the picture is shown whole, widening the field.
std::string formatPicture(double value, std::string_view picture);

// The general numeric form: a blank (or minus sign), the digits, one trailing blank.
std::string generalNumber(double value);

}  // namespace shell
