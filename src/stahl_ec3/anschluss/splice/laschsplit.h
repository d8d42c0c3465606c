// The load split of a spliced I-like beam over its top flange, its web and
// its bottom flange through the line section: by the stiffnesses of the
// cover plates or of the profile's own parts, and the report of the part
// forces that both splits share.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Which parts of a beam take part in the split (a flange with plates, or in
// compression through contact; the web when its group has plates).
struct Splice_Split_Parts_Rec {
    bool top, web, bottom;
};

// The numbered heading "Lastaufteilung (Laschen|Profil) am Bruttoquerschnitt"
// at detail 1 and above.
void Splice_Print_Split_Heading(FILE *out, int detail, int by_plates);

// Splits N (N, at the centroid), M (N·mm, tension at the lower edge) and V
// (N) of beam `side` (0 left, 1 right) by the plates' own stiffnesses: the
// line section of the beam gets the outer and inner flange plates and the
// two web plates as lines (slots 0, 1/5 top, 2/6 web, 3, 4/7 bottom,
// numbered 1, 2, ... in the order 0, 1, 5, 2, 6, 3, 4, 7), a compressed
// flange bearing by contact its own flange instead. The part forces go to
// the part records of `res`. sigma_top and sigma_bottom are the flange
// stresses at the cut section (compression below -0.001 N/mm²). 0 done, 1
// when the line section cannot carry the forces.
[[nodiscard]] int Splice_Split_By_Plates(const Joint_Geom_Rec *geom, int side,
                                         const Splice_Split_Parts_Rec *parts, double sigma_top,
                                         double sigma_bottom, double N, double M, double V,
                                         Joint_Result_Side_Rec *res, FILE *out, int detail, int sketch);

// Splits N, M and V of beam `side` by the stiffnesses of the profile's own
// parts that take part: the flanges (t_fo x b_fo, t_fu x b_fu) and the web
// (t_w over the clear web height, over h for a flat bar) as lines of the
// line section, with the engine's report and sketch at detail 1 and above.
// N acts at the section's centroid: when the parts' centroid lies off it,
// the line section also takes N times that offset. The part forces go to
// the part records of `res`. 0 done, 1 when the line section cannot carry
// the forces.
[[nodiscard]] int Splice_Split_By_Profile(const Joint_Geom_Rec *geom, int side,
                                          const Splice_Split_Parts_Rec *parts, double N, double M, double V,
                                          Joint_Result_Side_Rec *res, FILE *out, int detail, int sketch);

// The part forces of the split (detail 1 and above): "Obergurt", "Steg" (or
// "Träger" for a flat bar) and "Untergurt" with the forces that are not 0.
void Splice_Print_Part_Forces(FILE *out, int detail, const Splice_Split_Parts_Rec *parts,
                              const Joint_Result_Side_Rec *res, int flat_bar);

// The forces of a flat bar's web part when its plates lie off its axis
// (|web_plate_z| > 0.001 mm, detail 1 and above): "Träger: " with N_w,
// M_y,w = M + N·web_plate_z and V_z,w where they are not 0.
void Splice_Print_Flat_Bar_Forces(FILE *out, int detail, double web_plate_z,
                                  const Splice_Part_Result_Rec *web);
