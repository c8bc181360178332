#!/bin/bash
# Installs the game into an empty prefix and plays the installed copy off screen, from elsewhere.
# Usage: tests/install.sh BUILD_FOLDER
set -uo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work LC_ALL=C.UTF-8 LANGUAGE=en ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen
unset XDG_DATA_HOME
root=$work/root

fail() {
  echo "FAILED: $*"
  cat "$work/log" 2>/dev/null
  exit 1
}

cmake --install "$build" --prefix "$root" >"$work/log" || fail "the install"
share=$root/share
# A PNG gives its width and height in bytes 16 to 23.
for size in 16 24 32 48 64 128 256 512; do
  side="0 0 $((size / 256)) $((size % 256))"
  read -ra measures < <(od -An -tu1 -j16 -N8 "$share/icons/hicolor/${size}x$size/apps/zib.png" 2>/dev/null)
  [[ ${measures[*]} == "$side $side" ]] || fail "no icon of $size pixels"
done
for package in @expo-google-fonts/nunito @expo-google-fonts/mitr @iconify-json/fluent-emoji @iconify-json/circle-flags; do
  grep -qi "permission\|licen[cs]e" "$share/doc/zib/licences/$package/LICENSE" || fail "no licence of $package"
done
grep -q "Open Font License" "$share/doc/zib/licences/@expo-google-fonts/nunito/LICENSE_FONT" || fail "the font's licence"
# Nothing may lead back into the build or the sources, nor be left of the baking.
strays=$(find "$root" -type l -o -name '*.stamp')
[[ -z $strays ]] || fail "left in the install: $strays"
entry=$share/applications/zib.desktop
grep -q '^Exec=zib$' "$entry" && grep -q '^Icon=zib$' "$entry" || fail "the desktop entry: $(cat "$entry")"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry does not validate"
fi

# The game writes its backup once the home scene has come up; a stop signal then closes it as a window would.
mkdir "$work/elsewhere"
cd "$work/elsewhere" || fail "cd"
"$root/bin/zib" --save "$work/save" --size 360x640 2>>"$work/log" &
game=$!
deadline=$((SECONDS + 120))
until [[ -e $work/save/backup.db ]]; do
  kill -0 "$game" 2>/dev/null || fail "the installed game ended before it came up"
  ((SECONDS < deadline)) || fail "the installed game did not come up"
  sleep 0.2
done
kill -TERM "$game"
wait "$game" || fail "the installed game ended with status $?"
game=
