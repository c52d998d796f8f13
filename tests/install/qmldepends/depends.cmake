# cmake -DSOURCE_DIR= -DTREE= -DQRC= -DQML_DIR= -P depends.cmake: prints "packages: <list>" for the
# documents of QRC, the URIs the sources of TREE/src register being the program's own.
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/QmlDepends.cmake)
orvane_qml_depends(packages QRC ${QRC} SOURCE_DIR ${TREE} QML_DIR ${QML_DIR})
message("packages: ${packages}")
