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
# installed; without xdotool or xmodmap they fail.
skip_without_xvfb() {
    if ! command -v Xvfb >/dev/null; then
        echo "SKIPPED: Xvfb is not installed (tools/setup.sh installs it)"
        exit 77
    fi
    need_tools xdotool xmodmap
}
need_tools() { # TOOL...
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "FAILED: $tool is not installed (tools/setup.sh installs it)"; exit 1; }
    done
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
    # The screen as the wait gave up (kept with ZV_KEEP_WORK).
    "$check" "$work/Xvfb_screen0" "$work/failed.png" >/dev/null 2>&1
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
# A button of the program's icon bar (its x offset in the bar at the right
# of a screen 1280 wide): the pointer enters the bar, the button's face
# lightens under it, a click.
icon() { # OFFSET
    local x=$((1280 - 428 + $1 + 10))
    xdotool mousemove $((x - 4)) 30 >/dev/null
    xdotool mousemove "$x" 25 >/dev/null
    await "the button at $1 in the icon bar lights up" "$work/hover.png" "$((x - 6)),12=ececec"
    xdotool click 1 >/dev/null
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
        end_program
    fi
    app_pid=
}
program_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
# Ends the program under test (app_pid) and waits for it to be gone.
end_program() {
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid=
}
# The display numbers the window scripts may take: ZV_TEST_DISPLAYS, as
# FIRST-LAST (90-210 unless set), shared out in WINDOW_SCRIPTS equal parts,
# one to each script, so that scripts that run at once never try the same
# number; a user whose own X servers hold numbers in the default range
# names another one.
WINDOW_SCRIPTS=7
display_share() { # PART (0 .. WINDOW_SCRIPTS - 1): prints FIRST LAST of the part
    local range=${ZV_TEST_DISPLAYS:-90-210} first last size
    if [[ ! $range =~ ^([0-9]+)-([0-9]+)$ ]] || ((BASH_REMATCH[2] - BASH_REMATCH[1] + 1 < WINDOW_SCRIPTS)); then
        echo "FAILED: ZV_TEST_DISPLAYS=$range is no range FIRST-LAST of at least $WINDOW_SCRIPTS display numbers" >&2
        return 1
    fi
    first=${BASH_REMATCH[1]} last=${BASH_REMATCH[2]}
    size=$(((last - first + 1) / WINDOW_SCRIPTS))
    echo $((first + $1 * size)) $(($1 == WINDOW_SCRIPTS - 1 ? last : first + ($1 + 1) * size - 1))
}
# Xvfb on a display number of the script's part of ZV_TEST_DISPLAYS.
start_xvfb_part() { # PART GEOMETRY
    local range
    range=$(display_share "$1") || exit 1
    # shellcheck disable=SC2086
    start_xvfb $range "$2"
}
# Xvfb with its screen in $work, on a display number of our own: the first
# in FIRST..LAST whose lock file is free and that our Xvfb then holds (a
# script started at the same time may take a number between the look and
# the start; its Xvfb then keeps it, ours ends, and the next is tried).
# DISPLAY is set to it, and its keyboard is given the keys the scripts type.
start_xvfb() { # FIRST LAST GEOMETRY
    local n
    for n in $(seq "$1" "$2"); do
        [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ] || continue
        rm -f "$work/Xvfb_screen0"
        # -noreset: the server keeps its keyboard mapping when its last
        # client goes (the mapping tool, a program that ended).
        Xvfb ":$n" -screen 0 "$3" -fbdir "$work" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xvfb_pid=$!
        wait_until xvfb_settled "$n" || { echo "FAILED: Xvfb did not start"; exit 1; }
        if xvfb_holds "$n"; then
            export DISPLAY=":$n"
            map_keys
            return 0
        fi
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    echo "FAILED: no free display number in $1-$2 (ZV_TEST_DISPLAYS names the range the window tests take)"
    exit 1
}
# Our Xvfb serves display N: its lock file names it, its socket and its
# screen file are there.
xvfb_holds() { # N
    [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$xvfb_pid" ] &&
        [ -e "/tmp/.X11-unix/X$1" ] && [ -e "$work/Xvfb_screen0" ]
}
xvfb_settled() { xvfb_holds "$1" || ! kill -0 "$xvfb_pid" 2>/dev/null; }
# The characters beyond the keyboard's own that the scripts type, each on a
# keycode of its own from the start, before the program runs. Without them
# xdotool maps a keycode for the one key it types and takes it back at once;
# a program that reads the mapping after that gets another character or none.
typed_keysyms=(adiaeresis Adiaeresis odiaeresis Odiaeresis udiaeresis Udiaeresis ssharp)
map_keys() {
    local free i=0 k
    read -ra free <<<"$(xmodmap -pke | awk '$1 == "keycode" && NF == 3 && $2 > 8 { printf "%s ", $2 }')"
    for ((k = 0; k < ${#typed_keysyms[@]}; k += 2)); do
        xmodmap -e "keycode ${free[i]} = ${typed_keysyms[k]} ${typed_keysyms[k + 1]:-}" ||
            { echo "FAILED: the keyboard mapping of the display"; exit 1; }
        i=$((i + 1))
    done
    wait_until keys_mapped || { echo "FAILED: the keyboard mapping of the display"; exit 1; }
}
keys_mapped() {
    local map keysym
    map=$(xmodmap -pke)
    for keysym in "${typed_keysyms[@]}"; do
        grep -qw "$keysym" <<<"$map" || return 1
    done
}
