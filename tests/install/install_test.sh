#!/usr/bin/env bash
# Installs the build as the README says, into ~/.local of a fresh home and into a folder with a
# space in its name, and uninstalls it again. Fails unless the menu entry, its icons and the
# software centre's description are there and valid, the installed game reads its content from
# there even once the player's data folder is deleted, every installed file is in the manifest,
# and the uninstall leaves nothing of the game behind.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
# The install rewrites the build's manifest, which must go on naming what the developer installed.
manifest=$build/install_manifest.txt
[[ ! -f $manifest ]] || cp "$manifest" "$scratch/manifest"
restore() {
  if [[ -f $scratch/manifest ]]; then cp "$scratch/manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$scratch"
}
trap restore EXIT

fail() {
  echo "$prefix: $*" >&2
  exit 1
}

# With no desktop the game stops at its window, which it opens only once its content is read.
expect_no_desktop() {
  local status=0 answer
  answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME="$home" \
    "$prefix/bin/plumtail" "$@" 2>&1) || status=$?
  ((status == 2)) && [[ $answer == *"no desktop"* ]] || fail "the installed game said ($status): $answer"
}

png_size() { od -An -j16 -N8 --endian=big -tu4 "$1" | xargs; }

home=$scratch/home
for prefix in "$home/.local" "$scratch/a folder"; do
  cmake --install "$build" --prefix "$prefix" >/dev/null

  entry=$prefix/share/applications/plumtail.desktop
  grep -qxF "Exec=\"$prefix/bin/plumtail\"" "$entry" || fail "the entry runs $(grep Exec "$entry")"
  grep -qx "Icon=plumtail" "$entry" || fail "the entry's icon is $(grep Icon "$entry")"
  for language in ko ja zh_CN; do
    grep -q "^Name\[$language\]=" "$entry" && grep -q "^Comment\[$language\]=" "$entry" ||
      fail "the entry has no name or comment in $language"
  done
  desktop-file-validate "$entry" || fail "the menu entry is not valid"
  appstreamcli validate --no-net "$prefix/share/metainfo/org.example.plumtail.metainfo.xml" \
    >"$scratch/appstream" || fail "the metainfo is not valid: $(cat "$scratch/appstream")"
  icons=$prefix/share/icons/hicolor
  for size in 48 64 128 256; do
    [[ $(png_size "$icons/${size}x$size/apps/plumtail.png") == "$size $size" ]] ||
      fail "there is no icon of $size pixels"
  done
  grep -q "<svg" "$icons/scalable/apps/plumtail.svg" || fail "there is no scalable icon"

  content=$prefix/share/games/plumtail
  [[ -s $content/builtin.pack && -s $content/settings.json && -d $content/server ]] ||
    fail "the content is not in $content"
  expect_no_desktop --data-dir "$prefix/data"
  rm -rf "$prefix/data"

  diff <(find "$prefix" -type f -o -type l | sort) <(sort "$manifest") >&2 ||
    fail "the manifest is not the list of installed files"
done

# The README's prefix is beside the player's default data folder, which starting over deletes.
prefix=$home/.local
expect_no_desktop
rm -rf "$home/.local/share/plumtail"
expect_no_desktop

# The uninstall removes what the last install put in place, and the folders that it left empty.
prefix="$scratch/a folder"
cmake --build "$build" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -type l -o -path "*/games/plumtail")
[[ -z $left ]] || fail "the uninstall left $left"
