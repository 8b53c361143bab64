// The constituent table against an outside reference: the harmonics file of Debian's xtide-data
// tabulates, per constituent and year, V0 at 00:00 UTC of 1 January plus u for the middle of the
// year, and f for the middle of the year.  The program's phase 1 must give the same from the
// table's codes, V0 for 1 January plus u and f for 1 July, for every year 1970-2037.
#include <gtest/gtest.h>
#include <tcd.h>

#include <cmath>
#include <filesystem>
#include <regex>

#include "engine/astronomy.h"
#include "engine/calendar.h"
#include "engine/constituent_codes.h"
#include "engine/harmonic_terms.h"
#include "tools/constituents/constituent_list.h"
#include "tools/dataset/tcd_stations.h"

namespace {

double wrap180(double x) {
  x = std::fmod(x, 360.0);
  if (x > 180) x -= 360;
  if (x <= -180) x += 360;
  return x;
}

struct Terms {
  double v0 = 0, u = 0, f = 1;
};

Terms phaseOne(const constituents::TableEntry& e, double v0Day, double nodalDay) {
  const auto a = engine::computeAstronomicalArguments(v0Day);
  Terms t;
  for (int j = 0; j < 7; ++j) t.v0 += engine::decodeCodeLetter(e.doodsonCode[j]) * a[j];
  const auto n = engine::computeAstronomicalArguments(nodalDay);
  const double node = n[engine::AstronomicalArgument::LunarNode];
  const double perigee = n[engine::AstronomicalArgument::LunarPerigee];
  const auto basic = engine::computeBasicNodalCorrections(node, perigee);
  auto c = engine::nodalCorrectionFromCode(e.nodalCode, basic);
  if (auto s = engine::specialNodalCorrection(e.doodsonCode, node, perigee)) c = *s;
  t.u = c.phase;
  t.f = c.factor;
  return t;
}

// The tolerance of an entry.  Where the table says the eight basic corrections cannot represent a
// constituent closely ("approximate: up to X deg and Y% ..."), the residual it states, with a
// little room for the rounding of the note.  Elsewhere 1 degree and 2 %: the basic corrections
// are short series, and the smaller elliptic correction (entry 5) leaves up to 0.8 degree and
// 1.6 % on L2 and its compounds; all others stay within 0.4 degree and 0.8 %.
struct Tolerance {
  double degrees = 1.0, factor = 0.02;
};
Tolerance toleranceOf(const constituents::TableEntry& e) {
  static const std::regex stated(R"(approximate: up to ([0-9.]+) deg and ([0-9]+)%)");
  std::smatch m;
  if (std::regex_search(e.note, m, stated)) return {std::stod(m[1]) + 0.1, std::stod(m[2]) / 100 + 0.006};
  return {};
}

class TcdAgreement : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string path = dataset::newestHarmonicsFile().string();
    if (path.empty())
      GTEST_SKIP() << "no harmonics file " << dataset::HarmonicsFolder << "/harmonics*.tcd (Debian package xtide-data)";
    ASSERT_TRUE(open_tide_db(path.data()));
    header_ = get_tide_db_header();
    table_ = constituents::readConstituentTable();
    aliases_ = constituents::readSourceAliases();
  }
  void TearDown() override { close_tide_db(); }

  // The file's constituent for a table entry: the same name (or a plain other name of it) on the
  // same spectral line.
  int referenceIndex(const constituents::TableEntry& e) const {
    for (NV_U_INT32 c = 0; c < header_.constituents; ++c) {
      const std::string name = get_constituent(c);
      const auto r = constituents::resolveName("tcd", name, table_, aliases_);
      if (!r || r->entry != &e) continue;
      if (r->alias && r->alias->note != "another name for the same constituent") continue;
      if (std::fabs(get_speed(c) - engine::speedFromDoodsonCode(e.doodsonCode) * 60) < 2e-5) return c;
    }
    return -1;
  }

  DB_HEADER_PUBLIC header_{};
  std::vector<constituents::TableEntry> table_;
  std::vector<constituents::SourceAlias> aliases_;
};

TEST_F(TcdAgreement, EquilibriumArgumentsAndNodalCorrectionsOfEveryYear1970To2037) {
  int compared = 0;
  for (const auto& e : table_) {
    const int c = referenceIndex(e);
    if (c < 0) continue;
    ++compared;
    const Tolerance tol = toleranceOf(e);
    double worstPhase = 0, worstFactor = 0;
    for (int year = 1970; year <= 2037; ++year) {
      const Terms t = phaseOne(e, engine::computeDayNumber(1, 1, year), engine::computeDayNumber(1, 7, year));
      const double phase = wrap180(get_equilibrium(c, year - header_.start_year) - t.v0 - t.u);
      const double factor = t.f / get_node_factor(c, year - header_.start_year) - 1;
      worstPhase = std::max(worstPhase, std::fabs(phase));
      worstFactor = std::max(worstFactor, std::fabs(factor));
    }
    EXPECT_LE(worstPhase, tol.degrees) << e.position << " " << e.name;
    EXPECT_LE(worstFactor, tol.factor) << e.position << " " << e.name;
  }
  // Every constituent the reference tabulates under a table name is compared (M1 apart, below).
  EXPECT_GE(compared, 139);
}

// The file's M1 lies on the line of NO1 (14.4967 deg/h), the table's on 14.4921 with a nodal
// phase that follows the perigee; both describe the same group.  Compared at one instant,
// 00:00 UTC of 1 July, they stay a constant angle apart: the angle the builder converts NOAA's
// M1 phases by.  The remaining wobble (3 degrees) and factor difference (up to 8 %) are those of the
// table's short M1 formula.
TEST_F(TcdAgreement, M1DiffersFromTheReferenceDefinitionByTheConvertedAngle) {
  std::string name = "M1";
  const int c = find_constituent(name.data());
  ASSERT_GE(c, 0);
  const auto r = constituents::resolveName("tcd", "M1", table_, aliases_);
  ASSERT_TRUE(r && r->alias);
  for (int year = 1970; year <= 2037; ++year) {
    const double jan = engine::computeDayNumber(1, 1, year), jul = engine::computeDayNumber(1, 7, year);
    const Terms t = phaseOne(*r->entry, jul, jul);
    const double reference = get_equilibrium(c, year - header_.start_year) + get_speed(c) * (jul - jan) * 24;
    EXPECT_NEAR(wrap180(reference - t.v0 - t.u - r->alias->extraPhase), 0, 3.0) << year;
    EXPECT_NEAR(get_node_factor(c, year - header_.start_year) / t.f, 1, 0.08) << year;
  }
}

}  // namespace
