# The data-file readers stand without the screen.  When the build is configured, everything
# korvanel_portdata links, all the way down, is checked to hold no console, session, SDL or
# libpng (and likewise for the help file's format, which the help tool uses); and a program
# linked with the readers alone reads the bundled data set, run as a test.

# Every library `target` links, directly or through others (targets and plain names).
function(korvanel_link_closure target out)
  set(_seen "")
  set(_todo ${target})
  while(_todo)
    list(POP_FRONT _todo _item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" _item "${_item}")
    if(_item IN_LIST _seen)
      continue()
    endif()
    list(APPEND _seen ${_item})
    if(TARGET ${_item})
      get_target_property(_libs ${_item} INTERFACE_LINK_LIBRARIES)
      if(_libs)
        list(APPEND _todo ${_libs})
      endif()
    endif()
  endwhile()
  set(${out} ${_seen} PARENT_SCOPE)
endfunction()

function(korvanel_forbid_links target)
  korvanel_link_closure(${target} _closure)
  foreach(_item ${_closure})
    if(_item MATCHES "^korvanel_(platform|shell|selection)$|SDL|PNG|png")
      message(FATAL_ERROR "${target} must not link ${_item} (it has to build without the screen)")
    endif()
  endforeach()
endfunction()

korvanel_forbid_links(korvanel_portdata)
korvanel_forbid_links(korvanel_helpsource)

add_executable(readers_alone ${CMAKE_CURRENT_LIST_DIR}/readers_alone.cpp)
target_link_libraries(readers_alone PRIVATE korvanel_portdata)
add_test(NAME ReadersAlone.ReadTheBundledDataSet COMMAND readers_alone ${CMAKE_SOURCE_DIR}/data)
