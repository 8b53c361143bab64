#include "tools/help/help_source.h"

#include <charconv>

namespace help {

namespace {

constexpr int ScreenRows = 30;
constexpr int ScreenColumns = 80;

long pageSize(const HelpPage& page) { return page.lastRecord - page.firstRecord + 1; }

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Reads one whole number from the front of s and drops it; false when there is none.
bool takeNumber(std::string_view& s, int& value) {
  s = trimmed(s);
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data()) return false;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  return true;
}

HelpRecord parseRecordLine(std::string_view line, int lineNumber) {
  const std::size_t bar = line.find('|');
  if (bar == std::string_view::npos) throw HelpSourceError(lineNumber, "expected: row column |text");
  std::string_view numbers = line.substr(0, bar);
  HelpRecord record;
  if (!takeNumber(numbers, record.row) || !takeNumber(numbers, record.column) || !trimmed(numbers).empty())
    throw HelpSourceError(lineNumber, "expected: row column |text");
  if (record.row < 1 || record.row > ScreenRows) throw HelpSourceError(lineNumber, "row outside 1 to 30");
  if (record.column < 1 || record.column > ScreenColumns)
    throw HelpSourceError(lineNumber, "column outside 1 to 80");
  std::string_view text = line.substr(bar + 1);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  if (text.size() > HelpTextLength) throw HelpSourceError(lineNumber, "text longer than 75 characters");
  for (unsigned char c : text)
    if (c < 32 || c == 127) throw HelpSourceError(lineNumber, "control character in the text");
  record.text = std::string(text);
  return record;
}

void checkPageSize(int page, long count, int lineNumber) {
  const long wanted = pageSize(HelpPages[static_cast<std::size_t>(page - 1)]);
  if (count != wanted)
    throw HelpSourceError(lineNumber, "page " + std::to_string(page) + " has " + std::to_string(count) +
                                          " records, it must have " + std::to_string(wanted));
}

}  // namespace

std::vector<HelpRecord> parseHelpSource(std::string_view source) {
  std::vector<HelpRecord> records;
  int page = 0;
  long onPage = 0;
  int lineNumber = 0;
  while (!source.empty()) {
    const std::size_t end = source.find('\n');
    const std::string_view line = source.substr(0, end);
    source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
    ++lineNumber;

    const std::string_view bare = trimmed(line);
    if (bare.empty() || bare.front() == '#') continue;
    if (bare.starts_with("page")) {
      std::string_view rest = bare.substr(4);
      int number = 0;
      if (!takeNumber(rest, number) || !trimmed(rest).empty())
        throw HelpSourceError(lineNumber, "expected: page N");
      if (number != page + 1 || number > static_cast<int>(HelpPages.size()))
        throw HelpSourceError(lineNumber, "pages must come in order 1 to 5");
      if (page > 0) checkPageSize(page, onPage, lineNumber);
      page = number;
      onPage = 0;
      continue;
    }
    if (page == 0) throw HelpSourceError(lineNumber, "a record before the first page line");
    records.push_back(parseRecordLine(line, lineNumber));
    ++onPage;
  }
  if (page != static_cast<int>(HelpPages.size()))
    throw HelpSourceError(lineNumber, "the source must have 5 pages, it has " + std::to_string(page));
  checkPageSize(page, onPage, lineNumber);
  return records;
}

}  // namespace help
