#include "tools/datafiles/datafiles_writer.h"

#include <cstring>
#include <fstream>
#include <stdexcept>

namespace datafiles {

namespace {

void appendDouble(std::string& out, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

void appendTriples(std::string& out, const std::vector<HarmonicTriple>& triples, double scale) {
  for (const auto& t : triples) {
    appendDouble(out, t.constituent);  // the constituent number is stored plain
    appendDouble(out, t.amplitudeMm * scale);
    appendDouble(out, t.phaseTenths * scale);
  }
}

}  // namespace

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string constituentFileText(const std::vector<ConstituentRecord>& records) {
  std::string out;
  for (const auto& r : records) out += quoted(r.doodsonCode) + "," + quoted(r.nodalCode) + "\r\n";
  return out;
}

std::string countryFileText(const std::vector<CountryRecord>& records) {
  std::string out = std::to_string(records.size()) + "\r\n";
  for (const auto& r : records) out += std::to_string(r.code) + "," + quoted(r.name) + "\r\n";
  return out;
}

std::string portFileText(const std::vector<PortRecord>& records) {
  std::string out = std::to_string(records.size()) + "\r\n";
  for (const auto& r : records) out += quoted(r.number) + "," + quoted(r.name) + "\r\n";
  return out;
}

std::string harmonicRecordBytes(const PortConstants& port, double scale, int textOffset) {
  std::string out;
  std::string text = port.numberText;
  if (text.size() >= 3) text[2] = static_cast<char>(static_cast<unsigned char>(text[2]) + textOffset);
  appendDouble(out, static_cast<double>(text.size()));
  out += text;
  for (double v : {port.countryCode, port.latitude, port.longitude, port.timeZone, port.heightMeanLevelMm,
                   port.eventMeanLevelMm})
    appendDouble(out, v * scale);
  for (double v : port.reserved) appendDouble(out, v * scale);
  appendDouble(out, static_cast<double>(port.heights.size()) * scale);
  appendDouble(out, static_cast<double>(port.events.size()) * scale);
  appendTriples(out, port.heights, scale);
  appendTriples(out, port.events, scale);
  return out;
}

std::string harmonicFileBytes(const std::vector<PortConstants>& ports, double scale, int textOffset) {
  std::string out;
  for (const auto& p : ports) out += harmonicRecordBytes(p, scale, textOffset);
  return out;
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  if (!f) throw std::runtime_error("cannot create " + file.string());
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + file.string());
}

void writeDataDirectory(const std::filesystem::path& directory, const std::vector<ConstituentRecord>& constituents,
                        const std::vector<CountryRecord>& countries, const std::vector<PortRecord>& ports,
                        const std::vector<PortConstants>& constants) {
  std::filesystem::create_directories(directory);
  writeFile(directory / "XD.DAT", constituentFileText(constituents));
  writeFile(directory / "CC.DAT", countryFileText(countries));
  writeFile(directory / "PD.DAT", portFileText(ports));
  writeFile(directory / "HC.DAT", harmonicFileBytes(constants));
}

}  // namespace datafiles
