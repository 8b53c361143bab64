#include "portdata/constituent_file.h"

#include "engine/constituent_codes.h"
#include "portdata/data_paths.h"
#include "portdata/field_reader.h"

namespace portdata {

namespace {

// Every character of a code is a code letter: any other byte would stand for a huge argument
// number or nodal power, and heights beyond any tide.
std::string readCode(FieldReader& reader) {
  std::string code = reader.readText();
  for (char c : code)
    if (c < 'A' || c > 'Z') throw platform::DosError(platform::err::IllegalArgument);
  return code;
}

}  // namespace

engine::ConstituentTable readConstituentRecords(platform::InputFile& file) {
  FieldReader reader(file);
  engine::ConstituentTable table;
  for (long i = 1; i <= engine::ConstituentCount; ++i) {
    table.doodsonCode[i] = readCode(reader);
    table.nodalCode[i] = readCode(reader);
    table.speed[i] = engine::speedFromDoodsonCode(table.doodsonCode[i]);
  }
  return table;
}

engine::ConstituentTable readConstituentFile(const platform::DosFileSystem& files, std::string_view directory) {
  auto file = files.openInput(dataFilePath(directory, ConstituentFileName), TextFileLimit);
  return readConstituentRecords(*file);
}

}  // namespace portdata
