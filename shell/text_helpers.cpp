#include "shell/text_helpers.h"

#include <cmath>
#include <cstdio>

namespace shell {

namespace {

// The decimal digits of a whole number's absolute value.
std::string digitsOf(double wholeNumber) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(wholeNumber));
  return buf;
}

}  // namespace

std::string twoDigitText(double& value) {
  value = std::floor(value);
  std::string text = " " + digitsOf(value);
  text = text.substr(text.size() - 2);
  for (char& c : text)
    if (c == ' ') c = '0';
  return text;
}

std::string signedTimeText(double& value) {
  value = std::floor(value);
  std::string text = " " + digitsOf(value);
  while (text.size() < 4) text.insert(text.begin(), ' ');
  if (text.size() < 5)
    for (char& c : text)
      if (c == ' ') c = '0';
  if (value < 0) {
    if (text.front() == ' ') text.erase(text.begin());
    text.insert(text.begin(), '-');
  }
  if (text.size() < 5) text.insert(text.begin(), ' ');
  return text;
}

std::string dateText(double day, double month, double year) {
  return twoDigitText(day) + "/" + twoDigitText(month) + "/" + formatPicture(year, "####");
}

std::string zoneText(double timeZone, std::string_view gmtText, std::string_view afterZone) {
  if (timeZone == 0) return std::string(gmtText);
  return signedTimeText(timeZone) + std::string(afterZone);
}

std::string formatPicture(double value, std::string_view picture) {
  const auto point = picture.find('.');
  const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  char buf[400];
  std::snprintf(buf, sizeof buf, "%*.*f", static_cast<int>(picture.size()), decimals, value);
  return buf;
}

std::string generalNumber(double value) {
  char buf[64];
  if (value == std::floor(value) && std::fabs(value) < 1e15)
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
  else
    std::snprintf(buf, sizeof buf, "%.15g", std::fabs(value));
  return std::string(value < 0 ? "-" : " ") + buf + " ";
}

}  // namespace shell
