#include "plot/plot_text.h"

#include "forecast/time_format.h"

namespace plot {

namespace {

constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

}  // namespace

double plotHeight(double metres, const forecast::Request& request) { return forecast::heightInUnit(metres, request); }

std::string heightLabel(double metres, const forecast::Request& request) {
  return forecast::heightText(metres, request) + " " + forecast::unitSymbol(request.units);
}

std::string dayText(const forecast::CivilDate& d, bool withYear) {
  std::string text = std::string(forecast::weekdayName(forecast::weekdayOf(d))) + " " + std::to_string(d.day) + " " +
                     std::string(MonthNames[d.month - 1]).substr(0, 3);
  if (withYear) text += " " + std::to_string(d.year);
  return text;
}

std::string monthText(int year, int month) { return std::string(MonthNames[month - 1]) + " " + std::to_string(year); }

std::string datumText(const forecast::PortInfo& port) {
  return port.datum.empty() ? "chart datum" : "chart datum " + port.datum;
}


}  // namespace plot
