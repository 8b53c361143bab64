// compare_with_neaps: the program's engine on every bundled port against the high and low waters
// neaps_world.mjs wrote from the same station records (March and September 2026).
//
//   compare_with_neaps NEAPS.json PORTS.csv [DATA]
//
// PORTS.csv receives the figures of every port; DATA is the folder of the data directories and the
// world index (the repository's data folder by default).
//
// Each peer extreme is matched with the program's nearest event of the same kind, as the
// agreement test does; per port the median |dt| and |dh| are printed for the series without the
// constituents the two sides define differently, and for the whole records.  The worst ports are
// listed with what marks them out.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/calendar.h"
#include "engine/hundreds_code.h"
#include "engine/run_engine.h"
#include "platform/dos_file_system.h"
#include "portdata/constituent_file.h"
#include "portdata/harmonic_record.h"
#include "tools/constituents/constituent_list.h"

namespace {

using Path = std::filesystem::path;

platform::InputFile inputFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return platform::InputFile(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {}));
}

// Port number -> directory and place in it, from the world index (number first, directory last).
std::map<int, std::pair<std::string, int>> readIndex(const Path& data) {
  std::ifstream in(data / "PORTS.TXT");
  std::string line;
  std::getline(in, line);
  std::map<std::string, int> counts;
  std::map<int, std::pair<std::string, int>> out;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const std::string directory = line.substr(line.rfind(',') + 1);
    out[std::stoi(line.substr(0, line.find(',')))] = {directory, ++counts[directory]};
  }
  return out;
}

struct Extreme {
  double minute = 0;  // after 2026-01-01 00:00 UTC
  double height = 0;
  bool high = false;
};

const double Epoch = engine::computeDayNumber(1, 1, 2026);

double minuteOf(const std::string& iso) {
  int y, mo, d, h, mi, s;
  if (std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &s) != 6) return NAN;
  return (engine::computeDayNumber(d, mo, y) - Epoch) * 1440 + h * 60 + mi + s / 60.0;
}

// One-day predictions, as a user makes them, from the day before each month to the day after it.
std::vector<Extreme> programExtremes(const engine::ConstituentTable& table, const engine::HarmonicSet& harmonics,
                                     double zoneCode) {
  const double zoneMinutes = engine::zoneHours(zoneCode) * 60;
  std::vector<Extreme> out;
  engine::PredictionResults results;
  for (const auto& [day, month] : {std::pair{28, 2}, std::pair{31, 8}}) {
    const double first = engine::computeDayNumber(day, month, 2026);
    for (int k = 0; k < 33; ++k) {
      engine::runEngine(table, harmonics, first + k, 1, 0, results, nullptr);
      const auto& events = results.tideEvents;
      for (int i = 1; i < engine::TideEventCapacity && events[i].eventTime < 1440; ++i)
        out.push_back({(first + k - Epoch) * 1440 + events[i].eventTime + zoneMinutes, events[i].eventHeight,
                       events[i].eventHeight > events[i + 1].eventHeight});
    }
  }
  return out;
}

double quantile(std::vector<double> v, double q) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(q * (v.size() - 1) + 0.5)];
}

struct Figures {
  double dt = NAN, dh = NAN, dt90 = NAN;
  std::size_t compared = 0;
};

Figures compare(const nlohmann::json& theirs, const std::vector<Extreme>& ours) {
  std::vector<double> dt, dh;
  for (const auto& e : theirs) {
    const Extreme t{minuteOf(e[0]), e[1], e[2] == "H"};
    const Extreme* nearest = nullptr;
    for (const auto& o : ours)
      if (o.high == t.high && (!nearest || std::fabs(o.minute - t.minute) < std::fabs(nearest->minute - t.minute)))
        nearest = &o;
    if (!nearest) continue;
    dt.push_back(std::fabs(nearest->minute - t.minute));
    dh.push_back(std::fabs(nearest->height - t.height) * 100);
  }
  return {quantile(dt, 0.5), quantile(dh, 0.5), quantile(dt, 0.9), dt.size()};
}

struct PortResult {
  int number = 0;
  std::string name, directory, station, cause;
  Figures same, whole;
};

// What marks a port out, from its constants (metres).
std::string causeOf(const engine::HarmonicSet& h, const std::map<std::string, int>& at, double leftOut) {
  auto a = [&](const char* name) { return h.heightAmplitude[at.at(name)]; };
  const double semidiurnal = a("M2") + a("S2"), diurnal = a("K1") + a("O1");
  const double shallow = a("M4") + a("MS4") + a("MN4");
  const double longPeriod = std::max(a("SA"), a("SSA"));
  char text[160];
  if (semidiurnal + diurnal < 0.05) return "tides of a few centimetres: flat turning points";
  if (longPeriod > semidiurnal) {
    std::snprintf(text, sizeof text, "seasonal term (%.0f cm) larger than the semidiurnal tide", longPeriod * 100);
    return text;
  }
  if (semidiurnal > 3) {
    std::snprintf(text, sizeof text, "very large tides (M2+S2 %.1f m): differences of a percent in nodal factors are centimetres",
                  semidiurnal);
    return text;
  }
  if (diurnal > 1.5 * semidiurnal) return "diurnal: slow turning points";
  if (shallow > 0.25 * a("M2")) return "shallow water (M4+MS4+MN4 " + std::to_string(int(100 * shallow / a("M2"))) + "% of M2): double or flat turning points";
  if (leftOut > 0.05) return "differently defined constituents of " + std::to_string(int(100 * leftOut)) + " cm";
  return "mixed tide";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: compare_with_neaps NEAPS.json PORTS.csv [DATA]\n");
    return 2;
  }
  try {
    const Path data = argc == 4 ? Path(argv[3]) : Path(KORVANEL_DATASET_SOURCE_DIR) / ".." / ".." / "data";
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    const auto peer = nlohmann::json::parse(in);
    const auto index = readIndex(data);
    auto xd = inputFile(data / "TIDEDATA" / "XD.DAT");
    const engine::ConstituentTable table = portdata::readConstituentRecords(xd);
    const auto names = constituents::readConstituentTable();
    const auto aliases = constituents::readSourceAliases();
    std::map<std::string, int> at;
    for (const auto& e : names) at[e.name] = e.position;

    std::vector<PortResult> results;
    for (const auto& p : peer["ports"]) {
      PortResult r{p["number"], p["name"], p["directory"], p["station"], "", {}, {}};
      const auto it = index.find(r.number);
      if (it == index.end() || it->second.first != r.directory)
        throw std::runtime_error("port " + std::to_string(r.number) + " is not in " + r.directory);
      auto file = inputFile(data / r.directory / "HC.DAT");
      portdata::PortHeader details;
      engine::HarmonicSet harmonics;
      if (portdata::readHarmonicRecord(file, it->second.second, details, harmonics, [](const std::string&) {}) !=
          portdata::HarmonicRecordStatus::Complete)
        throw std::runtime_error("port " + std::to_string(r.number) + " does not load");
      r.whole = compare(p["extremes"], programExtremes(table, harmonics, details.timeZone));
      const std::string source = r.station.substr(0, r.station.find('/'));
      for (const std::string name : peer["left_out_of_extremes_common"])
        if (const auto c = constituents::resolveName(source, name, names, aliases)) {
          harmonics.heightAmplitude[c->entry->position] = 0;
          harmonics.eventAmplitude[c->entry->position] = 0;
        }
      r.same = compare(p["extremes_common"], programExtremes(table, harmonics, details.timeZone));
      r.cause = causeOf(harmonics, at, p["left_out_amplitude"]);
      results.push_back(std::move(r));
    }

    auto summary = [&](const char* title, Figures PortResult::*series) {
      std::vector<double> dt, dh;
      int overTime = 0, overHeight = 0;
      for (const auto& r : results) {
        dt.push_back((r.*series).dt);
        dh.push_back((r.*series).dh);
        overTime += (r.*series).dt > 1.5;
        overHeight += (r.*series).dh > 1.5;
      }
      std::printf("%s, %zu ports: per-port median |dt| %.2f min (90%% of ports within %.2f, worst %.1f), "
                  "median |dh| %.2f cm (90%% within %.2f, worst %.1f); %d ports over 1.5 min, %d over 1.5 cm\n",
                  title, results.size(), quantile(dt, 0.5), quantile(dt, 0.9), quantile(dt, 1), quantile(dh, 0.5),
                  quantile(dh, 0.9), quantile(dh, 1), overTime, overHeight);
    };
    std::printf("Program engine against @neaps/tide-predictor, high and low waters of March and September 2026\n\n");
    summary("Without M3 S3 M1 3N2 3L2 (defined differently)", &PortResult::same);
    summary("Whole records", &PortResult::whole);

    auto worst = [&](const char* title, auto key) {
      std::vector<const PortResult*> order;
      for (const auto& r : results) order.push_back(&r);
      std::sort(order.begin(), order.end(), [&](auto a, auto b) { return key(*a) > key(*b); });
      std::printf("\n%s\n", title);
      for (std::size_t i = 0; i < 25 && i < order.size(); ++i) {
        const auto& r = *order[i];
        std::printf("  %04d %-8s %-32.32s |dt| %6.2f min |dh| %5.2f cm (whole %6.2f min %5.2f cm)  %s\n", r.number,
                    r.directory.c_str(), r.name.c_str(), r.same.dt, r.same.dh, r.whole.dt, r.whole.dh, r.cause.c_str());
      }
    };
    worst("Worst median |dt|, same definitions:", [](const PortResult& r) { return r.same.dt; });
    worst("Worst median |dh|, same definitions:", [](const PortResult& r) { return r.same.dh; });
    worst("Worst median |dt|, whole records:", [](const PortResult& r) { return r.whole.dt; });

    std::ofstream csv(argv[2], std::ios::binary);
    csv << "number,directory,name,extremes,median_dt_min,median_dh_cm,p90_dt_min,whole_median_dt_min,whole_median_dh_cm,cause\n";
    char buffer[160];
    for (const auto& r : results) {
      std::snprintf(buffer, sizeof buffer, ",%zu,%.2f,%.2f,%.2f,%.2f,%.2f,", r.same.compared, r.same.dt, r.same.dh, r.same.dt90,
                    r.whole.dt, r.whole.dh);
      csv << r.number << "," << r.directory << ",\"" << r.name << "\"" << buffer << "\"" << r.cause << "\"\n";
    }
    if (!csv) throw std::runtime_error(std::string("cannot write ") + argv[2]);

    std::map<std::string, std::vector<double>> byCause;
    for (const auto& r : results) {
      const auto end = r.cause.find_first_of(":(");
      byCause[r.cause.starts_with("differently") ? "differently defined constituents over 5 cm" : r.cause.substr(0, end)].push_back(r.same.dt);
    }
    std::printf("\nBy kind of tide (ports, median of the per-port median |dt|):\n");
    for (const auto& [cause, dts] : byCause) std::printf("  %-60s %5zu  %.2f min\n", cause.c_str(), dts.size(), quantile(dts, 0.5));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "compare_with_neaps: %s\n", e.what());
    return 1;
  }
  return 0;
}
