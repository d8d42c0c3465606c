# What the window scripts share, sourced by them: a work folder cleaned up
# on exit (with the program under test and Xvfb ended), the check counter,
# waits for states (pixels in the screen file, a file, the program's end)
# and an Xvfb of our own.
# The script sets app_pid to the program it starts (cleared once it ended).
# Nothing waits a fixed time: every wait ends as soon as its state is there,
# and gives up after WAIT_BOUND seconds, which a busy machine with the
# sanitizer build meets (the program draws at its own pace).
work=$(mktemp -d)
xvfb_pid=
app_pid=
WAIT_BOUND=${WAIT_BOUND:-60}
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
# The scripts that drive the program skip (exit 77) only when Xvfb is not
# installed; without xdotool they fail.
skip_without_xvfb() {
    if ! command -v Xvfb >/dev/null; then
        echo "SKIPPED: Xvfb is not installed (tools/setup.sh installs it)"
        exit 77
    fi
    command -v xdotool >/dev/null || { echo "FAILED: xdotool is not installed"; exit 1; }
}
check_that() { # NAME COMMAND...
    local name=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $name"; fail=$((fail + 1)); fi
}
# Runs the command until it succeeds, at most WAIT_BOUND seconds; its status.
wait_until() { # COMMAND...
    local end=$((SECONDS + WAIT_BOUND))
    until "$@"; do
        [ "$SECONDS" -ge "$end" ] && return 1
        sleep 0.1
    done
}
# The screen file holds the pixels; the screen as it was then is kept as
# the PNG (written once the wait ends, not at every try).
# The checker draws texts through fontconfig, whose caches live until the
# process ends: a sanitizer build of it must not count them as leaks.
screen_holds() { # CHECK...
    ASAN_OPTIONS=detect_leaks=0 "$check" "$work/Xvfb_screen0" - "$@" >"$work/check.out" 2>&1
}
screen_check() { # PNG CHECK...
    local png=$1
    shift
    screen_holds "$@" || return 1
    "$check" "$work/Xvfb_screen0" "$png" >/dev/null 2>&1
}
screen_shows() { # PNG CHECK...
    local png=$1
    shift
    wait_until screen_holds "$@" && { "$check" "$work/Xvfb_screen0" "$png" >/dev/null 2>&1; return 0; }
    "$check" "$work/Xvfb_screen0" "$png" >/dev/null 2>&1
    cat "$work/check.out"
    return 1
}
# A state the script goes on from, waited for: the step that needs it fails
# the test at once when it does not come, rather than typing into the wrong
# place. A screen state: the pixels of the checks.
await_state() { # WHAT COMMAND...
    local what=$1
    shift
    if wait_until "$@"; then
        passed=$((passed + 1))
        return 0
    fi
    cat "$work/check.out" 2>/dev/null
    echo "FAILED: $what"
    fail=$((fail + 1))
    echo "window: $passed passed, $fail failed (stopped there)"
    exit 1
}
await() { # WHAT PNG CHECK...
    local what=$1
    shift
    await_state "$what" screen_check "$@"
}
# The program has ended (app_pid), waited for; its exit code in $code. One
# still running at the bound has missed its end: it is ended, code is empty.
await_end() {
    code=
    if wait_until program_ended; then
        wait "$app_pid"
        code=$?
    else
        echo "the program did not end by itself"
        kill "$app_pid" 2>/dev/null
        wait "$app_pid" 2>/dev/null
    fi
    app_pid=
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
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
    wait_until test -e "/tmp/.X11-unix/X$display" -a -e "$work/Xvfb_screen0" ||
        { echo "FAILED: Xvfb did not start"; exit 1; }
    export DISPLAY=":$display"
}
