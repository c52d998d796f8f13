include_guard(GLOBAL)

# orvane_add_qml_test(<name>)
# A QtQuickTest executable running every tst_*.qml of the calling folder on the X server, with the
# main scene's context properties published as small recording fakes (support/fakes).
function(orvane_add_qml_test name)
  set(support ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/support)
  orvane_add_test(${name}
    SOURCES ${support}/qmltestmain.cpp ${support}/qmltestsetup.cpp ${support}/qmltestsetup.h
    LIBS orvane_app Qt5::QuickTest Qt5::Qml Qt5::Quick Qt5::QuickControls2
    LABELS display
    RESOURCES)
  string(REPLACE "." "_" target "test_${name}")
  target_compile_definitions(${target} PRIVATE
    QUICK_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    ORVANE_QML_TEST_NAME="${name}"
    ORVANE_QML_FAKES_DIR="${support}/fakes")
endfunction()
