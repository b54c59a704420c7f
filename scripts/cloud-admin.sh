#!/usr/bin/env bash
# The maintainers' tool for a hosted store started by scripts/cloud-server.sh:
#   scripts/cloud-admin.sh DATA_DIR set-version NEWEST LOWEST FORCED RANKING_SIZE
#   scripts/cloud-admin.sh DATA_DIR mark-error NICKNAME_OR_OBJECT_ID N
# It uses the master key of the store's own configuration (DATA_DIR/config.json).
set -euo pipefail
server=$(cd "$(dirname "$0")/../server" && pwd)
exec node "$server/tools/admin.mjs" "$@"
