#include "forecast/height_samples.h"

#include <stdexcept>

namespace forecast {

void HeightSamples::push_back(const HeightSample& sample) {
  if (heights_.empty()) {
    start_ = sample.time;
  } else if (heights_.size() == 1) {
    if (sample.time <= start_) throw std::invalid_argument("height samples must come in order of time");
    step_ = sample.time - start_;
  } else if (sample.time != start_ + static_cast<UtcSeconds>(heights_.size()) * step_) {
    throw std::invalid_argument("height samples must be evenly spaced");
  }
  heights_.push_back(sample.height);
}

}  // namespace forecast
