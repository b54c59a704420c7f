#!/usr/bin/env bash
# Builds the fuzz targets with clang, ASan and UBSan in a build folder of their own (build-fuzz/,
# the main build is untouched) and runs each for a short while from its committed seeds
# (tests/fuzz/corpus/ and the tests' save fixtures), mutating with the values at the ends of what
# a save's fields hold (tests/fuzz/numbers.dict). Any crash, leak, UBSan finding or failed
# check fails the run; the input that found it is kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET [TARGET...]]   (default 15 seconds, every target)
#   TINDREL_FUZZ_BUILD_DIR: another build folder; TINDREL_FUZZ_JOBS: targets at once (default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-15}
shift $(($# > 0 ? 1 : 0))
build=${TINDREL_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${TINDREL_FUZZ_JOBS:-4}

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINDREL_FUZZ=ON \
  -DTINDREL_TESTS=OFF -DTINDREL_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target tindrel_fuzz

# Seeds of each target: folders of small files.
seeds() {
  local c=tests/fuzz/corpus
  case $1 in
    fuzz_json_record | fuzz_file_text) echo "$c/json" ;;
    fuzz_remake_record | fuzz_remake_scene) echo "$c/remake" ;;
    fuzz_classic_record | fuzz_classic_scene) echo "$c/classic" ;;
    fuzz_v2_record | fuzz_v2_scene) echo "tests/v2_prototype/data" ;;
    fuzz_t2_record | fuzz_t2_scene) echo "$c/t2 tests/data/chapter_two" ;;
    fuzz_settings) echo "$c/settings" ;;
    fuzz_prefs) echo "$c/prefs" ;;
    fuzz_session) echo "$c/session" ;;
    fuzz_page_input) echo "$c/page_input" ;;
    *) echo "no seeds for $1" >&2; return 1 ;;
  esac
}

targets=("$@")
if ((${#targets[@]} == 0)); then
  targets=(fuzz_json_record fuzz_file_text fuzz_remake_record fuzz_classic_record fuzz_v2_record
           fuzz_t2_record fuzz_settings fuzz_prefs fuzz_session fuzz_page_input
           fuzz_remake_scene fuzz_classic_scene fuzz_v2_scene fuzz_t2_scene)
fi

mkdir -p "$build/findings" "$build/fuzz-logs"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run() {
  local target=$1 seconds=$2 build=$3
  local work="$build/fuzz-corpus/$target" log="$build/fuzz-logs/$target.log"
  mkdir -p "$work"
  # shellcheck disable=SC2046
  if "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=3072 \
       -artifact_prefix="$build/findings/$target-" -dict=tests/fuzz/numbers.dict -print_final_stats=1 \
       "$work" $(seeds "$target") >"$log" 2>&1; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, nothing found"
  else
    echo "$target: FOUND (log: $log)"
    grep -E -m 20 'ERROR|runtime error|SUMMARY|Test unit written|^    #[0-9] ' "$log" | sed 's/^/  /'
    return 1
  fi
}
export -f run seeds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run "$@"' _ {} "$seconds" "$build"
