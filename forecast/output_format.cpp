#include "forecast/output_format.h"

namespace forecast {

std::optional<Format> formatNamed(std::string_view name) {
  if (name == "text") return Format::Text;
  if (name == "csv") return Format::Csv;
  if (name == "json") return Format::Json;
  if (name == "ics") return Format::Ics;
  return std::nullopt;
}

}  // namespace forecast
