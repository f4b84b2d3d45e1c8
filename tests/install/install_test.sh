#!/usr/bin/env bash
# usage: install_test.sh SOURCE BUILD
#
# Installs the build as the README says, into ~/.local of a fresh home and into a folder whose name
# has spaces, quotes, a dollar, a hash and letters beyond ASCII, and uninstalls it again, all from a
# copy of the source and build folders under such a name too. Fails unless the menu entry, its icons
# and the software centre's description are there and valid, the entry runs the installed game, the
# game reads its content from there even once the player's data folder is deleted, every installed
# file is in the manifest, and the uninstall leaves nothing of the game behind.
set -euo pipefail
source "$(dirname "$0")/copy_source.sh"
source=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# CMake itself takes no semicolon in any of these folders, and no double quote or hash in a build
# folder; the prefix has them.
checkout="$scratch/My Stuff ü 'n' \$HOME & (1)/plumtail"
copy_source "$source" "$checkout"
copy=$checkout/build
cmake -S "$checkout" -B "$copy" -G Ninja >"$scratch/configure.log" 2>&1 ||
  { cat "$scratch/configure.log" >&2; exit 1; }
# What the install takes, as the build made it: it builds nothing itself.
mkdir -p "$copy/bin"
cp "$build/bin/plumtail" "$build/bin/plumtail-server" "$copy/bin"
cp -R "$build/share" "$copy"
manifest=$copy/install_manifest.txt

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

# The program that the entry's Exec line names: its quotes taken off, and its escapes undone, the
# entry's own and then those within the quotes.
entry_program() {
  local line
  line=$(grep '^Exec=' "$1")
  line=${line#Exec=\"}
  line=${line%\"}
  line=${line//\\\\/\\}
  sed -E 's/\\(["`$\\])/\1/g; s/%%/%/g' <<<"$line"
}

home=$scratch/home
odd_prefix="$scratch/a \"quoted\" 'folder' \$HOME #1 ü"
for prefix in "$home/.local" "$odd_prefix"; do
  cmake --install "$copy" --prefix "$prefix" >/dev/null

  entry=$prefix/share/applications/plumtail.desktop
  [[ $(entry_program "$entry") == "$prefix/bin/plumtail" ]] ||
    fail "the entry runs $(grep Exec "$entry")"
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
prefix=$odd_prefix
cmake --build "$copy" --target uninstall >/dev/null
left=$(find "$prefix" -type f -o -type l -o -path "*/games/plumtail")
[[ -z $left ]] || fail "the uninstall left $left"
