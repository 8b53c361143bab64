// The plot's three file formats from one drawing.
#include "plot/plot_file.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cstdio>

#include "plot/cairo_output.h"
#include "plot/tide_plot.h"

namespace plot {

namespace {

// Cairo writes SVG text as glyph outlines, which no program can read back.  Each event label
// (and the now-line's) is therefore given once more as a transparent <text> element at the
// place of its mark, so that the plot's numbers can be searched, selected and checked against
// the forecast.
std::string textGroup(const char* id, const std::vector<EventLabel>& labels) {
  std::string group = std::string("<g id=\"") + id + "\" fill-opacity=\"0\" font-family=\"sans-serif\" font-size=\"1\">\n";
  char position[64];
  for (const EventLabel& label : labels) {
    std::snprintf(position, sizeof position, "<text x=\"%.1f\" y=\"%.1f\">", label.x, label.y);
    group += position + label.text + "</text>\n";  // digits, letters and blanks only: no escaping
  }
  return group + "</g>\n";
}

std::string svgBytes(const forecast::Forecast& f, const PlotOptions& options) {
  std::string bytes;
  PlotTexts texts;
  {
    Surface surface(cairo_svg_surface_create_for_stream(appendToString, &bytes, options.size.width, options.size.height));
    checkCairo(surface.get(), "SVG surface");
    Context cr(cairo_create(surface.get()));
    texts = drawTidePlot(cr.get(), f, options);
    checkCairo(cr.get(), "SVG drawing");
    cairo_surface_finish(surface.get());
    checkCairo(surface.get(), "SVG output");
  }
  const std::size_t end = bytes.rfind("</svg>");
  if (end == std::string::npos) throw std::runtime_error("SVG output: no closing element");
  std::string groups = textGroup("tide-events", texts.events);
  if (texts.now) groups += textGroup("now", {*texts.now});
  bytes.insert(end, groups);
  return bytes;
}

std::string pngBytes(const forecast::Forecast& f, const PlotOptions& options) {
  std::string bytes;
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, options.size.width, options.size.height));
  checkCairo(surface.get(), "PNG surface");
  Context cr(cairo_create(surface.get()));
  drawTidePlot(cr.get(), f, options);
  checkCairo(cr.get(), "PNG drawing");
  cairo_surface_flush(surface.get());
  if (cairo_surface_write_to_png_stream(surface.get(), appendToString, &bytes) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("PNG output failed");
  return bytes;
}

std::string pdfBytes(const forecast::Forecast& f, const PlotOptions& options) {
  std::string bytes;
  {
    Surface surface(cairo_pdf_surface_create_for_stream(appendToString, &bytes, options.size.width, options.size.height));
    checkCairo(surface.get(), "PDF surface");
    Context cr(cairo_create(surface.get()));
    drawTidePlot(cr.get(), f, options);
    checkCairo(cr.get(), "PDF drawing");
    cairo_surface_finish(surface.get());
    checkCairo(surface.get(), "PDF output");
  }
  return bytes;
}

}  // namespace

std::string renderTidePlot(const forecast::Forecast& f, PlotFormat format, const PlotOptions& options) {
  switch (format) {
    case PlotFormat::Svg:
      return svgBytes(f, options);
    case PlotFormat::Png:
      return pngBytes(f, options);
    case PlotFormat::Pdf:
      break;
  }
  return pdfBytes(f, options);
}

}  // namespace plot
