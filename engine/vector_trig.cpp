#include "engine/vector_trig.h"

#include <cmath>

#if defined(KORVANEL_VECTOR_MATHS)
#include <emmintrin.h>
// The two-lane entry points of the C library's vector maths (libmvec), baseline x86-64.
extern "C" __m128d _ZGVbN2v_cos(__m128d);
extern "C" __m128d _ZGVbN2v_sin(__m128d);
#endif

namespace engine {

namespace {

#if defined(KORVANEL_VECTOR_MATHS)
// Every angle goes through the vector function, the last one of an odd count too, so that an
// angle gives the same value wherever it stands.
template <typename Vector>
void twoAtATime(const double* in, double* out, std::size_t count, Vector f) {
  std::size_t i = 0;
  for (; i + 2 <= count; i += 2) _mm_storeu_pd(out + i, f(_mm_loadu_pd(in + i)));
  if (i < count) out[i] = _mm_cvtsd_f64(f(_mm_set_pd(0.0, in[i])));
}
#endif

}  // namespace

void cosines(const double* radians, double* out, std::size_t count) {
#if defined(KORVANEL_VECTOR_MATHS)
  twoAtATime(radians, out, count, _ZGVbN2v_cos);
#else
  for (std::size_t i = 0; i < count; ++i) out[i] = std::cos(radians[i]);
#endif
}

void sines(const double* radians, double* out, std::size_t count) {
#if defined(KORVANEL_VECTOR_MATHS)
  twoAtATime(radians, out, count, _ZGVbN2v_sin);
#else
  for (std::size_t i = 0; i < count; ++i) out[i] = std::sin(radians[i]);
#endif
}

}  // namespace engine
