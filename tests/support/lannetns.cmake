# orvane_add_netns_test(<name> HOSTS a-b|hub3|hub4|hub5|lo-only [HOSTNAMES] [A_EXTRA_IF cidr] SOURCES ...
#                       [LIBS ...] [TIMEOUT s])
# A test that runs only inside the namespaces of tests/support/lan-netns.sh: with HOSTS a-b in host A
# (host B reachable through LAN_NETNS_B), with HOSTS hubN in host A of N hosts on one bridge
# (LAN_NETNS_B, LAN_NETNS_C, ...), with HOSTS lo-only in a namespace holding only lo. It links
# the presence peer helper (tests/support/lanpresencepeer.h). HOSTNAMES names hosts A and B "pc-a" and "pc-b";
# A_EXTRA_IF gives A one more link with that address.
set(ORVANE_NETNS_SUPPORT_DIR ${CMAKE_CURRENT_LIST_DIR})

function(orvane_add_netns_test name)
  cmake_parse_arguments(ARG "HOSTNAMES" "HOSTS;TIMEOUT;A_EXTRA_IF" "SOURCES;LIBS" ${ARGN})
  if(ARG_HOSTS STREQUAL "lo-only")
    set(where --lo-only)
  elseif(ARG_HOSTS STREQUAL "a-b")
    set(where --a)
  elseif(ARG_HOSTS MATCHES "^hub([3-5])$")
    set(where --hub ${CMAKE_MATCH_1} --a)
  else()
    message(FATAL_ERROR "orvane_add_netns_test(${name}): HOSTS must be a-b, hub3 to hub5 or lo-only")
  endif()
  if(ARG_HOSTNAMES)
    list(PREPEND where --hostnames)
  endif()
  if(ARG_A_EXTRA_IF)
    list(PREPEND where --a-extra-if ${ARG_A_EXTRA_IF})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # The harness stops first, so a hung test still leaves nothing behind.
  math(EXPR limit "${ARG_TIMEOUT} - 5")
  set(dir ${ORVANE_NETNS_SUPPORT_DIR})
  orvane_add_test(${name}
    SOURCES ${ARG_SOURCES} ${dir}/lanpresencepeer.cpp ${dir}/lanpresencepeer.h
    LIBS Qt5::Network ${ARG_LIBS}
    TIMEOUT ${ARG_TIMEOUT}
    LAUNCHER bash ${dir}/lan-netns.sh --timeout ${limit} ${where})
  string(REPLACE "." "_" target "test_${name}")
  target_compile_definitions(${target} PRIVATE ORVANE_LAN_PRESENCE_PEER="${dir}/lan_presence_peer.py")
  # No screen needed (and the offscreen plugin leaks its screen at exit).
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "QT_QPA_PLATFORM=minimal")
endfunction()
