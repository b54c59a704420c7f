#!/usr/bin/env bash
# Browser tests: the real program in headless Chromium (Debian's, found on PATH or by $CHROMIUM).
# Usage: tests/e2e/run.sh <build_dir>
set -euo pipefail
build_dir=$(realpath "${1:-build}")
cd "$(dirname "$0")"
export PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
if [[ -f package-lock.json ]]; then
  npm ci --no-audit --no-fund --loglevel=error
else
  npm install --no-audit --no-fund --loglevel=error
fi
export TINDREL_BIN="$build_dir/app/tindrel"
mkdir -p out
exec node --test --test-concurrency=1 ./*.test.mjs
