# Compiles through ccache when it is installed. Paths below the checkout are hashed relative
# to it and the working folder is left out, so every clone on the machine (and every build
# folder in it: release, sanitizers, fuzzing) shares one cache.
# velto_use_ccache(<checkout root>)
function(velto_use_ccache root)
  find_program(CCACHE_PROGRAM ccache)
  if(NOT CCACHE_PROGRAM)
    return()
  endif()
  set(launcher env "CCACHE_BASEDIR=${root}" CCACHE_NOHASHDIR=true "${CCACHE_PROGRAM}")
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
endfunction()
