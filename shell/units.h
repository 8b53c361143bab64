#pragma once
// Feet and metres.  The screens have always used two values of 3.28 feet per metre: the options
// screen converts the draught with the decimal constant, while the graph's unit factor is the
// same figure held in single precision.  Both are kept so that draughts and graph heights stay
// as they were.  Only the command line's precise method uses the international foot.
namespace shell {

// The draught conversion of the options screen (and its unit factor while the options are shown).
inline constexpr double DraughtFeetPerMetre = 3.28;
// The graph, the table and the heights report scale metres by this: 3.28 as a float, which is
// 3.2799999713897705 as a double.
inline constexpr double GraphFeetPerMetre = static_cast<double>(3.28f);

// The international foot.
inline constexpr double MetresPerFoot = 0.3048;

}  // namespace shell
