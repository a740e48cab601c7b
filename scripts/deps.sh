#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent and quiet when all is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcurl4-openssl-dev libssl-dev libpng-dev libcpp-httplib-dev libasio-dev nlohmann-json3-dev
  libcairo2-dev libicu-dev
  fonts-roboto fonts-bebas-neue fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  xvfb
)
BACKPORTS_PACKAGES=(libsqlcipher-dev sqlcipher)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
backports_missing=()
for p in "${BACKPORTS_PACKAGES[@]}"; do
  # Bookworm's own SQLCipher 3.4.1 is too old; only the backport (4.x) counts.
  v=$(dpkg-query -W -f='${Version}' "$p" 2>/dev/null || true)
  case "$v" in 4.*) ;; *) backports_missing+=("$p") ;; esac
done
[ ${#missing[@]} -eq 0 ] && [ ${#backports_missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive

if [ ${#backports_missing[@]} -ne 0 ] && ! grep -rqs "bookworm-backports" /etc/apt/sources.list /etc/apt/sources.list.d/; then
  # Reuse the URI of the system's own Debian source rather than naming a mirror.
  uri=$(grep -hE '^(URIs:|deb )' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list 2>/dev/null \
        | grep -v security | head -n1 | sed -E 's/^URIs:[[:space:]]*//; s/^deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//; s/[[:space:]].*$//' || true)
  [ -n "$uri" ] || { echo "deps.sh: cannot find the system's Debian source URI" >&2; exit 1; }
  echo "deb $uri bookworm-backports main" | $SUDO tee /etc/apt/sources.list.d/bookworm-backports.list >/dev/null
fi

$SUDO apt-get update -qq
[ ${#missing[@]} -eq 0 ] || $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
[ ${#backports_missing[@]} -eq 0 ] || $SUDO apt-get install -y -qq --no-install-recommends -t bookworm-backports "${backports_missing[@]}" >/dev/null
