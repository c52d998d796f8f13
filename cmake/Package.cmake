# The Debian package (scripts/package runs cpack): the installed tree under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VERSION ${ORVANE_VERSION})
set(CPACK_PACKAGE_VENDOR Tolvo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Configure Tolvo mice, keyboards, headsets and receivers")
set(CPACK_PACKAGE_DESCRIPTION "Orvane is the settings hub for Tolvo gaming peripherals: mice, keyboards,
headsets, USB receivers and the desk station. One window lists the connected
devices; choosing one opens its settings, and every change is written to the
device at once.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(ORVANE_PACKAGE_MAINTAINER "Orvane maintainers <maintainers@orvane.invalid>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORVANE_PACKAGE_MAINTAINER}")
# Libraries the binary links come from dpkg-shlibdeps; what it loads by name at run time it cannot
# see: the SVG image-format plugin its pictures need and the keyring library QtKeychain opens are
# named here, the QML modules the scene imports are found when cpack runs (below).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt5svg5, libsecret-1-0")
# Every module a compiled-in document imports, and what its qmldir says it depends on, adds the
# package that owns its qmldir on this system (cmake/QmlDepends.cmake); a module in no package stops
# the packaging.
get_target_property(qmake Qt5::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${qmake} -query QT_INSTALL_QML OUTPUT_VARIABLE ORVANE_QT_QML_DIR
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CPackQmlDepends.cmake @ONLY CONTENT [[
cmake_policy(VERSION 3.25)
if(CPACK_GENERATOR STREQUAL "DEB")
  include("@PROJECT_SOURCE_DIR@/cmake/QmlDepends.cmake")
  file(GLOB_RECURSE qrc_files "@PROJECT_BINARY_DIR@/qml/*.qrc" "@PROJECT_BINARY_DIR@/resources/*.qrc")
  list(FILTER qrc_files EXCLUDE REGEX "_qmlcache[.]qrc$")
  orvane_qml_depends(qml_packages QRC ${qrc_files} SOURCE_DIR "@PROJECT_SOURCE_DIR@"
                     QML_DIR "@ORVANE_QT_QML_DIR@")
  list(JOIN qml_packages ", " qml_depends)
  message(STATUS "QML modules from: ${qml_depends}")
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${qml_depends}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
endif()
]])
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackQmlDepends.cmake)
# CJK texts of the interface; the AI assistant's handler query.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
