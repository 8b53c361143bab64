#include "text/fixed_point.h"

namespace text {

namespace {

unsigned long long magnitudeOf(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// The characters of a count: a sign below zero, the whole part, a point and two decimals.
std::size_t charsOf(long long hundredths) {
  std::size_t count = hundredths < 0 ? 4 : 3;
  unsigned long long whole = magnitudeOf(hundredths) / 100;
  do {
    ++count;
    whole /= 10;
  } while (whole > 0);
  return count;
}

}  // namespace

char* writeLongHundredths(char* out, long long hundredths) {
  unsigned long long magnitude = magnitudeOf(hundredths);
  char* const end = out + charsOf(hundredths);
  char* p = end - 3;
  writeTwoDigits(end - 2, static_cast<unsigned>(magnitude % 100));
  *p = '.';
  magnitude /= 100;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  if (hundredths < 0) *--p = '-';
  return end;
}

char* writeLongHundredthsPadded(char* out, long long hundredths, std::size_t width) {
  for (std::size_t pad = charsOf(hundredths); pad < width; ++pad) *out++ = ' ';
  return writeLongHundredths(out, hundredths);
}

}  // namespace text
