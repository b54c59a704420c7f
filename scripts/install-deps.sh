#!/usr/bin/env bash
# Installs what the build, the game and the tests need, from Debian's packages only.
# Usage: scripts/install-deps.sh [--with-browser]   (--with-browser adds Chromium and CJK fonts for the browser tests)
set -euo pipefail

packages=(build-essential cmake pkg-config git
          libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev ca-certificates
          zlib1g-dev libbrotli-dev)
if [[ "${1:-}" == "--with-browser" ]]; then
  packages+=(chromium fonts-noto-cjk)
  # Node.js may come from elsewhere on this machine; only ask Debian for it when it is missing.
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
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
