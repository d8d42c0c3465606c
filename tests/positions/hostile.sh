#!/usr/bin/env bash
# Refreshes reviewed positions with one hostile input each (a number no connection can have)
# and checks how the refresh ends: exit code 1 with the input error in the report, or exit
# code 2 (the file is damaged) with the reason on standard error and the old report kept.
# No report of a refused input may say "Nachweis erbracht". An edit "line:field=" deletes
# the field; a value may hold "\t" (a second field) or "\n" (a further line), and awk escapes
# such as "\\0" (a NUL byte). Last, two files that ask for the defaults are reported (exit 1),
# files with more after their annex block are refused (exit 2), and a report or plot file
# whose name is a folder fails the refresh with both files kept (exit 2) and a line that
# names it.
#   hostile.sh PROGRAM
set -uo pipefail
prog=$1
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/dram"
export EXEC="$top/data" DATA="$top/data" DRAM="$scratch/dram" TEMP="$scratch"

# Lines of the input file (see src/stahl_ec3/zugverb/axialfile.h): 3 the flag "factors from
# the annex", 4 the factors (field 1 gamma_M0, 3 gamma_M2), 6 the steel (1 grade, 2 user
# values, 5 beta_w, 10, 12, 14 f_y and 11, 13, 15 f_u of the bands up to 40, 80 and above),
# 9 the bolt (9 user strengths, 10 user diameter, 11 f_yb, 12 f_ub, 13 d, 14 clearance, 16 A,
# 17 A_s), 15 plate 1 (t, b, l), 20 plate 2, 24 the bolt pattern (n_x, n_z, e_x1, p_x, e_z1,
# p_z, overlap, gap), 25 the weld (a_w, l_w, both sides), 27 the number of combinations, 28
# the first combination (name, N_Ed). "S:field=value" edits the steel on line 6 and its
# copies in the plates (lines 17 and 22) alike, as the window writes them.
#
# position | edits "line:field=value ..." | exit code | text expected (report or stderr)
cases=(
    # Partial factors the user gave, every type.
    "ZT01_01|3:1=0 4:1=-1|1|Teilsicherheitsbeiwert"
    "ZT11_01|3:1=0 4:1=0|1|Teilsicherheitsbeiwert"
    "ZT21_01|3:1=0 4:1=0.1|1|Teilsicherheitsbeiwert"
    "ZT31_01|3:1=0 4:1=1e308|1|Teilsicherheitsbeiwert"
    "ZT01_01|3:1=0 4:3=0.1|1|Teilsicherheitsbeiwert"
    "ZT11_01|3:1=0 4:3=0.1|1|Teilsicherheitsbeiwert"
    "ZT31_01|3:1=0 4:3=0.1|1|Teilsicherheitsbeiwert"
    # Bolt layouts of the bolted types.
    "ZT01_01|24:1=0|1|in Kraftrichtung n = 0"
    "ZT11_01|24:2=0|1|Schraubenreihen n = 0"
    "ZT01_01|24:4=0|1|die Löcher überschneiden sich"
    "ZT01_01|24:3=0|1|Schraubenabstand zum Blechrand"
    # The same with the spacing switch (line 26, field 3) off: refused all the same.
    "ZT01_01|26:3=0 24:4=0|1|die Löcher überschneiden sich"
    "ZT11_01|26:3=0 24:6=10 24:5=70|1|die Löcher überschneiden sich"
    "ZT11_01|26:3=0 24:3=0|1|Schraubenabstand zum Blechrand"
    "ZT01_01|26:3=0 24:7=205|1|Schraubenabstand zum Blechrand e╬\\x,2╬r = 5 mm"
    # The record check speaks first, with the value: the module is not run on a layout it
    # refuses.
    "ZT11_01|24:6=10 24:5=70|1|Fehler beim Datencheck (Lochabstand p = 10 mm < d0 = 22 mm"
    "ZT11_01|24:3=0|1|Fehler beim Datencheck (Schraubenabstand zum Blechrand e╬\\x,1╬r = 0 mm"
    "ZT01_01|24:7=100|1|Fehler beim Datencheck (Schraubenabstand zum Blechrand e╬\\x,2╬r = -100 mm"
    # Table 3.3 with the switch on (the modules' check): e1 = 20 < 1.2 d0 = 26.4 mm.
    "ZT01_01|24:3=20|1|Fehler in den Eingabedaten"
    "ZT11_01|24:3=20|1|Fehler in den Eingabedaten"
    # Counts: a damaged file.
    "ZT01_01|24:1=2147483648|2|Schraubenbild unlesbar"
    "ZT11_01|24:2=-2147483648|2|Anzahl der Schrauben -2147483648 nicht zwischen 0 und 99"
    "ZT21_01|24:1=100|2|Schraubenbild unlesbar (Zeile 24, Wert 1: Anzahl der Schrauben 100 nicht zwischen 0 und 99)"
    "ZT01_01|27:1=0|2|Anzahl der Lastkombinationen unlesbar (Zeile 27, Wert 1: Anzahl der Lastkombinationen 0 nicht zwischen 1 und 10000)"
    "ZT31_01|27:1=-1|2|Anzahl der Lastkombinationen -1"
    "ZT21_01|26:1=7|2|Anschlusstyp und Schalter unlesbar (Zeile 26, Wert 1: Anschlusstyp 7 nicht zwischen 0 und 3)"
    # Switches, options and selectors outside their sets: a damaged file. The bolt-spacing
    # switch at -1 would turn the Table 3.3 minima off and verify e1 = 20 mm; line 9 field 34
    # the washers, line 3 the factors from the annex; the output options (ZT01_01 line 32,
    # ZT11_01 34, ZT21_01 and ZT31_01 31: 5 results, 12 the detailed combination, 15 the
    # tolerance) and auto_calc (ZT01_01 line 34).
    "ZT01_01|26:3=-1 24:3=20|2|Anschlusstyp und Schalter unlesbar (Zeile 26, Wert 3: Schalter -1 nicht zwischen 0 und 1)"
    "ZT11_01|26:2=2|2|Zeile 26, Wert 2: Schalter 2 nicht zwischen 0 und 1"
    "ZT31_01|25:3=-1|2|Naht unlesbar (Zeile 25, Wert 3: Schalter -1"
    "ZT11_01|13:1=2|2|Scherfuge unlesbar (Zeile 13, Wert 1: Schalter 2"
    "ZT01_01|3:1=2|2|Teilsicherheitsbeiwerte unlesbar (Zeile 3, Wert 1: Schalter \"genormt\" 2"
    "ZT11_01|6:2=-1|2|Werkstoff unlesbar (Zeile 6, Wert 2: Schalter \"Vorgabe\" -1"
    "ZT01_01|9:34=3|2|Schraube unlesbar (Zeile 9, Wert 34: Anzahl der Unterlegscheiben 3 nicht zwischen 1 und 2)"
    "ZT11_01|9:6=2147483647|2|Zeile 9, Wert 6: Schalter \"HV-Garnitur\" 2147483647"
    "ZT21_01|31:5=-1|2|Ausgabeoptionen unlesbar (Zeile 31, Wert 5: Ergebnisausgabe -1 nicht zwischen 0 und 4)"
    "ZT31_01|31:12=2|2|Wert 12: detaillierte Lastkombination 2 nicht zwischen -1000000000 und 1"
    "ZT01_01|32:1=-1|2|Ausgabeoptionen unlesbar (Zeile 32, Wert 1: Schalter -1"
    "ZT01_01|34:1=2|2|Schalter der automatischen Berechnung unlesbar (Zeile 34, Wert 1: Schalter 2"
    # A tolerance on the final result beyond the dialog's 0 to 10 %.
    "ZT01_01|32:15=500|2|Ausgabeoptionen unlesbar (Zeile 32, Wert 15: Toleranz 500 % nicht zwischen 0 und 10 %)"
    "ZT11_01|34:15=-1|2|Toleranz -1 % nicht zwischen 0 und 10 %"
    "ZT21_01|31:15=10.5|2|Toleranz 10.5 %"
    # Control bytes inside a line: "25" and four NUL bytes before ".000000" is no 25 N.
    "ZT01_01|28:2=25\\0\\0\\0\\0.000000|2|Lastkombination 1 unlesbar (Zeile 28, Wert 2: Steuerzeichen 0x00)"
    "ZT11_01|24:1=2\\001|2|Schraubenbild unlesbar (Zeile 24, Wert 1: Steuerzeichen 0x01)"
    "ZT21_01|15:2=140\\v|2|Blech 1 unlesbar (Zeile 15, Wert 3: Steuerzeichen 0x0B)"
    # After the record only blank lines and the annex block (the key, then the name in
    # guillemets, CP850 \256 and \257, on the last line): a control byte in the name is no
    # name read up to it, and a second block, stray numbers or anything else after it is no
    # sound file.
    "ZT01_01|38:1=\\256Deut\\001schland\\257|2|Datei nach dem Datensatz beschädigt (Zeile 38: Steuerzeichen 0x01)"
    "ZT11_01|40:1=\\256Deutsch\\0land\\257|2|Datei nach dem Datensatz beschädigt (Zeile 40: Steuerzeichen 0x00)"
    "ZT21_01|37:1=\\256Deutschland\\033\\257|2|Datei nach dem Datensatz beschädigt (Zeile 37: Steuerzeichen 0x1B)"
    "ZT31_01|37:1=\\256\\177Deutschland\\257|2|Datei nach dem Datensatz beschädigt (Zeile 37: Steuerzeichen 0x7F)"
    "ZT01_01|38:1=\\256Deutschland\\257\\nACTIV_NADNAME\\n\\256Deutschland\\257|2|Datei nach dem Datensatz beschädigt (Zeile 39: unerwarteter Inhalt)"
    "ZT11_01|40:1=\\256Deutschland\\257\\n\\n\\t1\\t2|2|Datei nach dem Datensatz beschädigt (Zeile 42: unerwarteter Inhalt)"
    "ZT21_01|37:1=|2|Datei nach dem Datensatz beschädigt (Zeile 37: kein Name des Nationalen Anhangs)"
    # Table indexes outside their tables (line 6 the steel, 9 the bolt: 1 type, 2 strength
    # class, 4 hole kind, 8 size): a damaged file, the field named.
    "ZT01_01|6:1=99|2|Werkstoff unlesbar (Zeile 6, Wert 1: Stahlsorte 99 nicht zwischen 0 und 26)"
    "ZT21_01|6:1=-1|2|Stahlsorte -1 nicht zwischen 0 und 26"
    "ZT11_01|22:1=-1|2|Blech 2 unlesbar (Zeile 22, Wert 1: Stahlsorte -1"
    "ZT01_01|9:2=99|2|Schraube unlesbar (Zeile 9, Wert 2: Festigkeitsklasse 99 nicht zwischen 0 und 9)"
    "ZT11_01|9:8=-1|2|Zeile 9, Wert 8: Schraubengröße -1 nicht zwischen 0 und 11"
    "ZT01_01|9:4=6|2|Zeile 9, Wert 4: Lochart 6 nicht zwischen 0 und 5"
    "ZT11_01|9:1=4|2|Zeile 9, Wert 1: Verbindungsmittel 4 nicht zwischen 0 und 3"
    # Lines with a number missing, doubled or of the wrong kind, and versions no writer
    # writes: a damaged file, its block and line named, instead of values read shifted.
    "ZT01_01|15:2=|2|Blech 1 unlesbar (Zeile 15: Wert 3 fehlt)"
    "ZT01_01|30:1=|2|Lastkombination 3 unlesbar (Zeile 30: Wert 2 fehlt)"
    "ZT21_01|26:5=1\\t1|2|Anschlusstyp und Schalter unlesbar (Zeile 26: mehr als 5 Werte)"
    "ZT31_01|24:1=3.000000|2|Schraubenbild unlesbar (Zeile 24, Wert 1: keine ganze Zahl (\"3.000000\"))"
    "ZT11_01|1:1=-1|2|Versionsnummer -1 verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 2: unerwarteter Inhalt)"
    "ZT31_01|10:1=-1|2|Schraube unlesbar (Zeile 10, Wert 1: unbekannte Version -1)"
    "ZT03_01|32:1=0\\n\\t7|2|Datei nach dem Datensatz beschädigt (Zeile 33: unerwarteter Inhalt)"
    # Upper limits, every type.
    "ZT01_01|15:1=1e12 S:14=0 S:15=0|1|Fehler beim Datencheck (Blechdicke t╬\\1╬r = 1000000000000 mm liegt nicht zwischen 1 und 200 mm)"
    "ZT11_01|20:2=1e308|1|Blechbreite"
    "ZT21_01|15:1=1e308 S:14=0 S:15=0|1|Fehler beim Datencheck (Blechdicke t╬\\1╬r > 1000000000000000 mm liegt nicht"
    # Values below their ranges, which the modules used to refuse alone, without the value.
    "ZT01_01|15:2=-1 24:5=-35.5|1|Fehler beim Datencheck (Blechbreite b╬\\1╬r = -1 mm liegt nicht zwischen 1 und 5000 mm)"
    "ZT11_01|15:2=-1 24:5=-35.5|1|Fehler beim Datencheck (Blechbreite b╬\\la╬r = -1 mm"
    "ZT21_01|20:1=0|1|Fehler beim Datencheck (Blechdicke t╬\\2╬r = 0 mm"
    "ZT31_01|15:2=1e300|1|Fehler beim Datencheck (Blechbreite b > 1000000000000000 mm"
    "ZT31_01|15:2=1e12|1|Blechbreite"
    "ZT11_01|15:3=1e12|1|Blechlänge"
    "ZT01_01|S:2=1 S:11=1e9 S:13=1e9 S:15=1e9|1|Zugfestigkeit"
    "ZT11_01|S:2=1 S:11=1e9 S:13=1e9 S:15=1e9|1|Zugfestigkeit"
    "ZT21_01|S:2=1 S:11=1e9 S:13=1e9 S:15=1e9|1|Zugfestigkeit"
    "ZT31_01|S:2=1 S:11=1e9 S:13=1e9 S:15=1e9|1|Zugfestigkeit"
    "ZT31_01|25:1=1e6|1|Nahtdicke"
    "ZT31_01|25:1=16|1|Kehlnaht nicht ausführbar"
    "ZT21_01|28:2=1e12|1|Normalkraft"
    "ZT01_01|28:2=-1e12|1|Normalkraft"
    # beta_w of user strengths outside 0.8 to 1.0 (EN 1993-1-8 Table 4.1), 0 included.
    "ZT31_01|S:2=1 S:5=0.001|1|Korrelationsbeiwert"
    "ZT32_01|S:2=1 S:5=0|1|Korrelationsbeiwert"
    "ZT21_01|S:2=1 S:5=1.2|1|Korrelationsbeiwert"
    # Bolt areas and hole entered with the diameter (d = 20 mm).
    "ZT01_01|9:10=1 9:16=1e6|1|Schaftquerschnitt A = 1e+06 mm²"
    "ZT11_01|9:10=1 9:17=-1|1|Spannungsquerschnitt"
    "ZT11_01|9:10=1 9:17=400|1|Spannungsquerschnitt"
    "ZT01_01|9:10=1 9:14=-19|1|Lochdurchmesser d╬\\0╬r = 1 mm < d = 20 mm"
    "ZT11_01|9:9=1 9:11=1000 9:12=800|1|f╬\\ub╬r = 800 N/mm² < Streckgrenze f╬\\yb╬r = 1000 N/mm²"
    # User bolt strengths as entered: f_ub below f_yb by any margin, and f_yb just above
    # 1500 N/mm², which the bolt's completion would take down to f_ub.
    "ZT01_01|9:9=1 9:11=900 9:12=899.9 9:2=5|1|f╬\\ub╬r = 899.9 N/mm² < Streckgrenze f╬\\yb╬r = 900 N/mm²"
    "ZT11_01|9:9=1 9:11=1500.0015 9:12=1500 9:2=6|1|f╬\\yb╬r = 1500.0015 N/mm² liegt nicht zwischen 100 und 1500 N/mm²"
    # The user's E (line 6, field 6) outside 60 000 to 230 000 N/mm².
    "ZT21_01|S:2=1 S:6=1 S:8=0.384615|1|Fehler beim Datencheck (E-Modul E = 1 N/mm² liegt nicht zwischen 60000 und 230000 N/mm²)"
    "ZT31_01|S:2=1 S:6=1e9 S:8=384615384.615385|1|E-Modul E = 1000000000 N/mm²"
    # beta_w of user strengths below that of the steel their f_u belongs to: 460/540 reach
    # S460 (f_u from 540 N/mm²), beta_w 1.0 (German annex 0.85; ZT22_01 has the recommended
    # values).
    "ZT22_01|S:2=1 S:10=460 S:11=540 S:12=430 S:13=530 S:14=430 S:15=530 S:5=0.85|1|Korrelationsbeiwert ╗╬\\w╬r = 0.85 liegt nicht zwischen 1 und 1 nach EN 1993-1-8 Tabelle 4.1 für f╬\\u╬r = 540 N/mm² (S460: ab 540 N/mm²)"
    "ZT31_01|S:2=1 S:10=460 S:11=540 S:12=430 S:13=530 S:14=430 S:15=530 S:5=0.8|1|nicht zwischen 0.85 und 1 nach EN 1993-1-8 Tabelle 4.1 für f╬\\u╬r = 540"
    # Each plate's own band: a 10 mm plate with f_u 2500 beside a 50 mm one.
    "ZT01_01|S:2=1 S:11=2500 15:1=10 20:1=50|1|t╬\\1╬r = 10 mm: Zugfestigkeit"
    "ZT21_01|S:2=1 S:12=400 20:1=50|1|Zugfestigkeit f╬\\u╬r = 360.0 N/mm² < Streckgrenze"
    # Above 80 mm a grade without product-standard values, S235 above 200 mm.
    "ZT21_01|S:1=5 S:10=355 S:11=490 S:12=335 S:13=470 S:14=0 S:15=0 20:1=90|1|keine Festigkeitswerte hinterlegt"
    "ZT32_01|S:1=7 S:10=460 S:11=540 S:12=430 S:13=540 S:14=0 S:15=0 20:1=120|1|keine Festigkeitswerte hinterlegt"
    # The fastener of this program is the bolt: a rivet is a damaged file.
    "ZT01_01|9:1=1|2|Schraube unlesbar (Zeile 9, Wert 1: Verbindungsmittel 1 statt 0"
    # Weld lengths out of range are refused, not cut to the plate width.
    "ZT21_01|25:2=1e308|1|Nahtlänge"
    "ZT32_01|25:2=1e308|1|Nahtlänge"
)

# The position's input file with the edits "line:field=value" into $2/P_01.INP.
write_edited() {
    local position=$1 dir=$2 edits=$3 script="" edit line rest lines
    for edit in $edits; do
        line=${edit%%:*}
        rest=${edit#*:}
        # "S" edits the three steel lines alike: the steel's and each plate's copy of it.
        [ "$line" = S ] && lines="6 17 22" || lines=$line
        for line in $lines; do
            script="$script NR==$line {\$${rest%%=*}=\"${rest#*=}\"; \$0=\" \"\$0}"
        done
    done
    LC_ALL=C awk "$script {print}" "$here/$position.INP" >"$dir/P_01.INP"
}

passed=0
failed=0
n=0
# Counts a case: passed without a reason $2, else failed with it and the start of file $3.
count_case() {
    if [ -n "$2" ]; then
        echo "FAILED $1: ${2#; }: $(head -c 300 "$3")"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
}
for row in "${cases[@]}"; do
    IFS='|' read -r position edits want_rc want_text <<<"$row"
    n=$((n + 1))
    dir="$scratch/c$n"
    mkdir -p "$dir"
    write_edited "$position" "$dir" "$edits"
    # A refused file keeps the report of the last refresh.
    [ "$want_rc" -eq 2 ] && printf 'alter Bericht\n' >"$dir/P_01.OLI"
    rc=0
    "$prog" "$dir/P" 0 1 1 -refresh 2>"$dir/err" || rc=$?
    text=$(cat "$dir/err")
    [ -f "$dir/P_01.OLI" ] && text="$text$(iconv -f CP850 -t UTF-8 "$dir/P_01.OLI")"
    why=""
    [ "$rc" -ne "$want_rc" ] && why="exit code $rc, not $want_rc"
    [[ "$text" == *"$want_text"* ]] || why="$why; no \"$want_text\""
    [[ "$text" == *"Nachweis erbracht"* ]] && why="$why; \"Nachweis erbracht\""
    # Every number is readable: none of the hostile values is written with all its digits.
    [[ "$text" =~ [0-9]{20} ]] && why="$why; a number of 20 digits or more"
    if [ "$want_rc" -eq 2 ] && [ "$(cat "$dir/P_01.OLI" 2>/dev/null)" != "alter Bericht" ]; then
        why="$why; the old report was not kept"
    fi
    count_case "$position $edits" "$why" "$dir/err"
done
# Fields the window writes from others (docs/input-file.md): a file that holds another
# value there is computed with the completed one, and the report names the field, the
# file's value and the value used. ZV01_01 with plate 1 at 90 mm: S355 above 80 mm is
# EN 10025-2's f_y = 315 N/mm² (80 < t <= 100 mm), the file holds the 40-80 mm value.
completed=(
    "ZT01_01|9:13=18|1|Schraubendurchmesser d = 18 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 20 mm"
    "ZT11_01|17:10=300|1|Blech 1: Streckgrenze fy (t <= 40 mm) = 300 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = 235 N/mm²"
    "ZT01_01|24:5=30|1|Randabstand ez1 = 30 mm der Datei ersetzt durch (b1 - (nz - 1) x pz)/2 = 35 mm"
    "../../data/beispiel/ZV01_01|15:1=90|1|Streckgrenze fy (t > 80 mm) = 335 N/mm² der Datei ersetzt durch Stahlsorte S355 nach EN 10025-2 für 80 < t <= 100 mm = 315 N/mm²"
    "../../data/beispiel/ZV01_01|S:8=81000 S:9=0.000012|1|Schubmodul G = 81000 N/mm² der Datei ersetzt durch E/2.6 = 80769.23 N/mm²"
)
for row in "${completed[@]}"; do
    IFS='|' read -r position edits want_rc want_text <<<"$row"
    n=$((n + 1))
    dir="$scratch/c$n"
    mkdir -p "$dir"
    write_edited "$position" "$dir" "$edits"
    rc=0
    "$prog" "$dir/P" 0 1 1 -refresh 2>"$dir/err" || rc=$?
    text=$(iconv -f CP850 -t UTF-8 "$dir/P_01.OLI" 2>/dev/null)
    why=""
    [ "$rc" -ne "$want_rc" ] && why="exit code $rc, not $want_rc"
    [[ "$text" == *"$want_text"* ]] || why="$why; no \"$want_text\""
    count_case "$position $edits" "$why" "$dir/err"
done
# A user folder (DRAM) that cannot be made: the refresh says so on standard error, with
# the folder's path in '/', and writes nothing to standard output.
n=$((n + 1))
dir="$scratch/c$n"
mkdir -p "$dir"
cp "$here/ZT01_01.INP" "$dir/P_01.INP"
printf 'keine Ablage\n' >"$scratch/dram-file"
DRAM="$scratch/dram-file" "$prog" "$dir/P" 0 1 1 -refresh >"$dir/out" 2>"$dir/err"
if [ -s "$dir/out" ] || ! grep -qF "der Ordner $scratch/dram-file/NADS " "$dir/err"; then
    echo "FAILED DRAM a file: $(head -c 300 "$dir/out") / $(head -c 300 "$dir/err")"
    failed=$((failed + 1))
else
    passed=$((passed + 1))
fi
# A record version below 0 with nothing after it is the request for the defaults, no damage:
# the refresh reports the default record (type 0 without a load) and ends with exit code 1.
for file in ' -1\n' ' -1\n\n\nACTIV_NADNAME\n\xaeDeutschland\xaf\n'; do
    n=$((n + 1))
    dir="$scratch/c$n"
    mkdir -p "$dir"
    printf "$file" >"$dir/P_01.INP"
    rc=0
    "$prog" "$dir/P" 0 1 1 -refresh 2>"$dir/err" || rc=$?
    report=$(iconv -f CP850 -t UTF-8 "$dir/P_01.OLI" 2>/dev/null)
    if [ "$rc" -eq 1 ] && [[ "$report" == *"geschraubter Stoß (direkt, einseitig)"* ]] &&
        [[ "$report" == *"keine Belastung vorhanden"* ]]; then
        passed=$((passed + 1))
    else
        echo "FAILED defaults request \"$file\": exit code $rc: $(head -c 300 "$dir/err")"
        failed=$((failed + 1))
    fi
done

# The whole record a second time after the annex block, and a number after the annex block
# of a request for the defaults: a damaged file (exit code 2), the old report kept.
n=$((n + 1))
dir="$scratch/c$n"
mkdir -p "$dir"
cat "$here/ZT01_01.INP" "$here/ZT01_01.INP" >"$dir/P_01.INP"
printf ' -1\n\nACTIV_NADNAME\n\xaeDeutschland\xaf\n 1\n' >"$dir/Q_01.INP"
# The old files' annex key is matched whole: a longer word that begins with it is no key.
printf ' -1\n\nACTIV_NAD_EC2garbage\n' >"$dir/R_01.INP"
for want in "P|Datei nach dem Datensatz beschädigt (Zeile 39: unerwarteter Inhalt)" \
    "Q|verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 5: unerwarteter Inhalt)" \
    "R|verlangt die Vorgabewerte, doch es folgen weitere Daten (Zeile 3: unerwarteter Inhalt)"; do
    key=${want%%|*}
    printf 'alter Bericht\n' >"$dir/${key}_01.OLI"
    rc=0
    "$prog" "$dir/$key" 0 1 1 -refresh 2>"$dir/err" || rc=$?
    if [ "$rc" -eq 2 ] && grep -qF "${want#*|}" "$dir/err" && [ "$(cat "$dir/${key}_01.OLI")" = "alter Bericht" ]; then
        passed=$((passed + 1))
    else
        echo "FAILED tail after the annex block ($key): exit code $rc: $(head -c 300 "$dir/err")"
        failed=$((failed + 1))
    fi
done
# A report and its plot file are put in place as one: where the name of either is a
# folder, the refresh ends with exit code 2 and both stay as they were, and its one line
# names the file in the way and why. Type 1 writes the plot file P0001.SPF for position id 1.
for blocked in P_01.OLI P0001.SPF; do
    n=$((n + 1))
    dir="$scratch/c$n"
    mkdir -p "$dir"
    cp "$here/ZT11_01.INP" "$dir/P_01.INP"
    printf 'alt\n' >"$dir/P_01.OLI"
    printf 'alt\n' >"$dir/P0001.SPF"
    rm -f "$dir/$blocked"
    mkdir "$dir/$blocked"
    rc=0
    "$prog" "$dir/P" 0 1 1 -refresh 2>"$dir/err" || rc=$?
    kept=yes
    for file in P_01.OLI P0001.SPF; do
        if [ "$file" = "$blocked" ]; then
            [ -d "$dir/$file" ] || kept=no
        else
            [ "$(cat "$dir/$file")" = "alt" ] || kept=no
        fi
    done
    what="das Ausgabedokument"
    [ "$blocked" = P0001.SPF ] && what="die Plotdatei"
    line="zugverb: $what $dir/$blocked kann nicht geschrieben werden (Ursache: ein Ordner steht, wo eine Datei stehen soll): der Bericht und seine Plotdateien bleiben, wie sie waren"
    if [ "$rc" -eq 2 ] && [ "$kept" = yes ] && [ -z "$(ls -A "$dir" | grep '^\.')" ] &&
        grep -qxF "$line" "$dir/err"; then
        passed=$((passed + 1))
    else
        echo "FAILED $blocked a folder: exit code $rc, old files kept: $kept: $(head -c 300 "$dir/err")"
        failed=$((failed + 1))
    fi
done

echo "hostile inputs: $passed refused, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
