#pragma once
// A text repeated in every row of a long table (a day's date and weekday, a port's number, a
// unit and line end).  It is kept padded to whole blocks and copied block by block: a copy of a
// fixed size is a few register moves, where a copy of the exact length is a call, and a year
// of heights copies a few hundred thousand of them.  The row must have room() bytes free: the
// spare bytes of the last block are written too, and overwritten by what follows.
#include <cstring>
#include <string>
#include <string_view>

namespace forecast {

class RowText {
 public:
  static constexpr std::size_t Block = 16;
  // Most such texts are this short, and are copied with no loop at all.
  static constexpr std::size_t Short = 2 * Block;

  RowText() { assign(""); }
  explicit RowText(std::string_view text) { assign(text); }

  void assign(std::string_view text) {
    length_ = text.size();
    padded_.assign(text);
    padded_.resize(length_ <= Short ? Short : (length_ + Block - 1) / Block * Block, ' ');
  }
  std::size_t room() const { return padded_.size(); }

  char* copyTo(char* at) const {
    if (padded_.size() == Short) {
      std::memcpy(at, padded_.data(), Short);
    } else {
      for (std::size_t i = 0; i < padded_.size(); i += Block) std::memcpy(at + i, padded_.data() + i, Block);
    }
    return at + length_;
  }

 private:
  std::string padded_;
  std::size_t length_ = 0;
};

}  // namespace forecast
