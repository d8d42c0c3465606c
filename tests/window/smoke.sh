#!/usr/bin/env bash
# The window on a real X display: Xvfb with its screen in a file, the probe
# program driven by xdotool, the screen checked pixel by pixel; then the
# program itself without a display gives one line and its exit code.
# Arguments: the probe, the pixel checker, the program.
set -uo pipefail
probe=$1 check=$2 program=$3
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed"; exit 1; }
done
work=$(mktemp -d)
xvfb_pid=
probe_pid=
cleanup() {
    [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail=0
passed=0
check_that() { # NAME COMMAND...
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $name"; fail=$((fail + 1)); fi
}

# A display number of our own: the first whose lock file is free.
display=
for n in $(seq 90 130); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "FAILED: no free display number"; exit 1; }
Xvfb ":$display" -screen 0 640x480x24 -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

"$probe" >"$work/probe.out" 2>"$work/probe.err" &
probe_pid=$!
# The window is there once the blue mark shows in the screen file.
shown=0
for _ in $(seq 100); do
    if "$check" "$work/Xvfb_screen0" "$work/start.png" 5,5=0000ff >/dev/null 2>&1; then shown=1; break; fi
    sleep 0.1
done
check_that "the window shows the surface" test "$shown" = 1
xdotool mousemove 20 300 >/dev/null
xdotool type --delay 50 "ra" >/dev/null
xdotool mousemove 400 300 click 1 >/dev/null
sleep 0.5
"$check" "$work/Xvfb_screen0" "$work/after.png" 150,150=ff0000 400,300=00ff00 300,150=ffffff 5,5=0000ff
check_that "keys and the click show on the screen" test $? = 0
xdotool key Escape >/dev/null
for _ in $(seq 50); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
wait "$probe_pid"
code=$?
probe_pid=
check_that "Esc ends the probe with 0" test "$code" = 0
check_that "the typed characters arrived as their codes" grep -qx "key 97" "$work/probe.out"
cp "$work/after.png" "${ZV_WINDOW_SHOT:-/dev/null}" 2>/dev/null

# Without a display: one line and exit code 3, no window.
mkdir -p "$work/pos"
env -u DISPLAY -u WAYLAND_DISPLAY EXEC="$work" "$program" "$work/pos/P" 1 1 1 >"$work/out" 2>"$work/err"
code=$?
check_that "without a display the program ends with 3" test "$code" = 3
check_that "and says why in one line" test "$(wc -l <"$work/err")" = 1
check_that "naming the display" grep -q "DISPLAY" "$work/err"

echo "window smoke: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
