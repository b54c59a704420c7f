#!/usr/bin/env bash
# Installs what the build, the game and the tests need: Debian packages, and the hosted store's
# server packages from the npm registry (pinned by server/package-lock.json).
# Usage: scripts/install-deps.sh [--with-browser]   (--with-browser adds Chromium and CJK fonts for the browser tests)
set -euo pipefail

packages=(build-essential cmake pkg-config git
          libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev ca-certificates
          zlib1g-dev libbrotli-dev
          postgresql)  # the hosted cloud store's database (scripts/cloud-server.sh)
# Node.js runs the hosted store's Parse Server and the browser tests. It may come from elsewhere
# on this machine; only ask Debian for it when it is missing.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
if [[ "${1:-}" == "--with-browser" ]]; then
  packages+=(chromium fonts-noto-cjk)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The hosted store's server packages, as pinned by server/package-lock.json.
server=$(cd "$(dirname "$0")/../server" && pwd)
if [[ ! -d "$server/node_modules/parse-server" ]]; then
  (cd "$server" && npm ci --no-audit --no-fund)
fi
