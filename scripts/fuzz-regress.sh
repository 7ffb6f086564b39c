#!/usr/bin/env bash
# The fuzz targets as a regression check: builds every target of fuzz/ (as
# scripts/fuzz.sh does, in build-fuzz/) and runs each once over its committed
# inputs (fuzz/corpus/<target>: seeds and inputs that once crashed a reader)
# and the seeds made from the factory data, without fuzzing. Fails when a
# target no longer builds or an input crashes, leaks or trips a sanitizer;
# the log of a failed target is build-fuzz/regress/<target>.log.
#
#   scripts/fuzz-regress.sh [TARGET...]     (default every target)
set -euo pipefail

. "$(dirname "$0")/fuzz-common.sh"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${fuzz_all_targets[@]}")
fi

# The build's own output (clang's warnings among it) only when it fails.
mkdir -p "$fuzz_build_dir"
echo "== fuzz-regress: building ${#targets[@]} targets with clang in build-fuzz/"
if ! fuzz_build "${targets[@]}" >"$fuzz_build_dir/regress-build.log" 2>&1; then
  tail -n 100 "$fuzz_build_dir/regress-build.log" >&2
  echo "fuzz-regress: the fuzz targets do not build (see $fuzz_build_dir/regress-build.log)" >&2
  exit 1
fi
fuzz_seeds

logs="$fuzz_build_dir/regress"
rm -rf "$logs"
mkdir -p "$logs"

# Given files rather than folders, libFuzzer runs each input once and writes
# nothing back. The targets run side by side; each prints one line.
run_target() {
  local target="$1" inputs=()
  local dir
  for dir in "$fuzz_root/fuzz/corpus/$target" "$fuzz_build_dir/seeds/$target"; do
    if [ -d "$dir" ]; then
      mapfile -t -O "${#inputs[@]}" inputs < <(find "$dir" -type f | LC_ALL=C sort)
    fi
  done
  if [ ${#inputs[@]} -eq 0 ]; then
    echo "fuzz-regress: $target has no inputs" >&2
    return 1
  fi
  if "$fuzz_build_dir/bin/$target" -timeout=20 -rss_limit_mb=4096 "${inputs[@]}" >"$logs/$target.log" 2>&1; then
    echo "   $target: ${#inputs[@]} inputs"
  else
    echo "   $target: FAILED (see $logs/$target.log)" >&2
    return 1
  fi
}
export -f run_target
export fuzz_root fuzz_build_dir logs

echo "== fuzz-regress: each target once over its inputs"
if printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target "$1"' _ {}; then
  echo "fuzz-regress: every target passed."
else
  echo "fuzz-regress: a target failed." >&2
  exit 1
fi
