#!/usr/bin/env bash
# Installs the Debian packages the build, the main job and the tests need, asking the package
# manager only for those that are missing: when everything is there it does nothing and
# returns at once. The README's two commands and CI call it first.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  liblpsolve55-dev libcminpack-dev libgtest-dev
  libcairo2-dev libsdl2-dev libx11-dev fonts-dejavu-core
  chromium clang-format poppler-utils
  xvfb xdotool x11-xserver-utils
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  [ "${1:-}" = "--list-missing" ] && echo "nothing missing"
  exit 0
fi
if [ "${1:-}" = "--list-missing" ]; then
  printf '%s\n' "${missing[@]}"
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y "${missing[@]}"
