#include "engine/springs_note.h"

#include <cmath>

namespace engine {

namespace {
constexpr long PrincipalLunarDiurnal = 11, LuniSolarDiurnal = 20, PrincipalSolarSemidiurnal = 61;
}

SpringsNoteKind springsNoteKind(const HarmonicSet& h) {
  if (h.heightAmplitude[PrincipalSolarSemidiurnal] == 0) return SpringsNoteKind::None;
  const double diurnal = h.heightAmplitude[PrincipalLunarDiurnal] + h.heightAmplitude[LuniSolarDiurnal];
  return diurnal / h.heightAmplitude[PrincipalSolarSemidiurnal] > Pi / 2 ? SpringsNoteKind::Diurnal
                                                                         : SpringsNoteKind::Springs;
}

std::string springsWording(double s) {
  if (s == 0) return "SPRINGS";
  const double days = std::fabs(s);
  char number[32];
  std::snprintf(number, sizeof number, "%.0f", days);
  return std::string(number) + (days >= 2 ? " DAYS" : " DAY") + (s > 0 ? " AFTER SPRINGS" : " BEFORE SPRINGS");
}

std::string springsNote(const HarmonicSet& harmonics, double s) {
  switch (springsNoteKind(harmonics)) {
    case SpringsNoteKind::Diurnal:
      return "DIURNAL TIDE";
    case SpringsNoteKind::Springs:
      return springsWording(s);
    case SpringsNoteKind::None:
      break;
  }
  return "";
}

}  // namespace engine
