#include "display/result_texts.h"

#include <cmath>

#include "engine/sample_layout.h"
#include "shell/text_helpers.h"

namespace display {

std::string dayDateText(const shell::DayDate& date) { return shell::dateText(date.day, date.month, date.year); }

int eventDay(double eventTime) {
  if (eventTime <= engine::MinutesPerDay) return 1;
  if (eventTime <= 2 * engine::MinutesPerDay) return 2;
  return 3;
}

std::string eventTimeText(double eventTime) {
  const double local = eventTime - engine::MinutesPerDay * (eventDay(eventTime) - 1);
  const double hours = std::floor(local / 60);
  double clock = 100 * hours + (local - 60 * hours);
  return shell::signedTimeText(clock);
}


}  // namespace display
