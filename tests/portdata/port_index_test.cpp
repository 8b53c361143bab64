#include "portdata/port_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "support/temp_folder.h"

using portdata::parsePortIndex;
using portdata::PortIndexError;

namespace {

const std::string Header = std::string(portdata::PortIndexHeader) + "\r\n";

TEST(PortIndex, ReadsQuotedUtf8RecordsWithTheirMetadata) {
  const std::string text = Header +
                           "0307,\"San Francisco, CA\",United States,37.806667,-122.465,800,MLLW,America/Los_Angeles,"
                           "NOAA CO-OPS,9414290,public domain\r\n"
                           "0012,Belém,Brasil,-1.45,-48.4833,300,LAT,,TICON-4,\"belem \"\"x\"\"\",CC-BY-4.0\r\n"
                           "0420,Mumbai,India,18.9167,72.8333,-530,,Asia/Kolkata,TICON-4,m,CC-BY-4.0";  // no final line end
  const auto ports = parsePortIndex(text, "C:\\TIDEDATA", "PORTS.TXT");
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[0].number, "0307");
  EXPECT_EQ(ports[0].name, "San Francisco, CA");
  EXPECT_DOUBLE_EQ(ports[0].latitude, 37.806667);
  EXPECT_DOUBLE_EQ(ports[0].longitude, -122.465);
  EXPECT_EQ(ports[0].zoneMinutesEast, -480);
  EXPECT_EQ(ports[0].datum, "MLLW");
  EXPECT_EQ(ports[0].timezone, "America/Los_Angeles");
  EXPECT_EQ(ports[0].source, "NOAA CO-OPS");
  EXPECT_EQ(ports[0].station, "9414290");
  EXPECT_EQ(ports[0].licence, "public domain");
  EXPECT_EQ(ports[0].directory, "C:\\TIDEDATA");
  EXPECT_EQ(ports[1].name, "Belém");
  EXPECT_EQ(ports[1].timezone, "");
  EXPECT_EQ(ports[1].station, "belem \"x\"");
  EXPECT_EQ(ports[2].zoneMinutesEast, 330);
}

TEST(PortIndex, TheDriveIndexNamesEachPortsDirectory) {
  const std::string text = std::string(portdata::WorldIndexHeader) +
                           "\n0001,Brest,France,48.383,-4.495,-100,LAT,Europe/Paris,SHOM,b,lic,C:\\EUROPE\n"
                           "0001,Lobito,Angola,-12.33,13.58,-100,,Africa/Luanda,TICON-4,l,lic,C:\\AFRICA\n";
  const auto ports = parsePortIndex(text, "ignored", "C:\\PORTS.TXT");
  ASSERT_EQ(ports.size(), 2u);
  EXPECT_EQ(ports[0].directory, "C:\\EUROPE");
  EXPECT_EQ(ports[1].directory, "C:\\AFRICA");
}

TEST(PortIndex, ZoneIsHoursAndMinutesToAddForUniversalTime) {
  const struct {
    long zone;
    bool valid;
    int east;
  } cases[] = {{800, true, -480}, {-530, true, 330}, {0, true, 0},     {-545, true, 345},
               {-1400, true, 840}, {1160, false, 0}, {1500, false, 0}, {-99, false, 0}};
  for (const auto& c : cases) {
    int east = 12345;
    EXPECT_EQ(portdata::zoneMinutesEast(c.zone, east), c.valid) << c.zone;
    if (c.valid) {
      EXPECT_EQ(east, c.east) << c.zone;
    }
  }
}

TEST(PortIndex, RefusesDamagedIndexesNamingTheRecord) {
  const std::string good = "0001,Brest,France,48.383,-4.495,-100,LAT,Europe/Paris,SHOM,b,lic\n";
  const struct {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "no header"},
      {"old headerless format", good, "header"},
      {"header in another order", "name,number,country,latitude,longitude,zone,datum,timezone,source,station,licence\n",
       "header"},
      {"field missing", Header + "0001,Brest,France,48.383,-4.495,-100,LAT,Europe/Paris,SHOM,b\n", "record 2: 10 fields"},
      {"latitude beyond the pole", Header + good + "0002,X,F,91,0,0,,,s,t,l\n", "record 3: bad latitude"},
      {"latitude in degrees and minutes", Header + "0002,X,F,4830N,0,0,,,s,t,l\n", "bad latitude"},
      {"zone with 75 minutes", Header + "0002,X,F,1,0,175,,,s,t,l\n", "bad zone"},
      {"number with letters", Header + "03a7,X,F,1,0,0,,,s,t,l\n", "not a number"},
      {"no name", Header + "0002,,F,1,0,0,,,s,t,l\n", "no name"},
      {"zone name with a space", Header + "0002,X,F,1,0,0,,Europe/Pa ris,s,t,l\n", "time zone"},
      {"port twice", Header + good + good, "listed twice"},
      {"unclosed quote", Header + "0002,\"X,F,1,0,0,,,s,t,l\n", "not closed"},
      {"quote in a bare field", Header + "0002,X\"Y,F,1,0,0,,,s,t,l\n", "quote inside"},
      {"not UTF-8", Header + "0002,Bel\xE9m,F,1,0,0,,,s,t,l\n", "not UTF-8"},
      {"truncated UTF-8", Header + "0002,Bel\xC3", "not UTF-8"},
  };
  for (const auto& c : cases) {
    try {
      parsePortIndex(c.text, "C:\\TIDEDATA", "PORTS.TXT");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const PortIndexError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.says), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(message.rfind("PORTS.TXT", 0), 0u) << c.what << ": " << message;
      EXPECT_EQ(message.find('\n'), std::string::npos) << c.what;
    }
  }
}

TEST(PortIndex, ReadsOnlyARegularFileOfPlausibleSize) {
  const testing_support::TempFolder folder;
  const std::filesystem::path& dir = folder.path;
  std::filesystem::create_directories(dir / "sub");
  {
    std::ofstream(dir / "PORTS.TXT") << Header << "0001,Brest,France,48.383,-4.495,-100,LAT,,SHOM,b,lic\n";
    std::ofstream(dir / "HUGE.TXT") << Header;
  }
  std::filesystem::resize_file(dir / "HUGE.TXT", portdata::MaxPortIndexBytes + 1);  // sparse: costs no disk
  EXPECT_EQ(portdata::readPortIndex(dir / "PORTS.TXT", "C:\\X").at(0).name, "Brest");
  EXPECT_THROW(portdata::readPortIndex(dir / "sub", "C:\\X"), PortIndexError);
  EXPECT_THROW(portdata::readPortIndex(dir / "MISSING.TXT", "C:\\X"), PortIndexError);
  EXPECT_THROW(portdata::readPortIndex(dir / "HUGE.TXT", "C:\\X"), PortIndexError);
}

}  // namespace
