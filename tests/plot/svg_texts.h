#pragma once
// The transparent texts of a plot's SVG, group by group.
#include <regex>
#include <string>
#include <vector>

namespace testing_support {

// The contents of the <text> elements of the group with this id; empty when there is none.
inline std::vector<std::string> svgTexts(const std::string& svg, const std::string& groupId) {
  std::vector<std::string> texts;
  const auto group = svg.find("<g id=\"" + groupId + "\"");
  if (group == std::string::npos) return texts;
  const std::regex text("<text x=\"[-0-9.]+\" y=\"[-0-9.]+\">([^<]*)</text>");
  const std::string rest = svg.substr(group, svg.find("</g>", group) - group);
  for (auto it = std::sregex_iterator(rest.begin(), rest.end(), text); it != std::sregex_iterator(); ++it)
    texts.push_back((*it)[1]);
  return texts;
}

}  // namespace testing_support
