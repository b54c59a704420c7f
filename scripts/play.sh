#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game; the page address is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh -DTINDREL_TESTS=OFF -DTINDREL_BENCH=OFF
exec "${TINDREL_BUILD_DIR:-build}/app/tindrel" "$@"
