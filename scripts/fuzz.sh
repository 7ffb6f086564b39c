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
# fuzz/corpus/<target>/ and add a unit test. Not part of the tests.
set -euo pipefail

seconds="${1:-60}"
shift || true
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
all_targets=(fuzz_ini fuzz_seqfile fuzz_binary fuzz_vb fuzz_criteria fuzz_catalog fuzz_sheet fuzz_hanryoku_db fuzz_price_file fuzz_buga_file fuzz_project_file fuzz_terrain_xml fuzz_page_form fuzz_quantity_xml)
all_targets+=(fuzz_docx_template)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=("${all_targets[@]}")
fi

# libFuzzer's runtime comes with compiler-rt.
if ! ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "Installing libFuzzer's runtime (libclang-rt-14-dev)..."
  sudo_cmd=""
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd="sudo"; fi
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y --no-install-recommends libclang-rt-14-dev
fi

sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$sanitizers" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DTARVEK_BUILD_FUZZ=ON -DTARVEK_BUILD_TESTS=OFF -DTARVEK_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-6}" --target "${targets[@]}" factory_catalogs factory_hanryoku_db factory_templates

# Seeds from the factory data.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{fuzz_ini,fuzz_criteria,fuzz_catalog,fuzz_hanryoku_db,fuzz_seqfile,fuzz_binary,fuzz_vb,fuzz_sheet,fuzz_price_file,fuzz_buga_file,fuzz_project_file,fuzz_terrain_xml,fuzz_page_form,fuzz_quantity_xml}
find "$root/data" -name '*.ini' -exec cp {} "$seeds/fuzz_ini/" \;
i=0
# The criteria target's first byte picks the file in name order.
while IFS= read -r file; do
  { printf "\\x$(printf %02x "$i")"; cat "$file"; } >"$seeds/fuzz_criteria/$(basename "$file")"
  i=$((i + 1))
done < <(find "$root/data/DividoDova" -maxdepth 1 -name '*.ini' | LC_ALL=C sort)
cp "$build"/share/tarvek14/DividoDova/AncDB00/*.sqlite "$seeds/fuzz_catalog/"
cp "$build"/share/tarvek14/HanData/dbHanryoku.sqlite "$seeds/fuzz_hanryoku_db/"
find "$root/data" -name '*.ini' -exec cp {} "$seeds/fuzz_seqfile/" \;
cp "$root"/data/DirOrov/*.b140 "$seeds/fuzz_buga_file/"
# The reaction-body table files (the factory copies in Default/ share names).
find "$root/data/HanData" -name '*.dat' | while IFS= read -r file; do
  cp "$file" "$seeds/fuzz_sheet/$(basename "$(dirname "$file")")_$(basename "$file")"
done
# The unit-price files: the first byte picks the layout (see the target); the
# factory file as it is (0), its body under the older signatures the
# conversions read (2-6), and the addition file (7).
tanka="$root/data/DirOrov/Tanka.t140"
{ printf '\x00'; cat "$tanka"; } >"$seeds/fuzz_price_file/tanka"
for mode in 2 3 4 5 6; do
  { printf "\\x0$mode"; tail -n +2 "$tanka"; } >"$seeds/fuzz_price_file/tanka_body_$mode"
done
{ printf '\x07'; cat "$root/data/DirOrov/AddTankaV1102.tnk"; } >"$seeds/fuzz_price_file/addition"
# The shipped page forms.
cp "$root"/data/DirOrov/Form/*.jfm "$seeds/fuzz_page_form/"

# The document templates: built (0), their document parts (1), their
# sources (2).
mkdir -p "$seeds/fuzz_docx_template"
for file in "$build"/share/tarvek14/*/Form/*.docx; do
  { printf '\x00'; cat "$file"; } >"$seeds/fuzz_docx_template/$(basename "$file")"
  { printf '\x01'; python3 -c 'import sys, zipfile; sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read("word/document.xml"))' "$file"; } \
    >"$seeds/fuzz_docx_template/part_$(basename "$file")"
done
for file in "$root"/data/*/form-src/*.xml; do
  { printf '\x02'; cat "$file"; } >"$seeds/fuzz_docx_template/src_$(basename "$file")"
done

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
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
