// Shared pieces of the moment joint's input check: the arguments every rule
// group gets, the refusal message and the side normalisations that the
// cover-plate splice uses as well.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

struct Joint_Check_Args {
    Joint_Geom_Rec &g;
    int frame_corner_mode;
    FILE *stream;
    int level;
    int show_boxes;
    // Without it the pass completes the record only: no rule is judged,
    // nothing printed, no box shown (stream null, show_boxes 0).
    bool judge = true;
};

// The kinds rule of a section: judged, Joint_Check_Allowed_Kinds; otherwise
// the section is completed when its kind is allowed, as that check does.
[[nodiscard]] int Joint_Kinds_Rule(const Joint_Check_Args &a, Xsect_Rec *section, const int *kinds,
                                   const char *prefix);

// A refused rule, one text for all it says: its sink entry (an input error,
// filed with or without a stream), its document line (prefix, the text, the
// line end) and, when boxes are asked for, its box.
void Joint_Check_Refuse(const Joint_Check_Args &a, const char *text);
// The same for a rule whose line is a red line (Nachweis_Red_Line, which
// files it); its box says the text in a box's signs with " !" after it.
void Joint_Check_Refuse_Red(const Joint_Check_Args &a, const char *text);

// The column section, the column part and the rules of the sides before the
// side loop: intermediate stiffeners, free-end distances, web plates and
// tension plates. 1 when an error was found.
[[nodiscard]] int Joint_Check_Column_Rules(const Joint_Check_Args &a);

// First half of the rules of side record k: section kinds, flange cleats,
// the side corrections and the derived geometry of its connection type.
[[nodiscard]] int Joint_Check_Side_Geometry(const Joint_Check_Args &a, int k);
// Second half: triangular ribs, separation layer, welds, element checks,
// overhang rows, preload. ok is cleared when the side gets no "ok" line (an
// error or the rib weld correction). 1 when an error was found.
[[nodiscard]] int Joint_Check_Side_Parts(const Joint_Check_Args &a, int k, bool &ok);
// The rules that look at both sides after the side loop.
[[nodiscard]] int Joint_Check_Both_Sides(const Joint_Check_Args &a);

// The bolt-row table of a bolted side: the used rows take the bolts per row;
// the unused ones are reset and their pitches cleared.
void Joint_Normalise_Row_Table(Joint_Side_Rec &s);
// The filler plate's width and length: below 0.001 mm 4 d of the side bolt,
// otherwise at least the washer diameter.
void Joint_Filler_Defaults(Joint_Side_Rec &s);
