// The result of a spliced beam and of the load case: the governing part of
// each beam kept with its name, the beam headings and the verdicts of the
// beams and of the case in the report.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The governing utilisation of a beam and the name of the part it belongs
// to ("Obergurt - Außenlasche", ...; null when no part has a value).
struct Splice_Governing_Rec {
    double u;
    const char *name;
};

// The part maxima (u_max of the three part records, each with its name) in
// the order top flange, bottom flange, web, and the largest of them as the
// beam's u_splice_l; a failed beam gets -1 and no name. flat_bar names the
// web's parts without the "Steg - " prefix. A failed value governs and
// stays, equal values keep the first.
Splice_Governing_Rec Splice_Fold_Beam(Joint_Result_Side_Rec *res, int failed, int flat_bar);

// The governing value of the beam's verdict: the beam's value raised by the
// section checks at the cut ("Querschnitt - Spannungen", "Querschnitt -
// c/t-Wert"); a failed value governs.
Splice_Governing_Rec Splice_Beam_Verdict_Value(const Joint_Result_Side_Rec *res, Splice_Governing_Rec beam);

// The heading of a beam: in single mode (detail 1 and
// above) "Träger rechts|links" as an underlined line; with two beams a
// numbered heading with its bookmark, the heading level raised by one for
// the beam (Splice_Close_Beam lowers it).
void Splice_Print_Beam_Heading(FILE *out, int detail, int side, int single);
// The end of a beam's block in two-beam mode: its bookmark closed, the
// heading level lowered.
void Splice_Close_Beam(FILE *out);

// The verdict of a beam: "Nachweisergebnis" (numbered from
// detail 1, with the governing part's name) and "Maximale Ausnutzung max
// U_rechts|links" (no word in single mode); a beam not computed gets `rule`
// where a rule of the bolts' holes left a check without resistance (in red,
// as the check states it), else the calculation error.
void Splice_Print_Beam_Verdict(FILE *out, int detail, int side, int single, int computed,
                               Splice_Governing_Rec gov, const char *rule = nullptr);

// The running maximum of the case over both beams (the beam's value and its
// section checks at the cut, left beam first); a failed value governs.
double Splice_Case_Value(const Joint_Result_Rec *result);

// "Nachweisergebnis gesamt" of a case, case_index 0-based.
void Splice_Print_Case_Verdict(FILE *out, int detail, int case_index, double u_all);
