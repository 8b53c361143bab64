#include "portdata/port_index.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <unordered_set>
#include <sstream>
#include <system_error>
#include <utility>

#include "text/utf8.h"

namespace portdata {

namespace {

constexpr std::size_t IndexColumns = 11;
constexpr std::size_t WorldIndexColumns = 12;
constexpr int MaxZoneMinutes = 14 * 60;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool parseDouble(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return !text.empty() && r.ec == std::errc() && r.ptr == end && std::isfinite(value);
}

bool parseLong(const std::string& text, long& value) {
  const char* end = text.data() + text.size();
  const auto r = std::from_chars(text.data(), end, value);
  return !text.empty() && r.ec == std::errc() && r.ptr == end;
}

bool allDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

bool ianaName(const std::string& text) {
  for (char c : text) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                    c == '_' || c == '-' || c == '+';
    if (!ok) return false;
  }
  return true;
}

// UTF-8, as text::validUtf8 tells, with the runs of ASCII that make most of an index taken
// eight bytes at a time.
bool validText(std::string_view text) {
  constexpr std::uint64_t HighBits = 0x8080808080808080ULL;
  for (std::size_t i = 0; i < text.size();) {
    if (std::uint64_t eight = 0; i + sizeof eight <= text.size()) {
      std::memcpy(&eight, text.data() + i, sizeof eight);
      if ((eight & HighBits) == 0) {
        i += sizeof eight;
        continue;
      }
    }
    const text::Decoded d = text::decodeAt(text, i);
    if (!d.valid) return false;
    i += d.length;
  }
  return true;
}

// The bytes that may end a run of plain characters of a CSV field.
constexpr std::array<bool, 256> EndsPlainRun = [] {
  std::array<bool, 256> ends{};
  for (const unsigned char c : {',', '"', '\n', '\r'}) ends[c] = true;
  return ends;
}();

// ", record 7"
std::string recordPlace(std::size_t number) { return ", record " + std::to_string(number); }

forecast::PortInfo portOf(std::vector<std::string>& f, const std::string& directory, std::size_t number) {
  auto fail = [&](const std::string& what) { throw PortIndexError(recordPlace(number) + ": " + what); };
  forecast::PortInfo p;
  if (!allDigits(f[0]) || f[0].size() > 6) fail("the port number \"" + f[0] + "\" is not a number");
  p.number = f[0];
  if (f[1].empty()) fail("the port has no name");
  p.name = f[1];
  p.country = f[2];
  if (!parseDouble(f[3], p.latitude) || std::fabs(p.latitude) > 90) fail("bad latitude \"" + f[3] + "\"");
  if (!parseDouble(f[4], p.longitude) || std::fabs(p.longitude) > 180) fail("bad longitude \"" + f[4] + "\"");
  long zone = 0;
  if (!parseLong(f[5], zone) || !zoneMinutesEast(zone, p.zoneMinutesEast)) fail("bad zone \"" + f[5] + "\"");
  p.datum = f[6];
  if (!ianaName(f[7])) fail("bad time zone name \"" + f[7] + "\"");
  p.timezone = f[7];
  p.source = f[8];
  p.station = f[9];
  p.licence = f[10];
  p.directory = f.size() > IndexColumns ? f[11] : directory;
  if (p.directory.empty()) fail("the port has no data directory");
  return p;
}

}  // namespace

std::size_t lineCount(std::string_view text) {
  std::size_t lines = 1;
  if (text.empty()) return lines;
  for (const char* at = text.data(), *end = text.data() + text.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) != nullptr; ++at)
    ++lines;
  return lines;
}

bool zoneMinutesEast(long zone, int& minutesEast) {
  const long magnitude = zone < 0 ? -zone : zone;
  const long hours = magnitude / 100, minutes = magnitude % 100;
  if (minutes >= 60) return false;
  const long toUt = hours * 60 + minutes;
  if (toUt > MaxZoneMinutes) return false;
  minutesEast = static_cast<int>(zone < 0 ? toUt : -toUt);
  return true;
}

void forEachCsvRecord(std::string_view text,
                      const std::function<void(std::vector<std::string>& fields, std::size_t number)>& record) {
  // The field texts are kept from record to record: their storage is reused, not made anew.
  std::vector<std::string> fields(1);
  std::size_t count = 1, number = 1, line = 1, i = 0;
  auto fail = [&](const char* what) { throw PortIndexError("line " + std::to_string(line) + ": " + what); };
  auto nextField = [&] {
    if (count == fields.size()) fields.emplace_back();
    fields[count++].clear();
  };
  auto endRecord = [&] {
    fields.resize(count);
    record(fields, number++);
    count = 1;
    fields[0].clear();
  };
  fields[0].clear();
  bool pending = false;  // a record has begun
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      if (!fields[count - 1].empty()) fail("a quote inside a field");
      pending = true;
      for (++i;; ++i) {
        if (i == text.size()) fail("a quoted field is not closed");
        if (text[i] == '"') {
          if (i + 1 < text.size() && text[i + 1] == '"') {
            fields[count - 1] += '"';
            ++i;
            continue;
          }
          break;
        }
        if (text[i] == '\n') ++line;
        fields[count - 1] += text[i];
      }
      ++i;
      // After the closing quote only a separator or a line end may follow.
      if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n') fail("text after a closing quote");
    } else if (c == ',') {
      nextField();
      pending = true;
      ++i;
    } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
      endRecord();
      pending = false;
      ++line;
      i += c == '\r' ? 2 : 1;
    } else {
      // A run of plain characters at once; a CR not followed by LF is one of them.
      std::size_t end = i;
      for (;;) {
        while (end < text.size() && !EndsPlainRun[static_cast<unsigned char>(text[end])]) ++end;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] != '\n') ++end;
        else if (end + 1 == text.size() && text[end] == '\r') ++end;
        else break;
      }
      if (end < text.size() && text[end] == '"') fail("a quote inside a field");
      fields[count - 1].append(text.data() + i, end - i);
      pending = true;
      i = end;
    }
  }
  if (pending) endRecord();
}

std::vector<forecast::PortInfo> parsePortIndex(std::string_view text, const std::string& directory,
                                               const std::string& source) {
  std::vector<forecast::PortInfo> ports;
  ports.reserve(lineCount(text));
  appendPortIndex(text, directory, source, ports);
  return ports;
}

void appendPortIndex(std::string_view text, const std::string& directory, const std::string& source,
                     std::vector<forecast::PortInfo>& ports) {
  if (text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) text.remove_prefix(Utf8ByteOrderMark.size());
  if (!validText(text)) throw PortIndexError(source + ": not UTF-8 text");
  std::unordered_set<std::string> seen;
  seen.reserve(lineCount(text));
  std::size_t columns = 0;
  try {
    forEachCsvRecord(text, [&](std::vector<std::string>& fields, std::size_t number) {
      if (number == 1) {
        std::string header;
        for (std::size_t k = 0; k < fields.size(); ++k) header += (k ? "," : "") + fields[k];
        if (header == PortIndexHeader) columns = IndexColumns;
        else if (header == WorldIndexHeader) columns = WorldIndexColumns;
        else throw PortIndexError(": the first line is not the port index header \"" + std::string(PortIndexHeader) + "\"");
        return;
      }
      if (fields.size() == 1 && fields[0].empty()) return;  // a blank line
      if (fields.size() != columns)
        throw PortIndexError(recordPlace(number) + ": " + std::to_string(fields.size()) + " fields, not " +
                             std::to_string(columns));
      forecast::PortInfo port = portOf(fields, directory, number);
      // A port is known by its number within its directory.
      if (!seen.insert(columns == IndexColumns ? port.number : port.number + '\n' + port.directory).second)
        throw PortIndexError(recordPlace(number) + ": port " + port.number + " is listed twice");
      ports.push_back(std::move(port));
    });
  } catch (const PortIndexError& e) {
    const std::string what = e.what();
    // Messages of the records begin with their place; those of the text itself with its line.
    throw PortIndexError(source + (what.rfind("line ", 0) == 0 ? ", " : "") + what);
  }
  if (columns == 0) throw PortIndexError(source + ": empty, no header line");
}

std::vector<forecast::PortInfo> readPortIndex(const std::filesystem::path& file, const std::string& directory) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) throw PortIndexError(file.string() + ": no such file");
  if (!std::filesystem::is_regular_file(status)) throw PortIndexError(file.string() + ": not a regular file");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) throw PortIndexError(file.string() + ": cannot be read");
  if (size > MaxPortIndexBytes) throw PortIndexError(file.string() + ": implausibly large for a port index");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PortIndexError(file.string() + ": cannot be read");
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.gcount() != static_cast<std::streamsize>(text.size())) throw PortIndexError(file.string() + ": cannot be read");
  return parsePortIndex(text, directory, file.string());
}

}  // namespace portdata
