#pragma once
// How the heights series is laid out.  Sample k (from 1) is the height at clock minute
// (k - 1) x 10 after 00:00 of day 1.  Each day pass writes 145 samples, from its start to 1440
// minutes later, and the passes start 1450 minutes apart: the series runs on every 10 minutes
// without a gap (day 2's pass starts at 00:10 of day 2).  Readers of d days use the first
// 144 x d + 1 samples (145, 289 or 433): 00:00 of day 1 to 24:00 of day d.
namespace engine {

inline constexpr int SampleMinutes = 10;                                  // between two samples
inline constexpr int MinutesPerDay = 1440;
inline constexpr int SamplesPerDay = MinutesPerDay / SampleMinutes;       // 144: 24:00 belongs to the next day
inline constexpr int SamplesPerHour = 60 / SampleMinutes;                 // 6
inline constexpr int SamplesPerDayPass = SamplesPerDay + 1;               // 145: 00:00 to 24:00 inclusive
inline constexpr int DayPassMinutes = SamplesPerDayPass * SampleMinutes;  // 1450: from one pass's start to the next
inline constexpr int MaxDayCount = 3;
inline constexpr int HeightSampleCount = MaxDayCount * SamplesPerDayPass;  // 435
// A day pass's event search stops after the first event whose whole minute lies past the last
// minute of its day (1439 after the pass's start).
inline constexpr int LastMinuteOfDay = MinutesPerDay - 1;

// The samples a reader of dayCount days (1, 2 or 3) uses: 145, 289 or 433.
constexpr int sampleCount(int dayCount) { return SamplesPerDay * dayCount + 1; }

}  // namespace engine
