#!/usr/bin/env bash
# Plays tests/scripts/draft_road.txt as tests/draft/DraftRoadTest.cpp does (a first start, then
# the whole draft) and leaves its screenshots in OUT_DIR: the formation pick, a card pick with
# its five offers, the finished pitch with the bench, the summary, the matches before and after
# the first one, a draft match at half-time, its advertisement and the reward:
#   tests/scripts/draft_shots.sh [OUT_DIR] [WxH]       (after a build; default ./ and 540x960)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
size=${2:-540x960}
bin="$root/build/bin"
package="$root/build/package"
data=$(mktemp -d)
log=$(mktemp)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$data" "$log"' EXIT

"$bin/korvel23-content-server" --root "$package" --port 0 --day-of-year 100 --day-stamp 7 --hour 12 >"$log" &
server=$!
until grep -q "listening on" "$log"; do sleep 0.1; done
address=$(sed -n 's/.*listening on //p' "$log" | head -n 1)
game=(--headless --size "$size" --data-dir "$data" --package-dir "$package" --content-server "http://$address/"
  --face-server "http://$address/faces/" --rooms-server none --random-seed 23)

printf '%s\n' "waitfor MainMenuView 60" "quit" | "$bin/korvel23" "${game[@]}" --script - >/dev/null 2>&1
(cd "$out" && "$bin/korvel23" "${game[@]}" --script "$root/tests/scripts/draft_road.txt" 2>/dev/null | grep -v '^tap ')
