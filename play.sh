#!/usr/bin/env bash
# Builds the game and plays it against a content server and a rooms server of its own on loopback.
#   ./play.sh                          opens the game window
#   ./play.sh --headless --script FILE runs an automation script instead
# Any other arguments go to the game (see README.md); the game runs in the folder play.sh was
# started from, so relative paths (a script, its screenshots) mean what they say there.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
root=$PWD
./scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"

server_log=$(mktemp)
rooms_log=$(mktemp)
server_pid=""
rooms_pid=""
stop_servers() {
  for pid in $server_pid $rooms_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -f "$server_log" "$rooms_log"
}
trap stop_servers EXIT
trap 'exit 130' INT TERM

# Each server's first line is "listening on HOST:PORT"; prints the port.
port_of() {
  local log=$1 pid=$2 name=$3 port=""
  for _ in $(seq 1 100); do
    port=$(sed -n '1s/^listening on [^:]*:\([0-9][0-9]*\)$/\1/p' "$log")
    [ -n "$port" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$port" ]; then
    echo "play.sh: the $name server did not start:" >&2
    cat "$log" >&2
    exit 1
  fi
  echo "$port"
}

build/bin/korvel23-content-server --host 127.0.0.1 --port 0 --root build/package >"$server_log" 2>&1 &
server_pid=$!
port=$(port_of "$server_log" "$server_pid" content)
build/bin/korvel23-rooms-server --host 127.0.0.1 --port 0 >"$rooms_log" 2>&1 &
rooms_pid=$!
rooms_port=$(port_of "$rooms_log" "$rooms_pid" rooms)
servers="--content-server http://127.0.0.1:$port/ --face-server http://127.0.0.1:$port/faces/ --rooms-server 127.0.0.1:$rooms_port"
# One data folder serves one running game: a second player needs a folder of its own.
echo "play.sh: a second game against the same servers: $root/build/bin/korvel23 --data-dir OTHER_FOLDER $servers" >&2

status=0
# shellcheck disable=SC2086 # the addresses hold no spaces
(cd "$caller" && "$root/build/bin/korvel23" $servers "$@") || status=$?
exit "$status"
