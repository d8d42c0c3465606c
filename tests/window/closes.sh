#!/usr/bin/env bash
# Closing the window without saving, many times in a row with the machine's
# every core kept busy beside it, each way a person closes it: "Ende" and
# "beenden ohne zu speichern", the exit dialog left with Esc first and then
# closed so, and the window manager's close (WM_DELETE_WINDOW) answered yes;
# then each of them (and SIGTERM) after "Vorschau", "drucken" and "plotten",
# which must leave the report, page and PDF as they were before.
# Every close must end the program with exit code 0 (nothing saved) and
# nothing on standard error, and leave the input file as it was: a late
# error of the display after the window is gone (a message SDL sends to the
# destroyed window) once ended it with 1, which tells the desktop the input
# was saved, in a few closes of a hundred under load.
# First, without load, the same error made to come for certain: one that
# comes back after the window closed (tests/window/late_error.cpp).
# Arguments: the program, the pixel checker, the window manager's close, the
# late error's program, the source folder. ZV_CLOSE_ROUNDS sets the rounds
# (three closes each, 15 unless set); on a slow machine no round begins
# after ZV_CLOSE_SECONDS (90 unless set), so that the test's time stays
# bounded, but the first round always runs.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 wm_close=$3 late_error=$4 source=$5
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb

rounds=${ZV_CLOSE_ROUNDS:-15}
seconds=${ZV_CLOSE_SECONDS:-90}
load_pids=()
stop_load() {
    local pid
    for pid in "${load_pids[@]}"; do kill "$pid" 2>/dev/null; done
    load_pids=()
}
trap 'stop_load; cleanup' EXIT

start_xvfb_part 5 1280x1024x24

mkdir -p "$work/pos" "$work/dram"
cp "$source/data/beispiel/ZV01_03.INP" "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
cp "$work/pos/ZV01_03.INP" "$work/original.INP"
export EXEC="$source/data" DATA="$source/data" DRAM="$work/dram" TEMP="$work"

# SDL's libraries keep memory to the process's end: a sanitizer build of it
# must not count that as leaks.
ASAN_OPTIONS=detect_leaks=0 "$late_error" >"$work/late.out" 2>"$work/late.err"
check_that "an error that comes back after the window closed ends nothing: exit code 0" test $? = 0
check_that "and the program went on after the close" grep -qx closed "$work/late.out"
check_that "nothing on standard error" test ! -s "$work/late.err"

# A busy loop on every core, as beside a full build.
for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    load_pids+=($!)
done

# The exit dialog (its sheet's title bar at 441): the second choice's
# button, "beenden ohne zu speichern", then the OK button's place, where
# Enter confirms it.
exit_dialog_shows() { screen_check "$work/exit.png" 518,441=c0c0d6; }
exit_dialog_gone() { screen_check "$work/exit.png" 518,441!=c0c0d6; }
without_saving() {
    xdotool mousemove 545 527 click 1 >/dev/null
    await "the choice without saving is taken" "$work/choice.png" 545,526=000000
    xdotool mousemove 640 600 key Return >/dev/null
}
close_by_exit() {
    icon 380
    await_state "the exit dialog shows" exit_dialog_shows
    without_saving
}
close_after_escape() {
    icon 380
    await_state "the exit dialog shows" exit_dialog_shows
    xdotool mousemove 600 900 key Escape >/dev/null
    await_state "Esc closes the exit dialog" exit_dialog_gone
    close_by_exit
}
# The window manager's close asks "Aktuelle Bearbeitung abbrechen?" in a
# box with its navy title bar; "j" answers yes.
close_by_window_manager() {
    "$wm_close" || { echo "FAILED: the window takes no close of the window manager"; fail=$((fail + 1)); }
    await "the close asks whether to end" "$work/question.png" 640,474=000080
    xdotool key j >/dev/null
}

ways=(close_by_exit close_after_escape close_by_window_manager)
bad=0
closes=0
started=$SECONDS
for round in $(seq "$rounds"); do
    [ "$round" -gt 1 ] && [ $((SECONDS - started)) -ge "$seconds" ] && break
    for way in "${ways[@]}"; do
        xdotool mousemove 600 900 >/dev/null
        "$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
        app_pid=$!
        await "round $round, $way: page 1 shows" "$work/page1.png" 600,900=fffbf0 1236,12=e0e0e0
        "$way"
        await_end
        closes=$((closes + 1))
        if [ "$code" != 0 ] || [ -s "$work/err" ]; then
            echo "round $round, $way: exit code ${code:-none}, standard error:"
            cat "$work/err"
            bad=$((bad + 1))
        fi
    done
done
stop_load
check_that "every close without saving ends with exit code 0 and nothing on standard error ($bad of $closes did not)" \
    test "$bad" = 0
check_that "the input file is as it was" cmp "$work/original.INP" "$work/pos/ZV01_03.INP"
check_that "and nothing is written beside it" test "$(ls -A "$work/pos" | wc -l)" = 2

# "Vorschau", "drucken" and "plotten" write the report, the page and the PDF
# (and the plot files of a type with a sketch) from the values on the
# screen. A close without saving, each way, and an end by SIGTERM (as a
# close without saving) put every file back as it was before the session:
# the report and the page as they stood, and no PDF where there was none.
mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open" # a viewer that shows nothing
chmod +x "$work/bin/xdg-open"
box_shows() { screen_check "$work/box.png" 640,466=000080; }
box_gone() { screen_check "$work/box.png" 640,466!=000080; }
written() { ! cmp -s "$1" "$2"; }
end_by_sigterm() { kill -TERM "$app_pid"; }
for way in close_by_exit close_by_window_manager end_by_sigterm; do
    printf 'Druckliste vorher\n' >"$work/pos/ZV01_03.OLI"
    printf 'Vorschau vorher\n' >"$work/pos/ZV01_03.html"
    cp "$work/pos/ZV01_03.OLI" "$work/before.OLI"
    cp "$work/pos/ZV01_03.html" "$work/before.html"
    ls -A "$work/pos" >"$work/before.list"
    xdotool mousemove 600 900 >/dev/null
    PATH="$work/bin:$PATH" "$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
    app_pid=$!
    await "$way after writing: page 1 shows" "$work/page1.png" 600,900=fffbf0 1236,12=e0e0e0
    icon 200
    await_state "$way: Vorschau writes the page" wait_until written "$work/before.html" "$work/pos/ZV01_03.html"
    icon 245
    await_state "$way: drucken says where the PDF went" box_shows
    xdotool key Return >/dev/null
    await_state "$way: Enter closes that box" box_gone
    check_that "$way: the PDF was written" test -s "$work/pos/ZV01_03.pdf"
    check_that "$way: and the report" written "$work/before.OLI" "$work/pos/ZV01_03.OLI"
    icon 290
    await_state "$way: plotten says why no plot file is written" box_shows
    xdotool key Return >/dev/null
    await_state "$way: Enter closes that box" box_gone
    "$way"
    await_end
    check_that "$way after writing: exit code 0" test "$code" = 0
    check_that "$way: the report is as before the session" cmp "$work/before.OLI" "$work/pos/ZV01_03.OLI"
    check_that "$way: the page is as before" cmp "$work/before.html" "$work/pos/ZV01_03.html"
    check_that "$way: no PDF, as before" test ! -e "$work/pos/ZV01_03.pdf"
    ls -A "$work/pos" >"$work/after.list"
    check_that "$way: no other file, none kept" cmp "$work/before.list" "$work/after.list"
    check_that "$way: the input file is as it was" cmp "$work/original.INP" "$work/pos/ZV01_03.INP"
done

# A page its owner made read-only after "Vorschau" wrote it stays as it
# is at an end by SIGTERM, where no box can say so: one line on standard
# error names it with its reason and where the page of before the session
# stays (beside it as .vorher), the report goes back as before.
printf 'Druckliste vorher\n' >"$work/pos/ZV01_03.OLI"
printf 'Vorschau vorher\n' >"$work/pos/ZV01_03.html"
cp "$work/pos/ZV01_03.OLI" "$work/before.OLI"
cp "$work/pos/ZV01_03.html" "$work/before.html"
xdotool mousemove 600 900 >/dev/null
PATH="$work/bin:$PATH" "$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
app_pid=$!
await "frozen page: page 1 shows" "$work/page1.png" 600,900=fffbf0 1236,12=e0e0e0
icon 200
await_state "frozen page: Vorschau writes the page" wait_until written "$work/before.html" "$work/pos/ZV01_03.html"
chmod a-w "$work/pos/ZV01_03.html"
cp "$work/pos/ZV01_03.html" "$work/written.html"
end_by_sigterm
await_end
check_that "frozen page: exit code 0, nothing saved" test "$code" = 0
check_that "frozen page: the report is as before the session" cmp "$work/before.OLI" "$work/pos/ZV01_03.OLI"
check_that "frozen page: the page stays as written" cmp "$work/written.html" "$work/pos/ZV01_03.html"
check_that "frozen page: one line names it with its reason" test "$(cat "$work/err")" = \
    "zugverb: die Datei $work/pos/ZV01_03.html kann nicht wiederhergestellt werden (Ursache: schreibgeschützt): sie bleibt, wie das Programmfenster sie geschrieben hat; die Datei von vor der Sitzung steht unter $work/pos/ZV01_03.html.vorher"
check_that "frozen page: the page of before the session stays beside it" cmp "$work/before.html" "$work/pos/ZV01_03.html.vorher"
chmod u+w "$work/pos/ZV01_03.html"
rm -f "$work/pos/ZV01_03.html.vorher"

echo "window closes: $passed passed, $fail failed ($closes closes in $((SECONDS - started)) s)"
[ "$fail" -eq 0 ]
