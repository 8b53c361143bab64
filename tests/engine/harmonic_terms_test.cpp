#include "engine/harmonic_terms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/astronomy.h"
#include "engine/constituent_codes.h"
#include "engine_fixtures.h"

namespace engine {
namespace {

TEST(ConstituentCodes, LettersDecodeWithWrapAround) {
  EXPECT_EQ(decodeCodeLetter('A'), 1);
  EXPECT_EQ(decodeCodeLetter('N'), 14);
  EXPECT_EQ(decodeCodeLetter('O'), -11);
  EXPECT_EQ(decodeCodeLetter('Y'), -1);
  EXPECT_EQ(decodeCodeLetter('Z'), 0);
}

TEST(ConstituentCodes, SpeedFromArgumentCode) {
  EXPECT_NEAR(speedFromDoodsonCode("BZZZZZZ"), 0.4830684, 1e-12);  // 28.984104 degrees per hour
  EXPECT_EQ(speedFromDoodsonCode("ZZZZZZZ"), 0);
  EXPECT_EQ(speedFromDoodsonCode("ZZZZZZB"), 0);  // the phase unit has no rate
  EXPECT_NEAR(speedFromDoodsonCode("BBXZZZZ"), 0.5, 1e-12);  // 2 x (14.492052 + 0.549017 - 0.041069) / 60
  EXPECT_NEAR(speedFromDoodsonCode("AYZ"), speedFromDoodsonCode("AYZZZZZ"), 0);  // short codes count as Z
}

TEST(NodalCorrections, ZLettersContributeNothing) {
  const BasicNodalCorrections basic = computeBasicNodalCorrections(125.148, 83.298);
  const NodalCorrection c = nodalCorrectionFromCode("ZZZZZZZZ", basic);
  EXPECT_EQ(c.phase, 0);
  EXPECT_EQ(c.factor, 1);
}

TEST(NodalCorrections, ExponentsScaleThePhaseAndPowerTheFactor) {
  const double n = 125.148;
  const BasicNodalCorrections basic = computeBasicNodalCorrections(n, 83.298);
  const NodalCorrection c = nodalCorrectionFromCode("ZZZZZBZZ", basic);  // e6 = 2
  const double r = n * DegreesToRadians;
  const double f6 = 1.0004 - 0.0373 * std::cos(r) + 0.0002 * std::cos(2 * r);
  EXPECT_NEAR(c.phase, 2 * (-2.14 * std::sin(r)), 1e-12);
  EXPECT_NEAR(c.factor, f6 * f6, 1e-12);
  // A negative exponent subtracts the phase but still multiplies by the factor.
  const NodalCorrection d = nodalCorrectionFromCode("YZZZZZZZ", basic);
  EXPECT_NEAR(d.phase, -basic.phase[BasicNodalCorrections::HalfM2], 1e-15);
  EXPECT_NEAR(d.factor, basic.factor[BasicNodalCorrections::HalfM2], 1e-15);
}

TEST(NodalCorrections, SemidiurnalFactorAtNodeExtremes) {
  using B = BasicNodalCorrections;
  EXPECT_NEAR(computeBasicNodalCorrections(0, 0).factor[B::M2], 0.9633, 1e-12);
  EXPECT_EQ(computeBasicNodalCorrections(0, 0).phase[B::M2], 0);
  EXPECT_NEAR(computeBasicNodalCorrections(180, 0).factor[B::M2], 1.0379, 1e-6);
}

// 1 January 2000, from the unreduced arguments of day 730548.
TEST(NodalCorrections, FirstOfJanuary2000) {
  const ArgumentTable a = computeAstronomicalArguments(730548);
  const double n = a[AstronomicalArgument::LunarNode], p = a[AstronomicalArgument::LunarPerigee];
  const BasicNodalCorrections basic = computeBasicNodalCorrections(n, p);
  const double expected[8][2] = {{-0.8749, 1.0108}, {10.1430, 0.9075}, {-7.9034, 0.9433}, {-11.8928, 0.9237},
                                 {-7.0376, 1.1896}, {-1.7498, 1.0218}, {-1.7498, 1.0218}, {-15.1564, 0.8555}};
  for (int j = 0; j < 8; ++j) {
    SCOPED_TRACE(testing::Message() << "entry " << j + 1);
    EXPECT_NEAR(basic.phase[j], expected[j][0], 0.00005);
    EXPECT_NEAR(basic.factor[j], expected[j][1], 0.00005);
  }

  struct Special {
    const char* code;
    double phase, factor;
  };
  const Special specials[] = {{"ZAZYZZZ", 0, 1.0745}, {"ZBZZZZZ", -22.0273, 0.8047}, {"AZZZZZA", 58.2842, 1.0107}};
  for (const Special& s : specials) {
    SCOPED_TRACE(s.code);
    const std::optional<NodalCorrection> c = specialNodalCorrection(s.code, n, p);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->phase, s.phase, 0.00005);
    EXPECT_NEAR(c->factor, s.factor, 0.00005);
  }
  EXPECT_FALSE(specialNodalCorrection("BZZZZZZ", n, p));
  EXPECT_FALSE(specialNodalCorrection("ZAZYZZ", n, p));  // recognised by the whole code only
}

// Reduced V from the two phases alone (the arguments are zero here): V = M2 phase + 12.2.
TEST(SpringsOffset, BandsOfTheReducedAngle) {
  struct Case {
    double v, days;
  };
  // Band edges are k / 0.04089999943971634: 24.44988, 171.14914, 195.59902, 220.04889, 342.29829.
  const Case cases[] = {
      {0, 0},        {24.4498, 0},  {24.4500, 1},   {171.1491, 6}, {171.1492, 7}, {195.5989, 7},
      {195.5991, -6}, {220.0488, -6}, {220.0490, -5}, {342.2982, -1}, {342.2984, 0}, {359.99, 0},
      {365, 0},      {-10, 0},      {-200, 6},      {730, 0},
  };
  const ArgumentTable a{};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "V " << c.v);
    EXPECT_EQ(springsOffset(c.v - 12.2, 0, a), c.days);
  }
}

TEST(ProcessHarmonicConstants, TermsAndFirstDayExtras) {
  ConstituentTable table = plainConstituentTable();
  table.doodsonCode[1] = "BZZZZZZ";
  table.nodalCode[1] = "ZZZZZBZZ";
  table.doodsonCode[2] = "ZBZZZZZ";  // special: its own formula replaces the code's
  table.nodalCode[2] = "BZZZZZZZ";
  HarmonicSet harmonics;
  harmonics.heightPhase[52] = 100;
  harmonics.heightPhase[61] = 50;

  PredictionResults results;
  CountingProgress progress;
  processHarmonicConstants(1, table, harmonics, 730548, results, &progress);
  const ArgumentTable a = computeAstronomicalArguments(730548);
  EXPECT_EQ(results.arguments, a);
  EXPECT_EQ(results.terms.equilibriumArgument[1], 2 * a[0]);
  EXPECT_EQ(results.terms.equilibriumArgument[3], 0);
  EXPECT_EQ(results.terms.nodalFactor[3], 1);
  EXPECT_NEAR(results.terms.nodalPhase[1], 2 * (-1.7498), 0.0001);
  EXPECT_NEAR(results.terms.nodalFactor[1], 1.0218 * 1.0218, 0.0002);
  EXPECT_NEAR(results.terms.nodalPhase[2], -22.0273, 0.00005);
  EXPECT_EQ(results.terms.equilibriumArgumentDay1[1], 2 * a[0]);
  EXPECT_EQ(results.moonAgeDays, 24);
  EXPECT_EQ(results.springsOffsetDays, springsOffset(100, 50, a));
  EXPECT_EQ(progress.log.front(), "phase 1");
  EXPECT_EQ(progress.count("constituent"), 250);

  // Later passes make their own copy of V0 and leave the first-day extras alone.
  results.moonAgeDays = -1;
  results.springsOffsetDays = -99;
  processHarmonicConstants(2, table, harmonics, 730548, results, nullptr);
  EXPECT_EQ(results.terms.equilibriumArgumentDay2[1], 2 * a[0]);
  EXPECT_EQ(results.moonAgeDays, -1);
  EXPECT_EQ(results.springsOffsetDays, -99);
  results.terms.equilibriumArgumentDay2[1] = 7;
  processHarmonicConstants(3, table, harmonics, 730548, results, nullptr);
  EXPECT_EQ(results.terms.equilibriumArgumentDay2[1], 7);
  EXPECT_EQ(results.terms.equilibriumArgumentDay1[1], 2 * a[0]);
}

}  // namespace
}  // namespace engine
