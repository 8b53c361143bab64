#pragma once
// Matching what a user types against port and country names: without regard to case or
// accents ("belem" finds "Belém"), by whole words or their beginnings ("san fran").
#include <string>
#include <string_view>
#include <vector>

namespace commands {

// Lower case, Latin accents removed (ß is "ss", æ "ae"), every run of characters that are
// not letters or digits one space, no space at either end.  Letters of other scripts stay.
std::string foldedText(std::string_view utf8);

// The words of a folded text.
std::vector<std::string> wordsOf(const std::string& folded);

// How well a query matches a name, best last.
enum class NameMatch { None, Prefix, Words, Exact };

// Exact: the folded texts are equal.  Words: every query word is a word of the name, in order.
// Prefix: every query word begins a word of the name, in order.
NameMatch matchName(const std::vector<std::string>& query, const std::vector<std::string>& name);

// Edits (insert, delete, replace one byte) that turn a into b.
std::size_t editDistance(std::string_view a, std::string_view b);

// Characters shown, for aligning columns of UTF-8 text.
std::size_t displayWidth(std::string_view utf8);

}  // namespace commands
