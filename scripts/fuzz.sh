#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own (build-fuzz/) and
# runs each for the given number of seconds.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default 60 s, every target)
#
# Working corpora grow in build-fuzz/corpus/<target>; the committed seeds
# (fuzz/corpus/<target>, inputs that once crashed a reader among them) and the
# factory data are read as further seeds. A crash leaves its input as
# build-fuzz/crashes/<target>/crash-*; after the fix, commit it under
# fuzz/corpus/<target>/ and add a unit test. The tests run every target once
# over those inputs (scripts/fuzz-regress.sh); this is the long search.
set -euo pipefail

seconds="${1:-60}"
shift || true
. "$(dirname "$0")/fuzz-common.sh"
root="$fuzz_root"
build="$fuzz_build_dir"
seeds="$build/seeds"
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${fuzz_all_targets[@]}")
fi

fuzz_build "${targets[@]}"
fuzz_seeds

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  crashes="$build/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  extra=("$seeds/$target")
  if [ -d "$root/fuzz/corpus/$target" ]; then
    extra+=("$root/fuzz/corpus/$target")
  fi
  echo "== $target: ${seconds}s"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "${extra[@]}" \
      >"$build/$target.log" 2>&1; then
    echo "   FAILED: see $build/$target.log and $crashes/"
    status=1
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)" "$build/$target.log" | sed 's/^/   /' || true
done
exit $status
