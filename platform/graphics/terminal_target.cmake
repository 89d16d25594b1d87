# The terminal target (`graphics = terminal`): its own library, so that only the programs
# that draw in the terminal link libsixel.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIXEL REQUIRED IMPORTED_TARGET libsixel)

add_library(platform_graphics_terminal STATIC
  picture_fit.cpp
  sixel_image.cpp
  terminal_query.cpp
  terminal_replies.cpp
  terminal_target.cpp)
target_link_libraries(platform_graphics_terminal PUBLIC platform_display PRIVATE PkgConfig::SIXEL)
add_subdirectory(tests)
