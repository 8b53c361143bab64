#include "engine/constituent_codes.h"

namespace engine {

int decodeCodeLetter(char letter) {
  int value = static_cast<unsigned char>(letter) - 64;
  if (value > 14) value -= 26;
  return value;
}

double speedFromDoodsonCode(std::string_view doodsonCode, const ArgumentTable& ratesPerHour) {
  double perHour = 0;
  for (std::size_t j = 0; j < ratesPerHour.size() && j < doodsonCode.size(); ++j)
    perHour += decodeCodeLetter(doodsonCode[j]) * ratesPerHour[j];
  return perHour / 60;
}

}  // namespace engine
