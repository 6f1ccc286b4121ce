# Compiles through ccache when it is installed. Paths below the checkout are hashed relative
# to it and the working folder is left out, so every clone on the machine (and every build
# folder in it: release, sanitizers, fuzzing) shares one cache. With VELTO_TEST_PCH the
# sloppiness lets ccache cache the compiles that use the precompiled header: it cannot see
# the macros a .gch holds and hashes the .gch by content instead.
# velto_use_ccache(<checkout root>)
function(velto_use_ccache root)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(launcher env "CCACHE_BASEDIR=${root}" CCACHE_NOHASHDIR=true)
  if(VELTO_TEST_PCH)
    list(APPEND launcher
         CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime)
  endif()
  list(APPEND launcher "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()
