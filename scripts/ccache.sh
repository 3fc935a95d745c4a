# Sourced by the scripts that configure a build: ccache where installed, with paths
# relative to the checkout so that another clone hits the same entries, and the
# sloppiness that precompiled headers need. Fills the array `launcher` with the CMake
# flag; needs `here`, the checkout.
launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}
  export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
