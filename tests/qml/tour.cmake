include_guard(GLOBAL)

# The shipped scenarios that bring pages of their own; tours take them and the built-in one.
set(ORVANE_TOUR_SCENARIOS keyboard-knobs keyboard-lighting mice headset-zw1 headset-other station-screen
    firmware-update CACHE INTERNAL "")
# Where the tour of a scenario leaves its walkers' findings (<walker>.json).
set(ORVANE_TOUR_FINDINGS ${PROJECT_BINARY_DIR}/tour-findings CACHE INTERNAL "")

# The environment of a test that draws the real window (on an X server of its own, support/owndisplay.h),
# with the catalogues and default settings beside its binary as installed.
function(_orvane_tour_target name)
  string(REPLACE "." "_" target "test_${name}")
  set(support ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support)
  target_sources(${target} PRIVATE ${support}/pagetour.cpp ${support}/pagetour.h)
  target_include_directories(${target} PRIVATE ${support})
  add_dependencies(${target} orvane_translations)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/translations $<TARGET_FILE_DIR:${target}>/translations
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_BINARY_DIR}/default $<TARGET_FILE_DIR:${target}>/default
    VERBATIM)
  # The tour draws every picture of the window through Qt's own picture and paint caches, which
  # stay in cycles of Qt's objects until the process ends: Qt's GUI and Quick libraries are left
  # out of the leak check here (our objects are still reported through their own frames).
  file(READ ${PROJECT_SOURCE_DIR}/tests/lsan.supp base_supp)
  set(supp ${CMAKE_CURRENT_BINARY_DIR}/tour-lsan.supp)
  file(WRITE ${supp} "${base_supp}leak:libQt5Gui.so\nleak:libQt5Quick.so\n")
  get_test_property(${name} ENVIRONMENT env)
  list(FILTER env EXCLUDE REGEX "^LSAN_OPTIONS=")
  list(APPEND env "LSAN_OPTIONS=suppressions=${supp}:print_suppressions=0")
  # The window's accessibility tree is read in the process; no bus of the user's is asked for. With
  # no bus named, libdbus would start one from a forked child of this threaded program, which can hang
  # there on a lock another thread held at the fork.
  list(APPEND env "DBUS_SESSION_BUS_ADDRESS=disabled:")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  set(tour_env "${env}" PARENT_SCOPE)
endfunction()

# orvane_add_tour_test(<name> SOURCES ... [BUILT_IN_ONLY] [SCENARIOS ...] [TIMEOUT s])
# A check over the pages of the real window (support/pagetour) with a program start of its own:
# <name> tours the built-in scenario, <name>.<scenario> each of ORVANE_TOUR_SCENARIOS (or those named;
# none with BUILT_IN_ONLY).
function(orvane_add_tour_test name)
  cmake_parse_arguments(ARG "BUILT_IN_ONLY" "TIMEOUT" "SOURCES;SCENARIOS" ${ARGN})
  set(scenarios ${ORVANE_TOUR_SCENARIOS})
  if(ARG_SCENARIOS)
    set(scenarios ${ARG_SCENARIOS})
  elseif(ARG_BUILT_IN_ONLY)
    set(scenarios)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  orvane_add_test(${name}
    SOURCES ${ARG_SOURCES}
    LIBS orvane_app orvane_mouse orvane_keyboard orvane_headset orvane_station orvane_lan_sharing
         orvane_config Qt5::Quick Qt5::Qml Qt5::CorePrivate
    LABELS display
    TIMEOUT ${ARG_TIMEOUT}
    RESOURCES)
  _orvane_tour_target(${name})
  string(REPLACE "." "_" target "test_${name}")
  get_test_property(${name} LABELS labels)
  get_test_property(${name} TIMEOUT timeout)
  foreach(scenario IN LISTS scenarios)
    add_test(NAME ${name}.${scenario} COMMAND ${target})
    set_tests_properties(${name}.${scenario} PROPERTIES
      ENVIRONMENT "${tour_env};ORVANE_TOUR_SCENARIO=${PROJECT_SOURCE_DIR}/tests/support/scenarios/${scenario}.json"
      TIMEOUT ${timeout} LABELS "${labels}")
  endforeach()
endfunction()

# orvane_add_tour(SOURCES ... WALKERS ...): the one tour of the pages that every page check shares
# (qml.tour for the built-in scenario, qml.tour.<scenario> for each of ORVANE_TOUR_SCENARIOS): one
# program start per scenario, every stop once, each handed to every walker compiled in.
function(orvane_add_tour)
  cmake_parse_arguments(ARG "" "" "SOURCES;WALKERS" ${ARGN})
  # A scenario's update server (its "updateServer" answers) runs in the tour's process.
  orvane_add_test(qml.tour
    SOURCES ${ARG_SOURCES} ${ARG_WALKERS}
    LIBS orvane_app orvane_mouse orvane_keyboard orvane_headset orvane_station orvane_lan_sharing
         orvane_config orvane_fake_services QuaZip::QuaZip Qt5::Quick Qt5::Qml Qt5::CorePrivate
    LABELS display
    TIMEOUT 1800
    RESOURCES)
  _orvane_tour_target(qml.tour)
  get_test_property(qml.tour LABELS labels)
  get_test_property(qml.tour TIMEOUT timeout)
  # A stop (a page and its pop-ups through every walker) takes minutes on a loaded machine; the
  # tour's own timeout bounds it, not QtTest's five minutes per row.
  list(APPEND tour_env "QTEST_FUNCTION_TIMEOUT=1500000")
  set_tests_properties(qml.tour PROPERTIES
    ENVIRONMENT "${tour_env};ORVANE_TOUR_FINDINGS=${ORVANE_TOUR_FINDINGS}/default"
    FIXTURES_SETUP tour.default)
  foreach(scenario IN LISTS ORVANE_TOUR_SCENARIOS)
    add_test(NAME qml.tour.${scenario} COMMAND test_qml_tour)
    set_tests_properties(qml.tour.${scenario} PROPERTIES
      ENVIRONMENT "${tour_env};ORVANE_TOUR_FINDINGS=${ORVANE_TOUR_FINDINGS}/${scenario};ORVANE_TOUR_SCENARIO=${PROJECT_SOURCE_DIR}/tests/support/scenarios/${scenario}.json"
      TIMEOUT ${timeout} LABELS "${labels}" FIXTURES_SETUP tour.${scenario})
  endforeach()
endfunction()

# orvane_add_tour_walker(<name> WALKER <id>): what the walker <id> found in the tour, as a test of
# its own with one row per stop: <name> for the built-in scenario, <name>.<scenario> for each other.
# Each needs the tour of its scenario, which ctest runs first (and with -R <name> too).
function(orvane_add_tour_walker name)
  cmake_parse_arguments(ARG "" "WALKER" "" ${ARGN})
  add_test(NAME ${name} COMMAND test_qml_tour -walker ${ARG_WALKER} ${ORVANE_TOUR_FINDINGS}/default/${ARG_WALKER}.json)
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED tour.default TIMEOUT 60)
  foreach(scenario IN LISTS ORVANE_TOUR_SCENARIOS)
    add_test(NAME ${name}.${scenario}
             COMMAND test_qml_tour -walker ${ARG_WALKER} ${ORVANE_TOUR_FINDINGS}/${scenario}/${ARG_WALKER}.json)
    set_tests_properties(${name}.${scenario} PROPERTIES FIXTURES_REQUIRED tour.${scenario} TIMEOUT 60)
  endforeach()
endfunction()
