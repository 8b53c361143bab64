#pragma once
// Which port the user means: a number (leading zeros optional), a name or part of one, or the
// port nearest a position.
#include <string>
#include <vector>

#include "commands/period.h"
#include "forecast/forecast.h"

namespace commands {

// The ports whose names (or numbers) match the text, best matches only: an exact name beats
// whole words, whole words beat beginnings of words.
std::vector<const forecast::PortInfo*> portsMatching(const std::vector<forecast::PortInfo>& ports,
                                                     const std::string& text);

// Ports whose country matches (by whole words or their beginnings).
bool countryMatches(const forecast::PortInfo& port, const std::string& country);

// CommandError offering the closest country names when no port's country matches.
void checkCountry(const std::vector<forecast::PortInfo>& ports, const std::string& country);

// The one port the text names.  CommandError listing the candidates when several match, or
// offering the closest names when none does.
const forecast::PortInfo& choosePort(const std::vector<forecast::PortInfo>& ports, const std::string& text);

// The port nearest the position, and its distance in kilometres.
struct NearestPort {
  const forecast::PortInfo* port = nullptr;
  double distanceKm = 0;
};
NearestPort nearestPort(const std::vector<forecast::PortInfo>& ports, const Position& position);

// "0307 San Francisco, United States (C:\TIDEDATA)"
std::string portLabel(const forecast::PortInfo& port);

}  // namespace commands
