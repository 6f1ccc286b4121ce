# What keeps the test programs cheap to build, from a cold cache and in every further
# clone on the machine:
#
# - No checkout paths on the compile lines. ccache hashes -D values as they are, so a
#   definition such as VELTO_BINARY_DIR="/home/a/veltolink/build" on a whole target makes
#   every file of it miss the direct lookup in a clone at another path (and pay for a run
#   of the preprocessor). Such definitions move from the targets to the files that name the
#   macro; Qt's QT_TESTCASE_BUILDDIR/SOURCEDIR (only for QFINDTESTDATA, which the tests do
#   not use) are dropped.
# - Line tables only (-g1) in the test programs' own code, as in the sanitizer build:
#   backtraces and breakpoints by line still work, and the full debug info that costs a
#   quarter of each test file's compile time stays with the production code they link.
#   VELTO_TEST_DEBUG_INFO=full keeps -g for them too.
# - Unity batches (VELTO_TEST_UNITY, on; VELTO_TEST_UNITY_BATCH files each): a test file
#   spends most of its compile time in the Qt, QCoro and GoogleTest headers, so eight files
#   compiled as one cost about what two cost alone (cold, the test programs' compiles took
#   half the CPU time they took file by file). See velto_batch_test_sources() for what is
#   left out and why CMake's own unity build is not used. The production layers are not
#   batched: clang-tidy checks them file by file from the
#   compile commands, and each file must keep including what it uses.
# - VELTO_TEST_PCH (on in the sanitizer preset): one precompiled header of the Qt, QCoro
#   and GoogleTest headers, reused by every target that links velto_test_support. It names
#   only system headers (<...>), so the .gch is byte for byte the same in every clone and
#   ccache hits it and its users there too. Off in the optimised builds: GCC 12 does not
#   keep the `#pragma GCC diagnostic` state of headers in a .gch, so libstdc++'s own
#   silencing of -Warray-bounds in inlined string code is lost and warnings-as-errors
#   fails on test files that compile clean without it. At -O0 those warnings do not run.
#   The production libraries get a precompiled header of their own too (one per library, as
#   their compile lines differ, also system headers only): it takes a third to a half off
#   each of their compiles, and three quarters off their moc files'.
#
# velto_speed_up_test_builds() runs once, after every target exists.

# The headers nearly every test file reaches, directly or through the layer it tests.
set(VELTO_TEST_PCH_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDebug> <QDir> <QEventLoop> <QFile>
  <QFileInfo> <QHash> <QList> <QMap> <QObject> <QPointer> <QProcess> <QProcessEnvironment>
  <QSet> <QSignalSpy> <QString> <QStringList> <QTemporaryDir> <QTimer> <QUrl> <QVariant>
  <QApplication> <QWidget>
  <qcoro/qcorotask.h> <qcoro/qcorosignal.h> <qcoro/qcorotimer.h>
  <gtest/gtest.h> <gmock/gmock.h>)

# The Qt, QCoro and standard headers most production files reach. QCoro only for the
# libraries that link it (the core layer does not).
set(VELTO_LIBRARY_PCH_HEADERS
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList>
  <QObject> <QPointer> <QProcessEnvironment> <QRegularExpression> <QSet> <QString>
  <QStringList> <QTimer> <algorithm> <functional> <memory> <optional> <vector>)
set(VELTO_LIBRARY_PCH_QCORO_HEADERS <qcoro/qcorotask.h>)

# Every target defined below <dir>, recursively.
function(velto_collect_targets dir out)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    velto_collect_targets("${sub}" sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's own libraries <target> links, directly or through others.
function(velto_linked_targets target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    get_target_property(type ${current} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(lib ${links} ${interface_links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
      if(TARGET ${lib} AND NOT lib IN_LIST seen)
        get_target_property(imported ${lib} IMPORTED)
        if(NOT imported)
          list(APPEND seen ${lib})
          list(APPEND queue ${lib})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(velto_is_path_definition definition out)
  set(result OFF)
  foreach(marker "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}" "$<TARGET_FILE")
    string(FIND "${definition}" "${marker}" at)
    if(at GREATER_EQUAL 0)
      set(result ON)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Moves the path-valued definitions <target> compiles with (its own and those its libraries
# pass on) onto the source files of <target> that name the macro.
function(velto_localize_path_definitions target)
  velto_linked_targets(${target} libs)
  set(definitions "")
  foreach(owner ${target} ${libs})
    if(owner STREQUAL target)
      get_target_property(defs ${owner} COMPILE_DEFINITIONS)
    else()
      get_target_property(defs ${owner} INTERFACE_COMPILE_DEFINITIONS)
    endif()
    foreach(def ${defs})
      velto_is_path_definition("${def}" is_path)
      if(is_path)
        list(APPEND definitions "${def}")
      endif()
    endforeach()
  endforeach()
  if(NOT definitions)
    return()
  endif()
  get_target_property(kept ${target} COMPILE_DEFINITIONS)
  if(kept)
    list(REMOVE_ITEM kept ${definitions})
    set_property(TARGET ${target} PROPERTY COMPILE_DEFINITIONS ${kept})
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|h)$")
      continue()
    endif()
    get_filename_component(file "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    if(NOT EXISTS "${file}")
      continue()
    endif()
    file(READ "${file}" text)
    foreach(def ${definitions})
      string(REGEX REPLACE "=.*" "" macro "${def}")
      string(FIND "${text}" "${macro}" at)
      if(at GREATER_EQUAL 0)
        set_property(SOURCE "${file}" TARGET_DIRECTORY ${target}
                     APPEND PROPERTY COMPILE_DEFINITIONS "${def}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Compiles the test files of <target> in batches of VELTO_TEST_UNITY_BATCH. CMake's own unity
# build (UNITY_BUILD) would do it, but before CMake 3.32 its batch files include each source
# by its absolute path: every clone then has batches of its own text, and none hits ccache.
# These batches name their files relative to the batch, the same in every clone. Left out:
# files with a definition of their own (the path macros), files that include their own
# .moc, which AUTOMOC must see as sources, and files that another target of the same folder
# also compiles (<shared>, "folder|file" entries): a batched file is marked header-only, and
# that mark belongs to the folder, not to the target.
function(velto_batch_test_sources target shared)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  set(batchable "")
  foreach(source ${sources})
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(file "${source}" ABSOLUTE BASE_DIR "${source_dir}")
    if(NOT EXISTS "${file}" OR "${source_dir}|${file}" IN_LIST shared)
      continue()
    endif()
    get_source_file_property(own_definitions "${file}" TARGET_DIRECTORY ${target}
                             COMPILE_DEFINITIONS)
    if(own_definitions)
      continue()
    endif()
    file(STRINGS "${file}" includes_moc REGEX "^#include \"[^\"]*\\.moc\"")
    if(includes_moc)
      continue()
    endif()
    list(APPEND batchable "${file}")
  endforeach()
  list(LENGTH batchable count)
  if(count LESS 2)
    return()
  endif()
  set(batch_dir "${binary_dir}/${target}_batches")
  set(index 0)
  set(number 0)
  set(text "")
  foreach(file ${batchable})
    file(RELATIVE_PATH relative "${batch_dir}" "${file}")
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR index "${index} + 1")
    math(EXPR remainder "${index} % ${VELTO_TEST_UNITY_BATCH}")
    if(remainder EQUAL 0 OR index EQUAL count)
      set(batch "${batch_dir}/batch_${number}.cpp")
      file(CONFIGURE OUTPUT "${batch}"
           CONTENT "// Test files compiled as one (cmake/TestBuildSpeed.cmake)\n${text}")
      target_sources(${target} PRIVATE "${batch}")
      math(EXPR number "${number} + 1")
      set(text "")
    endif()
  endforeach()
  set_source_files_properties(${batchable} TARGET_DIRECTORY ${target}
                              PROPERTIES HEADER_FILE_ONLY ON)
  # A fixture in a file's anonymous namespace is right for a .cpp; GCC only sees that the
  # batch includes the file, and warns as it would for a header.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

function(velto_speed_up_test_builds)
  if(TARGET Qt6::Test)
    get_target_property(qt_test_defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER qt_test_defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS ${qt_test_defs})
  endif()

  velto_collect_targets("${PROJECT_SOURCE_DIR}" targets)
  set(compiled "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY)$")
      list(APPEND compiled ${target})
      velto_localize_path_definitions(${target})
    endif()
  endforeach()
  # Passed on by the library itself; every user now gets them per file, above.
  foreach(target ${compiled})
    get_target_property(defs ${target} INTERFACE_COMPILE_DEFINITIONS)
    if(defs)
      set(kept "")
      foreach(def ${defs})
        velto_is_path_definition("${def}" is_path)
        if(NOT is_path)
          list(APPEND kept "${def}")
        endif()
      endforeach()
      set_property(TARGET ${target} PROPERTY INTERFACE_COMPILE_DEFINITIONS ${kept})
    endif()
  endforeach()

  if(NOT TARGET velto_test_support)
    return()
  endif()
  set(test_targets "")
  foreach(target ${compiled})
    velto_linked_targets(${target} libs)
    if("velto_test_support" IN_LIST libs)
      list(APPEND test_targets ${target})
    endif()
  endforeach()
  # After the configuration's -g, so it wins; only where that asks for debug info at all.
  set(line_tables "")
  if(NOT VELTO_TEST_DEBUG_INFO STREQUAL "full" AND NOT MSVC)
    set(line_tables "$<$<CONFIG:Debug,RelWithDebInfo>:-g1>")
  endif()
  set(listed "")
  set(shared "")
  foreach(target ${test_targets})
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      get_filename_component(file "${source}" ABSOLUTE BASE_DIR "${source_dir}")
      if("${source_dir}|${file}" IN_LIST listed)
        list(APPEND shared "${source_dir}|${file}")
      else()
        list(APPEND listed "${source_dir}|${file}")
      endif()
    endforeach()
  endforeach()
  foreach(target ${test_targets})
    target_compile_options(${target} PRIVATE ${line_tables})
    if(VELTO_TEST_UNITY)
      velto_batch_test_sources(${target} "${shared}")
    endif()
  endforeach()

  if(NOT VELTO_TEST_PCH)
    return()
  endif()
  set(stub "${PROJECT_BINARY_DIR}/velto_test_pch.cpp")
  file(WRITE "${stub}" "// hosts the precompiled header of the test programs\n")
  add_library(velto_test_pch OBJECT "${stub}")
  target_link_libraries(velto_test_pch PRIVATE velto_test_support)
  target_compile_options(velto_test_pch PRIVATE ${line_tables})
  target_precompile_headers(velto_test_pch PRIVATE ${VELTO_TEST_PCH_HEADERS})
  foreach(target ${test_targets})
    target_precompile_headers(${target} REUSE_FROM velto_test_pch)
  endforeach()

  velto_collect_targets("${PROJECT_SOURCE_DIR}/src" libraries)
  foreach(library ${libraries})
    get_target_property(type ${library} TYPE)
    if(NOT type STREQUAL "STATIC_LIBRARY")
      continue()
    endif()
    set(headers ${VELTO_LIBRARY_PCH_HEADERS})
    velto_linked_targets(${library} libs)
    foreach(owner ${library} ${libs})
      get_target_property(links ${owner} LINK_LIBRARIES)
      if("QCoro6::Core" IN_LIST links)
        list(APPEND headers ${VELTO_LIBRARY_PCH_QCORO_HEADERS})
        break()
      endif()
    endforeach()
    target_precompile_headers(${library} PRIVATE ${headers})
  endforeach()
endfunction()
