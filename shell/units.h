#pragma once
// Feet per metre.  The program has always used two values of 3.28: the options screen converts
// the draught with the decimal constant, while the graph's unit factor is the same figure held
// in single precision.  Both are kept so that draughts and graph heights stay as they were.
namespace shell {

// The draught conversion of the options screen (and its unit factor while the options are shown).
inline constexpr double DraughtFeetPerMetre = 3.28;
// The graph, the table and the heights report scale metres by this: 3.28 as a float, which is
// 3.2799999713897705 as a double.
inline constexpr double GraphFeetPerMetre = static_cast<double>(3.28f);

}  // namespace shell
