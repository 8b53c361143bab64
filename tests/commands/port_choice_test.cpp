#include "commands/port_choice.h"

#include <gtest/gtest.h>

#include "commands/command_error.h"

using commands::CommandError;

namespace {

std::vector<forecast::PortInfo> ports() {
  auto port = [](const char* number, const char* name, const char* country, double lat, double lon) {
    forecast::PortInfo p;
    p.number = number;
    p.name = name;
    p.country = country;
    p.latitude = lat;
    p.longitude = lon;
    p.directory = "C:\\TIDEDATA";
    return p;
  };
  return {port("0036", "Belém USCGS", "Brazil", -1.45, -48.5),
          port("0104", "Brest", "France", 48.383, -4.5),
          port("0105", "Brest Harbour", "France", 48.38, -4.49),
          port("0307", "Newlyn", "United Kingdom", 50.103, -5.5427),
          port("0375", "San Diego (Broadway)", "United States", 32.71, -117.17),
          port("0376", "San Francisco (Golden Gate)", "United States", 37.806, -122.466),
          port("0377", "San Martin Lake Channel", "United States", 29.5, -94.9)};
}

std::string errorOf(const std::vector<forecast::PortInfo>& all, const std::string& text) {
  try {
    commands::choosePort(all, text);
  } catch (const CommandError& e) {
    return e.what();
  }
  return "(chosen)";
}

TEST(PortChoice, ByNumberOrName) {
  const auto all = ports();
  const struct {
    const char* text;
    const char* number;
  } cases[] = {{"307", "0307"},       {"0307", "0307"},      {"00307", "0307"},       {"36", "0036"},
               {"brest", "0104"},  // the exact name beats "Brest Harbour"
               {"BREST HARB", "0105"}, {"san fran", "0376"}, {"golden gate", "0376"}, {"belem", "0036"},
               {"Belém uscgs", "0036"}};
  for (const auto& c : cases) EXPECT_EQ(commands::choosePort(all, c.text).number, c.number) << c.text;
}

// Names are matched by their folded words, whatever stands between them, in any case; a name
// that the query's first word cannot be part of is passed over before it is folded.
TEST(PortChoice, NamesMatchByFoldedWords) {
  auto port = [](const char* number, const char* name) {
    forecast::PortInfo p;
    p.number = number;
    p.name = name;
    return p;
  };
  const std::vector<forecast::PortInfo> all = {port("0400", "St. John's (Newfoundland)"), port("0401", "ÆRØSKØBING"),
                                               port("0402", "Andover Creek"), port("0403", "Pier 21, Halifax")};
  const struct {
    const char* text;
    const char* number;
  } cases[] = {{"st john", "0400"}, {"ST. JOHN'S", "0400"}, {"newf", "0400"}, {"aeroskobing", "0401"},
               {"ærø", "0401"},     {"andover", "0402"},    {"pier 2", "0403"}, {"halifax", "0403"}};
  for (const auto& c : cases) EXPECT_EQ(commands::choosePort(all, c.text).number, c.number) << c.text;
  EXPECT_TRUE(commands::portsMatching(all, "dover").empty());  // inside a word, not its beginning
  EXPECT_TRUE(commands::portsMatching(all, "johns").empty());
}

TEST(PortChoice, AmbiguousNamesListTheCandidates) {
  const std::string message = errorOf(ports(), "san");
  EXPECT_NE(message.find("\"san\" matches 3 ports"), std::string::npos) << message;
  EXPECT_NE(message.find("\n  0375 San Diego (Broadway), United States (C:\\TIDEDATA)"), std::string::npos) << message;
  EXPECT_NE(message.find("\n  0377 San Martin"), std::string::npos) << message;
  EXPECT_NE(errorOf(ports(), "bre").find("matches 2 ports"), std::string::npos);  // two beginnings, no exact
}

TEST(PortChoice, NothingFoundOffersTheClosestNames) {
  EXPECT_EQ(errorOf(ports(), "brst"), "no port is named \"brst\"; closest: Brest (0104), Brest Harbour (0105)");
  EXPECT_NE(errorOf(ports(), "san fransisco").find("closest: San Francisco (Golden Gate) (0376)"), std::string::npos);
  EXPECT_EQ(errorOf(ports(), "xyzzy"), "no port is named \"xyzzy\" (korvanel ports lists them)");
  EXPECT_NE(errorOf(ports(), "999").find("no port has the number 999"), std::string::npos);
  EXPECT_NE(errorOf(ports(), " ,, ").find("needs a port number or name"), std::string::npos);
}

TEST(PortChoice, NearestAndCountry) {
  const auto all = ports();
  const auto nearest = commands::nearestPort(all, {48.4, -4.5});
  EXPECT_EQ(nearest.port->number, "0104");
  EXPECT_LT(nearest.distanceKm, 2.5);
  EXPECT_TRUE(commands::countryMatches(all[5], "united states"));
  EXPECT_TRUE(commands::countryMatches(all[5], "UNITED"));
  EXPECT_FALSE(commands::countryMatches(all[5], "kingdom"));
  EXPECT_THROW(commands::nearestPort({}, {0, 0}), CommandError);
}

TEST(PortChoice, UnknownCountryOffersTheClosestCountries) {
  const auto countryError = [](const std::string& country) -> std::string {
    try {
      commands::checkCountry(ports(), country);
    } catch (const CommandError& e) {
      return e.what();
    }
    return "(known)";
  };
  const struct {
    const char* country;
    const char* message;
  } cases[] = {
      {"franc", "(known)"},
      {"United", "(known)"},
      {"Frnace", "no port's country is named \"Frnace\"; closest: France"},
      {"uk", "no port's country is named \"uk\"; closest: United Kingdom"},
      {"usa", "no port's country is named \"usa\"; closest: United States"},
      {"xyzzy", "no port's country is named \"xyzzy\""},
  };
  for (const auto& c : cases) EXPECT_EQ(countryError(c.country), c.message) << c.country;
}

}  // namespace
