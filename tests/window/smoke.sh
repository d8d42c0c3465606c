#!/usr/bin/env bash
# The window on a real X display: Xvfb with its screen in a file, the probe
# program driven by xdotool, the screen checked pixel by pixel, each step
# waiting for the state it goes on from; then the program itself without a
# display, or with one no X server runs, gives one line and its exit code.
# Arguments: the probe, the pixel checker, the program.
set -uo pipefail
probe=$1 check=$2 program=$3
source "$(dirname "$0")/xvfb_lib.sh"
need_tools Xvfb xdotool xmodmap
start_xvfb_part 0 640x480x24

"$probe" >"$work/probe.out" 2>"$work/probe.err" &
app_pid=$!
# The window is there once the blue mark shows in the screen file.
await "the window shows the surface" "$work/start.png" 5,5=0000ff
# Area at (20, 60): the text field's base point (100, 40) is on the screen
# at (120, 100), the number field's at (120, 140), the check box's at
# (120, 180), the button from (400, 360) to (500, 400).
# Keys go to an inline editor once it is open: its frame's top line runs 14
# above the field's base point from 8 left of it, where no field draws.
xdotool mousemove 125 100 click 1 >/dev/null
await "the text field's editor opens" "$work/edit1.png" 130,86=000000
xdotool type --delay 30 "Platte" >/dev/null
xdotool key Return >/dev/null
await "Enter goes on to the number field" "$work/edit2.png" 130,126=000000
xdotool key --delay 30 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace >/dev/null
xdotool type --delay 30 "12,5" >/dev/null
xdotool key Return >/dev/null
# No field follows: the editor closes.
await "the chain ends after the number field" "$work/edit3.png" 130,126!=000000 130,86!=000000
xdotool mousemove 105 176 click 1 >/dev/null
xdotool mousemove 300 300 >/dev/null
# The tick of the check box (mask row 5, column 7 over (100, 170)), the
# button's red box, the area's background and the blue mark.
check_that "the edits show on the screen" screen_shows "$work/after.png" 107,175=000000 450,380=ff0000 300,300=fffbf0 5,5=0000ff
# The green button asks in a modal box, centred: one line makes it 96 high,
# so its navy title bar covers the rows 192 to 211; "j" answers yes and the
# box goes, leaving the screen as it was.
xdotool mousemove 450 280 click 1 >/dev/null
await "the question shows as a modal box" "$work/box.png" 320,200=000080
xdotool key j >/dev/null
check_that "the answer closes the box" screen_shows "$work/nobox.png" 320,200=fffbf0 450,380=ff0000
xdotool mousemove 450 380 click 1 >/dev/null
await_end
check_that "the button ends the probe with 0" test "$code" = 0
check_that "the typed name is in its field" grep -qx "name=Platte" "$work/probe.out"
check_that "the number typed with a comma" grep -qx "t=12.50" "$work/probe.out"
check_that "the check box is on" grep -qx "hole=1" "$work/probe.out"
check_that "the question was answered yes" grep -qx "answer=1" "$work/probe.out"
cp "$work/after.png" "${ZV_WINDOW_SHOT:-/dev/null}" 2>/dev/null

# Without a display, and with a display that no X server runs: one line and
# exit code 3, no window. (A program that waits there instead is ended at the
# bound and fails.)
mkdir -p "$work/pos"
no_window() { # ENV...
    code=
    env "$@" EXEC="$work" timeout "$WAIT_BOUND" "$program" "$work/pos/P" 1 1 1 >"$work/out" 2>"$work/err"
    code=$?
}
unused=
for n in $(seq 300 399); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then unused=$n; break; fi
done
for display in "" ":$unused"; do
    if [ -z "$display" ]; then
        no_window -u DISPLAY -u WAYLAND_DISPLAY
        what="without a display"
    else
        no_window -u WAYLAND_DISPLAY DISPLAY="$display"
        what="with DISPLAY=$display, where no X server runs,"
    fi
    check_that "$what the program ends with 3" test "$code" = 3
    check_that "and says why in one line" test "$(wc -l <"$work/err")" = 1
    check_that "naming the display" grep -q "DISPLAY" "$work/err"
done

echo "window smoke: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
