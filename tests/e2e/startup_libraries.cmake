# The shared libraries the binary loads at start, as the dynamic loader would find them, all
# the way down: none of a module's (those load only in the runs that need them), and no shared
# C++ library where the binary links its own.
#   cmake -DBINARY=... -DFORBIDDEN=regex -P startup_libraries.cmake
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${BINARY}
  RESOLVED_DEPENDENCIES_VAR _found UNRESOLVED_DEPENDENCIES_VAR _missing)
if(_missing)
  message(FATAL_ERROR "${BINARY} needs libraries that cannot be found: ${_missing}")
endif()
foreach(_library ${_found})
  get_filename_component(_name ${_library} NAME)
  if(_name MATCHES "${FORBIDDEN}")
    message(FATAL_ERROR "${BINARY} loads ${_name} at start")
  endif()
endforeach()
message(STATUS "loaded at start: ${_found}")
