#!/usr/bin/env bash
# Starts or stops a hosted cloud store for many players: PostgreSQL and Parse Server, both on
# 127.0.0.1 only, their data in DATA_DIR.
#   scripts/cloud-server.sh start [DATA_DIR]   make what is missing, start, print the game's settings
#   scripts/cloud-server.sh stop  [DATA_DIR]   stop both cleanly
#   scripts/cloud-server.sh status [DATA_DIR]
# DATA_DIR defaults to ${XDG_DATA_HOME:-$HOME/.local/share}/tindrel/hosted-store. The first start
# takes free ports (or TINDREL_PG_PORT / TINDREL_PARSE_PORT) and keeps them in DATA_DIR/ports;
# every later start uses those (a TINDREL_*_PORT given replaces the kept one), and stops, saying
# so, when one is taken. DATA_DIR/server.env tells clients where the store is; DATA_DIR/config.json
# (owner only) holds the keys, made at the first start.
# PostgreSQL refuses to run as root: as root the database runs as the system user "postgres".
# TINDREL_CLOUD_TEST_CLASSES=1 (test stores only) adds the class the clients' rule suites use.
set -euo pipefail
umask 077

repo=$(cd "$(dirname "$0")/.." && pwd)
server="$repo/server"
command=${1:-}
data=${2:-${XDG_DATA_HOME:-$HOME/.local/share}/tindrel/hosted-store}
[[ "$command" =~ ^(start|stop|status)$ ]] || { sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }

mkdir -p "$data"
data=$(cd "$data" && pwd)
pg="$data/pg"
pg_bin=${TINDREL_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)}
[[ -x "$pg_bin/postgres" ]] || { echo "PostgreSQL is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }

say() { echo "cloud-server: $*" >&2; }

free_port() {
  node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'
}

port_taken() {  # port_taken N: something else listens on 127.0.0.1:N
  ! node -e 'const s=require("net").createServer();s.on("error",()=>process.exit(1));s.listen(+process.argv[1],"127.0.0.1",()=>s.close())' "$1"
}

# The port a server keeps: given by the environment, else kept in DATA_DIR/ports, else (a store
# made before the ports were kept) the one server.env names; empty before the first start.
kept_port() {  # kept_port pg|parse
  local given=TINDREL_${1^^}_PORT port
  [[ -z "${!given:-}" ]] || { echo "${!given}"; return; }
  port=$(sed -n "s/^$1_port=//p" "$data/ports" 2>/dev/null)
  if [[ -z "$port" && -f "$data/server.env" ]]; then
    case $1 in
      pg) port=$(sed -n 's/^pg_port=//p' "$data/server.env") ;;
      parse) port=$(sed -n 's|^url=http://127.0.0.1:\([0-9]*\)/parse$|\1|p' "$data/server.env") ;;
    esac
  fi
  echo "$port"
}

refuse_taken() {  # refuse_taken NAME PORT
  say "port $2 of $1 (kept in $data/ports) is taken by another program: free it, or start with TINDREL_${1^^}_PORT set to another port (players must then be told the new address)"
  exit 1
}

# How the database processes run: as ourselves, or, for root, as "postgres" when that user can
# reach DATA_DIR, else in a user namespace of their own (a DATA_DIR under root's home), as
# "nobody" there: initdb needs a user it can look up, and every Debian system has that one.
db_mode() {
  if [[ $(id -u) -ne 0 ]]; then echo self
  elif [[ -d "$pg" ]]; then [[ $(stat -c %U "$pg") == postgres ]] && echo postgres || echo namespace
  elif id postgres >/dev/null 2>&1 && runuser -u postgres -- test -x "$(dirname "$data")"; then echo postgres
  else echo namespace
  fi
}
as_db() {
  case $(db_mode) in
    self) "$@" ;;
    postgres) runuser -u postgres -- "$@" ;;
    namespace) unshare --user --map-user=65534 --map-group=65534 -- "$@" ;;
  esac
}

config_value() {  # config_value database.password
  node -e 'const c=JSON.parse(require("fs").readFileSync(process.argv[1],"utf8"));console.log(process.argv[2].split(".").reduce((o,k)=>o[k],c))' \
    "$data/config.json" "$1"
}

alive() {  # a live process, not a zombie left by a killed server that nobody reaped
  [[ "$1" =~ ^[0-9]+$ && -e "/proc/$1" ]] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

postmaster_pid() {  # the pid of our cluster's live postmaster, or nothing; a stale lock file is removed
  [[ -f "$pg/postmaster.pid" ]] || return 0
  local pid
  pid=$(as_db head -1 "$pg/postmaster.pid")
  if alive "$pid"; then echo "$pid"; else as_db rm -f "$pg/postmaster.pid"; fi
}

pg_running_port() {  # the port of our running cluster when it answers, or nothing
  [[ -n $(postmaster_pid) ]] || return 0
  local port
  port=$(as_db sed -n 4p "$pg/postmaster.pid")
  "$pg_bin/pg_isready" -q -h 127.0.0.1 -p "$port" -t 10 && echo "$port"
  return 0
}

parse_pid() {  # the pid of our running Parse Server, or nothing (a stale pid file is ignored)
  local pid
  pid=$(cat "$data/parse.pid" 2>/dev/null) || return 0
  alive "$pid" && tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline" | grep -qF "src/start.mjs $data " && echo "$pid"
  return 0
}

make_cluster() {
  say "making a PostgreSQL cluster in $pg"
  local mode pwfile
  mode=$(db_mode)
  mkdir -m 0700 "$pg"
  pwfile="$data/.initdb-password"
  (umask 077; node "$server/src/make-config.mjs" "$data" --database-password >"$pwfile")
  [[ $mode != postgres ]] || chown postgres: "$pg" "$pwfile"
  as_db "$pg_bin/initdb" -D "$pg" -U "$(config_value database.user)" --pwfile="$pwfile" \
    -A scram-sha-256 -E UTF8 --no-locale >"$data/initdb.log" 2>&1 || { rm -f "$pwfile"; cat "$data/initdb.log" >&2; exit 1; }
  rm -f "$pwfile"
  as_db tee -a "$pg/postgresql.conf" >/dev/null <<'CONF'
# Tindrel hosted store: loopback only, no Unix socket.
listen_addresses = '127.0.0.1'
unix_socket_directories = ''
max_connections = 200
CONF
  echo "host all all 127.0.0.1/32 scram-sha-256" | as_db tee "$pg/pg_hba.conf" >/dev/null
}

start_database() {
  if [[ ! -f "$pg/PG_VERSION" ]]; then
    # initdb leaves nothing behind when it fails; anything else there is not ours to remove.
    [[ ! -e "$pg" ]] || rmdir "$pg" 2>/dev/null || { say "$pg is not a PostgreSQL cluster; move it away first"; exit 1; }
    make_cluster
  fi
  local port tries=0 kept pid
  port=$(pg_running_port)
  pid=$(postmaster_pid)
  if [[ -z "$port" && -n "$pid" ]]; then
    # Ours, but too busy (or still recovering) to answer in time: wait for it, never start a second.
    port=$(as_db sed -n 4p "$pg/postmaster.pid")
    "$pg_bin/pg_isready" -q -h 127.0.0.1 -p "$port" -t 60 ||
      { say "PostgreSQL (pid $pid) runs in $pg but does not answer on port $port; stop it first"; exit 1; }
  fi
  kept=$(kept_port pg)
  while [[ -z "$port" ]]; do
    port=${kept:-$(free_port)}
    [[ -z "$kept" ]] || ! port_taken "$port" || refuse_taken pg "$port"
    if ! as_db "$pg_bin/pg_ctl" start -D "$pg" -w -t 60 -o "-p $port" -l "$pg/server.log" >/dev/null 9>&-; then
      [[ -z "$kept" ]] || ! port_taken "$port" || refuse_taken pg "$port"
      port=
      tries=$((tries + 1))
      [[ $tries -lt 5 ]] || { tail -20 "$pg/server.log" >&2; say "PostgreSQL did not start"; exit 1; }
      [[ -z "$kept" ]] || sleep 1  # the killed server's last processes may still be leaving
    fi
  done
  local name user
  name=$(config_value database.name)
  user=$(config_value database.user)
  export PGPASSWORD
  PGPASSWORD=$(config_value database.password)
  if [[ -z $(psql -h 127.0.0.1 -p "$port" -U "$user" -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = '$name'") ]]; then
    psql -h 127.0.0.1 -p "$port" -U "$user" -d postgres -qc "CREATE DATABASE \"$name\"" >/dev/null
  fi
  unset PGPASSWORD
  pg_port=$port
}

start_parse() {
  local pid port
  pid=$(parse_pid)
  if [[ -n "$pid" ]]; then
    if [[ $(sed -n 's/^pg_port=//p' "$data/server.env" 2>/dev/null) == "$pg_port" ]]; then
      parse_port=$(sed -n 's|^url=http://127.0.0.1:\([0-9]*\)/parse$|\1|p' "$data/server.env")
      return
    fi
    stop_parse  # it still speaks to a database that has since moved to another port
  fi
  # Two stores starting at once (the tests' stores) must not both unpack into node_modules.
  [[ -d "$server/node_modules/parse-server" ]] ||
    (cd "$server" && flock . sh -c '[ -d node_modules/parse-server ] || npm ci --no-audit --no-fund' >&2)
  local tries=0 ready="$data/parse.ready" kept
  kept=$(kept_port parse)
  while :; do
    port=${kept:-$(free_port)}
    [[ -z "$kept" ]] || ! port_taken "$port" || refuse_taken parse "$port"
    rm -f "$ready"
    local extra=()
    [[ "${TINDREL_CLOUD_TEST_CLASSES:-}" != 1 ]] || extra=(--test-classes)
    (cd "$server" && exec setsid node src/start.mjs "$data" --port "$port" --pg-port "$pg_port" --seed \
        --ready-file "$ready" "${extra[@]}" >>"$data/parse.log" 2>&1 9>&-) &
    pid=$!
    echo "$pid" >"$data/parse.pid"
    for _ in $(seq 600); do
      [[ -f "$ready" ]] && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    [[ -f "$ready" ]] && break
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$data/parse.pid"
    [[ -z "$kept" ]] || ! port_taken "$port" || refuse_taken parse "$port"
    tries=$((tries + 1))
    [[ $tries -lt 5 ]] || { tail -20 "$data/parse.log" >&2; say "Parse Server did not start"; exit 1; }
    [[ -z "$kept" ]] || sleep 1
  done
  rm -f "$ready"
  parse_port=$port
}

stop_parse() {
  local pid
  pid=$(parse_pid)
  if [[ -n "$pid" ]]; then
    kill -TERM "$pid"
    for _ in $(seq 100); do alive "$pid" || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$data/parse.pid"
}

# Stops whenever the postmaster lives, answering or not: a busy or recovering cluster is ours too.
stop_all() {
  stop_parse
  if [[ -f "$pg/PG_VERSION" && -n $(postmaster_pid) ]]; then
    as_db "$pg_bin/pg_ctl" stop -D "$pg" -m fast -w -t 60 >/dev/null ||
      as_db "$pg_bin/pg_ctl" stop -D "$pg" -m immediate -w -t 60 >/dev/null
  fi
}

exec 9>"$data/.lock"
flock 9
case $command in
  start)
    # The postgres user only passes through DATA_DIR to its cluster; nobody else gets in.
    [[ $(db_mode) == postgres ]] && chmod 0711 "$data" || chmod 0700 "$data"
    node "$server/src/make-config.mjs" "$data"
    start_database
    start_parse
    url="http://127.0.0.1:$parse_port/parse"
    printf 'pg_port=%s\nparse_port=%s\n' "$pg_port" "$parse_port" >"$data/ports.tmp"
    mv "$data/ports.tmp" "$data/ports"
    printf 'url=%s\napp_id=%s\ndata_dir=%s\npg_port=%s\n' "$url" "$(config_value appId)" "$data" "$pg_port" \
      >"$data/server.env.tmp"
    mv "$data/server.env.tmp" "$data/server.env"
    echo "--set cloud.kind=hosted --set cloud.address=$url"
    ;;
  stop) stop_all ;;
  status)
    pid=$(parse_pid); port=$(pg_running_port)
    if [[ -n "$port" ]]; then echo "postgresql: running on 127.0.0.1:$port"
    elif [[ -n $(postmaster_pid) ]]; then echo "postgresql: running (pid $(postmaster_pid)), not answering"
    else echo "postgresql: stopped"; fi
    if [[ -n "$pid" ]]; then echo "parse-server: running (pid $pid), $(sed -n 's/^url=//p' "$data/server.env")"
    else echo "parse-server: stopped"; fi
    ;;
esac
