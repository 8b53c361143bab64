#include "portdata/constituent_file.h"

#include "engine/constituent_codes.h"
#include "portdata/data_paths.h"
#include "portdata/field_reader.h"

namespace portdata {

engine::ConstituentTable readConstituentRecords(platform::InputFile& file) {
  FieldReader reader(file);
  engine::ConstituentTable table;
  for (long i = 1; i <= engine::ConstituentCount; ++i) {
    table.doodsonCode[i] = reader.readText();
    table.nodalCode[i] = reader.readText();
    table.speed[i] = engine::speedFromDoodsonCode(table.doodsonCode[i]);
  }
  return table;
}

engine::ConstituentTable readConstituentFile(const platform::DosFileSystem& files, std::string_view directory) {
  auto file = files.openInput(dataFilePath(directory, ConstituentFileName), TextFileLimit);
  return readConstituentRecords(*file);
}

}  // namespace portdata
