# The terminal target (`graphics = terminal`): an OBJECT library whose makeTerminalTarget
# replaces the weak stand-in of platform_graphics, so that only the programs that link it
# take libsixel.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIXEL REQUIRED IMPORTED_TARGET libsixel)

add_library(platform_graphics_terminal OBJECT
  picture_fit.cpp
  sixel_image.cpp
  terminal_query.cpp
  terminal_replies.cpp
  terminal_target.cpp)
target_link_libraries(platform_graphics_terminal PUBLIC platform_display PRIVATE PkgConfig::SIXEL)
target_sources(platform_graphics PRIVATE auto_target.cpp)
