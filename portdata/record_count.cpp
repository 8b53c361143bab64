#include "portdata/record_count.h"

#include <cmath>

#include "platform/dos_error.h"

namespace portdata {

long checkedRecordCount(double count) {
  if (!std::isfinite(count) || count < 0 || count != std::floor(count))
    throw platform::DosError(platform::err::IllegalArgument);
  if (count > MaxRecordCount) throw platform::DosError(platform::err::OutOfTextSpace);
  return static_cast<long>(count);
}

}  // namespace portdata
