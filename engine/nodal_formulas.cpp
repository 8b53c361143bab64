// Formulas and constants of P. Schureman, Manual of Harmonic Analysis and Prediction of Tides,
// U.S. Coast and Geodetic Survey Special Publication 98 (1958 edition):
//   obliquity of the ecliptic omega = 23 27' 08.26", inclination of the Moon's orbit to the
//   ecliptic i = 5 08' 43.3546" (table 1);
//   cos I = cos i cos omega - sin i sin omega cos N, and nu, xi from
//   tan (N - xi + nu)/2 = cos((omega - i)/2) / cos((omega + i)/2) x tan N/2,
//   tan (N - xi - nu)/2 = sin((omega - i)/2) / sin((omega + i)/2) x tan N/2;
//   tan nu' = sin 2I sin nu / (sin 2I cos nu + 0.3347)                      (224)
//   tan 2nu'' = sin^2 I sin 2nu / (sin^2 I cos 2nu + 0.0727)                (232)
// Node factors f and phases u (table 2 and the formulas named):
//   O1    f = sin I cos^2(I/2) / 0.3800                  u = 2xi - nu         (75)
//   J1    f = sin 2I / 0.7214                            u = -nu              (76)
//   M2    f = cos^4(I/2) / 0.9154                        u = 2xi - 2nu        (78)
//   K1    f = (0.8965 sin^2 2I + 0.6001 sin 2I cos nu + 0.1006)^1/2, u = -nu' (227)
//   K2    f = (19.0444 sin^4 I + 2.7702 sin^2 I cos 2nu + 0.0981)^1/2, u = -2nu'' (235)
//   L2    f = f(M2) / Ra, u = 2xi - 2nu - R, with P = p - xi,
//         1/Ra = (1 - 12 tan^2(I/2) cos 2P + 36 tan^4(I/2))^1/2               (215)
//         tan R = sin 2P / (cot^2(I/2) / 6 - cos 2P)                          (214)
//   M1    f = f(O1) / Qa, u = xi - nu + Q,
//         1/Qa = (0.25 + 1.5 cos I cos 2P sec^2(I/2) + 2.25 cos^2 I sec^4(I/2))^1/2  (207)
//         tan Q = (5 cos I - 1) / (7 cos I + 1) x tan P                       (203)
//   Mm    f = (2/3 - sin^2 I) / 0.5021                   u = 0                (73)
//   Mf    f = sin^2 I / 0.1578                           u = -2xi             (74)
// The screens' first basic correction is half of M2's (f(M2)^1/2, u(M2) / 2), their sixth and
// seventh are M2's, their fifth is L2's.
#include "engine/nodal_formulas.h"

#include <cmath>
#include <numbers>

#include "engine/floor_mod.h"

namespace engine {

namespace {

constexpr double Radian = std::numbers::pi / 180;
constexpr double Obliquity = 23 + 27 / 60.0 + 8.26 / 3600;       // omega, degrees
constexpr double OrbitInclination = 5 + 8 / 60.0 + 43.3546 / 3600;  // i, degrees

double sinD(double d) { return std::sin(d * Radian); }
double cosD(double d) { return std::cos(d * Radian); }
double atan2D(double y, double x) { return std::atan2(y, x) / Radian; }
double square(double x) { return x * x; }

double factorM2(const LunarOrbitAngles& a) { return std::pow(cosD(a.inclination / 2), 4) / 0.9154; }
double phaseM2(const LunarOrbitAngles& a) { return 2 * a.xi - 2 * a.nu; }
double factorO1(const LunarOrbitAngles& a) {
  return sinD(a.inclination) * square(cosD(a.inclination / 2)) / 0.3800;
}

}  // namespace

LunarOrbitAngles lunarOrbitAngles(double n, double p) {
  n = floorMod(n, 360);
  const double w = Obliquity, i = OrbitInclination;
  LunarOrbitAngles a;
  a.inclination = std::acos(cosD(i) * cosD(w) - sinD(i) * sinD(w) * cosD(n)) / Radian;
  // Both half sums lie in the half turn of N/2, the factors being positive.
  const double sum = atan2D(cosD((w - i) / 2) * sinD(n / 2), cosD((w + i) / 2) * cosD(n / 2));
  const double difference = atan2D(sinD((w - i) / 2) * sinD(n / 2), sinD((w + i) / 2) * cosD(n / 2));
  a.nu = sum - difference;
  a.xi = n - sum - difference;
  const double sin2I = sinD(2 * a.inclination), sinSqI = square(sinD(a.inclination));
  a.nuPrime = atan2D(sin2I * sinD(a.nu), sin2I * cosD(a.nu) + 0.3347);
  a.twoNuSecond = atan2D(sinSqI * sinD(2 * a.nu), sinSqI * cosD(2 * a.nu) + 0.0727);
  a.perigeeFromIntersection = p - a.xi;
  return a;
}

BasicNodalCorrections fullBasicNodalCorrections(double n, double p) {
  const LunarOrbitAngles a = lunarOrbitAngles(n, p);
  const double I = a.inclination, P = a.perigeeFromIntersection;
  const double sin2I = sinD(2 * I), sinSqI = square(sinD(I));
  const double tanSqHalfI = square(std::tan(I / 2 * Radian));

  BasicNodalCorrections b;
  b.phase[0] = phaseM2(a) / 2;
  b.factor[0] = std::sqrt(factorM2(a));
  b.phase[1] = 2 * a.xi - a.nu;
  b.factor[1] = factorO1(a);
  b.phase[2] = -a.nuPrime;
  b.factor[2] = std::sqrt(0.8965 * square(sin2I) + 0.6001 * sin2I * cosD(a.nu) + 0.1006);
  b.phase[3] = -a.nu;
  b.factor[3] = sin2I / 0.7214;
  const double inverseRa = std::sqrt(1 - 12 * tanSqHalfI * cosD(2 * P) + 36 * square(tanSqHalfI));
  const double r = atan2D(sinD(2 * P), 1 / (6 * tanSqHalfI) - cosD(2 * P));
  b.phase[4] = phaseM2(a) - r;
  b.factor[4] = factorM2(a) * inverseRa;
  b.phase[5] = b.phase[6] = phaseM2(a);
  b.factor[5] = b.factor[6] = factorM2(a);
  b.phase[7] = -a.twoNuSecond;
  b.factor[7] = std::sqrt(19.0444 * square(sinSqI) + 2.7702 * sinSqI * cosD(2 * a.nu) + 0.0981);
  return b;
}

std::optional<NodalCorrection> fullSpecialNodalCorrection(std::string_view doodsonCode, double n, double p) {
  if (doodsonCode != "ZAZYZZZ" && doodsonCode != "ZBZZZZZ" && doodsonCode != M1ArgumentCode) return std::nullopt;
  const LunarOrbitAngles a = lunarOrbitAngles(n, p);
  const double I = a.inclination, P = a.perigeeFromIntersection;
  if (doodsonCode == "ZAZYZZZ") return NodalCorrection{0, (2.0 / 3.0 - square(sinD(I))) / 0.5021};
  if (doodsonCode == "ZBZZZZZ") return NodalCorrection{-2 * a.xi, square(sinD(I)) / 0.1578};
  const double cosI = cosD(I), secSqHalfI = 1 / square(cosD(I / 2));
  const double inverseQa =
      std::sqrt(0.25 + 1.5 * cosI * cosD(2 * P) * secSqHalfI + 2.25 * square(cosI) * square(secSqHalfI));
  const double q = atan2D((5 * cosI - 1) * sinD(P), (7 * cosI + 1) * cosD(P));
  return NodalCorrection{a.xi - a.nu + q, factorO1(a) * inverseQa};
}

}  // namespace engine
