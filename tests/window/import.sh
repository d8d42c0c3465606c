#!/usr/bin/env bash
# The load import from a keyword text file, end to end under Xvfb as a
# person does it: on page 4 of the example splice ZV01_03 the button
# "Text-Datei", the question answered with Enter, in the file dialog the
# browse button, in the chooser (which starts in the home folder) the folder
# "Lasten ä" entered and the file "lk öffentlich.txt" picked (names of the
# file system in UTF-8, shown in their own characters in the chooser and in
# the dialog's path field, which ends left of the browse button), the path
# edited by its characters over the "ö" in an editor that covers the whole
# field; OK while the file is away names it with the system's reason in
# German; the button again and OK with the file back imports its two loads
# (250 and -120 kN), whose utilisations follow in blue (250000 / (20 x 140)
# / 235 = 0.380, 0.182); saved with Enter at the end, the input file holds
# them. The import buttons show where the desktop's selection tool is
# installed: a stand-in of it in the tool folder. Every step waits for the
# state it goes on from, never a fixed time.
# Arguments: the program, the pixel checker, the source folder.
# Skips (exit 77) only when Xvfb is not installed.
set -uo pipefail
program=$1 check=$2 source=$3
source "$(dirname "$0")/xvfb_lib.sh"
skip_without_xvfb

start_xvfb_part 2 1280x1024x24

mkdir -p "$work/pos" "$work/dram" "$work/exec" "$work/home/Lasten ä"
cp "$source/data/beispiel/ZV01_03.INP" "$source/data/beispiel/ZV01_03.TXT" "$work/pos/"
for f in "$source"/data/*; do ln -s "$f" "$work/exec/"; done
printf '#!/bin/sh\nexit 1\n' >"$work/exec/ZedIvazi.exe"
chmod +x "$work/exec/ZedIvazi.exe"
printf '#S Lasten aus der Statik\n250 LK aus Datei 1\n-120 LK aus Datei 2\n' >"$work/home/Lasten ä/lk öffentlich.txt"
printf '#S\n1\n' >"$work/home/Lasten ä/z_andere.txt"
export EXEC="$work/exec" DATA="$source/data" DRAM="$work/dram" TEMP="$work" HOME="$work/home"
xdotool mousemove 600 900 >/dev/null
"$program" "$work/pos/ZV01" 1 3 3 >"$work/out" 2>"$work/err" &
app_pid=$!

# The title bars of the boxes are blue-grey (c0c0d6): the question, the file
# dialog (430 x 123 about the screen's centre) and the chooser (480 x 440).
bar=c0c0d6
cl=$(((1280 - 480) / 2)) ct=$(((1024 - 440) / 2))
row() { echo $((ct + 64 + 18 * $1 + 9)); } # the middle of the chooser's row N
await "page 1 shows" "$work/open.png" 600,900=fffbf0 1236,12=e0e0e0
xdotool mousemove 154 43 click 1 >/dev/null
await "page 4 shows its import buttons" "$work/page4.png" 150,34=ffffff 310,135-360,160=000000
xdotool mousemove 335 147 click 1 >/dev/null
await "the button asks first" "$work/ask.png" 440,377=$bar
xdotool key Return >/dev/null
await "the file dialog shows" "$work/dialog.png" 440,462=$bar 440,377!=$bar
xdotool mousemove 831 521 click 1 >/dev/null
await "the browse button opens the chooser" "$work/chooser.png" "$((cl + 5)),$((ct + 12))=$bar"
await "in the home folder: '..' and 'Lasten ä/'" "$work/home.png" \
    "text:$((cl + 10)),$(($(row 1) - 9))-$((cl + 300)),$(($(row 1) + 9)):ffffff:000000:Lasten ä/"
xdotool mousemove $((cl + 40)) "$(row 1)" click 1 >/dev/null
# A third row shows only inside "Lasten ä".
await "the folder entered: '..', 'lk öffentlich.txt', 'z_andere.txt'" "$work/lasten.png" \
    "text:$((cl + 10)),$(($(row 1) - 9))-$((cl + 300)),$(($(row 1) + 9)):ffffff:000000:lk öffentlich.txt" \
    "$((cl + 16)),$(($(row 2) - 6))-$((cl + 200)),$(($(row 2) + 6))=000000"
xdotool mousemove $((cl + 40)) "$(row 1)" click 1 >/dev/null
# The field shows the path's end in its own characters (not as code-page-850
# glyphs of its UTF-8 bytes), and its white box ends left of the browse
# button (from x 822 on the screen), whose face stays grey.
await "the file picked closes the chooser, its path in the field" "$work/picked.png" \
    "$((cl + 5)),$((ct + 12))!=$bar" 440,462=$bar 440,510-760,530=000000 \
    "text:420,505-822,535:ffffff:000000:Lasten ä/lk öffentlich.txt" 819,521!=ffffff 821,521!=ffffff
# ZV_CHOOSER_SHOT=FILE.png keeps that screen (the picture of the field in docs/).
cp "$work/picked.png" "${ZV_CHOOSER_SHOT:-/dev/null}" 2>/dev/null
# The path edited in its editor by its characters: the caret (blue) put
# after "ö" (13 characters before the end), Backspace takes the whole "ö"
# and a typed "ö" goes in as its UTF-8 bytes; then the same with Delete
# before it. The path is the file's again, the editor shows it in its own
# characters, and the import below finds the file.
# The editor covers the whole field: its white box runs over the place of
# the field's dotted frame (x 819) to its own frame at 820, short of the
# browse button, and no text of the field shows beside it.
xdotool mousemove 600 521 click 1 >/dev/null
await "the path's editor opens over the whole field, its caret at the end" "$work/path_editor.png" \
    420,505-822,535=0000ff 819,521=ffffff 820,521=000000 823,521!=ffffff
# Each edit awaited before the next: Backspace after the "ö" takes it whole,
# the typed "ö" goes in, and so with Delete before it. The text is looked at
# with the caret at the end (End), away from the characters edited, and the
# caret is put back (13 characters: "ffentlich.txt").
back() { for i in $(seq 13); do xdotool key Left >/dev/null; done; }
edited() { # WHAT PNG TEXT
    xdotool key End >/dev/null
    await "$1" "$work/$2" "text:420,505-822,535:ffffff:000000:$3"
    back
}
xdotool key End >/dev/null
back
xdotool key BackSpace >/dev/null
edited "Backspace takes the whole 'ö'" path_bs.png "Lasten ä/lk ffentlich.tx"
xdotool type "ö" >/dev/null
edited "the typed 'ö' goes in" path_typed.png "Lasten ä/lk öffentlich.tx"
xdotool key Left Delete >/dev/null
edited "Delete takes the whole 'ö'" path_del.png "Lasten ä/lk ffentlich.tx"
xdotool type "ö" >/dev/null
# Home: the path's start in view, the caret away from the umlauts.
xdotool key Home >/dev/null
await "the editor shows the path edited in its own characters" "$work/path_edited.png" \
    "text:420,505-822,535:ffffff:000000:home/Lasten ä/lk ö"
# Enter ends the editor: the field shows the path's end again.
xdotool key Return >/dev/null
await "Enter ends the path's editor" "$work/path_kept.png" \
    "text:420,505-822,535:ffffff:000000:Lasten ä/lk öffentlich.txt" 819,521!=ffffff
# The file gone before OK: the box names it in its own characters and says
# why in German; Enter closes it and page 4 is as it was. The line is
# looked for whole, from its start: the ink of a glyph runs into its
# neighbour's, so a piece of the line that begins after the work folder's
# random name would hold pixels that differ with the name's last letter.
mv "$work/home/Lasten ä/lk öffentlich.txt" "$work/away.txt"
xdotool mousemove 806 555 click 1 >/dev/null
await "a file that cannot be opened is named with the system's reason" "$work/open_failed.png" \
    440,462!=$bar 640,460=000080 \
    "text:300,470-1000,530:d4d0c8:000000:Die Datei: $work/home/Lasten ä/lk öffentlich.txt kann nicht geöffnet werden." \
    "text:300,470-1000,530:d4d0c8:000000:Ursache: Datei oder Ordner nicht vorhanden"
xdotool key Return >/dev/null
await "Enter closes that box" "$work/open_failed_closed.png" 640,460!=000080 310,135-360,160=000000
# The file back: the button again, the dialog keeps the path, OK imports.
mv "$work/away.txt" "$work/home/Lasten ä/lk öffentlich.txt"
xdotool mousemove 335 147 click 1 >/dev/null
await "the button asks again" "$work/ask2.png" 440,377=$bar
xdotool key Return >/dev/null
await "the file dialog shows the path kept" "$work/dialog2.png" 440,462=$bar 440,377!=$bar \
    "text:420,505-822,535:ffffff:000000:Lasten ä/lk öffentlich.txt"
xdotool mousemove 806 555 click 1 >/dev/null
await "OK imports both loads: their utilisations in blue" "$work/imported.png" 440,462!=$bar \
    680,328-740,344=0402fc 680,350-740,366=0402fc
# "Ende" (the door, the last button of the bar) and Enter: saved.
icon 380
await "the exit dialog shows" "$work/exit.png" 518,441=$bar
xdotool mousemove 640 512 key Return >/dev/null
await_end
check_that "saved and ended: exit code 1" test "$code" = 1
check_that "the input file holds the first imported load" \
    env LC_ALL=C grep -q "^ LK~aus~Datei~1~.* 250000.000000$" "$work/pos/ZV01_03.INP"
check_that "and the second" env LC_ALL=C grep -q "^ LK~aus~Datei~2~.* -120000.000000$" "$work/pos/ZV01_03.INP"
check_that "nothing on standard error" test ! -s "$work/err"

echo "window file import: $passed passed, $fail failed"
[ "$fail" -eq 0 ]
