#!/usr/bin/env bash
# An input file the window cannot read, end to end under Xvfb: the example
# butt-welded splice ZV01_03 with a number deleted from plate 1's line
# (line 15 holds t1 and b1 but not l1). The window opens on the defaults and
# its box "Lesefehler" names the file and the reason in the refresh's words;
# saved with "Ende" and Enter, the damaged file is first kept beside the
# position under its name with ".unlesbar", a box says where, and the new
# input file is one a refresh reads. Every step waits for the state it goes
# on from, never a fixed time.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb

start_xvfb_part 4 1280x1024x24

mkdir -p "$work/pos" "$work/dram"
cp "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
sed '15s/^ 20.000000 140.000000 0.000000$/ 20.000000 140.000000/' "$source/data/beispiel/ZV01_03.INP" \
    >"$work/pos/ZV01_03.INP"
cp "$work/pos/ZV01_03.INP" "$work/damaged.INP"
check_that "the fixture deletes a number of line 15" \
    test "$(sed -n 15p "$work/pos/ZV01_03.INP")" = " 20.000000 140.000000"
export EXEC="$source/data" DATA="$source/data" DRAM="$work/dram" TEMP="$work"

# The refresh's words for the same file.
"$program" "$work/pos/ZV01" 1 3 3 -refresh >"$work/refresh.out" 2>"$work/refresh.err"
check_that "a refresh refuses the file with exit code 2" test $? = 2
check_that "naming the block, the line and the value" \
    grep -q "Blech 1 unlesbar (Zeile 15: Wert 3 fehlt)" "$work/refresh.err"

xdotool mousemove 600 900 >/dev/null
"$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
app_pid=$!
# The box of seven lines about the screen's centre: its navy title bar over
# the rows 416 to 435, the file on the second line, the reason on the third.
box=300,440-1000,600
await "the box Lesefehler names the file and the reason" "$work/box.png" 640,425=000080 \
    "text:$box:d4d0c8:000000:Die Eingabedaten können nicht gelesen werden!" \
    "text:$box:d4d0c8:000000:$work/pos/ZV01_03.INP" \
    "text:$box:d4d0c8:000000:Blech 1 unlesbar (Zeile 15: Wert 3 fehlt)" \
    "text:$box:d4d0c8:000000:unter neuem Namen daneben aufbewahrt."
check_that "nothing is kept before a save" test ! -e "$work/pos/ZV01_03.INP.unlesbar"
xdotool key Return >/dev/null
await "Enter closes it and page 1 shows the defaults" "$work/page1.png" 640,425!=000080 600,900=fffbf0 \
    1236,12=e0e0e0
# "Ende" and Enter: "speichern und beenden". Before the save replaces the
# file, it is kept, and a box of three lines (title bar 448 to 467) says where.
icon 380
await "the exit dialog shows" "$work/exit.png" 518,441=c0c0d6
xdotool mousemove 640 512 key Return >/dev/null
await "the save says where the unreadable file is kept" "$work/kept.png" 640,457=000080 \
    "text:300,470-1000,540:d4d0c8:000000:$work/pos/ZV01_03.INP.unlesbar"
check_that "the kept file is the damaged one, byte for byte" cmp "$work/damaged.INP" "$work/pos/ZV01_03.INP.unlesbar"
xdotool key Return >/dev/null
await_end
check_that "saved and ended: exit code 1" test "$code" = 1
check_that "the kept file stays beside the new one" cmp "$work/damaged.INP" "$work/pos/ZV01_03.INP.unlesbar"
check_that "the input file is new" bash -c "! cmp -s '$work/damaged.INP' '$work/pos/ZV01_03.INP'"
"$program" "$work/pos/ZV01" 1 3 3 -refresh >"$work/refresh2.out" 2>"$work/refresh2.err"
check_that "and a refresh reads it: exit code 1" test $? = 1
check_that "nothing on standard error" test ! -s "$work/err"

echo "window unreadable file: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
