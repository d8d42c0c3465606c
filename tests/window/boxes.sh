#!/usr/bin/env bash
# The window's boxes and page 1 as the engineer reads them, under Xvfb: the
# example splice ZV01_02 opened with a data folder of a long name whose
# German annex file holds no annex. The box that says so names the file in
# '/' on lines of its own, broken after a folder's name where the path is
# wider than the screen, and the cause; once it is answered, page 1 of the
# splice, made with two bolts along, e_x,1 = 25 mm and p_x = 220 mm (M20:
# d0 = 22 mm), names the refused edge distance e_x,1 = 25.0 mm < 1.2·22 =
# 26.4 mm (EN 1993-1-8 Table 3.3) and the pitch above min(14·15, 200 mm) =
# 200 mm by the page's labels, the refusal first, then the hint, then the
# general sentences, each on its own line. Then page 1 of the reviewed
# ZT50_01 and ZT63_01 (below). Checked: the screen's texts.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb
start_xvfb_part 3 1280x1024x24

# Two folder names of 90 characters: the path is wider than the screen, so
# its first line ends after the first of them.
first=$(printf 'werkzeuge-des-ingenieurbueros-%.0s' 1 2 3)
second=$(printf 'gemeinsame-daten-der-abteilung-%.0s' 1 2 3 | cut -c1-90)
data="$work/$first/$second"
mkdir -p "$data/NAD" "$work/pos" "$work/dram"
: >"$data/NAD/Deutschland.NAD"
sed -e 's/^ 15.000000 140.000000 475.000000$/ 15.000000 140.000000 600.000000/' \
    -e 's/^ 3 2 40.000000 80.000000 35.000000 70.000000 240.000000 5.000000$/ 2 2 25.000000 220.000000 35.000000 70.000000 240.000000 5.000000/' \
    "$source/data/beispiel/ZV01_02.INP" >"$work/pos/ZV01_02.INP"
cp "$source/data/beispiel/ZV01_02.TXT" "$work/pos/"
export EXEC="$source/data" DATA="$data" DRAM="$work/dram" TEMP="$work"
xdotool mousemove 600 1000 >/dev/null
"$program" "$work/pos/ZV01" 1 2 2 >"$work/out" 2>"$work/err" &
app_pid=$!

# The box stands in the middle of the screen: seven lines of 16 pixels,
# 192 pixels high with its title and button, from 416 down; the text of
# line N (from 0) on its baseline 452 + 16 N, black on the box's grey.
line() { # N TEXT
    local y=$((452 + 16 * $1))
    echo "text:210,$((y - 14))-1075,$((y + 5)):d4d0c8:000000:$2"
}
await "the annex file's box names the file and why it cannot be read" "$work/annex.png" \
    "$(line 1 "Die Datei des nationalen Anhangs")" \
    "$(line 2 "$work/$first/")" \
    "$(line 3 "$second/NAD/Deutschland.NAD")" \
    "$(line 4 "kann nicht gelesen werden.")" \
    "$(line 5 "Ursache: sie enthält keinen Nationalen Anhang")" \
    "$(line 6 "Es gelten die EC-Standardparameter.")"
xdotool key Return >/dev/null

# Page 1's lines below the utilisation row, each in its band of the page.
row() { # BASELINE TEXT
    echo "text:40,$(($1 - 14))-900,$(($1 + 5)):fffbf0:ff0000:$2"
}
await "page 1 names the fields by their labels: refusal, hint, sentences" "$work/page1.png" \
    "$(row 596 "horizontal: ex,1 = 25.0 mm < 1.2×d0 = 26.4 mm")" \
    "$(row 614 "px = 220.0 mm > min(14×t, 200 mm) = 200.0 mm")" \
    "$(row 632 "Minimale Rand- und Lochabstände müssen immer eingehalten werden")" \
    "$(row 650 "Schraubenabstände überprüfen")"
end_program

# Page 1 of two reviewed positions, opened with the shipped data folder, in
# the band below the utilisation row. ZT50_01, overloaded (U = 2.157): below
# the check that governs, the value of the file that the completion replaced
# (f_y of its "t > 80 mm" field, 335, by 315 N/mm² of EN 10025-2 for the
# 90 mm plate), as the report notes it. ZT63_01: a bolt in a hole with a
# large clearance has no shear resistance; the row says the report's verdict
# and names the rule below it.
export DATA="$source/data"
band() { # TEXT
    echo "text:40,540-1000,700:fffbf0:ff0000:$1"
}
open_position() { # KEY_NN
    cp "$source/tests/positions/$1.INP" "$source/tests/positions/$1.TXT" "$work/pos/"
    "$program" "$work/pos/${1%_*}" 1 $((10#${1#*_})) $((10#${1#*_})) >"$work/out" 2>"$work/err" &
    app_pid=$!
}
open_position ZT50_01
await "page 1 of ZT50_01 lists the replaced value below the check that governs" "$work/zt50.png" \
    "$(band "2.157")" \
    "$(band "maßgebend: Blech 2 (Anschlussblech) mit Biegung")" \
    "$(band "Streckgrenze fy (t > 80 mm) = 335 N/mm² der Datei ersetzt durch")" \
    "$(band "EN 10025-2 für 80 < t <= 100 mm = 315 N/mm²")"
end_program
open_position ZT63_01
await "page 1 of ZT63_01 says the report's verdict and the hole's rule" "$work/zt63.png" \
    "$(band "Tragfähigkeit nicht gewährleistet !!")" \
    "$(band "Eine Abschertragfähigkeit wird bei Schraubenlöchern mit großem Lochspiel")"
check_that "ZT63_01's row does not say that the input is wrong" \
    bash -c '! "$0" "$1" - "text:40,540-1000,700:fffbf0:ff0000:Fehler in den Eingabedaten" >/dev/null 2>&1' \
    "$check" "$work/Xvfb_screen0"
end_program

echo "window boxes and page 1: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
