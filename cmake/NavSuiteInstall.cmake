# What `cmake --install` puts where: the programs side by side in bin/ (the planner starts its
# children from its own directory), the data they read in share/navsuite/ (the data directory
# the programs look in after the working directory), the README and licences in share/doc.
# The screen images install from data/screens, which compiles them.

set(NAVSUITE_PROGRAMS
  plandesk routegen legtune logcalc hardlog addendum mapdeck briefer portseek routebook logshow
  planexport
  databuild prn2pdf)
foreach(program IN LISTS NAVSUITE_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The national data is built outside CMake (scripts/build-data.sh into NAVSUITE_NATIONAL_DIR),
# so what is there is taken when installing, and nothing when it is not built. Only the data
# files by name: build/run is also a flight's folder, with work files and printed pages beside
# them.
install(CODE "
  file(GLOB navsuite_national_data LIST_DIRECTORIES false
    \"${NAVSUITE_NATIONAL_DIR}/*.dat\" \"${NAVSUITE_NATIONAL_DIR}/*.idx\"
    \"${NAVSUITE_NATIONAL_DIR}/*.ldx\" \"${NAVSUITE_NATIONAL_DIR}/*.loc\"
    \"${NAVSUITE_NATIONAL_DIR}/*.xrf\" \"${NAVSUITE_NATIONAL_DIR}/cycle.txt\")
  if(navsuite_national_data)
    file(INSTALL \${navsuite_national_data}
      DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${NAVSUITE_DATA_INSTALL_DIR}\")
  endif()")

# The World Magnetic Model's coefficients (NOAA's, public domain), for databuild --nasr.
install(FILES ${CMAKE_SOURCE_DIR}/data/fixtures/wmm-2025.json DESTINATION ${NAVSUITE_DATA_INSTALL_DIR})

install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${CMAKE_SOURCE_DIR}/COPYRIGHT DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME copyright)

# The changelog (Debian's format, docs/changelog), gzipped as Debian policy has it. Its latest
# entry must be the version the suite is built as.
set(navsuite_changelog ${CMAKE_SOURCE_DIR}/docs/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${navsuite_changelog})
file(STRINGS ${navsuite_changelog} navsuite_changelog_top LIMIT_COUNT 1)
if(NOT navsuite_changelog_top MATCHES "^navsuite \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "docs/changelog's latest entry is not version ${PROJECT_VERSION}: "
                      "${navsuite_changelog_top}")
endif()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND sh -c "gzip -n9 -c \"$0\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\""
          ${navsuite_changelog} ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${navsuite_changelog}
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Lintian's tags that do not apply to this package, each with why.
install(FILES ${CMAKE_SOURCE_DIR}/cmake/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME navsuite)
