#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Acceptance on a real X server: the emulator-linked program shows the home page with its device
# cards, the settings dialog opens from the title bar and closes, and the tray menu's
# quit ends the program with exit code 0.
#   acceptance-xvfb.sh <zelka-demo>
set -uo pipefail
demo=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
# Exit 77 (skipped, see SKIP_RETURN_CODE in CMakeLists.txt) when a tool is missing; under CI
# (CI set) that is a failure: scripts/install-deps.sh installs them all.
for tool in Xvfb xauth xdotool trayer; do
  if ! command -v "$tool" >/dev/null; then
    if [ -n "${CI:-}" ]; then
      echo "FAIL: $tool is not installed, and CI must run this test (scripts/install-deps.sh)"
      exit 1
    fi
    echo "SKIP: $tool is not installed (scripts/install-deps.sh)"
    exit 77
  fi
done
# shellcheck source=../../scripts/xsession.sh
. "$root/scripts/xsession.sh"

fail() { echo "FAIL: $*"; exit 1; }

x_start_server 1600x1000 || fail "Xvfb"
x_start_tray
x_new_home
export QT_QPA_PLATFORM=xcb

"$demo" >"$x_tmp/demo.out" 2>"$x_tmp/demo.err" &
app=$!
x_pids+=("$app")

main=$(x_wait_window "$app" ZELKA) || fail "main window not shown"
for _ in $(seq $((x_bound * 10))); do
  grep -q "Brivex Runing" "$x_tmp/demo.out" && break
  sleep 0.1
done
grep -q "Brivex Runing" "$x_tmp/demo.out" || fail "start-up not finished"
# The home page's latest word on its cards: one emulated keyboard and the emulated mouse. The
# window shows before the devices have answered; their cards follow.
cards=""
for _ in $(seq $((x_bound * 10))); do
  cards=$(cat "$x_tmp/demo.out" "$x_tmp/demo.err" | grep -o 'Home page shows [0-9]* device card' | tail -n 1)
  [ "$cards" = "Home page shows 2 device card" ] && break
  sleep 0.1
done
[ "$cards" = "Home page shows 2 device card" ] || fail "home page cards: ${cards:-none}"
echo "home page shows the two emulated devices"
x_close_update_window "$app" || fail "the firmware update window stayed open"
x_window_geometry "$main"

# The settings button is the fourth from the right of the title bar.
xdotool mousemove $((X + W - 151)) $((Y + 23)) click 1
dialog=$(x_wait_window "$app" DSettingsDia) || fail "settings dialog did not open"
echo "settings dialog opened"
# Its close button, at the right end of its title bar (Esc is covered by the unit tests: without
# a window manager the frameless tool window does not get the keyboard).
x_window_geometry "$dialog"
xdotool mousemove $((X + W - 22)) $((Y + 22)) click 1
for _ in $(seq $((x_bound * 10))); do
  xdotool search --all --onlyvisible --pid "$app" --name '^DSettingsDia$' >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --all --onlyvisible --pid "$app" --name '^DSettingsDia$' >/dev/null 2>&1 && fail "the dialog stayed open"
echo "settings dialog closed"

# The tray icon: its menu's quit action (mnemonic Q).
icon=""
for _ in $(seq $((x_bound * 10))); do
  for w in $(xdotool search --pid "$app" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ "$WIDTH" -le 64 ] && [ "$HEIGHT" -le 64 ] && [ "$w" != "$main" ]; then icon=$w; fi
  done
  [ -n "$icon" ] && break
  sleep 0.1
done
[ -n "$icon" ] || fail "no tray icon"
x_window_geometry "$icon"
shown=$(xdotool search --all --onlyvisible --pid "$app" 2>/dev/null | sort)
xdotool mousemove $((X + W / 2)) $((Y + H / 2)) click 3
# The menu is a window of its own: Q goes to it once it is shown.
menu=""
for _ in $(seq $((x_bound * 10))); do
  menu=$(xdotool search --all --onlyvisible --pid "$app" 2>/dev/null | sort | comm -13 <(echo "$shown") -)
  [ -n "$menu" ] && break
  sleep 0.1
done
[ -n "$menu" ] || fail "the tray menu did not open"
sleep 0.2 # pacing: the menu takes keys a moment after it shows
xdotool key q

code=""
for _ in $(seq $((x_bound * 10))); do
  if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    code=$?
    break
  fi
  sleep 0.1
done
[ -n "$code" ] || fail "the program did not end after Quit"
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q "Stop collect log" "$XDG_DATA_HOME"/*/*/LogCollect/*_Log.txt 2>/dev/null \
  || grep -rq "Stop collect log" "$XDG_DATA_HOME" || fail "no stop line in the log"
echo "quit from the tray menu with exit code 0"
echo "1 passed, 0 failed"
