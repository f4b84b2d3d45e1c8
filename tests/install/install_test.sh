#!/usr/bin/env bash
# Installs the build into a fresh folder, and fails unless the menu entry, its icon and the content
# are there, and the installed game reads its settings from there.
set -euo pipefail
build=$1
prefix=$(mktemp -d)/"a folder"
trap 'rm -rf "$(dirname "$prefix")"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/plumtail.desktop
grep -qxF "Exec=\"$prefix/bin/plumtail\"" "$entry"
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ $(head -c 4 "$icon" | tail -c 3) == PNG ]]
[[ -s $prefix/share/plumtail/builtin.pack && -d $prefix/share/plumtail/server ]]

# With no desktop the game stops at its window, which it opens only once its settings are read.
status=0
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$prefix/bin/plumtail" \
  --data-dir "$prefix/data" 2>&1) || status=$?
if ((status != 2)) || [[ $answer != *"no desktop"* ]]; then
  echo "The installed game said ($status): $answer" >&2
  exit 1
fi
