# The Debian package, made by CPack (scripts/package). Included from the top
# CMakeLists.txt after every install rule is known; the maintainer and the
# release come from packaging/CMakeLists.txt, which its change log shares.
#
# Library dependencies are read off the installed executables by
# dpkg-shlibdeps (packaging/deb-binaries.cmake, which also strips what
# dh_strip would); the ones the executables load by other means, or only use
# as data, are named here:
#   libcanberra-pulse        libcanberra's PulseAudio/PipeWire backend, loaded as a module
#   sound-theme-freedesktop  the default sound that replaces a cue that cannot be played
#   fonts-dejavu-core        the face that fontconfig gives for the renderer's "Verdana";
#                            tarcza reads DejaVuSans.ttf itself for PDF and SVG sheets
#   fonts-liberation2        the window's face: Liberation Sans, whose metrics are
#                            the closest to those the window's layout was made for
# Qt's X11 and offscreen platform plugins ship in libqt6gui6 on Debian 12;
# its Wayland plugin is recommended (without it a Wayland desktop runs the
# window through XWayland).
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "rysownik-tarcz")
set(CPACK_PACKAGE_VENDOR "Brovik")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TARCZA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drawer of printable shooting targets (Polish interface)")
# Package managers show the description's lines as they are, so they are
# kept short; a lone "." is an empty line.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Brovik - rysownik tarcz draws a printable shooting target: concentric\n"
  "rings with their points values, the inner rings filled, a heading and\n"
  "a credit line. The ring spacing, the picture's side, the scoring, the\n"
  "points step, the number of filled rings, three colours and a copy count\n"
  "are set in the window; the target is shown in a preview and printed\n"
  "through CUPS on the default printer, one picture pixel per printer\n"
  "pixel. The program's texts are Polish.\n"
  ".\n"
  "The package also holds tarcza, a command-line renderer that writes the\n"
  "same target as PNG or PDF without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/deb-binaries.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TARCZA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TARCZA_HOMEPAGE_URL}")
# Not CPack's own: it would add ldconfig calls for the painting module.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# qt6-translations-l10n: Qt's dialogs in Polish, as the window speaks.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcanberra-pulse, sound-theme-freedesktop, fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
# Printing goes to a CUPS server, normally the local one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
