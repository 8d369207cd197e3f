#!/usr/bin/env bash
# Makes every sound of the game under assets/Audio/: the 75 ball calls, the effects and the music.
# Needs: apt-get install -y espeak-ng sox libsox-fmt-all
# Usage: tools/assets/make_sounds.sh [OUT_DIR]   (default: the repository's assets/Audio)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../../assets/Audio}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"

source "$here/sounds/common.sh"
source "$here/sounds/ball_calls.sh"
source "$here/sounds/effects.sh"
source "$here/sounds/music.sh"
require_tools

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

make_ball_calls "$work" "$out"
make_effects "$work" "$out"
make_music "$work" "$out"
echo "sounds written to $out"
