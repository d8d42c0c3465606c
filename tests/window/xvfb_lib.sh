# What the window scripts share, sourced by them: a work folder cleaned up
# on exit (with the program under test and Xvfb ended), the check counter,
# a wait for pixels in the screen file, and an Xvfb of our own.
# The script sets app_pid to the program it starts (cleared once it ended).
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    [ -n "${ZV_KEEP_WORK:-}" ] && cp -r "$work" "$ZV_KEEP_WORK"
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
# Checks of the screen file, waited for up to 30 s (each try writes the PNG):
# the program draws at its own pace.
screen_shows() { # PNG CHECK...
    local png=$1
    shift
    for _ in $(seq 300); do
        "$check" "$work/Xvfb_screen0" "$png" "$@" >"$work/check.out" 2>&1 && return 0
        sleep 0.1
    done
    cat "$work/check.out"
    return 1
}
# Xvfb with its screen in $work, on a display number of our own (the first
# in FIRST..LAST whose lock file is free); DISPLAY is set to it.
start_xvfb() { # FIRST LAST GEOMETRY
    local display= n
    for n in $(seq "$1" "$2"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
    done
    [ -n "$display" ] || { echo "FAILED: no free display number"; exit 1; }
    Xvfb ":$display" -screen 0 "$3" -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    export DISPLAY=":$display"
}
