#pragma once
// Reading PDFs back with poppler-utils (pdftotext, pdfinfo), when they are installed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace testing_support {

inline bool havePoppler() { return std::system("command -v pdftotext >/dev/null 2>&1 && command -v pdfinfo >/dev/null 2>&1") == 0; }

// The standard output of a shell command.
inline std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::string out;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

// The PDF's bytes in a file of their own for as long as the object lives.
class PdfFile {
 public:
  explicit PdfFile(const std::string& bytes) : path_(folder_.write("out.pdf", bytes)) {}
  // pdftotext -raw: the words in the order they were drawn.
  std::string text(int page = 0) const {
    const std::string pages = page == 0 ? "" : " -f " + std::to_string(page) + " -l " + std::to_string(page);
    return commandOutput("pdftotext -raw" + pages + " '" + path_.string() + "' -");
  }
  // Every word of the page with the box it covers (pdftotext -bbox), in points.
  struct Word {
    std::string text;
    double left, top, right, bottom;
  };
  std::vector<Word> words() const {
    const std::string html = commandOutput("pdftotext -bbox '" + path_.string() + "' -");
    static const std::regex word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Word> out;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
      out.push_back({(*it)[5], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    return out;
  }
  // A line of pdfinfo, such as "Pages:" or "Page size:", without its name.
  std::string info(const std::string& name) const {
    const std::string all = commandOutput("pdfinfo '" + path_.string() + "'");
    const auto at = all.find(name);
    if (at == std::string::npos) return "";
    const auto value = all.find_first_not_of(' ', at + name.size());
    return all.substr(value, all.find('\n', value) - value);
  }

 private:
  testing_support::TempFolder folder_;
  std::filesystem::path path_;
};

// Runs of white space as one blank.
inline std::string squeezed(const std::string& s) {
  std::string out;
  for (char c : s) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\f';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  return out;
}

}  // namespace testing_support
