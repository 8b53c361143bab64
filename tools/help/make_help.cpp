// make_help SOURCE OUTPUT: builds the help file from its readable source (see help_source.h).
// The output is written whole or not at all.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/help/help_source.h"

// Exit status is 2 for a wrong argument count, 1 for a failed read, parse or write, 0 on success.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_help SOURCE OUTPUT\n";
    return 2;
  }
  const std::filesystem::path source = argv[1], output = argv[2];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::cerr << "make_help: cannot read " << source.string() << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  std::string bytes;
  try {
    // Parsing and encoding finish in memory before any file is opened for writing, so a refused
    // source leaves an existing output as it was.
    bytes = help::encodeHelpFile(help::parseHelpSource(text.str()));
  } catch (const help::HelpSourceError& e) {
    std::cerr << source.string() << ":" << e.line << ": " << e.what() << "\n";
    return 1;
  }

  // Sits beside the output, so the rename stays within one directory.
  const std::filesystem::path temporary = output.string() + ".tmp";
  {
    // The enclosing block closes this stream before the rename; Windows can refuse to rename an
    // open file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing brings out write errors still hidden by buffering, such as a full disk.
    if (!out.flush()) {
      std::cerr << "make_help: cannot write " << temporary.string() << "\n";
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, output, ec);
  if (ec) {
    std::cerr << "make_help: cannot write " << output.string() << ": " << ec.message() << "\n";
    // The message is already printed, so ec can be reused; passing it keeps a failed removal from
    // throwing.
    std::filesystem::remove(temporary, ec);
    return 1;
  }
  return 0;
}
