#include "heights/report_text.h"

#include "platform/dos_error.h"
#include "shell/text_helpers.h"

namespace heights {

const shell::DayDate& reportDayDate(const shell::GraphState& graph, double day) {
  // dayDates holds days 1 to 3 only.
  if (!(day >= 1 && day < 4)) throw platform::DosError(platform::err::IndexOutsideTable);
  return graph.dayDates[static_cast<std::size_t>(day) - 1];
}

std::string reportDateText(const shell::GraphState& graph, double day) {
  const shell::DayDate& d = reportDayDate(graph, day);
  return shell::dateText(d.day, d.month, d.year);
}

std::string timeZoneText(double timeZone) {
  return shell::zoneText(timeZone, "GMT  ", "  ");
}

std::string daylightSavingText(double minutes) {
  return "PLUS " + shell::formatPicture(minutes, "###") + " MINUTES DAYLIGHT SAVING TIME";
}

std::string unitTitle(double unitFactor) { return unitFactor == 1 ? " (METRES)." : " (FEET)."; }

std::string bareNumber(double value) {
  std::string text = shell::generalNumber(value);
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace heights
