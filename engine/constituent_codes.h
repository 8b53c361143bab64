#pragma once
// The letter codes of the constituent table and the speed they give.
#include <string_view>

#include "engine/tide_data.h"

namespace engine {

// A..N give 1..14, O..Y give -11..-1, Z gives 0.
int decodeCodeLetter(char letter);

// The hourly rates of the seven arguments, degrees per hour, in code-letter order.
inline constexpr ArgumentTable ArgumentRatesPerHour = {14.492052, 0.549017, 0.041069, 0.004642,
                                                       -0.002206, 0.000002, 0};

// Speed in degrees per minute of a constituent with this argument code (7 letters).  Missing
// letters of a shorter code count as Z.
double speedFromDoodsonCode(std::string_view doodsonCode,
                            const ArgumentTable& ratesPerHour = ArgumentRatesPerHour);

}  // namespace engine
