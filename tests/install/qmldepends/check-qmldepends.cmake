# Runs depends.cmake on the program's own resources and on trees made here; fails on the first case
# whose packages (or refusal) differ from what is expected.
cmake_minimum_required(VERSION 3.25)
set(failures)

# case(<name> <tree> <expected> QRC <files...>): expected is the package list, or "FAIL:<text>" for a
# packaging that must stop with that text.
function(check_case name tree expected)
  cmake_parse_arguments(ARG "" "" "QRC" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DTREE=${tree} "-DQRC=${ARG_QRC}"
                          -DQML_DIR=${QML_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/depends.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected MATCHES "^FAIL:(.*)")
    set(text "${CMAKE_MATCH_1}")
    string(FIND "${out}" "${text}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      list(APPEND failures "${name}: not refused with \"${text}\":\n${out}")
    endif()
  elseif(NOT status EQUAL 0 OR NOT out MATCHES "packages: ${expected}\n")
    string(REPLACE ";" ", " shown "${expected}")
    list(APPEND failures "${name}: not \"${shown}\":\n${out}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# A tree of documents: each argument "path=content" (content lines separated by "|", a "$" stands
# for ";", which would split the argument).
function(make_tree dir)
  file(REMOVE_RECURSE ${dir})
  set(qrc "<RCC><qresource prefix=\"/\">\n")
  foreach(file IN LISTS ARGN)
    string(FIND "${file}" "=" eq)
    string(SUBSTRING "${file}" 0 ${eq} path)
    math(EXPR from "${eq} + 1")
    string(SUBSTRING "${file}" ${from} -1 content)
    string(REPLACE "|" "\n" content "${content}")
    string(REPLACE "$" ";" content "${content}")
    file(WRITE ${dir}/${path} "${content}\n")
    if(NOT path MATCHES "^src/")
      string(APPEND qrc "  <file alias=\"${path}\">${dir}/${path}</file>\n")
    endif()
  endforeach()
  file(WRITE ${dir}/tree.qrc "${qrc}</qresource></RCC>\n")
endfunction()

# The program as it is packaged: the pages' modules, the Remap page's layouts among them.
file(GLOB_RECURSE program_qrc ${BINARY_DIR}/qml/*.qrc ${BINARY_DIR}/resources/*.qrc)
list(FILTER program_qrc EXCLUDE REGEX "_qmlcache[.]qrc$")
check_case("the program's documents" ${SOURCE_DIR}
           "qml-module-qtgraphicaleffects;qml-module-qtqml;qml-module-qtquick-controls2;qml-module-qtquick-layouts;qml-module-qtquick-templates2;qml-module-qtquick-window2;qml-module-qtquick2"
           QRC ${program_qrc})

# Every kind of import: versioned with an alias, from JavaScript, a folder, a module compiled in with
# its qmldir, one the C++ registers; the same module twice counts once.
make_tree(${WORK}/kinds
  "Page.qml=import QtQuick 2.15|import QtQuick.Layouts 1.15 as L|import \"Parts\"|import Own.Module 1.0|import Tolvo.Mine 1.0|Item {}"
  "Parts/Part.qml=import QtQuick 2.12|Item {}"
  "code.js=.pragma library|.import QtQuick.Window 2.15 as W"
  "qt5/Own/Module/qmldir=module Own.Module|Thing 1.0 Thing.qml"
  "src/mine.cpp=void f() { qmlRegisterType<Mine>(\"Tolvo.Mine\", 1, 0, \"Mine\")$ }")
check_case("every kind of import" ${WORK}/kinds
           "qml-module-qtquick-layouts;qml-module-qtquick-window2;qml-module-qtquick2"
           QRC ${WORK}/kinds/tree.qrc)

# A module that neither a package nor the program holds stops the packaging, naming who imports it.
make_tree(${WORK}/missing
  "Page.qml=import QtQuick 2.15|import Nowhere.Module 1.0|Item {}"
  "src/none.cpp=")
check_case("a module in no package" ${WORK}/missing "FAIL:Nowhere.Module 1, imported by Page.qml"
           QRC ${WORK}/missing/tree.qrc)

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message("install.qmldepends: 3 passed, 0 failed")
