// The entry point of the pictures module: the cairo writers of the plot library.
#include "plot/pictures_module.h"

#include "plot/plot_file.h"
#include "plot/tide_table_pdf.h"

namespace {

constexpr plot::PictureWriters Writers{plot::renderTidePlot, plot::renderTideTablePdf};

}  // namespace

extern "C" __attribute__((visibility("default"))) const plot::PictureWriters* korvanel_picture_writers() {
  return &Writers;
}
