#!/usr/bin/env bash
# Copies the game's two fonts and their licences from the Debian font packages into assets/fonts/.
# Needs: apt-get install -y fonts-cherrybomb fonts-quicksand
set -euo pipefail

repo_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
fonts_dir="$repo_root/assets/fonts"
mkdir -p "$fonts_dir"

copy() {
  local from="$1" to="$2"
  if [[ ! -f "$from" ]]; then
    echo "missing $from: install the font package named in this script" >&2
    exit 1
  fi
  cp "$from" "$to"
}

copy /usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf "$fonts_dir/Display.ttf"
copy /usr/share/doc/fonts-cherrybomb/copyright "$fonts_dir/LICENSE-CherryBomb.txt"
copy /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf "$fonts_dir/Body.ttf"
copy /usr/share/doc/fonts-quicksand/copyright "$fonts_dir/LICENSE-Quicksand.txt"
echo "fonts copied to $fonts_dir"
