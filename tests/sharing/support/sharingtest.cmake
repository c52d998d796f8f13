# orvane_sharing_test(<name> SOURCES ... [TIMEOUT s])
# A clipboard test between the probe and the Python peer: runs in a namespace whose loopback is its own
# (lan-netns.sh --lo-only), so the fixed clipboard ports meet no other test or app, and starts an X
# server of its own for the probe's clipboard.
include(${PROJECT_SOURCE_DIR}/tests/support/lannetns.cmake)
set(ORVANE_SHARING_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

function(orvane_sharing_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES" ${ARGN})
  set(lan ${PROJECT_SOURCE_DIR}/tests/lan/support)
  orvane_add_netns_test(${name} HOSTS lo-only
    SOURCES ${ARG_SOURCES} ${lan}/lantestsupport.cpp ${lan}/lantestsupport.h
            ${ORVANE_SHARING_TEST_DIR}/clipboardprobe.h
    LIBS orvane_lan_sharing orvane_lan_network Qt5::Gui
    TIMEOUT ${ARG_TIMEOUT})
  string(REPLACE "." "_" target "test_${name}")
  target_include_directories(${target} PRIVATE ${lan} ${ORVANE_SHARING_TEST_DIR})
  add_dependencies(${target} orvane-lanprobe)
  target_compile_definitions(${target} PRIVATE
    ORVANE_LANPROBE_PATH="$<TARGET_FILE:orvane-lanprobe>"
    ORVANE_LANPEER_PATH="${PROJECT_SOURCE_DIR}/tests/support/lanpeer.py")
endfunction()
