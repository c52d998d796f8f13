# orvane_lan_sharing_test(<name> HOSTS a-b|hubN [A_EXTRA_IF cidr] SOURCES ... [TIMEOUT s])
# Computers in the namespaces of tests/support/lan-netns.sh (named pc-a, pc-b, ...), each with its own
# X server and home, running the session probe (tests/sharing/support/lancomputer.h).
include(${PROJECT_SOURCE_DIR}/tests/support/lannetns.cmake)
set(ORVANE_LAN_SHARING_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})

function(orvane_lan_sharing_test name)
  cmake_parse_arguments(ARG "" "HOSTS;A_EXTRA_IF;TIMEOUT" "SOURCES" ${ARGN})
  set(extra)
  if(ARG_A_EXTRA_IF)
    set(extra A_EXTRA_IF ${ARG_A_EXTRA_IF})
  endif()
  set(lan ${PROJECT_SOURCE_DIR}/tests/lan/support)
  orvane_add_netns_test(${name} HOSTS ${ARG_HOSTS} HOSTNAMES ${extra}
    SOURCES ${ARG_SOURCES} ${lan}/lantestsupport.cpp ${lan}/lantestsupport.h
            ${ORVANE_LAN_SHARING_TEST_DIR}/lancomputer.h
    LIBS orvane_lan_network Qt5::Gui
    TIMEOUT ${ARG_TIMEOUT})
  string(REPLACE "." "_" target "test_${name}")
  target_include_directories(${target} PRIVATE ${lan} ${ORVANE_LAN_SHARING_TEST_DIR}
                                                ${PROJECT_SOURCE_DIR}/tests/support)
  add_dependencies(${target} orvane-lanprobe)
  target_compile_definitions(${target} PRIVATE
    ORVANE_LANPROBE_PATH="$<TARGET_FILE:orvane-lanprobe>"
    ORVANE_LANPEER_PATH="${PROJECT_SOURCE_DIR}/tests/support/lanpeer.py"
    ORVANE_LAN_MIDDLE_PATH="${PROJECT_SOURCE_DIR}/tests/support/lan_middle.py"
    ORVANE_SCENARIOS="${PROJECT_SOURCE_DIR}/tests/support/scenarios")
endfunction()
