#!/usr/bin/env bash
# Installs what the build, the game and the tests need: Debian packages, and for the tests the
# hosted store's server packages from the npm registry (pinned by server/package-lock.json).
# Usage: scripts/install-deps.sh [--with-browser] [--with-store] [--with-fuzz]
#   --with-browser  adds Chromium and CJK fonts for the browser tests
#   --with-store    adds the hosted store's npm packages (playing needs none of them)
#   --with-fuzz     adds clang and its sanitizer and fuzzer runtimes (scripts/fuzz.sh)
set -euo pipefail
with_browser=0 with_store=0 with_fuzz=0
for arg in "$@"; do
  case $arg in
    --with-browser) with_browser=1 ;;
    --with-store) with_store=1 ;;
    --with-fuzz) with_fuzz=1 ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

packages=(build-essential cmake pkg-config git
          libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libsqlite3-dev libcpp-httplib-dev libssl-dev ca-certificates
          zlib1g-dev libbrotli-dev
          fonts-droid-fallback  # the Chinese font the program serves to the page
          postgresql)  # the hosted cloud store's database (scripts/cloud-server.sh)
# Node.js runs the hosted store's Parse Server and the browser tests. It may come from elsewhere
# on this machine; only ask Debian for it when it is missing.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)
if ((with_browser)); then
  packages+=(chromium fonts-noto-cjk)
fi
if ((with_fuzz)); then
  packages+=(clang libclang-rt-dev)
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

# The hosted store's server packages, as pinned by server/package-lock.json (scripts/cloud-server.sh
# also installs them on its first start).
server=$(cd "$(dirname "$0")/../server" && pwd)
if ((with_store)) && [[ ! -d "$server/node_modules/parse-server" ]]; then
  (cd "$server" && flock . sh -c '[ -d node_modules/parse-server ] || npm ci --no-audit --no-fund')
fi
