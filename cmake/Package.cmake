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
# see: the QML modules the scene imports, the SVG image-format plugin its pictures need and the
# keyring library QtKeychain opens.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls2, qml-module-qtquick-templates2, qml-module-qtgraphicaleffects, libqt5svg5, libsecret-1-0")
# CJK texts of the interface; the AI assistant's handler query.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, xdg-utils")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
