# zevro_embed(OUTPUT FUNCTION PATTERN) writes a source file in which FUNCTION returns the name and
# text of each file that matches PATTERN. It is written again whenever one of them changes.
function(zevro_embed output function pattern)
  file(GLOB files CONFIGURE_DEPENDS ${pattern})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  set(entries "")
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    file(READ ${file} text)
    string(APPEND entries "{\"${name}\", R\"embedded(${text})embedded\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output} @ONLY CONTENT [[
#include "suite/embedded_files.h"
std::vector<zevro::EmbeddedFile> zevro::@function@() { return {
@entries@}; }
]])
endfunction()
