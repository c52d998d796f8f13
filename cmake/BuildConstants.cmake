# Build constants: compile-time texts carried by src/core/buildconstants.h.
set(ORVANE_EDITION "Audio" CACHE STRING "Edition: Audio, Office, Game, General, Zizivivaz")
set(ORVANE_REGION "0" CACHE STRING "Market code: 0 mainland China, 1 global")
set(ORVANE_VERSION "1.0.2" CACHE STRING "Application version")
set(ORVANE_VERSION_TYPE "" CACHE STRING "Suffix shown after the version")
set(ORVANE_BUILD_DATE "20260701" CACHE STRING "Build date shown on the About page")

# The desktop identity, each used by the desktop entry, the AppStream metainfo, the window and the tray.
set(ORVANE_APP_ID "com.tolvo.orvane" CACHE STRING "Reverse-DNS application id: desktop entry and metainfo name")
set(ORVANE_ICON_NAME "com.tolvo.orvane" CACHE STRING "Icon theme name of the application icon")
set(ORVANE_DESKTOP_CATEGORIES "Settings;HardwareSettings;" CACHE STRING "Menu categories of the desktop entry")
# Until the screenshots are published the address is a reserved placeholder.
set(ORVANE_SCREENSHOTS_URL "https://orvane.invalid/screenshots" CACHE STRING
    "Web folder where packaging/screenshots/ is published (the metainfo's screenshot addresses)")
# Installed data (default settings, translations) under <prefix>/share/<name>.
set(ORVANE_DATA_NAME "orvane")
set(ORVANE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/${ORVANE_DATA_NAME}")

# Roots of the maker's web services (http(s)://host[:port]); empty means not configured.
# Each is overridden at run time by the environment variable of the same name.
foreach(svc AUTH DRIVER_API DRIVER_API2 FILE SOFTWARE FIRMWARE AI QR)
  set(ORVANE_URL_${svc} "" CACHE STRING "Root of the ${svc} web service")
endforeach()
set(ORVANE_URL_QR_POLL "" CACHE STRING "Long-poll host of the QR-login service; empty: the QR host")
set(ORVANE_PASSWORD_SALT "Orv4neS4ltK3y!" CACHE STRING "Salt of the legacy stored password form (14 ASCII characters)")

# Brand texts of the About page: the two brands' links (empty until the brands publish them) and notices.
foreach(brand TOLVO ISVEL)
  foreach(link WEBSITE BILIBILI RED DY)
    set(ORVANE_${brand}_${link}_URL "" CACHE STRING "${brand} ${link} link on the About page")
  endforeach()
endforeach()
set(ORVANE_TOLVO_COPYRIGHT "© 2024 Tolvo" CACHE STRING "Copyright notice of the Tolvo brand")
set(ORVANE_ISVEL_COPYRIGHT "© 2024 Isvel" CACHE STRING "Copyright notice of the Isvel brand")
set(ORVANE_LICENCE_URL "https://www.qt.io/licensing/open-source-lgpl-obligations" CACHE STRING
    "Open source licence page on the About page")

configure_file(${PROJECT_SOURCE_DIR}/src/core/buildconstants.h.in
               ${PROJECT_BINARY_DIR}/src/core/buildconstants.h @ONLY)
