# Writes the manifest of the bundled data: every file the seeding puts on drive C: (the files of
# each folder holding PD.DAT, and the world index PORTS.TXT), sorted, each with its SHA-256 as
# the seeding's record on the drive gives it.  A command takes the manifest's time for every
# bundled file's and checks that each directory it names is on the drive, instead of looking at
# every bundled file (shell/seeding_check).  Hidden names are left out, as the seeding does.
#   cmake -DRESOURCES=<folder> -P bundled_manifest.cmake
set(_lines "KORVANEL BUNDLED MANIFEST 1\n")
file(GLOB _entries RELATIVE ${RESOURCES} LIST_DIRECTORIES true ${RESOURCES}/*)
list(SORT _entries)
foreach(_name ${_entries})
  if(_name MATCHES "^\\." OR NOT EXISTS ${RESOURCES}/${_name}/PD.DAT OR IS_DIRECTORY ${RESOURCES}/${_name}/PD.DAT)
    continue()
  endif()
  file(GLOB _files RELATIVE ${RESOURCES}/${_name} LIST_DIRECTORIES false ${RESOURCES}/${_name}/*)
  list(SORT _files)
  foreach(_file ${_files})
    if(NOT _file MATCHES "^\\.")
      file(SHA256 ${RESOURCES}/${_name}/${_file} _digest)
      string(APPEND _lines "${_digest} ${_name}/${_file}\n")
    endif()
  endforeach()
endforeach()
if(EXISTS ${RESOURCES}/PORTS.TXT AND NOT IS_DIRECTORY ${RESOURCES}/PORTS.TXT)
  file(SHA256 ${RESOURCES}/PORTS.TXT _digest)
  string(APPEND _lines "${_digest} PORTS.TXT\n")
endif()
# Through a temporary file, so that a reader never sees half a manifest.
file(WRITE ${RESOURCES}/.BUNDLED.SUM.new "${_lines}")
file(RENAME ${RESOURCES}/.BUNDLED.SUM.new ${RESOURCES}/BUNDLED.SUM)
