# orvane_lan_test(<name> SOURCES ... [LIBS ...] [TIMEOUT s])
# A LAN transport test: links the transport and the shared helpers of tests/lan/support, knows the
# paths of orvane-lanprobe and of the Python peer, and runs on the minimal platform (no screen needed).
set(ORVANE_LAN_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

function(orvane_lan_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  orvane_add_test(${name}
    SOURCES ${ARG_SOURCES} ${ORVANE_LAN_TEST_DIR}/support/lantestsupport.cpp
            ${ORVANE_LAN_TEST_DIR}/support/lantestsupport.h
    LIBS orvane_lan_network Qt5::Network ${ARG_LIBS}
    TIMEOUT ${ARG_TIMEOUT})
  string(REPLACE "." "_" target "test_${name}")
  target_include_directories(${target} PRIVATE ${ORVANE_LAN_TEST_DIR}/support)
  add_dependencies(${target} orvane-lanprobe)
  target_compile_definitions(${target} PRIVATE
    ORVANE_LANPROBE_PATH="$<TARGET_FILE:orvane-lanprobe>"
    ORVANE_LANPEER_PATH="${PROJECT_SOURCE_DIR}/tests/support/lanpeer.py")
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=minimal")
endfunction()
