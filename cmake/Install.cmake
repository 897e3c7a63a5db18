# Installing the game as a desktop application, and its Debian package.
#
#   bin/lineclaim
#   share/lineclaim/data/...                        the assembled data folder
#   share/applications/<id>.desktop
#   share/icons/hicolor/<N>x<N>/apps/<id>.png       drawn by tools/icongen
#   share/icons/hicolor/scalable/apps/<id>.svg
#   share/metainfo/<id>.metainfo.xml
#
# The game finds its data from its own file: <bin>/../share/lineclaim/data
# (Resources::LocateDataDir), so an installed tree works wherever it is put.
include(GNUInstallDirs)

set(LINECLAIM_APP_ID "io.lineclaim.Lineclaim")
set(LINECLAIM_PACKAGING_DIR "${PROJECT_SOURCE_DIR}/packaging")
set(LINECLAIM_ICON_DIR "${PROJECT_BINARY_DIR}/icons/hicolor")
set(LINECLAIM_ICON_SIDES 16 22 24 32 48 64 128 256 512)

if(IS_ABSOLUTE "${CMAKE_INSTALL_BINDIR}" OR CMAKE_INSTALL_BINDIR MATCHES "/"
   OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The game looks for its data in <bin>/../share/lineclaim/data; with "
    "CMAKE_INSTALL_BINDIR=${CMAKE_INSTALL_BINDIR} and CMAKE_INSTALL_DATADIR=${CMAKE_INSTALL_DATADIR} "
    "an installed game needs --data-dir.")
endif()

# The icons, drawn at build time by the game's offscreen renderer.
set(icon_outputs "${LINECLAIM_ICON_DIR}/scalable/apps/${LINECLAIM_APP_ID}.svg")
foreach(side IN LISTS LINECLAIM_ICON_SIDES)
  list(APPEND icon_outputs "${LINECLAIM_ICON_DIR}/${side}x${side}/apps/${LINECLAIM_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${icon_outputs}
  COMMAND icongen "${LINECLAIM_ICON_DIR}" "${LINECLAIM_APP_ID}" ${LINECLAIM_ICON_SIDES}
  DEPENDS icongen
  COMMENT "Drawing the icons"
  VERBATIM)
add_custom_target(lineclaim_icons ALL DEPENDS ${icon_outputs})

# The pictures the metainfo's screenshots name, drawn by the game itself
# (`--target lineclaim_screenshots`); published at the addresses the metainfo gives.
set(shot_dir "${PROJECT_BINARY_DIR}/screenshots")
set(shot_play --stage Normal:6 --script "${PROJECT_SOURCE_DIR}/tests/solutions/Stage_Normal_07.script")
add_custom_target(lineclaim_screenshots
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${shot_dir}"
  COMMAND lineclaim --screenshot "${shot_dir}/stage-start.png" --stage Normal:6 --size 1080x1920
  COMMAND lineclaim --screenshot "${shot_dir}/stage-claimed.png" ${shot_play} --at 3.4 --size 1080x1920
  COMMAND lineclaim --screenshot "${shot_dir}/stage-won.png" ${shot_play} --size 1080x1920
  DEPENDS lineclaim
  COMMENT "Drawing the screenshots for the metainfo"
  VERBATIM)

install(TARGETS lineclaim RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The source folder's hidden files (.gitattributes) are copied along but are no data.
install(DIRECTORY "${LINECLAIM_DATA_OUT}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/lineclaim/data"
  REGEX "/\\.[^/]*$" EXCLUDE)
install(FILES "${LINECLAIM_PACKAGING_DIR}/${LINECLAIM_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${LINECLAIM_PACKAGING_DIR}/${LINECLAIM_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${LINECLAIM_ICON_DIR}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons"
  PATTERN "*.part" EXCLUDE)

# The Debian package: `cpack` in the build folder writes lineclaim_<version>_<arch>.deb.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "lineclaim")
set(CPACK_PACKAGE_VENDOR "The Lineclaim developers")
set(CPACK_PACKAGE_CONTACT "The Lineclaim developers <games@lineclaim.io>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://lineclaim.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "puzzle game of coloured dots that claim the lines they run along")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Coloured dots run along a network of drawn lines and claim them. Before"
  "they start, the player applies the stage's tools in order (put in, put out,"
  "cut, join) to win the larger share. Stage groups, a challenge mode, a"
  "character shop and tutorials, in fifteen languages.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# Library packages come from dpkg-shlibdeps (dpkg-dev); the fonts are found at
# run time by fontconfig, libcurl is loaded when the first download starts and
# SDL_image when a screenshot is first written, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core, fonts-noto-cjk, libcurl4 | libcurl4t64, libsdl2-image-2.0-0")
# Links are opened with xdg-open; downloads verify certificates.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)

if(LINECLAIM_TESTS)
  add_subdirectory(tests/packaging)
endif()
