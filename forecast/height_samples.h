#pragma once
// The heights of a forecast, evenly spaced: sample k at start + k * step.  They are kept as
// the heights alone, as the engine gives them: a year every 10 minutes is 52,560 samples, and
// a second array pairing each with its time would be built, paged in and copied for nothing.
// It reads as a vector of HeightSample (by value).
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace forecast {

using UtcSeconds = std::int64_t;

struct HeightSample {
  UtcSeconds time = 0;
  double height = 0;  // metres
};

class HeightSamples {
 public:
  HeightSamples() = default;
  HeightSamples(UtcSeconds start, UtcSeconds step, std::vector<double> heights)
      : start_(start), step_(step), heights_(std::move(heights)) {}

  std::size_t size() const { return heights_.size(); }
  bool empty() const { return heights_.empty(); }
  HeightSample operator[](std::size_t k) const { return {start_ + static_cast<UtcSeconds>(k) * step_, heights_[k]}; }
  HeightSample front() const { return (*this)[0]; }
  HeightSample back() const { return (*this)[size() - 1]; }

  // Appends a sample one step after the last (the second sets the step);
  // std::invalid_argument for one that is not.
  void push_back(const HeightSample& sample);
  void clear() {
    heights_.clear();
    step_ = 0;
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = HeightSample;
    using difference_type = std::ptrdiff_t;
    using reference = HeightSample;
    using pointer = void;

    const_iterator() = default;
    const_iterator(const HeightSamples* samples, std::size_t k) : samples_(samples), k_(k) {}
    HeightSample operator*() const { return (*samples_)[k_]; }
    const_iterator& operator++() {
      ++k_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++k_;
      return before;
    }
    friend bool operator==(const const_iterator&, const const_iterator&) = default;

   private:
    const HeightSamples* samples_ = nullptr;
    std::size_t k_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  UtcSeconds start_ = 0, step_ = 0;
  std::vector<double> heights_;
};

}  // namespace forecast
