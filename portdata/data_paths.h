#pragma once
// The names of the data set's files, appended to a directory text exactly as it was typed.
#include <string_view>

namespace portdata {

inline constexpr std::string_view ConstituentFileName = "\\XD.DAT";
inline constexpr std::string_view CountryFileName = "\\CC.DAT";
inline constexpr std::string_view PortFileName = "\\PD.DAT";
inline constexpr std::string_view HarmonicFileName = "\\HC.DAT";

}  // namespace portdata
