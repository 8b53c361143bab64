#include "engine/harmonic_terms.h"

#include <cmath>
#include <cstdlib>

#include "engine/astronomy.h"
#include "engine/constituent_codes.h"
#include "engine/floor_mod.h"

namespace engine {

namespace {

double sinDeg(double degrees) { return std::sin(degrees * DegreesToRadians); }
double cosDeg(double degrees) { return std::cos(degrees * DegreesToRadians); }

// Letters past the end of a short code count as Z.
int codeValue(std::string_view code, std::size_t j) { return j < code.size() ? decodeCodeLetter(code[j]) : 0; }

// Angle in degrees of (sine part, cosine part); 0 unless both parts are non-zero.
double componentPhase(double sinePart, double cosinePart) {
  if (sinePart != 0 && cosinePart != 0) return quadrantArcTangent(sinePart, cosinePart) / DegreesToRadians;
  return 0;
}

double equilibriumArgument(std::string_view doodsonCode, const ArgumentTable& a) {
  double v = codeValue(doodsonCode, 0) * a[0];
  for (std::size_t j = 1; j < a.size(); ++j) v += codeValue(doodsonCode, j) * a[j];
  return v;
}

}  // namespace

BasicNodalCorrections computeBasicNodalCorrections(double n, double p) {
  const double sinN = sinDeg(n), sin2N = sinDeg(2 * n), sin3N = sinDeg(3 * n);
  const double cosN = cosDeg(n), cos2N = cosDeg(2 * n), cos3N = cosDeg(3 * n);
  const double semidiurnalFactor = 1.0004 - 0.0373 * cosN + 0.0002 * cos2N;

  using B = BasicNodalCorrections;
  B b;
  b.phase[B::HalfM2] = -1.07 * sinN;
  b.factor[B::HalfM2] = std::pow(semidiurnalFactor, 0.5);
  b.phase[B::O1] = 10.8 * sinN - 1.34 * sin2N + 0.19 * sin3N;
  b.factor[B::O1] = 1.0089 + 0.1871 * cosN - 0.0147 * cos2N + 0.0014 * cos3N;
  b.phase[B::K1] = -8.86 * sinN + 0.68 * sin2N - 0.07 * sin3N;
  b.factor[B::K1] = 1.006 + 0.115 * cosN - 0.0088 * cos2N + 0.0006 * cos3N;
  b.phase[B::J1] = -12.94 * sinN + 1.34 * sin2N - 0.19 * sin3N;
  b.factor[B::J1] = 1.0129 + 0.1676 * cosN - 0.017 * cos2N + 0.0016 * cos3N;

  const double s5 = -0.2505 * sinDeg(2 * p) - 0.1102 * sinDeg(2 * p - n) - 0.0156 * sinDeg(2 * p - 2 * n) -
                    0.037 * sinN;
  const double c5 = 1 - 0.2505 * cosDeg(2 * p) - 0.1102 * cosDeg(2 * p - n) - 0.0156 * cosDeg(2 * p - 2 * n) -
                    0.037 * cosN;
  b.phase[B::L2] = componentPhase(s5, c5);
  b.factor[B::L2] = std::sqrt(s5 * s5 + c5 * c5);

  b.phase[B::M2] = -2.14 * sinN;
  b.factor[B::M2] = semidiurnalFactor;
  b.phase[B::M2Again] = -2.14 * sinN;
  b.factor[B::M2Again] = semidiurnalFactor;
  b.phase[B::K2] = -17.74 * sinN + 0.68 * sin2N - 0.04 * sin3N;
  b.factor[B::K2] = 1.0246 + 0.2863 * cosN + 0.0083 * cos2N - 0.0015 * cos3N;
  return b;
}

NodalCorrection nodalCorrectionFromCode(std::string_view nodalCode, const BasicNodalCorrections& basic) {
  NodalCorrection c;
  c.phase = codeValue(nodalCode, 0) * basic.phase[0];
  for (std::size_t j = 1; j < basic.phase.size(); ++j) c.phase += codeValue(nodalCode, j) * basic.phase[j];
  c.factor = 1;
  for (std::size_t j = 0; j < basic.factor.size(); ++j) {
    const int e = std::abs(codeValue(nodalCode, j));
    if (e != 0) c.factor *= std::pow(basic.factor[j], e);
  }
  return c;
}

std::optional<NodalCorrection> specialNodalCorrection(std::string_view doodsonCode, double n, double p) {
  if (doodsonCode == "ZAZYZZZ") {
    const double x = 0.9137 - 0.03569 * cosDeg(n);
    return NodalCorrection{0, (x * x - 1.0 / 3.0) / 0.5021};
  }
  if (doodsonCode == "ZBZZZZZ") {
    return NodalCorrection{-23.7 * sinDeg(n) + 2.7 * sinDeg(2 * n) - 0.4 * sinDeg(3 * n), 1.043 + 0.414 * cosDeg(n)};
  }
  if (doodsonCode == "AZZZZZA") {
    const double sm = sinDeg(p) + 0.2 * sinDeg(p - n);
    const double cm = 2 * (cosDeg(p) + 0.2 * cosDeg(p - n));
    return NodalCorrection{componentPhase(sm, cm), std::sqrt(sm * sm + cm * cm)};
  }
  return std::nullopt;
}

double springsOffset(double lunarSemidiurnalPhase, double solarSemidiurnalPhase, const ArgumentTable& a) {
  using A = AstronomicalArgument;
  double v = lunarSemidiurnalPhase - solarSemidiurnalPhase - 2 * a[A::SunLongitude] + 2 * a[A::MoonLongitude] + 12.2;
  if (v > 360) v = v - 360;
  v = floorMod(v, 360);
  // 0.0409 (degrees to days of the spring-neap cycle) as held in single precision.
  v = std::floor(v * 0.04089999943971634);
  if (v > 7) v = v - 14;
  return v;
}

void processHarmonicConstants(int dayPass, const ConstituentTable& constituents, const HarmonicSet& harmonics,
                              double dayNumber, PredictionResults& results, ProgressDisplay* progress) {
  const ArgumentTable a = computeAstronomicalArguments(dayNumber);
  results.arguments = a;
  if (dayPass == 1) {
    results.moonAgeDays = moonAge(a);
    results.springsOffsetDays = springsOffset(harmonics.heightPhase[52], harmonics.heightPhase[61], a);
  }
  if (progress) progress->phaseStarted(1);

  ConstituentTerms& terms = results.terms;
  for (long k = 1; k <= ConstituentCount; ++k) {
    const double v0 = equilibriumArgument(constituents.doodsonCode[k], a);
    terms.equilibriumArgument[k] = v0;
    if (dayPass == 1) terms.equilibriumArgumentDay1[k] = v0;
    if (dayPass == 2) terms.equilibriumArgumentDay2[k] = v0;
  }

  const double n = a[AstronomicalArgument::LunarNode], p = a[AstronomicalArgument::LunarPerigee];
  const BasicNodalCorrections basic = computeBasicNodalCorrections(n, p);
  for (long k = 1; k <= ConstituentCount; ++k) {
    NodalCorrection c = nodalCorrectionFromCode(constituents.nodalCode[k], basic);
    if (auto special = specialNodalCorrection(constituents.doodsonCode[k], n, p)) c = *special;
    terms.nodalPhase[k] = c.phase;
    terms.nodalFactor[k] = c.factor;
    if (progress) progress->constituentDone(static_cast<int>(k));
  }
}

}  // namespace engine
