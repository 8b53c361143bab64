#include "engine/vector_trig.h"

#include <cmath>

#if defined(KORVANEL_VECTOR_MATHS)
#include <immintrin.h>
// The entry points of the C library's vector maths (libmvec): two lanes on baseline x86-64,
// four where the processor has AVX2.
extern "C" __m128d _ZGVbN2v_cos(__m128d);
extern "C" __m128d _ZGVbN2v_sin(__m128d);
extern "C" __m256d _ZGVdN4v_cos(__m256d);
extern "C" __m256d _ZGVdN4v_sin(__m256d);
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

[[gnu::target("default")]] void bothAtOnce(const double* radians, double* cosine, double* sine, std::size_t count) {
  twoAtATime(radians, cosine, count, _ZGVbN2v_cos);
  twoAtATime(radians, sine, count, _ZGVbN2v_sin);
}

// The same, four at a time, the last few padded to a whole vector.
[[gnu::target("avx2")]] void bothAtOnce(const double* radians, double* cosine, double* sine, std::size_t count) {
  constexpr std::size_t Lanes = 4;
  std::size_t i = 0;
  for (; i + Lanes <= count; i += Lanes) {
    const __m256d x = _mm256_loadu_pd(radians + i);
    _mm256_storeu_pd(cosine + i, _ZGVdN4v_cos(x));
    _mm256_storeu_pd(sine + i, _ZGVdN4v_sin(x));
  }
  if (i == count) return;
  double in[Lanes]{}, c[Lanes], s[Lanes];
  for (std::size_t l = 0; i + l < count; ++l) in[l] = radians[i + l];
  const __m256d x = _mm256_loadu_pd(in);
  _mm256_storeu_pd(c, _ZGVdN4v_cos(x));
  _mm256_storeu_pd(s, _ZGVdN4v_sin(x));
  for (std::size_t l = 0; i + l < count; ++l) {
    cosine[i + l] = c[l];
    sine[i + l] = s[l];
  }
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

void cosinesAndSines(const double* radians, double* cosine, double* sine, std::size_t count) {
#if defined(KORVANEL_VECTOR_MATHS)
  bothAtOnce(radians, cosine, sine, count);
#else
  cosines(radians, cosine, count);
  sines(radians, sine, count);
#endif
}

}  // namespace engine
