#include "portdata/harmonic_record.h"

#include <cmath>

#include "portdata/data_paths.h"

namespace portdata {

namespace err = platform::err;

namespace {

constexpr int HeaderNumbers = 13;  // country code .. eventCount

// No tide has a mean level or an amplitude beyond this; larger values are damage.
constexpr double MaxTideMetres = 100;

// Over an InputFile (the screens') or a SequentialFile (the commands', which read a large
// file only up to the port's record): both are read the same way.
template <class File>
class RecordReader {
 public:
  RecordReader(File& file, double scale, double textOffset)
      : file_(file), scale_(scale), textOffset_(textOffset) {}

  double plain() { return file_.readDouble(); }
  double scaled() { return file_.readDouble() / scale_; }

  // A field of the chosen record: damage (not a finite number) is refused before it is stored.
  double finite() {
    const double v = scaled();
    if (!std::isfinite(v)) throw platform::DosError(err::IllegalArgument);
    return v;
  }
  // A height field, in millimetres in the file, in metres here.
  double metres() {
    const double v = finite() / 1000;
    if (std::fabs(v) > MaxTideMetres) throw platform::DosError(err::IllegalArgument);
    return v;
  }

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

  // Whole triples (as many as a loop from 1 to count takes), stepped over unread: the
  // records before a port's are most of a harmonic file.
  void skipTriples(double count) {
    constexpr std::size_t TripleBytes = 3 * 8;
    if (!(count >= 1)) return;
    const double remaining = static_cast<double>(file_.size() - file_.position());
    if (std::floor(count) * TripleBytes > remaining) throw platform::DosError(err::InputPastEnd);
    file_.skip(static_cast<std::size_t>(std::floor(count)) * TripleBytes);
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
  File& file_;
  double scale_, textOffset_;
};

bool isConstituentNumber(double k) {
  const double index = std::floor(k + 0.5);
  return std::isfinite(index) && index >= 1 && index <= engine::ConstituentCount;
}

template <class File>
void readChosenRecord(RecordReader<File>& reader, PortHeader& header, engine::HarmonicSet& set) {
  reader.numberText();
  header.countryCode = reader.finite();
  if (header.countryCode == 0) header.countryCode = 1;
  header.latitude = reader.finite();
  header.longitude = reader.finite();
  header.timeZone = reader.finite();
  set.heightMeanLevel = reader.metres();
  set.eventMeanLevel = reader.metres();
  for (int i = 0; i < 5; ++i) reader.scaled();  // reserved
  const double heightCount = reader.scaled();
  const double eventCount = reader.scaled();
  if (eventCount == 0) set.eventMeanLevel = set.heightMeanLevel;

  auto readTriples = [&](double count, engine::OneBasedTable<double>& amplitude,
                         engine::OneBasedTable<double>& phase, bool copyToEvents) {
    for (double i = 1; i <= count; ++i) {
      const double k = reader.plain();
      const bool valid = isConstituentNumber(k);
      const double a = reader.metres();
      if (valid) {
        amplitude.at(k) = a;
        if (copyToEvents) set.eventAmplitude.at(k) = a;
      }
      const double p = reader.finite() / 10;
      if (valid) {
        phase.at(k) = p;
        if (copyToEvents) set.eventPhase.at(k) = p;
      }
    }
  };
  readTriples(heightCount, set.heightAmplitude, set.heightPhase, eventCount == 0);
  if (eventCount != 0) readTriples(eventCount, set.eventAmplitude, set.eventPhase, false);
}

template <class File>
HarmonicRecordStatus readRecordOf(File& file, double portIndex, PortHeader& header, engine::HarmonicSet& set,
                                  const std::function<void(const std::string&)>& recordPassed) {
  RecordReader<File> reader(file, FileScaleFactor, TextCodeOffset);
  try {
    for (double i = 1; i < portIndex; ++i) {
      const std::string number = reader.skipRecord();
      if (recordPassed) recordPassed(number);
    }
  } catch (const platform::DosError&) {
    return HarmonicRecordStatus::Missing;
  }
  if (file.atEnd()) return HarmonicRecordStatus::Missing;
  try {
    readChosenRecord(reader, header, set);
  } catch (const platform::DosError&) {
    return HarmonicRecordStatus::Incomplete;
  }
  return HarmonicRecordStatus::Complete;
}

}  // namespace

HarmonicRecordStatus readHarmonicRecord(platform::InputFile& file, double portIndex, PortHeader& header,
                                        engine::HarmonicSet& set,
                                        const std::function<void(const std::string&)>& recordPassed) {
  return readRecordOf(file, portIndex, header, set, recordPassed);
}

HarmonicRecord readHarmonicRecord(const platform::DosFileSystem& files, std::string_view directory, double portIndex) {
  auto file = files.openSequential(dataFilePath(directory, HarmonicFileName), HarmonicFileLimit);
  HarmonicRecord record;
  try {
    record.status = readRecordOf(*file, portIndex, record.header, record.harmonics, {});
  } catch (const platform::SequentialFile::ReadFailure& failure) {
    throw failure.error;  // the file could not be read, which is no damage of it
  }
  return record;
}

}  // namespace portdata
