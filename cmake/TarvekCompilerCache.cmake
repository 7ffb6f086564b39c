# Compiles through ccache so that a fresh checkout in any folder (a CI run, a
# second worktree) reuses the objects of an earlier one. The settings that make
# this work are the project's, passed in the launcher's environment, so that no
# machine-wide ccache configuration is needed:
# - base_dir = the source tree: absolute paths below it are hashed relative to
#   the build folder, so the checkout's location does not enter the hash;
# - hash_dir off: the build folder itself is not hashed either; the prefix map
#   below keeps the debug information from naming it;
# - sloppiness pch_defines,time_macros: needed for ccache to cache compilations
#   that use a precompiled header; include_file_mtime/ctime: a fresh checkout
#   and its generated headers are all "too new" for ccache otherwise.
# Set TARVEK_CCACHE=OFF to build without it, or CMAKE_CXX_COMPILER_LAUNCHER
# to use another launcher.
option(TARVEK_CCACHE "Compile through ccache when it is installed" ON)
find_program(CCACHE_PROGRAM ccache)
if(TARVEK_CCACHE AND CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
    ${CMAKE_COMMAND} -E env
    CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
    CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE_PROGRAM})
endif()

# Debug information and __FILE__ name files relative to the source tree, not
# the checkout's absolute folder, so that cached objects are right for every
# checkout (a debugger started in the source tree finds the files).
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

# When ccache falls back from its direct mode to running the preprocessor, GCC
# must name the precompiled header in its output for ccache to hash it.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-fpch-preprocess)
endif()
