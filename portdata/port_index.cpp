#include "portdata/port_index.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <utility>

namespace portdata {

namespace {

constexpr std::size_t IndexColumns = 11;
constexpr std::size_t WorldIndexColumns = 12;
constexpr int MaxZoneMinutes = 14 * 60;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool validUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    unsigned long code = 0;
    if (c < 0x80) { ++i; continue; }
    if ((c & 0xE0) == 0xC0) { extra = 1; code = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; code = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; code = c & 0x07; }
    else return false;
    if (i + extra >= s.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      code = (code << 6) | (cc & 0x3F);
    }
    static constexpr unsigned long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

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

forecast::PortInfo portOf(const std::vector<std::string>& f, const std::string& directory,
                          const std::string& where) {
  auto fail = [&](const std::string& what) { throw PortIndexError(where + ": " + what); };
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

bool zoneMinutesEast(long zone, int& minutesEast) {
  const long magnitude = zone < 0 ? -zone : zone;
  const long hours = magnitude / 100, minutes = magnitude % 100;
  if (minutes >= 60) return false;
  const long toUt = hours * 60 + minutes;
  if (toUt > MaxZoneMinutes) return false;
  minutesEast = static_cast<int>(zone < 0 ? toUt : -toUt);
  return true;
}

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  std::size_t i = 0, line = 1;
  bool quoted = false, fieldStarted = false;
  auto endField = [&] {
    record.push_back(std::move(field));
    field.clear();
    quoted = false;
    fieldStarted = false;
  };
  auto endRecord = [&] {
    endField();
    records.push_back(std::move(record));
    record.clear();
    ++line;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          i += 2;
          continue;
        }
        quoted = false;
        ++i;
        // After the closing quote only a separator or a line end may follow.
        if (i < text.size() && text[i] != ',' && text[i] != '\r' && text[i] != '\n')
          throw PortIndexError("line " + std::to_string(line) + ": text after a closing quote");
        continue;
      }
      if (c == '\n') ++line;
      field += c;
      ++i;
      continue;
    }
    if (c == ',') {
      endField();
      fieldStarted = true;
      ++i;
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      endRecord();
      i += 2;
    } else if (c == '\n') {
      endRecord();
      ++i;
    } else if (c == '"') {
      if (!field.empty()) throw PortIndexError("line " + std::to_string(line) + ": a quote inside a field");
      quoted = true;
      fieldStarted = true;
      ++i;
    } else {
      field += c;
      fieldStarted = true;
      ++i;
    }
  }
  if (quoted) throw PortIndexError("line " + std::to_string(line) + ": a quoted field is not closed");
  if (fieldStarted || !field.empty() || !record.empty()) endRecord();
  return records;
}

std::vector<forecast::PortInfo> parsePortIndex(std::string_view text, const std::string& directory,
                                               const std::string& source) {
  if (text.substr(0, Utf8ByteOrderMark.size()) == Utf8ByteOrderMark) text.remove_prefix(Utf8ByteOrderMark.size());
  if (!validUtf8(text)) throw PortIndexError(source + ": not UTF-8 text");
  std::vector<std::vector<std::string>> records;
  try {
    records = parseCsv(text);
  } catch (const PortIndexError& e) {
    throw PortIndexError(source + ", " + e.what());
  }
  if (records.empty()) throw PortIndexError(source + ": empty, no header line");
  std::string header;
  for (std::size_t k = 0; k < records[0].size(); ++k) header += (k ? "," : "") + records[0][k];
  std::size_t columns = 0;
  if (header == PortIndexHeader) columns = IndexColumns;
  else if (header == WorldIndexHeader) columns = WorldIndexColumns;
  else throw PortIndexError(source + ": the first line is not the port index header \"" + std::string(PortIndexHeader) + "\"");

  std::vector<forecast::PortInfo> ports;
  std::set<std::pair<std::string, std::string>> seen;
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::string where = source + ", record " + std::to_string(r + 1);
    const auto& fields = records[r];
    if (fields.size() == 1 && fields[0].empty()) continue;  // a blank line
    if (fields.size() != columns)
      throw PortIndexError(where + ": " + std::to_string(fields.size()) + " fields, not " + std::to_string(columns));
    forecast::PortInfo port = portOf(fields, directory, where);
    if (!seen.emplace(port.number, port.directory).second)
      throw PortIndexError(where + ": port " + port.number + " is listed twice");
    ports.push_back(std::move(port));
  }
  return ports;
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
  std::ostringstream text;
  text << in.rdbuf();
  return parsePortIndex(text.str(), directory, file.string());
}

}  // namespace portdata
