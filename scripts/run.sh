#!/usr/bin/env bash
# Starts the built application with the given files as documents:
#   scripts/run.sh BUILD_DIR [FILE...]
set -euo pipefail

build=${1:?usage: scripts/run.sh BUILD_DIR [FILE...]}
shift
executable="$build/TarvikHUD.app/Contents/MacOS/TarvikHUD"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "TarvikHUD needs a display, and neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  echo "Without one, start a virtual X server first:  Xvfb :99 & DISPLAY=:99 make run" >&2
  exit 1
fi
if [[ ! -x "$executable" ]]; then
  echo "No application at $executable: build it first (make build)." >&2
  exit 1
fi

# Windows can be placed and dragged by hand only under X11, so X11 wins
# where both are there.
if [[ -n "${DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  export QT_QPA_PLATFORM=xcb
fi

files=()
for file in "$@"; do
  [[ "$file" == /* ]] || file="$PWD/$file"
  files+=("$file")
done

exec "$executable" "${files[@]}"
