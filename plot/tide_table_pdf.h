#pragma once
// The printable tide table: one page per calendar month of the forecast, the days in four
// columns, each with its high and low waters, sunrise and sunset, the Moon and the springs.
#include <string>

#include "forecast/forecast.h"
#include "plot/tide_table_paper.h"

namespace plot {

// The bytes of the PDF.  Throws std::runtime_error when cairo fails.
std::string renderTideTablePdf(const forecast::Forecast& f, Paper paper);

}  // namespace plot
