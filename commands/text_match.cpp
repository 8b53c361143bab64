#include "commands/text_match.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "text/utf8.h"

namespace commands {

namespace {

// Base letters of U+00C0..U+00FF; "" for the two signs (multiplication, division).
constexpr std::array<const char*, 64> Latin1Letters = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// U+0100..U+017F in runs of the same base letter.
struct Run {
  int count;
  const char* letters;
};
constexpr Run ExtendedARuns[] = {{6, "a"},  {8, "c"},  {4, "d"},  {10, "e"}, {8, "g"}, {4, "h"},  {10, "i"}, {2, "ij"},
                                 {2, "j"},  {3, "k"},  {10, "l"}, {9, "n"},  {6, "o"}, {2, "oe"}, {6, "r"},  {8, "s"},
                                 {6, "t"},  {12, "u"}, {2, "w"},  {3, "y"},  {6, "z"}, {1, "s"}};

const char* extendedALetters(char32_t c) {
  int offset = static_cast<int>(c - 0x100);
  for (const Run& run : ExtendedARuns) {
    if (offset < run.count) return run.letters;
    offset -= run.count;
  }
  return nullptr;
}

}  // namespace

std::string foldedText(std::string_view utf8) {
  std::string out;
  bool space = false;
  auto letter = [&](std::string_view text) {
    if (space && !out.empty()) out += ' ';
    space = false;
    out += text;
  };
  for (std::size_t i = 0, length = 1; i < utf8.size(); i += length) {
    const text::Decoded d = text::decodeAt(utf8, i);
    const char32_t c = d.character;
    length = d.length;
    if (c < 0x80) {
      const char a = static_cast<char>(c);
      if (a >= 'A' && a <= 'Z') letter(std::string(1, static_cast<char>(a - 'A' + 'a')));
      else if ((a >= 'a' && a <= 'z') || (a >= '0' && a <= '9')) letter(std::string(1, a));
      else space = true;
    } else if (c >= 0xC0 && c <= 0xFF) {
      const char* base = Latin1Letters[c - 0xC0];
      if (*base) letter(base);
      else space = true;
    } else if (c >= 0x100 && c <= 0x17F) {
      letter(extendedALetters(c));
    } else if (c == 0x218 || c == 0x219) {  // s and t with comma below
      letter("s");
    } else if (c == 0x21A || c == 0x21B) {
      letter("t");
    } else if (c < 0xC0 || (c >= 0x2000 && c <= 0x206F) || !d.valid) {  // signs, punctuation, spaces
      space = true;
    } else {
      letter(utf8.substr(i, length));
    }
  }
  return out;
}

std::vector<std::string> wordsOf(const std::string& folded) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < folded.size()) {
    std::size_t end = folded.find(' ', start);
    if (end == std::string::npos) end = folded.size();
    if (end > start) words.push_back(folded.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

NameMatch matchName(const std::vector<std::string>& query, const std::vector<std::string>& name) {
  if (query.empty()) return NameMatch::None;
  if (query == name) return NameMatch::Exact;
  bool whole = true;
  std::size_t next = 0;
  for (const std::string& q : query) {
    while (next < name.size() && name[next].compare(0, q.size(), q) != 0) ++next;
    if (next == name.size()) return NameMatch::None;
    whole = whole && name[next] == q;
    ++next;
  }
  return whole ? NameMatch::Words : NameMatch::Prefix;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::size_t displayWidth(std::string_view utf8) {
  std::size_t width = 0;
  for (std::size_t i = 0; i < utf8.size(); i += text::decodeAt(utf8, i).length) ++width;
  return width;
}

}  // namespace commands
