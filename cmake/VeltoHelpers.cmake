# velto_add_layer(<target> DEPS <libs...>)
# One static library per layer folder; every .cpp below the folder belongs to it, so a
# new component is a new file pair and nothing else.
function(velto_add_layer target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
       "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  if(NOT sources MATCHES "\\.cpp")
    # A layer with nothing compiled yet still has to be a linkable library.
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${stub}" "// placeholder for a layer without sources\n")
    list(APPEND sources "${stub}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# velto_add_test(<name> SOURCES <files...> LIBS <libs...> [ENV <k=v...>] [LABELS <labels...>])
# A GoogleTest executable with a Qt event loop (tests/support provides main()).
# LABELS: "gui" marks tests of the widget layer. The others ("unit") are also the
# dependencies of the target `unit_tests`, which the sanitizer run of scripts/test.sh builds
# and runs: the widget layer is left out there to keep that build within the CI budget.
function(velto_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velto_test_support ${ARG_LIBS})
  # Tests also run the built command-line program, so building a test builds it too.
  if(TARGET veltolink-cli)
    add_dependencies(${name} veltolink-cli)
  endif()
  # NO_PRETTY_VALUES: names carry no printed parameter values, so they stay the same from
  # build to build and `ctest -R` / --rerun-failed keep working.
  set(labels "${ARG_LABELS}")
  if(NOT labels)
    set(labels "unit")
  endif()
  if("unit" IN_LIST labels)
    set_property(GLOBAL APPEND PROPERTY VELTO_UNIT_TESTS ${name})
  endif()
  gtest_discover_tests(${name}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}" LABELS "${labels}")
endfunction()
