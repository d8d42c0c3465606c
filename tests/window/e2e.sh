#!/usr/bin/env bash
# The program's window end to end, as a person uses it: the example
# butt-welded splice ZV01_03 (plates 20 x 140 and 20 x 160 mm, S235, loads
# 520 and -180 kN) opened under Xvfb, driven with xdotool: plate 1 made
# 10 mm thick, a weld length above the plates' width typed (the page says
# what it kept), the first load made 123456.78 kN (page 4 then gives no
# verdict) and then 600 kN, the red cross of the second load answered with
# Enter (which keeps the row), back on page 1 the recalculated utilisation,
# the report viewed, a preview the opener cannot show told without further
# input, "plotten" telling why no plot file is written, the print options
# closed with Esc, Esc pressed on the page, then saved at the end with Enter;
# then type 0's governing check named by its resistance and a refused bolt
# distance named on page 4's rows, saved with Auto off, showing its
# spacing box once, and type 3's refused throat and weld length named on
# page 1. The tab of page 4 and the fields typed show their result while
# the button is still down. Checked: pixels and texts of the screen, the report
# page, the input file and the saved report against a refresh of that file.
# Every step waits for the state it goes on from (the field editor open or
# closed, a page, a box, a file, the program's end), never a fixed time.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb

# The inline editor of a field, whose base point is X Y: its frame's top
# line runs 14 above that point from 8 left of it, where no field draws.
editor_open() { # X Y
    screen_check "$work/editor.png" "$(($1 - 7)),$(($2 - 14))=000000"
}
editor_closed() { # X Y
    screen_check "$work/editor.png" "$(($1 - 7)),$(($2 - 14))!=000000"
}
await_editor() { # WHAT X Y open|closed
    await_state "$1" "editor_$4" "$2" "$3"
}
# A number field at its base point: pressed, its editor awaited while the
# button is still down (a click shows its result at the press), let go,
# emptied and typed; Enter goes on to the next field (base point NX NY),
# whose editor is awaited, and Esc leaves that one as it is.
type_number() { # X Y TEXT NX NY
    xdotool mousemove $(($1 + 5)) $(($2 - 4)) mousedown 1 >/dev/null
    await_editor "the editor of the field at $1,$2 opens at the press" "$1" "$2" open
    xdotool mouseup 1 >/dev/null
    xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace \
        BackSpace BackSpace BackSpace >/dev/null
    xdotool type --delay 20 "$3" >/dev/null
    xdotool key Return >/dev/null
    await_editor "Enter goes on from the field at $1,$2 to the one at $4,$5" "$4" "$5" open
    xdotool key Escape >/dev/null
    await_editor "Esc ends that editor" "$4" "$5" closed
}
# The page shown: its tab raised in white (page 1 the left one, 4 the right).
page_tab() { # PAGE
    [ "$1" = 1 ] && echo 40,34=ffffff 150,34!=ffffff || echo 40,34!=ffffff 150,34=ffffff
}

start_xvfb_part 1 1280x1024x24

# The position and the desktop's folders, as the main job sets them.
mkdir -p "$work/pos" "$work/dram"
cp "$source/data/beispiel/ZV01_03.INP" "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
export EXEC="$source/data" DATA="$source/data" DRAM="$work/dram" TEMP="$work"
# The desktop's viewer: a stand-in first on the PATH that notes the page it
# is asked to open (no browser is started under Xvfb).
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >"%s/viewed.part" && mv "%s/viewed.part" "%s/viewed"\n' \
    "$work" "$work" "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
xdotool mousemove 600 900 >/dev/null
PATH="$work/bin:$PATH" "$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
app_pid=$!

# Page 1 as it opens: the page's background, the buttons of the icon bar
# ("Ende" at the right), the utilisation 0.790 in blue (ok).
await "page 1 shows with the icon bar and the utilisation in blue" \
    "$work/open.png" 600,900=fffbf0 1236,12=e0e0e0 250,450-420,466=0402fc $(page_tab 1)
# ZV_WINDOW_SHOT=FILE.png keeps that screen (the README's picture of page 1).
cp "$work/open.png" "${ZV_WINDOW_SHOT:-/dev/null}" 2>/dev/null
# Plate 1: t1 = 10 mm (the field at the left under "Blech 1"), b1 below it.
type_number 89 220 10 89 242
# The weld length, the page's last field: 150 mm is more than the narrower
# plate is wide (b1 = 140 mm, b2 = 160 mm); the field keeps 140 mm and says
# so in red beside its unit.
xdotool mousemove 949 300 click 1 >/dev/null
await_editor "the editor of the weld length opens" 944 304 open
xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace >/dev/null
xdotool type --delay 20 150 >/dev/null
xdotool key Return >/dev/null
await_editor "Enter ends the editor of the last field" 944 304 closed
await "the page says which weld length it kept" "$work/weld.png" 784,310-1000,323=ff0000
# Page 4: the first load 123456.78 kN, beyond the range of a force: no row
# has a verdict, the first says why in red where its number stands, and no
# row has the button of the governing combination (its white box); then
# 600 kN. Its name beside it is the next field.
# The tab's page shows at the press, the button still down.
xdotool mousemove 154 43 mousedown 1 >/dev/null
await "page 4 shows the load table at the press on its tab" "$work/page4.png" 650,175-760,190=000000 \
    $(page_tab 4)
xdotool mouseup 1 >/dev/null
type_number 91 207 123456.78 173 207
xdotool mousemove 600 900 >/dev/null
await "the row says why it has no utilisation" "$work/refused.png" 683,195-745,207=ff0000 910,204=fffbf0 $(page_tab 4)
type_number 91 207 600 173 207
# The red cross of the second load asks first (a box whose navy title bar
# covers the rows 464 to 483 in the middle); Enter keeps the row.
xdotool mousemove 51 225 click 1 >/dev/null
await "the red cross asks before the row goes" "$work/ask.png" 700,466=000080
xdotool key Return >/dev/null
await "the answer closes the box" "$work/asked.png" 700,466!=000080 $(page_tab 4)
# Back on page 1: recalculated, 600 / (10 x 140 x 235 N = 329 kN) = 1.824 > 1 in red.
xdotool mousemove 24 43 click 1 >/dev/null
xdotool mousemove 600 900 >/dev/null
check_that "the utilisation follows in red, beside the sketch" screen_shows "$work/page1.png" \
    250,450-420,466=ff0000 700,460-900,510=c4c4ff 600,900=fffbf0 $(page_tab 1)
# "Vorschau": the report of the governing combination, rendered beside the position.
rm -f "$work/pos/ZV01_03.html"
icon 200
check_that "the report is viewed" wait_until test -s "$work/pos/ZV01_03.html"
check_that "the viewed report gives 1.824" grep -q "1\.824" "$work/pos/ZV01_03.html"
check_that "the desktop's viewer is started on it" wait_until test -s "$work/viewed"
check_that "on the rendered page" grep -qx "$(realpath "$work/pos/ZV01_03.html")" "$work/viewed"
# An opener that finds no viewer (xdg-open ends with 4): the box that says
# so comes by itself, with no input after the click and the pointer resting
# on the button, where the icon bar waits for input a tenth of a second at a
# time (a box of three lines: its navy title bar covers the rows 448 to 467);
# Enter closes it.
printf '#!/bin/sh\nexit 4\n' >"$work/bin/xdg-open"
icon 200
check_that "the pointer rests on the button" test "$(xdotool getmouselocation --shell | grep -E '^[XY]=' | tr '\n' ' ')" = "X=$((1280 - 428 + 200 + 10)) Y=25 "
await "the failed opener is told without further input" "$work/opener.png" 640,452=000080
xdotool key Return >/dev/null
await "Enter closes that box" "$work/opener_closed.png" 640,452!=000080
# "plotten" on the butt weld: the plan tool is missing, and the box says
# why no plot file is written (three lines again).
icon 290
await "plotting tells why no plot file is written" "$work/plot.png" 640,452=000080
xdotool key Return >/dev/null
await "Enter closes the plot box" "$work/plot_closed.png" 640,452!=000080
# The print options, closed with Esc with the pointer still on their button.
# (Its sheet's title bar from 220 to 244, the sheet 456 to 824 wide.)
xdotool mousemove 600 900 >/dev/null
await "the pointer is off the bar" "$work/off.png" $((1280 - 428 + 204)),12=e0e0e0
icon 155
await "the print options show" "$work/options.png" 470,222=c0c0d6
xdotool key Escape >/dev/null
check_that "Esc closes them" screen_shows "$work/closed.png" 470,222!=c0c0d6 600,900=fffbf0
# Esc twice over the page, which takes no key there; then "Ende", and Enter
# in the dialog: "speichern und beenden".
xdotool mousemove 600 900 >/dev/null
xdotool key --delay 50 Escape Escape >/dev/null
icon 380
await "the exit dialog shows" "$work/exit.png" 518,441=c0c0d6
xdotool mousemove 640 512 >/dev/null
xdotool key Return >/dev/null
await_end
check_that "saved and ended: exit code 1" test "$code" = 1
check_that "the input file holds plate 1 of 10 mm" grep -qx " 10.000000 140.000000 0.000000" "$work/pos/ZV01_03.INP"
check_that "and the load of 600 kN" env LC_ALL=C grep -q "^ LK~1~.* 600000.000000$" "$work/pos/ZV01_03.INP"
check_that "and the second load as it was" env LC_ALL=C grep -q "^ LK~2~.* -180000.000000$" "$work/pos/ZV01_03.INP"
check_that "nothing on standard error" test ! -s "$work/err"
# The saved report is the one a refresh of the saved input writes, byte for byte.
cp "$work/pos/ZV01_03.OLI" "$work/saved.OLI"
"$program" "$work/pos/ZV01" 1 3 3 -refresh >"$work/refresh.out" 2>&1
check_that "a refresh of the saved input runs" test $? = 1
check_that "and writes the saved report again" cmp "$work/saved.OLI" "$work/pos/ZV01_03.OLI"

# The hinged lap of type 0, the example ZV01_01 (two flat bars 20 x 160 S355
# lapped once, the eccentricity considered: N_Rd = 355 / (1/3200 + 20/10666.7)
# = 162.29 kN): its first load made 600 kN gives U = 600 / 162.29 = 3.697 in
# red, and below the row, in red, the check that governs it, named by the
# report's heading of the governing resistance and its number in the report's
# list. Of the plate's resistances, 2 x 2 bolts M16 8.8 (d0 = 18 mm, e1 = e2 =
# 40, p1 = 70, p2 = 80 mm), by hand from EN 1993-1-8:
#   N_Rd,1 bolts in shear  4 x 0.6 x 800 x 157 / 1.25            = 241.2 kN
#   N_Rd,2 bearing         4 x k1 ab fu d t / gM2, k1 = 2.5,
#                          ab = e1 / (3 d0) = 0.741:
#                          4 x 2.5 x 0.741 x 490 x 16 x 20 / 1.25 = 929.2 kN
#   N_Rd,3 net section     0.9 x (160 - 2 x 18) x 20 x 490 / 1.25 = 874.9 kN
#   N_Rd,4 block tearing                                          = 1069.4 kN
#   N_Rd,5 bending         355 / (1/3200 + 20/10666.7)            = 162.29 kN
# (N_Rd,6 to 9 the beam's, the same values): the plate's bending is the
# smallest. Then a bolt distance the module refuses, named on page 4's row.
# Ended without saving.
cp "$source/data/beispiel/ZV01_01.INP" "$source/data/beispiel/ZV01_01.TXT" "$work/pos/"
xdotool mousemove 600 900 >/dev/null
"$program" "$work/pos/ZV01" 1 1 1 >"$work/out0" 2>"$work/err0" &
app_pid=$!
await "type 0: page 1 shows its utilisation in blue" \
    "$work/open0.png" 600,900=fffbf0 1236,12=e0e0e0 250,550-420,566=0402fc $(page_tab 1)
# The export button reacts on its whole face: a click on its caption, right
# of the small arrow, exports and says so in its box (navy title bar).
rm -f "$work/Orvo-Pamir#export.dat"
xdotool mousemove 800 100 click 1 >/dev/null
await "type 0: a click on the export button's caption exports" "$work/export0.png" 700,466=000080
check_that "type 0: the export file is written" test -s "$work/Orvo-Pamir#export.dat"
xdotool key Return >/dev/null
await "type 0: Enter closes the export box" "$work/exported0.png" 700,466!=000080 $(page_tab 1)
xdotool mousemove 154 43 click 1 >/dev/null
await "type 0: page 4 shows the load table" "$work/page4_0.png" 650,175-760,190=000000 $(page_tab 4)
type_number 91 207 600 173 207
xdotool mousemove 24 43 click 1 >/dev/null
xdotool mousemove 600 900 >/dev/null
check_that "type 0: the utilisation in red and below it the governing check in red" screen_shows \
    "$work/page1_0.png" 250,550-420,566=ff0000 60,572-240,590=ff0000 $(page_tab 1)
check_that "type 0: the governing line names the plate's bending, N_Rd,5" screen_shows "$work/governing0.png" \
    "text:40,560-700,640:fffbf0:ff0000:maßgebend: Blech 2 (Anschlussblech) mit Biegung (NRd,5): NEd = 600.0 kN"
# A bolt distance the module refuses is framed in red at its field:
# e_x,1 = 10 mm < 1.2·d0 = 1.2·18 = 21.6 mm (EN 1993-1-8 Table 3.3).
xdotool mousemove 935 299 click 1 >/dev/null
await_editor "type 0: the editor of e_x,1 opens" 909 304 open
xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace >/dev/null
xdotool type --delay 20 10 >/dev/null
xdotool key Return >/dev/null
await "type 0: e_x,1 = 10 mm is framed in red at its field" "$work/ex1_10.png" 904,292-963,308=ff0000
# Page 4: every row names that rule where its utilisation would stand, as
# page 1 names it first. (Enter went on to p_x below, whose editor Esc ends.)
await_editor "type 0: Enter goes on to the editor of p_x" 909 326 open
xdotool key Escape >/dev/null
await_editor "type 0: Esc ends that editor" 909 326 closed
xdotool mousemove 154 43 click 1 >/dev/null
xdotool mousemove 600 900 >/dev/null
await "type 0: page 4's rows name the refused bolt distance" "$work/refused0.png" $(page_tab 4) \
    "text:660,190-1270,212:fffbf0:ff0000:horizontal: ex,1 = 10.0 mm < 1.2×d0 = 21.6 mm" \
    "text:660,212-1270,234:fffbf0:ff0000:horizontal: ex,1 = 10.0 mm < 1.2×d0 = 21.6 mm"
# ZV_REFUSED_SHOT=FILE.png keeps that screen (the picture of page 4 in docs/).
cp "$work/refused0.png" "${ZV_REFUSED_SHOT:-/dev/null}" 2>/dev/null
# "Auto" off (the first button of the bar: its green picture turns grey
# and is struck through in red), then saved with "Ende" and Enter: the
# broken spacing rule gives one box (one line, its navy title bar over the
# rows 464 to 483); once Enter has closed it the program saves and ends
# with no other box.
check_that "type 0: Auto is on before its button" screen_shows "$work/auto_on0.png" 920,16=148c28 929,16=e0e0e0
icon 45
await "type 0: Auto is off" "$work/auto_off0.png" 920,16=828282 929,16=c81e1e $(page_tab 4)
icon 380
await "type 0: the exit dialog shows" "$work/exit0.png" 518,441=c0c0d6
xdotool mousemove 640 512 key Return >/dev/null
await "type 0: saving shows the spacing rule's box" "$work/spacing0.png" 700,466=000080 \
    "text:300,475-1000,500:d4d0c8:000000:Fehler bei den Schraubenabständen !!"
xdotool key Return >/dev/null
await_end
check_that "type 0: after the one box saved and ended, exit code 1" test "$code" = 1
check_that "type 0: the input file holds e_x,1 = 10 mm" grep -q "^ 2 2 10.000000 70.000000 " "$work/pos/ZV01_01.INP"
check_that "and Auto off, the record's last line" \
    test "$(grep -B 3 "^ACTIV_NADNAME$" "$work/pos/ZV01_01.INP" | head -n 1)" = " 0"

# The T-joint of type 3, the example ZV01_04 (a flat bar 15 x 120 S355
# fillet-welded plate-parallel on both faces to a plate 25 mm, German annex)
# with a weld the record takes and the weld's rules refuse: page 1 names the
# rule below the row, in red. A throat a_w = 2 mm: below a_min = 3 mm (EN
# 1993-1-8 4.5.2(2)) and, with the German annex, below sqrt(25) - 0.5 =
# 4.50 mm. A weld length l_w = 5 mm: l_eff = 5 mm < 30 mm (EN 1993-1-8
# 4.5.1(2)), so no weld is left. The weld's rules are judged per
# combination, which they leave unverified: the row says the report's
# verdict, "Tragfähigkeit nicht gewährleistet !!". Each opened, looked at and
# ended.
reasons=40,490-700,620
type3_page1() { # SED-EXPRESSION WHAT SCREEN TEXT...
    local edit=$1 what=$2 screen=$3 text texts=()
    shift 3
    for text in "$@"; do texts+=("text:$reasons:fffbf0:ff0000:$text"); done
    sed "$edit" "$source/data/beispiel/ZV01_04.INP" >"$work/pos/ZV01_04.INP"
    cp "$source/data/beispiel/ZV01_04.TXT" "$work/pos/"
    xdotool mousemove 600 900 >/dev/null
    "$program" "$work/pos/ZV01" 1 4 4 >"$work/out3" 2>"$work/err3" &
    app_pid=$!
    await "type 3: page 1 says $what" "$screen" 600,900=fffbf0 $(page_tab 1) "${texts[@]}"
    end_program
}
# The German annex's minimum throat is named beside the rule of EN 1993-1-8.
type3_page1 's/^ 6.000000 120.000000 1$/ 2.000000 120.000000 1/' "the rule that refuses a throat of 2 mm" \
    "$work/throat.png" "Tragfähigkeit nicht gewährleistet !!" "Naht 2: Nahtdicke a = 2.0 mm < amin = 3 mm EC 3-Bedingung (EN 1993-1-8 4.5.2(2))" \
    "Naht 2: Nahtdicke a = 2.0 mm < amin = Wurzel(tmax) - 0.5 = 4.50 mm (NA-DE)"
# ZV_THROAT_SHOT=FILE.png keeps that screen (the picture of page 1 in docs/).
cp "$work/throat.png" "${ZV_THROAT_SHOT:-/dev/null}" 2>/dev/null
type3_page1 's/^ 6.000000 120.000000 1$/ 6.000000 5.000000 1/' "the rule that refuses a weld of 5 mm" \
    "$work/length.png" "Tragfähigkeit nicht gewährleistet !!" \
    "Naht 2: wirksame Nahtlänge leff = 5.0 mm < 30 mm statisch nicht wirksam"
# Every load doubled: the fillet welds' sigma_1,w,Ed = 2 x 383.02 N/mm^2 against
# f1w,d = 490 / (0.9 x 1.25) = 435.56 N/mm^2, U = 1.759; the governing line
# names the weld and its point (the plate-parallel welds 2 and 3 are alike).
type3_page1 's/ 180000.000000$/ 360000.000000/; s/ 260000.000000$/ 520000.000000/; s/ 310000.000000$/ 620000.000000/; s/ 390000.000000$/ 780000.000000/' \
    "which weld governs an overload" \
    "$work/overload3.png" "maßgebend: Naht 2, Pkt. 0: " "> f1w,d = 435.56 N/mm²: Uw = 1.759"

echo "window end to end: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
