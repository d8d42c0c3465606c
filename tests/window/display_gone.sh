#!/usr/bin/env bash
# The display that goes away while the window is open: its X server ended
# under the program, once with page 1 shown and once with the exit dialog
# open. The program can ask and show nothing more and saves nothing: it ends
# with the window's failure code 3 (never 1, which tells the desktop that the
# input file was saved) and one line on standard error that says why, and
# the position's folder holds what it held, the input file as it was, no
# report and no temporary file. Then once with the box of a save that wrote
# the input file but could not write the report open: the save's code 4, and
# the line says that the input file was saved. Last after "Vorschau": the
# report and the page it wrote from the unsaved screen are put back as they
# were before the session, as a close without saving puts them back, and no
# kept file stays beside them for a later refresh to take.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb

mkdir -p "$work/pos" "$work/dram"
cp "$source/data/beispiel/ZV01_03.INP" "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
cp "$work/pos/ZV01_03.INP" "$work/original.INP"
export EXEC="$source/data" DATA="$source/data" DRAM="$work/dram" TEMP="$work"

page_one() { :; }
exit_dialog() {
    icon 380
    await "the exit dialog shows" "$work/exit.png" 518,441=c0c0d6
}
# "Ende" and Enter saves: the input file is written, the report cannot be
# (a folder stands at its name), and the box says so.
report_box() {
    exit_dialog
    xdotool mousemove 640 512 key Return >/dev/null
    await "the box says that the report could not be written" "$work/box.png" \
        "text:300,380-1000,660:d4d0c8:000000:Die Eingabedaten wurden gespeichert,"
}

mkdir -p "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/xdg-open" # a viewer that shows nothing
chmod +x "$work/bin/xdg-open"
written() { ! cmp -s "$1" "$2"; }
after_preview() {
    icon 200
    await_state "after_preview: Vorschau writes the page" wait_until written "$work/before.html" \
        "$work/pos/ZV01_03.html"
    check_that "after_preview: and the report" written "$work/before.OLI" "$work/pos/ZV01_03.OLI"
}

for moment in page_one exit_dialog report_box after_preview; do
    # The report's name a folder, for the save to fail on.
    [ "$moment" = report_box ] && mkdir "$work/pos/ZV01_03.OLI"
    if [ "$moment" = after_preview ]; then
        rm -rf "$work/pos/ZV01_03.OLI"
        printf 'Druckliste vorher\n' >"$work/pos/ZV01_03.OLI"
        printf 'Vorschau vorher\n' >"$work/pos/ZV01_03.html"
        cp "$work/pos/ZV01_03.OLI" "$work/before.OLI"
        cp "$work/pos/ZV01_03.html" "$work/before.html"
        cp "$work/original.INP" "$work/pos/ZV01_03.INP"
        ls -A "$work/pos" >"$work/before.list"
    fi
    start_xvfb_part 6 1280x1024x24
    xdotool mousemove 600 900 >/dev/null
    PATH="$work/bin:$PATH" "$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
    app_pid=$!
    await "$moment: page 1 shows" "$work/page1.png" 600,900=fffbf0 1236,12=e0e0e0
    "$moment"
    # The X server ends under the open window.
    gone=$DISPLAY
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
    await_end
    if [ "$moment" = after_preview ]; then
        check_that "$moment: the program ends with exit code 3 (it ended with ${code:-none})" test "$code" = 3
        check_that "$moment: one line on standard error says why" test "$(cat "$work/err")" = \
            "zugverb: die Anzeige $gone ist nicht mehr erreichbar: das Programmfenster endet, nichts wurde gespeichert"
        check_that "$moment: the report is as before the session" cmp "$work/before.OLI" "$work/pos/ZV01_03.OLI"
        check_that "$moment: the page is as before" cmp "$work/before.html" "$work/pos/ZV01_03.html"
        ls -A "$work/pos" >"$work/after.list"
        check_that "$moment: no other file, none kept" cmp "$work/before.list" "$work/after.list"
        check_that "$moment: the input file is as it was" cmp "$work/original.INP" "$work/pos/ZV01_03.INP"
    elif [ "$moment" != report_box ]; then
        check_that "$moment: the program ends with exit code 3 (it ended with ${code:-none})" test "$code" = 3
        check_that "$moment: one line on standard error says why" test "$(cat "$work/err")" = \
            "zugverb: die Anzeige $gone ist nicht mehr erreichbar: das Programmfenster endet, nichts wurde gespeichert"
        check_that "$moment: the input file is as it was" cmp "$work/original.INP" "$work/pos/ZV01_03.INP"
        check_that "$moment: and nothing is written beside it" test "$(ls -A "$work/pos" | wc -l)" = 2
    else
        # The saved input file is what the exit code and the line say.
        check_that "$moment: the program ends with the save's exit code 4 (it ended with ${code:-none})" \
            test "$code" = 4
        check_that "$moment: one line on standard error says that the input file was saved" \
            test "$(cat "$work/err")" = "zugverb: die Anzeige $gone ist nicht mehr erreichbar: das Programmfenster \
endet, die Eingabedatei wurde gespeichert, die Druckliste konnte nicht geschrieben werden"
        check_that "$moment: and nothing but the input file is written" \
            test "$(ls -A "$work/pos" | tr '\n' ' ')" = "ZV01_03.INP ZV01_03.OLI ZV01_03.TXT "
    fi
done

echo "window display gone: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
