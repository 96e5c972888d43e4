#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need — only those missing.
# apt-get update runs once, and only when something has to be installed.
set -euo pipefail

packages=(
  # build tool chain
  build-essential cmake pkg-config ninja-build
  # native host
  qt6-base-dev qt6-webengine-dev qt6-webchannel-dev libqt6opengl6-dev
  libhunspell-dev libbrotli-dev hunspell-en-gb hunspell-en-us
  # content service
  libcpp-httplib-dev libsqlite3-dev libsodium-dev nlohmann-json3-dev libboost1.81-dev
  # tests, and the C++ layout check of `make check`
  libgtest-dev libgmock-dev clang-format
  # the interface's build
  nodejs npm
  # running under a virtual display and driving real key presses
  xvfb xauth xdotool x11-utils xdg-utils curl imagemagick
  # colour emoji the interface uses in its notices and menus
  fonts-noto-color-emoji
  # load generator for benchmarks
  wrk
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = "installed" ] || missing+=("$p")
done

# A machine whose Node.js did not come from Debian (e.g. a newer one on PATH) keeps it.
if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  filtered=()
  for p in "${missing[@]}"; do
    case "$p" in nodejs|npm) ;; *) filtered+=("$p") ;; esac
  done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing Debian packages: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
