# `cpack -G DEB`: the installed suite as navsuite_VERSION_ARCH.deb. The shared libraries the
# programs link come from dpkg-shlibdeps; what they open at run time without linking it is
# named here: the printer's monospace font (through fontconfig) and, when present, lp.

if(PROJECT_VERSION)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
else()
  set(CPACK_PACKAGE_VERSION 0.1.0)
endif()
set(CPACK_PACKAGE_NAME navsuite)
set(CPACK_PACKAGE_VENDOR "navsuite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "flight planning for light aircraft")
# One string: CPack makes each of its lines a line of the package's long description.
# Each line at most 80 characters, as lintian has them (the first follows the field's name).
set(CPACK_PACKAGE_DESCRIPTION "Ten cooperating programs that share one flight plan: the plan
form, route expansion through the airway database, a waypoint and winds editor,
the navigation log on screen and on paper with airport pages and a flight-plan
form, an airport search, saved routes, a briefing dialer and a chart. The US
data it carries is built from public sources and is not for real navigation.")
set(NAVSUITE_PACKAGE_CONTACT "navsuite maintainers <navsuite@localhost>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${NAVSUITE_PACKAGE_CONTACT})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The build keeps its debugging symbols; the package's programs do without them.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(NAVSUITE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NAVSUITE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
# The briefing's HTTPS verifies the service's certificate against the system's authorities.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, ca-certificates")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")

include(CPack)
