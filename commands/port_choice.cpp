#include "commands/port_choice.h"

#include <algorithm>

#include "commands/command_error.h"
#include "commands/text_match.h"

namespace commands {

namespace {

// How many candidates an ambiguous name lists, and how many close names are offered.
constexpr std::size_t CandidatesShown = 15;
constexpr std::size_t SuggestionsOffered = 5;

bool allDigits(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string withoutLeadingZeros(const std::string& digits) {
  const auto first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// How far a name is from the query: the closest of the whole name and each run of as many of
// its words as the query has.
std::size_t nameDistance(const std::string& query, const std::string& folded) {
  std::size_t best = editDistance(query, folded);
  const std::size_t count = wordsOf(query).size();
  const std::vector<std::string> words = wordsOf(folded);
  for (std::size_t first = 0; first + count <= words.size(); ++first) {
    std::string run;
    for (std::size_t k = first; k < first + count; ++k) run += (k > first ? " " : "") + words[k];
    best = std::min(best, editDistance(query, run));
  }
  return best;
}

// "uk" for "United Kingdom", "usa" for "United States": a country is often given by its initials.
bool givenByInitials(const std::string& query, const std::string& folded) {
  const std::vector<std::string> words = wordsOf(folded);
  if (words.size() < 2) return false;
  std::string initials;
  for (const std::string& word : words) initials += word.front();
  return query.rfind(initials, 0) == 0;
}

// Whether a name can match a query whose first word is `word` (folded): the words of a name
// in ASCII are its runs of letters and digits in small letters, so the word must appear in it.
// A name with other characters is not judged here.  Folding thousands of names costs more.
bool mayMatch(std::string_view name, std::string_view word, std::string& lower) {
  lower.clear();
  for (const char c : name) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    lower += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return lower.find(word) != std::string::npos;
}

}  // namespace

std::string portLabel(const forecast::PortInfo& p) {
  return p.number + " " + p.name + (p.country.empty() ? "" : ", " + p.country) + " (" + p.directory + ")";
}

std::vector<const forecast::PortInfo*> portsMatching(const std::vector<forecast::PortInfo>& ports,
                                                     const std::string& text) {
  std::vector<const forecast::PortInfo*> best;
  if (allDigits(text)) {
    const std::string number = withoutLeadingZeros(text);
    for (const auto& p : ports)
      if (allDigits(p.number) && withoutLeadingZeros(p.number) == number) best.push_back(&p);
    return best;
  }
  const std::vector<std::string> query = wordsOf(foldedText(text));
  if (query.empty()) return best;  // no name matches nothing
  NameMatch level = NameMatch::Prefix;
  std::string lower;
  for (const auto& p : ports) {
    if (!mayMatch(p.name, query.front(), lower)) continue;
    const NameMatch m = matchName(query, wordsOf(foldedText(p.name)));
    if (m < level) continue;
    if (m > level) {
      best.clear();
      level = m;
    }
    best.push_back(&p);
  }
  return best;
}

bool countryMatches(const forecast::PortInfo& port, const std::string& country) {
  return matchName(wordsOf(foldedText(country)), wordsOf(foldedText(port.country))) != NameMatch::None;
}

void checkCountry(const std::vector<forecast::PortInfo>& ports, const std::string& country) {
  std::vector<std::string> countries;
  for (const auto& p : ports) {
    if (countryMatches(p, country)) return;
    if (!p.country.empty() && std::find(countries.begin(), countries.end(), p.country) == countries.end())
      countries.push_back(p.country);
  }
  const std::string query = foldedText(country);
  const std::size_t closeEnough = std::max<std::size_t>(1, query.size() / 3);
  std::vector<std::pair<std::size_t, const std::string*>> ranked;
  for (const std::string& c : countries) {
    const std::string folded = foldedText(c);
    const std::size_t d = givenByInitials(query, folded) ? 0 : nameDistance(query, folded);
    if (d <= closeEnough) ranked.emplace_back(d, &c);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string message = "no port's country is named \"" + country + "\"";
  for (std::size_t i = 0; i < ranked.size() && i < SuggestionsOffered; ++i)
    message += (i == 0 ? "; closest: " : ", ") + *ranked[i].second;
  throw CommandError(message);
}

const forecast::PortInfo& choosePort(const std::vector<forecast::PortInfo>& ports, const std::string& text) {
  if (foldedText(text).empty()) throw CommandError("--port needs a port number or name, not \"" + text + "\"");
  const auto found = portsMatching(ports, text);
  if (found.size() == 1) return *found.front();
  if (found.size() > 1) {
    std::string message = "\"" + text + "\" matches " + std::to_string(found.size()) +
                          " ports; give the number or more of the name:";
    for (std::size_t i = 0; i < found.size() && i < CandidatesShown; ++i) message += "\n  " + portLabel(*found[i]);
    if (found.size() > CandidatesShown)
      message += "\n  ... and " + std::to_string(found.size() - CandidatesShown) + " more (korvanel ports " + text + ")";
    throw CommandError(message);
  }
  if (allDigits(text)) throw CommandError("no port has the number " + text + " (korvanel ports lists them)");
  const std::string query = foldedText(text);
  const std::size_t closeEnough = std::max<std::size_t>(1, query.size() / 3);
  std::vector<std::pair<std::size_t, const forecast::PortInfo*>> ranked;
  for (const auto& p : ports)
    if (const std::size_t d = nameDistance(query, foldedText(p.name)); d <= closeEnough) ranked.emplace_back(d, &p);
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string message = "no port is named \"" + text + "\"";
  for (std::size_t i = 0; i < ranked.size() && i < SuggestionsOffered; ++i)
    message += (i == 0 ? "; closest: " : ", ") + ranked[i].second->name + " (" + ranked[i].second->number + ")";
  if (ranked.empty()) message += " (korvanel ports lists them)";
  throw CommandError(message);
}

NearestPort nearestPort(const std::vector<forecast::PortInfo>& ports, const Position& position) {
  NearestPort nearest;
  for (const auto& p : ports) {
    const double d = distanceKm(position, Position{p.latitude, p.longitude});
    if (!nearest.port || d < nearest.distanceKm) nearest = {&p, d};
  }
  if (!nearest.port) throw CommandError("there are no ports to choose from");
  return nearest;
}

}  // namespace commands
