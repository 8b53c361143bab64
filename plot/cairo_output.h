#pragma once
// Cairo surfaces that write into a string, for the plot and the printed table.
#include <memory>
#include <string>

#include <cairo.h>

namespace plot {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// The write callback of cairo's stream surfaces; closure is a std::string.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length);

// Throws std::runtime_error naming what failed when the surface or context is in error.
void checkCairo(cairo_surface_t* surface, const char* what);
void checkCairo(cairo_t* cr, const char* what);

}  // namespace plot
