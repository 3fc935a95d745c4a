# Sourced by the scripts that configure a build: ccache where installed, with paths
# relative to the checkout so that another clone hits the same entries, and the
# sloppiness that precompiled headers need. The settings travel in the launcher itself,
# so that a build run later by hand (cmake --build) shares the same entries. Fills the
# array `launcher` with the CMake flag; needs `here`, the checkout.
launcher=()
if command -v ccache >/dev/null; then
  ccache_settings="CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here};CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}"
  ccache_settings+=";CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;$ccache_settings;ccache")
fi
