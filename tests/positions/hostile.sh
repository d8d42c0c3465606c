#!/usr/bin/env bash
# Refreshes reviewed positions with one hostile input each (a number no connection can have)
# and checks how the refresh ends: exit code 1 with the input error in the report, or exit
# code 2 (the file is damaged) with the reason on standard error and the old report kept.
# No report of a refused input may say "Nachweis erbracht". An edit "line:field=" deletes
# the field; a value may hold "\t" (a second field) or "\n" (a further line).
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
# the first combination (name, N_Ed).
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
    "ZT11_01|26:3=0 24:6=10|1|die Löcher überschneiden sich"
    "ZT11_01|26:3=0 24:3=0|1|Schraubenabstand zum Blechrand"
    "ZT01_01|26:3=0 24:7=205|1|Schraubenabstand zum Blechrand e╬\\x,2╬r = 5 mm"
    # Where the module refuses the layout itself, it states its own errors.
    "ZT11_01|24:6=10|1|Fehler in den Eingabedaten"
    "ZT11_01|24:3=0|1|Fehler in den Eingabedaten"
    "ZT01_01|24:7=100|1|Fehler in den Eingabedaten"
    # Table 3.3 with the switch on (the modules' check): e1 = 20 < 1.2 d0 = 26.4 mm.
    "ZT01_01|24:3=20|1|Fehler in den Eingabedaten"
    "ZT11_01|24:3=20|1|Fehler in den Eingabedaten"
    # Counts: a damaged file.
    "ZT01_01|24:1=2147483648|2|Schraubenbild unlesbar"
    "ZT11_01|24:2=-2147483648|2|Anzahl der Schrauben -2147483648 nicht zwischen 0 und 99"
    "ZT21_01|24:1=100|2|Anzahl der Schrauben 100"
    "ZT01_01|27:1=0|2|Anzahl der Lastkombinationen 0 nicht zwischen 1 und 10000"
    "ZT31_01|27:1=-1|2|Anzahl der Lastkombinationen -1"
    "ZT21_01|26:1=7|2|Anschlusstyp 7"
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
    "ZT11_01|1:1=-1|2|Versionsnummer unlesbar (Zeile 1, Wert 1: unbekannte Version -1)"
    "ZT31_01|10:1=-1|2|Schraube unlesbar (Zeile 10, Wert 1: unbekannte Version -1)"
    "ZT03_01|32:1=0\\n\\t7|2|Datei nach dem Datensatz beschädigt (Zeile 33: unerwarteter Inhalt)"
    # Upper limits, every type.
    "ZT01_01|15:1=1e12|1|Fehler beim Datencheck (Blechdicke t╬\\1╬r"
    "ZT11_01|20:2=1e308|1|Blechbreite"
    "ZT21_01|15:1=1e308|1|Fehler beim Datencheck (Blechdicke t╬\\1╬r"
    "ZT31_01|15:2=1e12|1|Blechbreite"
    "ZT11_01|15:3=1e12|1|Blechlänge"
    "ZT01_01|6:2=1 6:11=1e9 6:13=1e9 6:15=1e9|1|Zugfestigkeit"
    "ZT11_01|6:2=1 6:11=1e9 6:13=1e9 6:15=1e9|1|Zugfestigkeit"
    "ZT21_01|6:2=1 6:11=1e9 6:13=1e9 6:15=1e9|1|Zugfestigkeit"
    "ZT31_01|6:2=1 6:11=1e9 6:13=1e9 6:15=1e9|1|Zugfestigkeit"
    "ZT31_01|25:1=1e6|1|Nahtdicke"
    "ZT31_01|25:1=16|1|Kehlnaht nicht ausführbar"
    "ZT21_01|28:2=1e12|1|Normalkraft"
    "ZT01_01|28:2=-1e12|1|Normalkraft"
    # beta_w of user strengths outside 0.8 to 1.0 (EN 1993-1-8 Table 4.1), 0 included.
    "ZT31_01|6:2=1 6:5=0.001|1|Korrelationsbeiwert"
    "ZT32_01|6:2=1 6:5=0|1|Korrelationsbeiwert"
    "ZT21_01|6:2=1 6:5=1.2|1|Korrelationsbeiwert"
    # Bolt areas and hole entered with the diameter (d = 20 mm).
    "ZT01_01|9:10=1 9:16=1e6|1|Schaftquerschnitt A = 1e+06 mm²"
    "ZT11_01|9:10=1 9:17=-1|1|Spannungsquerschnitt"
    "ZT11_01|9:10=1 9:17=400|1|Spannungsquerschnitt"
    "ZT01_01|9:10=1 9:14=-19|1|Lochdurchmesser d╬\\0╬r = 1 mm < d = 20 mm"
    "ZT11_01|9:9=1 9:11=1000 9:12=800|1|Streckgrenze > Zugfestigkeit"
    # Each plate's own band: a 10 mm plate with f_u 2500 beside a 50 mm one.
    "ZT01_01|6:2=1 6:11=2500 15:1=10 20:1=50|1|t╬\\1╬r = 10 mm: Zugfestigkeit"
    "ZT21_01|6:2=1 6:12=400 20:1=50|1|Zugfestigkeit f╬\\u╬r = 360.0 N/mm² < Streckgrenze"
    # Above 80 mm a grade without product-standard values, S235 above 200 mm.
    "ZT21_01|6:1=5 20:1=90|1|keine Festigkeitswerte hinterlegt"
    "ZT32_01|6:1=7 20:1=120|1|keine Festigkeitswerte hinterlegt"
    # Weld lengths out of range are refused, not cut to the plate width.
    "ZT21_01|25:2=1e308|1|Nahtlänge"
    "ZT32_01|25:2=1e308|1|Nahtlänge"
)

passed=0
failed=0
n=0
for row in "${cases[@]}"; do
    IFS='|' read -r position edits want_rc want_text <<<"$row"
    n=$((n + 1))
    dir="$scratch/c$n"
    mkdir -p "$dir"
    script=""
    for edit in $edits; do
        line=${edit%%:*}
        rest=${edit#*:}
        script="$script NR==$line {\$${rest%%=*}=\"${rest#*=}\"; \$0=\" \"\$0}"
    done
    LC_ALL=C awk "$script {print}" "$here/$position.INP" >"$dir/P_01.INP"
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
    if [ "$want_rc" -eq 2 ] && [ "$(cat "$dir/P_01.OLI" 2>/dev/null)" != "alter Bericht" ]; then
        why="$why; the old report was not kept"
    fi
    if [ -n "$why" ]; then
        echo "FAILED $position $edits: ${why#; }: $(head -c 300 "$dir/err")"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done
echo "hostile inputs: $passed refused, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]
