#!/usr/bin/env bash
# scripts/cloud-server.sh on a store of its own: a second start reuses the running store, a start
# after the database or both servers were killed (stale pid files, a lock file left by PostgreSQL)
# brings the same data back on the same address, a start whose kept port another program holds
# stops and says so, a start waits for a database too busy to answer at once, stop ends both
# servers, a database too busy to answer as well.
# Usage: cloud_server_script_test.sh REPO DATA_DIR
set -euo pipefail
repo=$1 data=$2
script="$repo/scripts/cloud-server.sh"
fail() { echo "FAILED: $*" >&2; "$script" stop "$data" >/dev/null 2>&1 || true; exit 1; }
url_of() { sed -n 's/^url=//p' "$data/server.env"; }
answers() { node -e 'fetch(process.argv[1] + "/health").then(r => r.json()).then(j => process.exit(j.status === "ok" ? 0 : 1), () => process.exit(1))' "$1"; }
records() {  # the number of version records, seen with the master key through the admin tool's config
  node --input-type=module -e '
    import { readConfig } from "'"$repo"'/server/src/config.mjs";
    import { masterHeaders } from "'"$repo"'/server/src/version-record.mjs";
    const config = readConfig(process.argv[1]);
    const r = await fetch(process.argv[2] + "/classes/VersionController", { headers: masterHeaders(config) });
    console.log((await r.json()).results.length);' "$data" "$(url_of)"
}

"$script" stop "$data" >/dev/null 2>&1 || true
printed=$("$script" start "$data")
url=$(url_of)
[[ "$printed" == "--set cloud.kind=hosted --set cloud.address=$url" ]] || fail "start printed: $printed"
[[ "$url" =~ ^http://127\.0\.0\.1:[0-9]+/parse$ ]] || fail "server.env url: $url"
answers "$url" || fail "the store does not answer"
grep -q '^app_id=tindrel$' "$data/server.env" || fail "server.env has no app_id"
[[ $(stat -c %a "$data/config.json") == 600 ]] || fail "config.json is not owner-only"
[[ $(records) == 1 ]] || fail "the first start did not seed one version record"

[[ $("$script" start "$data") == "$printed" && $(url_of) == "$url" ]] || fail "a second start did not reuse the store"

pg_port=$(sed -n 's/^pg_port=//p' "$data/server.env")
same_address() {
  [[ $(url_of) == "$url" ]] || fail "$1: the store moved from $url to $(url_of)"
  [[ $(sed -n 's/^pg_port=//p' "$data/server.env") == "$pg_port" ]] || fail "$1: the database moved from port $pg_port"
}

# The database alone goes down: the next start brings it back on its port, where the running
# Parse Server finds it again.
kill -9 "$(head -1 "$data/pg/postmaster.pid")"
sleep 0.5
[[ $("$script" start "$data") == "$printed" ]] || fail "no start after the database was killed"
same_address "after the database was killed"
[[ $(records) == 1 ]] || fail "the store does not reach its database after the database was killed"

kill -9 "$(cat "$data/parse.pid")"
kill -9 "$(head -1 "$data/pg/postmaster.pid")"
sleep 0.5
echo 999999 >"$data/parse.pid"
[[ $("$script" start "$data") == "$printed" ]] || fail "no start after a crash, or a start on another address"
same_address "after a crash"
answers "$(url_of)" || fail "the store does not answer after a crash"
[[ $(records) == 1 ]] || fail "the version record was lost or doubled after a crash"

# Another program takes the store's port while it is down: the start says so and moves nowhere.
parse_port=${url#http://127.0.0.1:}
parse_port=${parse_port%/parse}
"$script" stop "$data"
node -e 'const s=require("net").createServer().listen(+process.argv[1],"127.0.0.1",()=>console.log("held"))' "$parse_port" >"$data/holder.out" &
holder=$!
for _ in $(seq 50); do grep -q held "$data/holder.out" 2>/dev/null && break; sleep 0.1; done
if refused=$("$script" start "$data" 2>&1); then kill "$holder"; fail "a start on a taken port went on: $refused"; fi
kill "$holder"; wait "$holder" 2>/dev/null || true
[[ "$refused" == *"port $parse_port"*"taken"* ]] || fail "the refusal does not name the taken port: $refused"
[[ $("$script" status "$data") == *"parse-server: stopped"* ]] || fail "Parse Server runs elsewhere after the refusal"
[[ $("$script" start "$data") == "$printed" ]] || fail "no start on the kept port once it was free again"
same_address "once the port was free again"

# A port given by the environment is taken and kept from then on.
"$script" stop "$data"
moved=$(node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})')
TINDREL_PARSE_PORT=$moved "$script" start "$data" >/dev/null || fail "no start on the port the environment gave"
[[ $(url_of) == "http://127.0.0.1:$moved/parse" ]] || fail "TINDREL_PARSE_PORT was not used: $(url_of)"
"$script" stop "$data"
"$script" start "$data" >/dev/null || fail "no start after the port was given"
[[ $(url_of) == "http://127.0.0.1:$moved/parse" ]] || fail "the given port was not kept: $(url_of)"
url=$(url_of)

# A database too busy to answer within the readiness check's time: a pg_isready that answers
# "no response" stands in for the machine's load.
real_bin=${TINDREL_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -1)}
busy_bin=$(mktemp -d)
chmod 0755 "$busy_bin"
ln -s "$real_bin"/* "$busy_bin"/
rm "$busy_bin/pg_isready"
busy_pg=$(head -1 "$data/pg/postmaster.pid")
# A start meeting it slow to answer (the first check finds no answer, the next one does) waits
# for it and keeps the store where it is.
printf '#!/bin/sh\n[ -e "%s/answered" ] && exec "%s/pg_isready" "$@"\ntouch "%s/answered"\nexit 2\n' \
  "$busy_bin" "$real_bin" "$busy_bin" >"$busy_bin/pg_isready"
chmod 0755 "$busy_bin/pg_isready"
[[ $(TINDREL_PG_BIN=$busy_bin "$script" start "$data") == "--set cloud.kind=hosted --set cloud.address=$url" ]] ||
  { rm -rf "$busy_bin"; fail "a start did not wait for a database slow to answer"; }
[[ $(head -1 "$data/pg/postmaster.pid") == "$busy_pg" ]] || { rm -rf "$busy_bin"; fail "a start replaced a database slow to answer"; }
same_address "after a start met a database slow to answer"
# One that never answers in time.
printf '#!/bin/sh\nexit 2\n' >"$busy_bin/pg_isready"
busy_status=$(TINDREL_PG_BIN=$busy_bin "$script" status "$data")
[[ "$busy_status" == *"postgresql: running (pid $busy_pg), not answering"* ]] ||
  { rm -rf "$busy_bin"; fail "status does not tell a database that does not answer: $busy_status"; }
TINDREL_PG_BIN=$busy_bin "$script" stop "$data" || { rm -rf "$busy_bin"; fail "stop failed on a database that does not answer"; }
rm -rf "$busy_bin"
[[ ! -e /proc/$busy_pg ]] || grep -q '^State:[[:space:]]*Z' "/proc/$busy_pg/status" || fail "a database that did not answer was left running"
"$script" start "$data" >/dev/null || fail "no start after a database that did not answer was stopped"
same_address "after a database that did not answer was stopped"

pids=("$(cat "$data/parse.pid")" "$(head -1 "$data/pg/postmaster.pid")")
"$script" stop "$data"
for pid in "${pids[@]}"; do
  [[ ! -e /proc/$pid ]] || grep -q '^State:[[:space:]]*Z' "/proc/$pid/status" || fail "process $pid still runs"
done
# The status is read whole: grep -q leaving early would end the script with SIGPIPE under pipefail.
status=$("$script" status "$data")
[[ "$status" == *"postgresql: stopped"* ]] || fail "PostgreSQL still runs: $status"
[[ "$status" == *"parse-server: stopped"* ]] || fail "Parse Server still runs: $status"
answers "$url" && fail "the store still answers after stop"
echo "1 passed, 0 failed"
