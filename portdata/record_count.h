#pragma once
// The count that opens the country and port data files.
namespace portdata {

// The most records a country or port data file may announce: texts beyond this would need more
// text space than the program has (a damaged count must never allocate millions of texts).
inline constexpr long MaxRecordCount = 32767;

// The count as a whole number of records.  DosError IllegalArgument (5) for a negative or
// fractional count, OutOfTextSpace (14) for more than MaxRecordCount.
long checkedRecordCount(double count);

}  // namespace portdata
