include_guard(GLOBAL)

# orvane_add_tour_test(<name> SOURCES ... [SCENARIOS ...] [TIMEOUT s])
# A check over every page of the real window (support/pagetour): <name> tours the built-in
# scenario, <name>.<scenario> each shipped scenario that brings pages of its own (or those named).
# The window is drawn on the X server, with the catalogues and default settings beside the binary
# as installed.
function(orvane_add_tour_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;SCENARIOS" ${ARGN})
  set(scenarios keyboard-knobs keyboard-lighting mice headset-zw1 headset-other station-screen)
  if(ARG_SCENARIOS)
    set(scenarios ${ARG_SCENARIOS})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 900)
  endif()
  set(support ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support)
  orvane_add_test(${name}
    SOURCES ${ARG_SOURCES} ${support}/pagetour.cpp ${support}/pagetour.h
    LIBS orvane_app orvane_mouse orvane_keyboard orvane_headset orvane_station orvane_lan_sharing
         orvane_config Qt5::Quick Qt5::Qml
    LABELS display
    TIMEOUT ${ARG_TIMEOUT}
    RESOURCES)
  string(REPLACE "." "_" target "test_${name}")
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
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}")
  get_test_property(${name} LABELS labels)
  foreach(scenario IN LISTS scenarios)
    add_test(NAME ${name}.${scenario} COMMAND ${target})
    set_tests_properties(${name}.${scenario} PROPERTIES
      ENVIRONMENT "${env};ORVANE_TOUR_SCENARIO=${PROJECT_SOURCE_DIR}/tests/support/scenarios/${scenario}.json"
      TIMEOUT ${ARG_TIMEOUT} LABELS "${labels}")
  endforeach()
endfunction()
