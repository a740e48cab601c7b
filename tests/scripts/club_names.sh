#!/usr/bin/env bash
# Names the club in several scripts, one fresh game each, and shoots the naming panel and the
# main menu with its top menu for every name (club_<n>_panel.png, club_<n>_menu.png):
#   tests/scripts/club_names.sh [OUT_DIR] [WxH]       (after a build; default ./ and 540x960)
# The names: Greek, Arabic, Hebrew, Chinese, Japanese, Korean, Vietnamese with stacked accents
# (decomposed), emoji with joiners and a flag, a right-to-left name with digits, and a name
# longer than 20 characters that is cut before a trailing space.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-.}" && cd "${1:-.}" && pwd)
size=${2:-540x960}
names=(
  "Ολυμπιακός Πειραιά"
  "الأهلي 1907"
  "מכבי תל אביב"
  "北京国安"
  "東京ヴェルディ"
  "전북 현대"
  $'Nguye\xcc\x82\xcc\x83n Ho\xcc\x82\xcc\x80ng'
  $'FC \xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7 \xf0\x9f\x87\xa7\xf0\x9f\x87\xb7 \xe2\x9a\xbd\xef\xb8\x8f'
  "הפועל 1923 FC"
  "The extraordinarily long name"
)
n=0
for name in "${names[@]}"; do
  n=$((n + 1))
  data=$(mktemp -d)
  printf '%s\n' "waitfor MainMenuView 60" "wait 1" "type ChangeClubNamePanel/_nameInput $name" "wait 0.3" \
    "shot $out/club_${n}_panel.png" "tap ChangeClubNamePanel/_confirmButton" "wait 0.5" "text TopMenu/ClubName" \
    "shot $out/club_${n}_menu.png" "quit" |
    "$root/build/bin/korvel23" --headless --size "$size" --data-dir "$data" --content-server none --face-server none \
      --rooms-server none --script - 2>/dev/null
  rm -rf "$data"
done
