// F2: the options screen.  Arrow keys change the field beside the "<" marker, ENTER accepts
// the screen once the date is a real one.  Changes that alter what a prediction would compute
// (more days, daylight saving, the date) drop the existing prediction; the others only change
// how it is shown.
#include "options/options_screen.h"

#include <string>

#include "options/option_steps.h"
#include "options/prediction_date_check.h"
#include "shell/frame.h"
#include "shell/text_helpers.h"

namespace options {

namespace {

using platform::Console;
using platform::Point;
using shell::formatPicture;
using shell::generalNumber;
using shell::printInColour;
using shell::SessionState;

constexpr int Value = 15;
constexpr int Prompt = 7;

// The fields, by the screen row they stand on; optionsField holds one of these.
constexpr int UnitsRow = 12, GraphWindowRow = 14, DayCountRow = 16, DaylightSavingRow = 18,
              DraughtRow = 20, DayRow = 22, MonthRow = 24, YearRow = 26;
constexpr int MarkerColumn = 53;
constexpr int DetailColumn = 60;  // minutes of daylight saving, draught value

std::string draughtWithUnit(const shell::PredictionOptions& options) {
  return formatPicture(options.draughtValue, "###.#") + " (" + options.units + ")";
}

void drawScreen(Console& console, const SessionState& state) {
  const shell::PredictionOptions& options = state.options;
  const shell::PredictionDate& date = options.predictionDate;
  console.clearScreen();
  shell::drawFrame(console);
  console.drawLine(Point{1.5, 20}, Point{79.5, 20});
  console.drawLine(Point{1.5, 19.8}, Point{79.5, 19.8});
  shell::printHeading(console, state);
  printInColour(console, 6, 21, "Current selection " + state.portName(), Value);
  console.printAt(7, 5, "Select the required values for the options outlined below using the ");
  console.printAt(8, 5, "LEFT/RIGHT arrow keys to decrease/increase values or toggle Y/N answers.");
  console.printAt(9, 5, "Use DOWN arrow to move down the fields, UP arrow to move up.");
  console.printAt(10, 5, "Press ENTER when all values are correct.");

  console.printAt(UnitsRow, 5, "Metres or Feet ? ");
  printInColour(console, UnitsRow, 22, options.units, Value);
  console.printAt(GraphWindowRow, 5, "Visible segment of graph size, in hours ? ");
  printInColour(console, GraphWindowRow, 47, generalNumber(options.graphWindowHours), Value);
  console.printAt(DayCountRow, 5, "Number of days to predict, (1-3) ? ");
  printInColour(console, DayCountRow, 40, generalNumber(options.dayCount), Value);
  console.printAt(DaylightSavingRow, 5, "Daylight saving ? ");
  printInColour(console, DaylightSavingRow, 23, options.daylightSaving, Value);
  if (options.daylightSaving == "Y")
    printInColour(console, DaylightSavingRow, DetailColumn,
                  formatPicture(options.daylightSavingMinutes, "###"), Value);
  console.printAt(DraughtRow, 5, "Ship's draught to be entered ? ");
  printInColour(console, DraughtRow, 36, options.draught, Value);
  if (options.draught == "Y")
    printInColour(console, DraughtRow, DetailColumn, formatPicture(options.draughtValue, "###.#"), Value);

  console.printAt(DayRow, 5, "Date for prediction ? ");
  printInColour(console, DayRow, 27, shell::dateText(date.day, date.month, date.year), Value);
  console.printAt(DayRow, 40, "Day       ");
  printInColour(console, DayRow, 50, formatPicture(date.day, "##"), Value);
  console.printAt(MonthRow, 40, "Month     ");
  printInColour(console, MonthRow, 50, formatPicture(date.month, "##"), Value);
  console.printAt(YearRow, 40, "Year    ");
  printInColour(console, YearRow, 48, formatPicture(date.year, "####"), Value);
  printInColour(console, UnitsRow, MarkerColumn, "<", Value);
}

void changeUnits(Console& console, shell::PredictionOptions& options) {
  toggleUnits(options);
  printInColour(console, UnitsRow, 22, options.units, Value);
  if (options.draughtValue > 0.01)
    printInColour(console, DraughtRow, DetailColumn, draughtWithUnit(options), Value);
}

void changeGraphWindow(Console& console, shell::PredictionOptions& options, Direction direction) {
  stepGraphWindow(options, direction);
  printInColour(console, GraphWindowRow, 47, "  ", Value);
  printInColour(console, GraphWindowRow, 47, generalNumber(options.graphWindowHours), Value);
}

void changeDayCount(Console& console, SessionState& state, Direction direction) {
  double before = state.options.dayCount;
  stepDayCount(state.options, direction);
  // The stored prediction still covers fewer days, but not more.
  if (state.options.dayCount > before) state.predictionMade = 0;
  state.reportParams.endDay = state.options.dayCount;
  printInColour(console, DayCountRow, 40, "  ", Value);
  printInColour(console, DayCountRow, 40, generalNumber(state.options.dayCount), Value);
}

void changeDaylightSaving(Console& console, SessionState& state, Direction direction) {
  shell::PredictionOptions& options = state.options;
  stepDaylightSaving(options, direction);
  state.predictionMade = 0;
  printInColour(console, DaylightSavingRow, 23, options.daylightSaving, Value);
  std::string detail;
  if (options.daylightSaving == "Y")
    detail = formatPicture(options.daylightSavingMinutes, "###") + " minutes";
  else
    detail = std::string(direction == Direction::Right ? 15 : 17, ' ');
  printInColour(console, DaylightSavingRow, DetailColumn, detail, Value);
}

void changeDraught(Console& console, shell::PredictionOptions& options, Direction direction) {
  stepDraught(options, direction);
  printInColour(console, DraughtRow, 36, options.draught, Value);
  printInColour(console, DraughtRow, DetailColumn,
                options.draught == "Y" ? draughtWithUnit(options) : std::string(11, ' '), Value);
}

void changeDate(Console& console, SessionState& state, int field, Direction direction) {
  shell::PredictionDate& date = state.options.predictionDate;
  state.predictionMade = 0;
  if (field == DayRow) {
    stepDay(state.options, direction);
    printInColour(console, DayRow, 27, shell::twoDigitText(date.day), Value);
    printInColour(console, DayRow, 50, formatPicture(date.day, "##"), Value);
  } else if (field == MonthRow) {
    stepMonth(state.options, direction);
    printInColour(console, DayRow, 30, shell::twoDigitText(date.month), Value);
    printInColour(console, MonthRow, 50, formatPicture(date.month, "##"), Value);
  } else {
    stepYear(state.options, direction);
    printInColour(console, DayRow, 33, formatPicture(date.year, "####"), Value);
    printInColour(console, YearRow, 48, formatPicture(date.year, "####"), Value);
  }
}

void changeField(Console& console, SessionState& state, int field, Direction direction) {
  switch (field) {
    case UnitsRow: changeUnits(console, state.options); break;
    case GraphWindowRow: changeGraphWindow(console, state.options, direction); break;
    case DayCountRow: changeDayCount(console, state, direction); break;
    case DaylightSavingRow: changeDaylightSaving(console, state, direction); break;
    case DraughtRow: changeDraught(console, state.options, direction); break;
    default: changeDate(console, state, field, direction); break;
  }
}

// The marker moves two rows at a time through the eight fields, wrapping at both ends.
int moveMarker(Console& console, int field, int rows) {
  console.printAt(field, MarkerColumn, " ");
  field += rows;
  if (field > YearRow) field = UnitsRow;
  if (field < UnitsRow) field = YearRow;
  printInColour(console, field, MarkerColumn, "<", Value);
  return field;
}

}  // namespace

void runOptionsScreen(shell::Machine& machine, SessionState& state) {
  Console& console = machine.console;
  drawScreen(console, state);
  console.setColor(Prompt);
  int optionsField = UnitsRow;

  for (int code : {platform::keycode::Up, platform::keycode::Left, platform::keycode::Right,
                   platform::keycode::Down})
    console.trapKey(code, true);
  state.pendingKey = 0;

  for (;;) {
    std::string key = console.readKey();
    if (key == "\r") {
      console.setColor(Prompt);
      DateCheck check = checkPredictionDate(state.options.predictionDate.day, state.options.predictionDate.month,
                                            state.options.predictionDate.year);
      if (check.valid) {
        state.options.leapYear = check.leapYear;
        state.options.dateChosen = 1;
        console.clearScreen();
        return;
      }
      console.printAt(28, 40, "INVALID DATE REQUESTED");
      continue;
    }
    if (state.pendingKey == 0) {
      if (key.empty()) console.idle();
      continue;
    }
    switch (static_cast<int>(state.pendingKey)) {
      case platform::keycode::Right: changeField(console, state, optionsField, Direction::Right); break;
      case platform::keycode::Left: changeField(console, state, optionsField, Direction::Left); break;
      case platform::keycode::Down: optionsField = moveMarker(console, optionsField, 2); break;
      case platform::keycode::Up: optionsField = moveMarker(console, optionsField, -2); break;
      default: break;  // the function keys stay armed but do nothing here
    }
    console.setColor(Prompt);
    state.pendingKey = 0;
  }
}

}  // namespace options
