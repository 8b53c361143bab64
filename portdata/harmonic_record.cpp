#include "portdata/harmonic_record.h"

#include <cmath>

namespace portdata {

namespace err = platform::err;

namespace {

constexpr int HeaderNumbers = 13;  // country code .. eventCount

class RecordReader {
 public:
  RecordReader(platform::InputFile& file, double scale, double textOffset)
      : file_(file), scale_(scale), textOffset_(textOffset) {}

  double plain() { return file_.readDouble(); }
  double scaled() { return file_.readDouble() / scale_; }

  // The text length and the port number text, its third character restored.
  std::string numberText() {
    const double length = plain();
    if (!std::isfinite(length) || length < 0 || length != std::floor(length))
      throw platform::DosError(err::IllegalArgument);
    if (length > static_cast<double>(file_.size() - file_.position())) throw platform::DosError(err::InputPastEnd);
    std::string text = file_.readBytes(static_cast<std::size_t>(length));
    if (text.size() >= 3)
      text[2] = static_cast<char>(static_cast<unsigned char>(text[2]) - static_cast<int>(textOffset_));
    return text;
  }

  void skipTriples(double count) {
    for (double i = 1; i <= count; ++i)
      for (int j = 0; j < 3; ++j) file_.readDouble();
  }

  // Reads a record through: its port number text.
  std::string skipRecord() {
    std::string text = numberText();
    double header[HeaderNumbers];
    for (double& v : header) v = scaled();
    const double heightCount = header[11], eventCount = header[12];
    skipTriples(heightCount);
    if (eventCount != 0) skipTriples(eventCount);
    return text;
  }

 private:
  platform::InputFile& file_;
  double scale_, textOffset_;
};

bool isConstituentNumber(double k) {
  const double index = std::floor(k + 0.5);
  return std::isfinite(index) && index >= 1 && index <= engine::ConstituentCount;
}

void readChosenRecord(RecordReader& reader, shell::PortDetails& details, engine::HarmonicSet& set) {
  reader.numberText();
  details.countryCode = reader.scaled();
  if (details.countryCode == 0) details.countryCode = 1;
  details.latitude = reader.scaled();
  details.longitude = reader.scaled();
  details.timeZone = reader.scaled();
  set.heightMeanLevel = reader.scaled() / 1000;
  set.eventMeanLevel = reader.scaled() / 1000;
  for (int i = 0; i < 5; ++i) reader.scaled();  // reserved
  const double heightCount = reader.scaled();
  const double eventCount = reader.scaled();
  if (eventCount == 0) set.eventMeanLevel = set.heightMeanLevel;

  auto readTriples = [&](double count, engine::OneBasedTable<double>& amplitude,
                         engine::OneBasedTable<double>& phase, bool copyToEvents) {
    for (double i = 1; i <= count; ++i) {
      const double k = reader.plain();
      const bool valid = isConstituentNumber(k);
      const double a = reader.scaled() / 1000;
      if (valid) {
        amplitude.at(k) = a;
        if (copyToEvents) set.eventAmplitude.at(k) = a;
      }
      const double p = reader.scaled() / 10;
      if (valid) {
        phase.at(k) = p;
        if (copyToEvents) set.eventPhase.at(k) = p;
      }
    }
  };
  readTriples(heightCount, set.heightAmplitude, set.heightPhase, eventCount == 0);
  if (eventCount != 0) readTriples(eventCount, set.eventAmplitude, set.eventPhase, false);
}

void splitPosition(double value, double& degrees, double& minutes) {
  const double a = std::abs(value / 100);
  degrees = std::floor(a);
  minutes = std::abs((a - std::floor(a)) * 100);
}

}  // namespace

HarmonicRecordStatus readHarmonicRecord(platform::InputFile& file, double portIndex, double scale,
                                        double textOffset, shell::PortDetails& details,
                                        engine::HarmonicSet& set,
                                        const std::function<void(const std::string&)>& recordPassed) {
  RecordReader reader(file, scale, textOffset);
  try {
    for (double i = 1; i < portIndex; ++i) recordPassed(reader.skipRecord());
  } catch (const platform::DosError&) {
    return HarmonicRecordStatus::Missing;
  } catch (const engine::EngineError&) {
    return HarmonicRecordStatus::Missing;
  }
  if (file.atEnd()) return HarmonicRecordStatus::Missing;
  try {
    readChosenRecord(reader, details, set);
  } catch (const platform::DosError&) {
    return HarmonicRecordStatus::Incomplete;
  } catch (const engine::EngineError&) {
    return HarmonicRecordStatus::Incomplete;
  }
  return HarmonicRecordStatus::Complete;
}

void derivePosition(shell::PortDetails& details) {
  details.latitudeHemisphere = details.latitude < 0 ? "S" : "N";
  splitPosition(details.latitude, details.latitudeDegrees, details.latitudeMinutes);
  details.longitudeHemisphere = details.longitude < 0 ? "W" : "E";
  splitPosition(details.longitude, details.longitudeDegrees, details.longitudeMinutes);
}

void findCountryName(shell::PortDetails& details, const engine::OneBasedTable<std::int16_t>& codes,
                     const engine::OneBasedTable<std::string>& names, double count) {
  details.countryName.clear();
  for (long i = 1; i <= count; ++i)
    if (codes[i] == details.countryCode) details.countryName = names[i];
}

}  // namespace portdata
