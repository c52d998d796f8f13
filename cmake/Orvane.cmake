# Helpers shared by every folder: one static library per source folder, generated resource
# files, and test registration.

set_property(GLOBAL PROPERTY ORVANE_LIBRARIES "")

# The page walk of scripts/check-package (tests/install/walk) links every library into a shared
# library loaded by the installed program: only then is everything compiled position-independent.
option(ORVANE_PAGE_WALK "Build the page walk that scripts/check-package runs in the installed program" OFF)
if(ORVANE_PAGE_WALK)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# orvane_add_folder(<name> [LIBS ...] [PRIVATE ...])
# The static library orvane_<name> from every .cpp/.h in the calling folder (none yet: no library).
# Every library links into the orvane binary. LIBS names what the folder's headers expose, PRIVATE what
# only its sources use; a folder names only libraries of lower layers (docs/architecture.md).
function(orvane_add_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  set(target orvane_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
  target_link_libraries(${target} PUBLIC Qt5::Core)
  foreach(scope PUBLIC PRIVATE)
    if(scope STREQUAL "PUBLIC")
      set(libs ${ARG_LIBS})
    else()
      set(libs ${ARG_PRIVATE})
    endif()
    foreach(lib IN LISTS libs)
      if(lib MATCHES "::")
        target_link_libraries(${target} ${scope} ${lib})
      else()
        # Folder libraries may not exist yet; link them once they do.
        target_link_libraries(${target} ${scope} $<TARGET_NAME_IF_EXISTS:orvane_${lib}>)
      endif()
    endforeach()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ORVANE_LIBRARIES ${target})
endfunction()

# orvane_generate_qrc(<out-var> <folder> <prefix> [EXCLUDE regex])
# Writes a .qrc listing every file below <folder>, so adding a file needs no list edit.
function(orvane_generate_qrc out folder prefix)
  cmake_parse_arguments(ARG "" "EXCLUDE" "" ${ARGN})
  file(GLOB_RECURSE files RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*)
  list(FILTER files EXCLUDE REGEX "(^|/)CMakeLists\\.txt$")
  if(ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  list(SORT files)
  get_filename_component(base ${folder} NAME)
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${base}.qrc)
  set(text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"${prefix}\">\n")
  foreach(f IN LISTS files)
    string(APPEND text "  <file alias=\"${f}\">${folder}/${f}</file>\n")
  endforeach()
  string(APPEND text "</qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${text}" @ONLY)
  set(${out} ${qrc} PARENT_SCOPE)
endfunction()

# orvane_compile_qml(<out-var> <qrc>)
# qtquick_compiler_add_resources(), whose QML cache resource file (<name>_qmlcache.qrc) keeps its time
# stamp while its content stays: Qt's function writes it afresh at every configure, and everything
# compiled from it, and the programs, would then be built again although nothing changed.
function(orvane_compile_qml out qrc)
  get_filename_component(name ${qrc} NAME_WE)
  set(filtered ${CMAKE_CURRENT_BINARY_DIR}/${name}_qmlcache.qrc)
  set(kept ${CMAKE_CURRENT_BINARY_DIR}/qmlcache-kept)
  file(REMOVE_RECURSE ${kept})
  if(EXISTS ${filtered})
    file(COPY ${filtered} DESTINATION ${kept})
  endif()
  find_package(Qt5QuickCompiler REQUIRED)
  qtquick_compiler_add_resources(compiled ${qrc})
  if(EXISTS ${kept}/${name}_qmlcache.qrc)
    file(SHA256 ${filtered} now)
    file(SHA256 ${kept}/${name}_qmlcache.qrc before)
    if(now STREQUAL before)
      # Copied back with its old time stamp.
      file(COPY ${kept}/${name}_qmlcache.qrc DESTINATION ${CMAKE_CURRENT_BINARY_DIR})
    endif()
  endif()
  file(REMOVE_RECURSE ${kept})
  set(${out} ${compiled} PARENT_SCOPE)
endfunction()

# The executable: main.cpp plus every library and the compiled-in resources.
function(orvane_add_app)
  get_property(libs GLOBAL PROPERTY ORVANE_LIBRARIES)
  add_executable(orvane ${PROJECT_SOURCE_DIR}/src/main.cpp)
  target_link_libraries(orvane PRIVATE ${libs} orvane_resources orvane_qml Qt5::Widgets Qt5::Quick)
  # Qt's main libraries are named first of all the program needs: the loader looks each symbol up in
  # that order, and most of those the program and Qt itself bind at start are Qt's (2-3 ms a start).
  target_link_options(orvane PRIVATE "LINKER:--push-state,--no-as-needed" $<TARGET_FILE:Qt5::Core>
                      $<TARGET_FILE:Qt5::Gui> $<TARGET_FILE:Qt5::Qml> $<TARGET_FILE:Qt5::Quick> "LINKER:--pop-state")
  install(TARGETS orvane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# orvane_add_test(<subsystem>.<area> SOURCES ... [LIBS ...] [LABELS ...] [RESOURCES] [LAUNCHER cmd ...])
# One QtTest executable. Tests labelled "display" run on the X server (xcb, GL) that
# scripts/test starts; all others run offscreen with the software scene graph. LAUNCHER runs the
# test through a command, which gets the executable's path as its last argument.
function(orvane_add_test name)
  cmake_parse_arguments(ARG "RESOURCES" "TIMEOUT" "SOURCES;LIBS;LABELS;LAUNCHER" ${ARGN})
  string(REPLACE "." "_" target "test_${name}")
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE orvane_test_support Qt5::Test ${ARG_LIBS})
  if(ARG_RESOURCES)
    # Nothing calls into the library: it only registers its resources when loaded, so the linker
    # must keep it.
    target_link_libraries(${target} PRIVATE orvane_test_resources)
    target_link_options(${target} PRIVATE "LINKER:--no-as-needed")
  endif()
  target_compile_definitions(${target} PRIVATE
    ORVANE_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_LAUNCHER)
    add_test(NAME ${name} COMMAND ${ARG_LAUNCHER} $<TARGET_FILE:${target}>)
  else()
    add_test(NAME ${name} COMMAND ${target})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  # The timeout stops a hung test. The sanitizers make everything two to three times slower, and on a
  # loaded machine a sound test of 50 s took over 120 s.
  if(ORVANE_SANITIZE)
    math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 5 / 2")
  endif()
  set(env "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
          "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
          "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  if("display" IN_LIST ARG_LABELS)
    # Frames drawn on the test's own thread: QtQuickTest's waitForRendering() counts frameSwapped in a
    # QSignalSpy, which the threaded loop's render thread can append to while the test frees it.
    list(APPEND env "QT_QPA_PLATFORM=xcb" "QT_QUICK_BACKEND=" "QSG_RENDER_LOOP=basic")
  else()
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "QT_QUICK_BACKEND=software")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT ${ARG_TIMEOUT} LABELS "${ARG_LABELS}")
  # Without a display the offscreen platform loads no GL driver at all. A test that needs the shared
  # X server says so with the "display" label; X servers of its own a test starts itself.
  if(NOT "display" IN_LIST ARG_LABELS)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT_MODIFICATION "DISPLAY=unset:")
  endif()
endfunction()
