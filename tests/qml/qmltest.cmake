include_guard(GLOBAL)

# orvane_add_qml_test(<name> [SETUP <class> <header>] [SOURCES ...] [LIBS ...])
# A QtQuickTest executable running every tst_*.qml of the calling folder on the X server, with the
# main scene's context properties published as small recording fakes (support/fakes). SETUP names
# a setup object of the folder's own in place of QmlTestSetup.
function(orvane_add_qml_test name)
  cmake_parse_arguments(ARG "" "" "SETUP;SOURCES;LIBS" ${ARGN})
  set(support ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support)
  orvane_add_test(${name}
    SOURCES ${support}/qmltestmain.cpp ${support}/qmltestsetup.cpp ${support}/qmltestsetup.h ${ARG_SOURCES}
    LIBS orvane_app Qt5::QuickTest Qt5::Qml Qt5::Quick Qt5::QuickControls2 ${ARG_LIBS}
    LABELS display
    RESOURCES)
  string(REPLACE "." "_" target "test_${name}")
  target_include_directories(${target} PRIVATE ${support})
  target_compile_definitions(${target} PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    ORVANE_QML_TEST_NAME="${name}"
    ORVANE_QML_FAKES_DIR="${support}/fakes")
  if(ARG_SETUP)
    list(GET ARG_SETUP 0 setup_class)
    list(GET ARG_SETUP 1 setup_header)
    target_compile_definitions(${target} PRIVATE
      ORVANE_QML_TEST_SETUP=${setup_class} ORVANE_QML_TEST_SETUP_HEADER="${CMAKE_CURRENT_SOURCE_DIR}/${setup_header}")
  endif()
endfunction()
