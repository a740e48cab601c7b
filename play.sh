#!/usr/bin/env bash
# Builds the game and plays it against a content server of its own on loopback.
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
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -f "$server_log"
}
trap stop_server EXIT
trap 'exit 130' INT TERM

build/bin/korvel23-content-server --host 127.0.0.1 --port 0 --root build/package >"$server_log" 2>&1 &
server_pid=$!

# Its first line is "listening on HOST:PORT".
port=""
for _ in $(seq 1 100); do
  port=$(sed -n '1s/^listening on [^:]*:\([0-9][0-9]*\)$/\1/p' "$server_log")
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "play.sh: the content server did not start:" >&2
  cat "$server_log" >&2
  exit 1
fi

status=0
(cd "$caller" && "$root/build/bin/korvel23" --content-server "http://127.0.0.1:$port/" --face-server "http://127.0.0.1:$port/faces/" "$@") || status=$?
exit "$status"
