#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the browser tests (Playwright driving
# Debian's Chromium), then the GoogleTest programs through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --with-browser --with-store
scripts/build.sh -DTINDREL_TESTS=ON -DTINDREL_BENCH=ON
build_dir=${TINDREL_BUILD_DIR:-build}
if [[ -x tests/e2e/run.sh ]]; then
  tests/e2e/run.sh "$build_dir"
fi
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$(nproc)"
