#pragma once
// Numbers written as decimals of two places ("-12.34", "0.05"), straight into a buffer: a year
// of heights writes half a million of them, so the usual ones (below 100) take a path without
// loops or calls, and each character is stored once, where it belongs.
#include <cmath>
#include <cstddef>
#include <cstring>

namespace text {

// std::llround without the call.  The fraction x - trunc(x) is exact for |x| < 2^52, so halves
// are told exactly; larger values (already whole), infinities and NaN go to the library.
inline long long roundHalfAway(double x) {
  constexpr double ExactFractions = 0x1p52;
  if (!(std::fabs(x) < ExactFractions)) return std::llround(x);
  long long whole = static_cast<long long>(x);  // toward zero
  const double fraction = x - static_cast<double>(whole);
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

// "00" .. "99", two characters each.
inline constexpr char TwoDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline char* writeTwoDigits(char* out, unsigned value) {  // 0 .. 99
  std::memcpy(out, TwoDigitPairs + 2 * value, 2);
  return out + 2;
}

// The longest a count of hundredths writes: a sign, 17 digits, a point.
inline constexpr std::size_t MaxHundredthsChars = 24;
// Below this magnitude (100.00) the short path.
inline constexpr long long ShortHundredths = 10000;

// Any count, and any count right-aligned in `width` places.
char* writeLongHundredths(char* out, long long hundredths);
char* writeLongHundredthsPadded(char* out, long long hundredths, std::size_t width);

// `hundredths` / 100 with two decimals, a sign only below zero.
inline char* writeHundredths(char* out, long long hundredths) {
  if (hundredths <= -ShortHundredths || hundredths >= ShortHundredths) return writeLongHundredths(out, hundredths);
  if (hundredths < 0) *out++ = '-';
  const auto magnitude = static_cast<unsigned>(hundredths < 0 ? -hundredths : hundredths);
  const unsigned whole = magnitude / 100;
  if (whole >= 10)
    out = writeTwoDigits(out, whole);
  else
    *out++ = static_cast<char>('0' + whole);
  *out++ = '.';
  return writeTwoDigits(out, magnitude % 100);
}

// The same right-aligned in Width places (more when it needs more).
template <std::size_t Width>
char* writeHundredthsPadded(char* out, long long hundredths) {
  constexpr std::size_t LongestShort = 6;  // "-99.99"
  static_assert(Width >= LongestShort);
  if (hundredths <= -ShortHundredths || hundredths >= ShortHundredths)
    return writeLongHundredthsPadded(out, hundredths, Width);
  const std::size_t chars = (hundredths < 0 ? 1 : 0) + (hundredths <= -1000 || hundredths >= 1000 ? 5 : 4);
  std::memset(out, ' ', Width);
  writeHundredths(out + Width - chars, hundredths);
  return out + Width;
}

}  // namespace text
