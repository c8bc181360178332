#!/bin/bash
# Runs the real program as a player would: its options, its refusals, and clicks in its window.
# Usage: xvfb-run -a tests/window.sh BUILD_FOLDER
set -uo pipefail
zib=$1/zib
playtest=$1/zib-playtest
work=$(mktemp -d)
game=
trap '[[ $game ]] && kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work LC_ALL=C.UTF-8 LANGUAGE=en ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR XDG_DATA_HOME
size=360x640

fail() {
  echo "FAILED: $*"
  cat "$work/log" 2>/dev/null
  exit 1
}

# Repeats a command until it succeeds.
await() {
  local deadline=$((SECONDS + 120))
  until "$@"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before: $*"
    ((SECONDS < deadline)) || fail "gave up on: $*"
    sleep 0.2
  done
}

# The command must fail with one line, which holds the given words.
refuses() {
  local words=$1 said
  said=$(timeout 120 "${@:2}" 2>&1) && fail "${*:2} succeeded"
  [[ $said == "zib: "*"$words"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

play() { printf '%s\n' "${@:2}" | "$playtest" --save "$1" --size $size 2>>"$work/log"; }

# Where a control lies in the answers to some commands, as "x y".
place() { sed -n "s/.*\"name\":\"$1\",\"x\":\([0-9]*\),\"y\":\([0-9]*\).*/\1 \2/p" <<<"$2"; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

has_window() { window=$(xdotool search --onlyvisible --name '^Zib$'); }

# The game holds the lock on its save, so this reads a copy.
is_saved() {
  rm -rf "$work/copy"
  cp -r "$work/save" "$work/copy" 2>/dev/null && [[ $(play "$work/copy" keys) == *"$1"* ]]
}

has_come_up() { [[ -e $work/save/backup.db ]]; }

# Clicks on the gear do no harm once the options are open. The switch is clicked again only after a long
# wait, since a second click that also arrived would undo the first.
mute() {
  click "${gear[@]}"
  sleep 1
  click "${switch[@]}"
  local deadline=$((SECONDS + 15))
  until is_saved '"Mute":1'; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

[[ $("$zib" --help) == Usage:*--fullscreen* ]] || fail "--help"
[[ $("$zib" --version) == "Zib "[0-9]* ]] || fail "--version"
refuses "--loud is not an option" "$zib" --loud
refuses "--size needs a size" "$zib" --size 0x0
refuses "--save needs a value" "$zib" --save
# With a graphics card, the game could draw on the console instead.
[[ -e /dev/dri ]] || refuses "cannot reach a display" env -u DISPLAY "$zib" --save "$work/blind"

play "$work/save" 'relaunch 0 {"IsCoppa":1,"Tuto":0,"IsPromo":1}' >/dev/null || fail "zib-playtest"
rm "$work/save/backup.db"
cp -r "$work/save" "$work/scout"
controls=$(play "$work/scout" controls 'tap top.options' 'wait 1' controls) || fail "zib-playtest"
read -ra gear < <(place top.options "$controls")
read -ra switch < <(place options.sound "$controls")
[[ ${gear[*]} && ${switch[*]} ]] || fail "the controls are not among: $controls"

"$zib" --save "$work/save" --size $size 2>>"$work/log" &
game=$!
await has_window
await has_come_up
refuses "$work/save" "$zib" --save "$work/save"
await mute

# Without a window manager there is no close button; this signal takes the same way.
kill -TERM "$game"
wait "$game" || fail "the game ended with status $?"
game=
[[ $(play "$work/save" keys) == *'"Mute":1'* ]] || fail "the switch was not saved"
