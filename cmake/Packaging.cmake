# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration (launcher, icons, AppStream metainfo), the checks of
# the launcher and metainfo, and the Debian package built by CPack.

# The day the release named by PROJECT_VERSION was made; the metainfo
# takes both from here.
set(CARVOLIN_RELEASE_DATE "2026-12-15")

set(_linux ${PROJECT_SOURCE_DIR}/share/linux)
set(_icons ${PROJECT_SOURCE_DIR}/resources/icons)
set(CARVOLIN_APPSTREAM_ID "org.carvolin.carvolin")
set(CARVOLIN_METAINFO ${PROJECT_BINARY_DIR}/share/linux/carvolin.metainfo.xml)
configure_file(${_linux}/carvolin.metainfo.xml.in ${CARVOLIN_METAINFO} @ONLY)

install(FILES ${_linux}/carvolin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CARVOLIN_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME ${CARVOLIN_APPSTREAM_ID}.metainfo.xml)
# Carvolin is free software under the GNU GPL, version 3 or later; the
# package carries the machine-readable copyright file Debian expects.
install(FILES ${_linux}/copyright ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/carvolin)
install(FILES ${_icons}/carvolin.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${_icons}/carvolin-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME carvolin.png)
endforeach()

# The launcher and the metainfo must pass the desktop's own validators; a
# machine without them reports the checks as skipped.
if(CARVOLIN_BUILD_TESTS)
  find_program(CARVOLIN_DESKTOP_FILE_VALIDATE desktop-file-validate)
  find_program(CARVOLIN_APPSTREAMCLI appstreamcli)
  if(CARVOLIN_DESKTOP_FILE_VALIDATE)
    add_test(NAME packaging_desktop_file
             COMMAND ${CARVOLIN_DESKTOP_FILE_VALIDATE} ${_linux}/carvolin.desktop)
    # it exits with 0 after mere warnings; a launcher should have none
    set_tests_properties(packaging_desktop_file PROPERTIES FAIL_REGULAR_EXPRESSION "error:;warning:")
  else()
    add_test(NAME packaging_desktop_file COMMAND ${CMAKE_COMMAND} -E echo "desktop-file-validate not found")
    set_tests_properties(packaging_desktop_file PROPERTIES SKIP_REGULAR_EXPRESSION "not found")
  endif()
  if(CARVOLIN_APPSTREAMCLI)
    add_test(NAME packaging_metainfo COMMAND ${CARVOLIN_APPSTREAMCLI} validate --pedantic --no-net ${CARVOLIN_METAINFO})
    # pedantic remarks come back with a zero exit code; the metainfo should have none
    set_tests_properties(packaging_metainfo PROPERTIES FAIL_REGULAR_EXPRESSION "(^|\n)[EWIP]: ")
  else()
    add_test(NAME packaging_metainfo COMMAND ${CMAKE_COMMAND} -E echo "appstreamcli not found")
    set_tests_properties(packaging_metainfo PROPERTIES SKIP_REGULAR_EXPRESSION "not found")
  endif()
endif()

# The Debian package: `cpack -G DEB` in a build folder gives
# carvolin_<version>_<arch>.deb, which apt installs with the Qt and SQLite
# libraries it needs.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "carvolin")
set(CPACK_PACKAGE_VENDOR "Carvolin")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has no mail address of its own yet: the package names its
# maintainers without one rather than with a made-up address.
set(CPACK_PACKAGE_CONTACT "Carvolin developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Carvolin plans a handwoven fabric before the loom is dressed: from the basic construction \
and the weft and warp yarns of a personal yarn bank it works out the pounds and dollars of every \
yarn per yard, a bill of materials for any woven length and a printed specification sheet. It also \
keeps the weaver's yarns and suppliers and converts a yarn size between thirteen count systems.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "misc")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins that no library links to: the SQLite driver of the yarn database,
# the SVG icon engine of the window icon, and the font of the printed sheet.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libqt6svg6, fonts-liberation2")
# CSV files are read and written with libcsv; SHLIBDEPS finds it too, but
# the name here says so even where dpkg-shlibdeps is missing.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, libcsv3")
include(CPack)
