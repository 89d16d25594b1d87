# navsuite_screen_images(<target> [OUTPUT_DIR <dir>] SOURCES <source.txt>...)
# Compiles screen-image sources (format: data/screens/README.md) into <dir>/<name>.scd with
# scdc at build time; <dir> defaults to ${CMAKE_BINARY_DIR}/screens. <target> builds them all
# and is part of the default build. The .scd paths are left in <target>_FILES.
function(navsuite_screen_images target)
  cmake_parse_arguments(S "" "OUTPUT_DIR" "SOURCES" ${ARGN})
  if(NOT S_OUTPUT_DIR)
    set(S_OUTPUT_DIR ${CMAKE_BINARY_DIR}/screens)
  endif()
  set(outputs)
  foreach(source IN LISTS S_SOURCES)
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(name ${source} NAME_WE)
    set(output ${S_OUTPUT_DIR}/${name}.scd)
    add_custom_command(
      OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${S_OUTPUT_DIR}
      COMMAND scdc compile ${source} ${output}
      DEPENDS scdc ${source}
      COMMENT "Compiling screen image ${name}.scd"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${target}_FILES ${outputs} PARENT_SCOPE)
endfunction()
