#include "tools/dataset/json_stations.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace dataset {

namespace {

using nlohmann::json;

double number(const json& j, const char* field, const std::string& who) {
  if (!j.contains(field) || !j[field].is_number())
    throw std::runtime_error(who + ": field '" + field + "' is missing or not a number");
  const double v = j[field].get<double>();
  if (!std::isfinite(v)) throw std::runtime_error(who + ": field '" + field + "' is not finite");
  return v;
}

std::string text(const json& j, const char* field, const std::string& who) {
  if (!j.contains(field) || !j[field].is_string())
    throw std::runtime_error(who + ": field '" + field + "' is missing or not a text");
  return j[field].get<std::string>();
}

}  // namespace

std::vector<SourceStation> readJsonStations(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::parse_error& e) {
    throw std::runtime_error(file.string() + ": " + e.what());
  }
  if (!doc.contains("stations") || !doc["stations"].is_array())
    throw std::runtime_error(file.string() + ": no 'stations' array");

  std::vector<SourceStation> out;
  for (const auto& s : doc["stations"]) {
    const std::string who = file.filename().string() + " station " + (s.contains("id") ? s["id"].dump() : "?");
    SourceStation st;
    st.source = text(s, "source", who);
    st.sourceId = text(s, "source_id", who);
    st.sourceName = text(s, "source_name", who);
    st.name = text(s, "name", who);
    st.countryCode = static_cast<int>(number(s, "country_numeric", who));
    st.countryName = text(s, "country", who);
    st.latitude = number(s, "latitude", who);
    st.longitude = number(s, "longitude", who);
    st.utcOffsetMinutes = number(s, "standard_utc_offset_minutes", who);
    if (s.contains("number")) st.portNumber = static_cast<int>(number(s, "number", who));
    st.timeZoneName = text(s, "timezone", who);
    st.chartDatum = text(s, "chart_datum", who);
    st.licence = text(s, "license", who);
    st.attribution = s.value("attribution", "");
    // The mean level: mean sea level above the chart datum, both from the station's datums.
    if (s.contains("datums") && s["datums"].is_object() && s.contains("chart_datum") && s["chart_datum"].is_string()) {
      const auto& d = s["datums"];
      const std::string chart = s["chart_datum"];
      if (d.contains("MSL") && d["MSL"].is_number() && d.contains(chart) && d[chart].is_number()) {
        st.meanSeaLevel = d["MSL"].get<double>() - d[chart].get<double>();
        st.meanSeaLevelKnown = true;
      }
    }
    if (!s.contains("constituents") || !s["constituents"].is_array())
      throw std::runtime_error(who + ": no 'constituents' array");
    for (const auto& c : s["constituents"]) {
      const std::string cwho = who + " constituent " + (c.contains("name") ? c["name"].dump() : "?");
      st.constituents.push_back({text(c, "name", cwho), number(c, "amplitude", cwho), number(c, "phase", cwho)});
    }
    out.push_back(std::move(st));
  }
  return out;
}

}  // namespace dataset
