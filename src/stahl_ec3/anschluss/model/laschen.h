// Plate groups of the bolted cover-plate splice: an outer plate, optional
// inner plates and one bolt pattern in each of the two beams.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

// The bolts of one beam in one plate group (distances in mm).
struct Splice_Bolt_Pattern_Rec {
    int rows;                  // rows along the beam axis
    int per_row;               // bolts per row across the force (flange groups: per flange half)
    int thread_in_shear_plane; // 1 thread, 0 shank in the shear plane
    Bolt_Rec bolt;
    double e1;  // end distance from the plate end to the first row
    double p1;  // pitch of the rows along the force
    double e2;  // edge distance from the plate's outer edge
    double p2;  // pitch across the force
    double e11; // derived: innermost row to the beam end
    double e22; // derived: edge distance at the far edge
};

struct Splice_Plate_Group_Rec {
    int has_outer_plates; // 0: the group is empty
    int has_inner_plates; // inner plates under the flange, one each side of the web
    Plate_Rec outer_plate;
    Plate_Rec inner_plate;
    Splice_Bolt_Pattern_Rec bolts_left;  // beam of side record 0
    Splice_Bolt_Pattern_Rec bolts_right; // beam of side record 1
    int web_plate_ignores_corners;
    double step_outer_face; // derived
    double step_inner_face; // derived
    double w1;              // derived: distance of the innermost rows of both beams
    double w2;              // derived, flange groups: distance of the bolt groups across the web
};

void Splice_Init_Plate_Group(Splice_Plate_Group_Rec *group);
// kind 1: web group; any other value: a flange group.
void Splice_Set_Plate_Group_Defaults(Splice_Plate_Group_Rec *group, int kind);
void Splice_Copy_Bolt_Pattern(const Splice_Bolt_Pattern_Rec *source, Splice_Bolt_Pattern_Rec *target);
void Splice_Copy_Plate_Group(const Splice_Plate_Group_Rec *source, Splice_Plate_Group_Rec *target);
// 1 when equal (distances within 0.01 mm), else 0.
int Splice_Compare_Bolt_Pattern(const Splice_Bolt_Pattern_Rec *a, const Splice_Bolt_Pattern_Rec *b);
int Splice_Compare_Plate_Group(const Splice_Plate_Group_Rec *a, const Splice_Plate_Group_Rec *b);

// Checks the widths and positions of the group's plates on the two beams
// (sections may be null) and derives e11, e22, the face steps, w1 and w2.
// dz: offset of the right beam's axis below the left one's; web_z: the web
// plates' offset; kind 0 top flange, 1 web, 2 bottom flange. 1 when an input
// error was found (a plate too high or too low is reported, not an error).
[[nodiscard]] int Splice_Check_Plate_Widths(Splice_Plate_Group_Rec *group, const Xsect_Rec *left,
                                            const Xsect_Rec *right, double dz, double web_z, double gap,
                                            int kind, FILE *stream, int show_boxes, int level,
                                            const char *label);
// The derived values of the same pass without its rules: nothing is judged
// or reported.
void Splice_Complete_Plate_Widths(Splice_Plate_Group_Rec *group, const Xsect_Rec *left,
                                  const Xsect_Rec *right, double dz, double gap, int kind);
// The bolt completions of Splice_Judge_Bolt_Spacing without its rules.
void Splice_Complete_Bolts(Splice_Plate_Group_Rec *group);

// The bolts and bolt distances of one bolt pattern of a group, judged.
struct Splice_Pattern_Spacing_Rec {
    bool right = false;          // the right beam's pattern, where it differs from the left one
    Bolt_Judgement_Rec bolt;     // the bolt record's rules
    int bolt_error = 0;          // 1 where they refuse it
    std::string slot;            // the slot's kind and size (Bolt_Slot_Text); "" for round holes
    bool zero[4] = {};           // e1, p1, e2, p2 entered as 0
    Bolt_Distance_List lists[5]; // the distances, in the order of the block
    bool min_violated = false, max_exceeded = false;
};
// The group's patterns: the left beam's, and the right one's where it differs.
struct Splice_Spacing_Judgement_Rec {
    std::vector<Splice_Pattern_Spacing_Rec> patterns;
    int error = 0; // 1 where a pattern refuses the input
};
// Judges the bolts and the bolt distances of the group's patterns on both
// beams against EN 1993-1-8 Table 3.3, silently: nothing is printed, filed
// or shown. Completes each pattern's bolt in place after judging it.
[[nodiscard]] Splice_Spacing_Judgement_Rec Splice_Judge_Bolt_Spacing(Splice_Plate_Group_Rec *group,
                                                                     const Xsect_Rec *left,
                                                                     const Xsect_Rec *right, int kind);
// Prints, files and shows the judgement of the group of the kind (0 top
// flange, 1 web, 2 bottom flange; left: the left beam's section, may be
// null); level above 0 prints every distance.
void Splice_Print_Bolt_Spacing(const Splice_Spacing_Judgement_Rec &judged, const Xsect_Rec *left, int kind,
                               FILE *stream, int show_boxes, int level);

// Data-file block of a group; 0 ok, 1 on a null argument or a failed write
// or read. The reader takes the joint's geometry version; a negative bolt
// count is a read error.
[[nodiscard]] int Splice_Write_Plate_Group(FILE *stream, const Splice_Plate_Group_Rec *group);
[[nodiscard]] int Splice_Read_Plate_Group(FILE *stream, Splice_Plate_Group_Rec *group, int version);
