#pragma once
// How the engine predicts.  Faithful (every option off) gives the screens' numbers bit for bit,
// with their 32-minute search for high and low waters.  Any option on selects the curve method
// instead (engine/precise_period.h), which finds every turning point of the curve to the second;
// the options say what else differs from the screens, so that each can be measured alone.
// Precise is all of them: the same data, constituent table and combination of nodal
// corrections by code as the screens.
namespace engine {

struct EngineOptions {
  // Angles reduced to 0..360 degrees and converted with pi / 180 itself; speeds from the
  // unrounded argument rates.
  bool exactConversion = false;
  // V0 at 1 January 00:00 of each year and f, u for the middle of it, as official tables hold
  // them, instead of V0, f and u at the first day of each run of three days.
  bool yearlyNodalCorrections = false;
  // The eight basic nodal corrections (and those of Mm, Mf and M1) from the full formulas of
  // the inclination of the Moon's orbit (engine/nodal_formulas.h), not the screens' series.
  bool fullNodalFormulas = false;

  static constexpr EngineOptions faithful() { return {}; }
  static constexpr EngineOptions precise() { return {true, true, true}; }
  bool isFaithful() const { return !exactConversion && !yearlyNodalCorrections && !fullNodalFormulas; }
};

}  // namespace engine
