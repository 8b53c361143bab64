#pragma once
// Every table of the program is indexed from 1.  Access outside the places raises EngineError
// (index outside a table), so a data file with too many records fails through the error
// contexts instead of writing past an array.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/engine_error.h"

namespace engine {

template <typename T>
class OneBasedTable {
 public:
  OneBasedTable() = default;
  explicit OneBasedTable(std::size_t places, const T& fill = T{}) : items_(places, fill) {}

  std::size_t size() const { return items_.size(); }
  // Empties the table and re-creates it with `places` entries of `fill`.
  void recreate(std::size_t places, const T& fill = T{}) { items_.assign(places, fill); }
  void fill(const T& value) { std::fill(items_.begin(), items_.end(), value); }

  T& operator[](long i) { return items_[checked(i)]; }
  const T& operator[](long i) const { return items_[checked(i)]; }
  // Indexes held as reals (the program's counters are reals) are rounded to the nearest whole
  // number, halves up: 2.5 is place 3, 0.5 place 1, 0.49 is outside.  NaN, infinities and
  // anything that does not round into the places are refused before any conversion.
  T& at(double i) { return items_[checked(i)]; }
  const T& at(double i) const { return items_[checked(i)]; }

  typename std::vector<T>::iterator begin() { return items_.begin(); }
  typename std::vector<T>::iterator end() { return items_.end(); }
  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }

 private:
  std::size_t checked(double i) const {
    const double place = std::floor(i + 0.5);
    // Written so that NaN fails too.
    if (!(place >= 1 && place <= static_cast<double>(items_.size()))) throw EngineError();
    return static_cast<std::size_t>(place) - 1;
  }
  std::size_t checked(long i) const {
    if (i < 1 || static_cast<std::size_t>(i) > items_.size()) throw EngineError();
    return static_cast<std::size_t>(i - 1);
  }
  std::vector<T> items_;
};

}  // namespace engine
