#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the browser tests (Playwright driving
# Debian's Chromium), then the GoogleTest programs through CTest, then a short run of every fuzz
# target under ASan and UBSan (scripts/fuzz.sh, in build-fuzz/; TINDREL_FUZZ_SECONDS per target,
# default 15, 0 skips them) when clang is there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-browser --with-store --with-fuzz
scripts/build.sh -DTINDREL_TESTS=ON -DTINDREL_BENCH=ON
build_dir=${TINDREL_BUILD_DIR:-build}
if [[ -x tests/e2e/run.sh ]]; then
  tests/e2e/run.sh "$build_dir"
fi
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
fuzz_seconds=${TINDREL_FUZZ_SECONDS:-15}
if ((fuzz_seconds > 0)) && command -v clang++ >/dev/null 2>&1; then
  scripts/fuzz.sh "$fuzz_seconds"
fi
