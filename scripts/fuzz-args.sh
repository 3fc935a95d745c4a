# Sourced by the scripts that run fuzz targets: fuzz_args NAME SECONDS fills the array
# `args` with the run's libFuzzer flags, fuzz/NAME.dict as its dictionary and the flags of
# fuzz/NAME.options (one a line, # for comments). Needs `here`, the checkout.
fuzz_args() {
  local name=$1 seconds=$2 flag
  args=(-max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048)
  [ -f "$here/fuzz/$name.dict" ] && args+=(-dict="$here/fuzz/$name.dict")
  if [ -f "$here/fuzz/$name.options" ]; then
    while read -r flag; do
      [ -n "$flag" ] && [ "${flag:0:1}" != "#" ] && args+=("$flag")
    done <"$here/fuzz/$name.options"
  fi
  return 0
}
