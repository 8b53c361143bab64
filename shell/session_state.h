#pragma once
// All data that outlives one screen: one SessionState, created by initialiseSession and passed
// by reference to every activity.  Numbers are reals (also flags, counts and indexes), as the
// rest of the program expects; tables are indexed from 1.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/one_based_table.h"
#include "engine/tide_data.h"
#include "platform/console.h"
#include "platform/image_block.h"
#include "shell/error_context.h"

namespace shell {

using engine::OneBasedTable;

struct PortDetails {
  double countryCode = 0;
  std::string countryName;
  double latitude = 0, longitude = 0;  // signed degrees x 100 + minutes, north and east positive
  double latitudeDegrees = 0, latitudeMinutes = 0;
  std::string latitudeHemisphere;
  double longitudeDegrees = 0, longitudeMinutes = 0;
  std::string longitudeHemisphere;
  double timeZone = 0;  // signed hours x 100 + minutes to add to local time for UT; 0 is GMT
};

struct PredictionDate {
  double day = 1, month = 1, year = 2000;
};

struct PredictionOptions {
  std::string units = "M ";  // "M " or "FT"
  double unitFactor = 0;
  double graphWindowHours = 24;
  double dayCount = 1;
  std::string daylightSaving = "N";
  double daylightSavingMinutes = 0;
  std::string draught = "N";
  double draughtValue = 0;  // in the display unit
  PredictionDate predictionDate;
  double dateChosen = 0;
  double leapYear = 0;
};

struct IndividualTime {
  double day = 1;
  double time = 0;  // hours x 100 + minutes
};

struct HeightReportParams {
  double startDay = 1, startTime = 0;
  double endDay = 1, endTime = 2350;
  double intervalMinutes = 60;
  std::array<IndividualTime, 4> individualTimes;  // (no braces: g++ 12 can lose the members' initialisers with them)
};

struct DayDate {
  double day = 0, month = 0, year = 0;
};

struct GraphState {
  double heightMin = 0, heightMax = 0, displayRange = 0;
  double sampleCount = engine::sampleCount(1);
  double windowHours = 24, pixelsPerHour = 24, pixelsPerSample = 4;
  double windowStart = 1, windowOffset = 0;
  double cursorSample = 1, cursorDay = 1, cursorMinutes = 0, cursorHeight = 0;
  std::array<DayDate, 3> dayDates{};  // days 1..3 (index 0..2)
};

inline constexpr int ReportListPlaces = 440;
inline constexpr int ReportListCapacity = 436;

struct ReportList {
  OneBasedTable<std::string> reportLines{ReportListPlaces};
  OneBasedTable<double> reportHeights{ReportListPlaces, 0.0};
  double reportLineCount = 0;
};

inline constexpr int CountryCodePlaces = 55;
inline constexpr int StartupPortListSize = 400;

struct SessionState {
  // Fixed values.
  static constexpr double pi = engine::Pi;
  static constexpr std::string_view blankText = "                                          ";  // 42 blanks
  static constexpr std::string_view dayNames = "MonTueWedThuFriSatSun";
  std::string hourAxisLabels;

  // Screen and devices.
  std::string titleLine1, titleLine2;
  double printerPresent = 0;
  double pendingKey = 0;
  double quitRequested = 0;
  ErrorContext errorContext = ErrorContext::None;

  // Port selection.
  std::string dataDrive, dataDirectory;
  double directoryConfirmed = 0;
  double portChosen = 0;
  double portIndex = 0;
  double lastSearchFound = 0;
  PortDetails portDetails;

  // Options, prediction state, report parameters.
  PredictionOptions options;
  double predictionMade = 0;
  double daylightMode = 2;
  HeightReportParams reportParams;

  // Shared tables.  The country table keeps its codes in 55 fixed places and its names in as
  // many places as the file holds; the port list keeps numbers and names side by side.
  engine::ConstituentTable constituents;
  engine::HarmonicSet harmonics;
  OneBasedTable<std::int16_t> countryCodes{CountryCodePlaces, 0};
  OneBasedTable<std::string> countryNames{CountryCodePlaces};
  double countryCount = 0;
  OneBasedTable<std::string> portNumbers{StartupPortListSize};
  OneBasedTable<std::string> portNames{StartupPortListSize};
  double portCount = 0;     // N
  double portListSize = StartupPortListSize;  // L
  platform::ImageBlock emblem;

  // Results.
  engine::PredictionResults results;
  GraphState graph;
  ReportList report;

  // The chosen port's number and name (entry portIndex of the port list).
  const std::string& portNumber() const { return portNumbers.at(portIndex); }
  const std::string& portName() const { return portNames.at(portIndex); }
};

// Sets every field to its start-up value; the prediction date comes from the console's clock.
void initialiseSession(SessionState& state, const platform::Console& console);

}  // namespace shell
