#!/usr/bin/env bash
# The program's window end to end, as a person uses it: the example
# butt-welded splice ZV01_03 (plates 20 x 140 and 20 x 160 mm, S235, loads
# 520 and -180 kN) opened under Xvfb, driven with xdotool: plate 1 made
# 10 mm thick, the first load made 600 kN, back on page 1 the recalculated
# utilisation, the report viewed, then saved at the end. Checked: pixels of
# the screen, the report page and the input file.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
if ! command -v Xvfb >/dev/null; then
    echo "SKIPPED: Xvfb is not installed (tools/setup.sh installs it)"
    exit 77
fi
command -v xdotool >/dev/null || { echo "FAILED: xdotool is not installed"; exit 1; }
source "$(dirname "$0")/xvfb_lib.sh"
# A number field: clicked, emptied, typed, Enter goes on to the next field
# and Esc leaves that one as it is.
type_number() { # X Y TEXT
    xdotool mousemove "$1" "$2" click 1 >/dev/null
    sleep 0.2
    xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
        BackSpace BackSpace BackSpace >/dev/null
    xdotool type --delay 20 "$3" >/dev/null
    xdotool key --delay 50 Return Escape >/dev/null
    sleep 0.3
}
# A button of the icon bar (its x offset in the bar at the screen's right).
icon() { # OFFSET
    local x=$((1280 - 428 + $1 + 10))
    xdotool mousemove $((x - 4)) 30 >/dev/null
    sleep 0.2
    xdotool mousemove "$x" 25 >/dev/null
    sleep 0.3
    xdotool click 1 >/dev/null
}

start_xvfb 131 170 1280x1024x24

# The position and the desktop's folders, as the main job sets them.
mkdir -p "$work/pos" "$work/dram"
cp "$source/data/beispiel/ZV01_03.INP" "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
export EXEC="$source/data" DATA="$source/data" DRAM="$work/dram" TEMP="$work"
xdotool mousemove 600 900 >/dev/null
"$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
app_pid=$!

# Page 1 as it opens: the page's background, the faces of the icon bar
# ("Ende" at the right), the utilisation 0.790 in blue (ok).
check_that "page 1 shows with the icon bar and the utilisation in blue" \
    screen_shows "$work/open.png" 600,900=fffbf0 1236,12=e0e0e0 250,450-420,466=0402fc
# ZV_WINDOW_SHOT=FILE.png keeps that screen (the README's picture of page 1).
cp "$work/open.png" "${ZV_WINDOW_SHOT:-/dev/null}" 2>/dev/null
# Plate 1: t1 = 10 mm (the field at the left under "Blech 1").
type_number 108 216 10
# Page 4: the first load 600 kN.
xdotool mousemove 154 43 click 1 >/dev/null
check_that "page 4 shows the load table" screen_shows "$work/page4.png" 650,175-760,190=000000
type_number 120 203 600
# Back on page 1: recalculated, 600 / (10 x 140 x 235 N = 329 kN) = 1.824 > 1 in red.
xdotool mousemove 24 43 click 1 >/dev/null
xdotool mousemove 600 900 >/dev/null
check_that "the utilisation follows in red, beside the sketch" screen_shows "$work/page1.png" 250,450-420,466=ff0000 700,460-900,510=c4c4ff \
    600,900=fffbf0
# "Vorschau": the report of the governing combination, rendered beside the position.
rm -f "$work/pos/ZV01_03.html"
icon 200
# Rendering the report takes a moment, much longer on a busy machine with the
# sanitizer build: up to a minute, ended as soon as the file is there.
for _ in $(seq 600); do [ -s "$work/pos/ZV01_03.html" ] && break; sleep 0.1; done
check_that "the viewed report gives 1.824" grep -q "1\.824" "$work/pos/ZV01_03.html"
# "Ende", and Enter in the dialog: "speichern und beenden".
xdotool mousemove 600 900 >/dev/null
sleep 0.2
icon 380
check_that "the exit dialog shows" screen_shows "$work/exit.png" 518,441=c0c0d6
xdotool mousemove 640 512 >/dev/null
sleep 0.2
xdotool key Return >/dev/null
for _ in $(seq 600); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
# A program still running after a minute has missed the exit: it is ended and
# the check below fails, rather than the test waiting for it without end.
if kill -0 "$app_pid" 2>/dev/null; then
    echo "the program did not end after the exit dialog"
    kill "$app_pid" 2>/dev/null
fi
wait "$app_pid"
code=$?
app_pid=
check_that "saved and ended: exit code 1" test "$code" = 1
check_that "the input file holds plate 1 of 10 mm" grep -qx " 10.000000 140.000000 0.000000" "$work/pos/ZV01_03.INP"
check_that "and the load of 600 kN" env LC_ALL=C grep -q "^ LK~1~.* 600000.000000$" "$work/pos/ZV01_03.INP"
check_that "and the second load as it was" env LC_ALL=C grep -q "^ LK~2~.* -180000.000000$" "$work/pos/ZV01_03.INP"
check_that "nothing on standard error" test ! -s "$work/err"

echo "window end to end: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
