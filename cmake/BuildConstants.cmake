# Build constants: compile-time texts carried by src/app/buildconstants.h.
set(ORVANE_EDITION "Audio" CACHE STRING "Edition: Audio, Office, Game, General, Zizivivaz")
set(ORVANE_REGION "0" CACHE STRING "Market code: 0 mainland China, 1 global")
set(ORVANE_VERSION "1.0.2" CACHE STRING "Application version")
set(ORVANE_VERSION_TYPE "" CACHE STRING "Suffix shown after the version")
set(ORVANE_BUILD_DATE "20260701" CACHE STRING "Build date shown on the About page")

# Roots of the maker's web services (http(s)://host[:port]); empty means not configured.
# Each is overridden at run time by the environment variable of the same name.
foreach(svc AUTH DRIVER_API DRIVER_API2 FILE SOFTWARE FIRMWARE AI QR)
  set(ORVANE_URL_${svc} "" CACHE STRING "Root of the ${svc} web service")
endforeach()

configure_file(${PROJECT_SOURCE_DIR}/src/app/buildconstants.h.in
               ${PROJECT_BINARY_DIR}/src/app/buildconstants.h @ONLY)
