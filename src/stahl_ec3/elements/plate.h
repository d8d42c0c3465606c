// A plate of a connection: its material and its three dimensions (mm).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"

struct Plate_Rec {
    Matl_Rec material;
    double t; // thickness
    double b; // width
    double l; // length
};

// Check flags of Plate_Check (0x2 and 0x4 are read by Plate_Print_Dimensions).
enum {
    PLATE_CHECK_MATERIAL = 0x01,
    PLATE_CHECK_LENGTH = 0x10,
    PLATE_CHECK_WIDTH = 0x20,
    PLATE_CHECK_THICKNESS = 0x40,
};
enum { PLATE_DATA_VERSION = 0 };

void Plate_Init(Plate_Rec *p);
// Judges the dimensions the flags name and, with PLATE_CHECK_MATERIAL, the
// material for the plate's thickness, without changing the plate; each error
// goes to `out` (may be null) and, with show_messages, into a message box.
// 1 when the plate holds an input error.
[[nodiscard]] int Plate_Check(const Plate_Rec *p, FILE *out, int show_messages, int flags,
                              const char *prefix);
// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing.
[[nodiscard]] int Plate_Judge(const Plate_Rec *p, int flags, const char *prefix, Nachweis_Outcome_List &list);
// Completes the plate's material for its nominal thickness (Matl_Complete).
void Plate_Complete(Plate_Rec *p);
// The thickness that picks the plate's strength band: t, or the width b where
// the plate is narrower than it is thick (a bar's nominal thickness is the
// smaller side of its section, EN 10025-2). One plate, one band in every check.
double Plate_Get_Nominal_Thickness(const Plate_Rec *p);
// The same for a plate given by its thickness t and width b (a width of 0
// or less leaves t).
double Plate_Nominal_Thickness(double t, double b);
// A plate's strengths: its material completed for the band of its nominal
// thickness, silently (Plate_Check judges it). Every resistance of a plate
// takes f_y and f_u from here, so that one plate has one band in every check.
Matl_Rec Plate_Get_Strengths(const Plate_Rec *p);
void Plate_Copy(const Plate_Rec *src, Plate_Rec *dst);
int Plate_Compare(const Plate_Rec *a, const Plate_Rec *b);
[[nodiscard]] int Plate_Write(FILE *fp, const Plate_Rec *p);
[[nodiscard]] int Plate_Read(FILE *fp, Plate_Rec *p);
// The same block through a field reader (output/datafld.h); stored (may be
// null) gets the plate's steel as the block holds it (Matl_Read_Fields).
[[nodiscard]] int Plate_Read_Fields(Util_Fields_Rec *r, Plate_Rec *p, Matl_Rec *stored = nullptr);
[[nodiscard]] int Plate_Check_Thickness_Over_80(Plate_Rec *p, const char *prefix, int show_messages);

// Resistances in N; a partial factor of 0 switches its part off.
double Plate_Calc_Shear_Resistance(double f_y, double f_u, double t, double l, double l_net, double gamma_M0,
                                   double gamma_M2, FILE *out, int level, const char *symbol);
// Tension resistance of a net section N_u,Rd = 0.9 A_net f_u / gamma_M2
// (EN 1993-1-1 6.2.3 (2) b), A_net in mm²; 0 when gamma_M2 is 0.01 or less.
double Plate_Calc_Net_Section_Resistance(double A_net, double f_u, double gamma_M2);
// Plastic resistance of a net section N_net,Rd = A_net f_y / gamma_M0
// (EN 1993-1-1 6.2.3 (4), the net section of a slip-resistant connection of
// category C, EN 1993-1-8 Table 3.2), A_net in mm²; 0 when gamma_M0 is 0.001
// or less. At level 1 and more its line "plastischer Zugwiderstand
// N_net,Rd = ..." goes to out, from level 2 with f_y.
double Plate_Calc_Net_Yield_Resistance(double A_net, double f_y, double gamma_M0, FILE *out, int level);
double Plate_Calc_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                     double gamma_M0, double gamma_M2, FILE *out, int level);
double Plate_Calc_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE *out, int level,
                                     const char *symbol);

// Local buckling of a plate in compression between its fasteners
// (EN 1993-1-8 Table 3.3, note 2): the plate strip between two bolt lines
// a distance p1 apart is a strut of the buckling length 0.6 p1 and the
// radius of gyration t/12^1/2, checked to EN 1993-1-1 6.3.1 with buckling
// curve c (Buckling_Calc_Reduction) and lambda_1 = pi (E/f_y)^1/2 (93.9 eps
// for steel). The distance is the largest the bolts can take, as the
// maxima of Table 3.3 judge it (Bolt_Judge_Distance: along slots the entered
// distance plus the slot's extra length). No check is needed where p1/t is
// below 9 eps, eps = (235/f_y)^1/2; a value that is not a number needs the
// check (and fails it). Where lambda_bar is 0.2 or less buckling may be
// ignored (EN 1993-1-1 6.3.1.2 (4)): the strip keeps its cross-section
// resistance A f_y / gamma_M0, else N_b_Rd = chi A f_y / gamma_M1 (N).
//
// `rows` is the number of bolt lines across the force that pass the plate's
// force on, one equal share each: the strip between two of them carries at
// most (rows - 1)/rows of the force (`share`); rows 0 (across the gap of a
// splice, where the plates carry the whole force) gives share 1.
struct Plate_Buckling_Strip_Rec {
    double t = 0.0, A = 0.0; // thickness (mm) and the gross area that carries the force (mm²)
    double f_y = 0.0, E = 0.0;
    double gamma_M0 = 0.0, gamma_M1 = 0.0;
};
struct Plate_Buckling_Rec {
    double p1;         // the distance as entered, between the holes' centres
    double slot_extra; // how far the slots let the bolts move apart along it (0 for round holes)
    double distance;   // the largest distance p1 + slot_extra, which the rule and L_cr take
    int rows;          // bolt lines passing the force on (0: the whole force)
    double share;      // (rows - 1)/rows, or 1
    double t, A, f_y, E, gamma_M0, gamma_M1;
    double ratio;      // distance/t
    double limit;      // 9 eps
    const char *below; // the sign of distance/t against 9 eps
    bool needed;       // distance/t is 9 eps or more
    double L_cr, i, lambda_1, lambda_bar, Phi, chi;
    bool negligible; // lambda_bar is 0.2 or less: no buckling, N_b_Rd = A f_y / gamma_M0
    double N_b_Rd;   // 0 where no check is needed
};
Plate_Buckling_Rec Plate_Calc_Buckling_Between_Bolts(const Bolt_Distance_Rec &p1, int rows,
                                                     const Plate_Buckling_Strip_Rec &strip);
// The rule of the distance `p_name` (markup, "p╬\\1╬r") against 9 eps:
// "p1/t = 110.0 mm / 6.0 mm = 18.33 ‗ 9¥ = 9.00" with the condition's sign;
// along slots "max p1/t = (110.0 + 40.0) mm / 6.0 mm = ...".
std::string Plate_Buckling_Rule_Text(const Plate_Buckling_Rec &b, const char *p_name);
// The force the strip takes, for the check line of the force `F_name`
// (markup) whose strip's share is `strip_name`: with rows, e.g.
// "F╬\\Ed,p╬r = (n - 1)/n×F╬\\Ed╬r = 2/3×540.00 kN" (F_Ed in kN with `format`,
// e.g. "%.2lf kN"); else F_name itself.
std::string Plate_Buckling_Force_Text(const Plate_Buckling_Rec &b, const char *F_name, const char *strip_name,
                                      const char *format, double F_Ed_kN);
// The lines of the buckling resistance into out (null: nothing): the rule,
// the buckling length, the slenderness, chi of curve c and N_b,Rd with A,
// gamma_M1 and where gamma_M1 comes from (`gamma_source`, e.g. "NA:
// Deutschland"), or where lambda_bar is 0.2 or less that buckling is
// ignored and N_b,Rd = A f_y / gamma_M0; with rows the rows that pass the
// force on; from level 2 the formulas with their values.
void Plate_Print_Buckling_Between_Bolts(FILE *out, const Plate_Buckling_Rec &b, const char *p_name,
                                        const char *gamma_source, int level);
// The one line of a calculation that names the plates whose distance
// between bolts needs no buckling check, each text ("Laschen " and its rule
// text) once in the order given; nothing for none or a null stream.
void Plate_Print_Buckling_Note(FILE *out, const std::vector<std::string> &plates);

// The net width of a plate b wide (mm) in compression with `holes` holes of
// the bolt across the horizontal force (EN 1993-1-1 6.2.4(3)): holes filled
// by their fasteners are not deducted, oversized and slotted holes (EN
// 1090-2) are, each by its size across the force (Bolt_Get_Hole_Size: d0 of
// an oversized hole, a slot's length where it lies across the force, its
// width where it runs along). 0 for normal holes (a hole no larger than a
// normal one is one) and rivets: the gross section; -1 where the holes leave
// nothing or a value is no number, which the compression check refuses.
double Plate_Compression_Net_Width(const Bolt_Rec *bolt, double b, int holes);

// The free edge of a plate in compression (EN 1993-1-8 Table 3.3, note 2):
// the edge distance e2 across the force keeps the local buckling limit of an
// outstand element in compression, c/t <= 14 eps of EN 1993-1-1 Table 5.2
// (class 3, the limit up to which the full section carries), eps =
// (235/f_y)^1/2. The free width c is the larger of the plate's two edge
// distances across the force, each the largest a bolt can have: a slot
// whose long axis runs across the force lets its bolt stand half its extra
// length farther from the edge (Bolt_Judge_Distance's largest distance),
// a round hole and a slot along the force keep e2. U = (c/t)/(14 eps); a
// value that is not a number fails the rule.
struct Plate_Edge_Rec {
    double e2;   // the larger edge distance, hole centre to edge (mm)
    double play; // how far a bolt in its slot can stand farther from the edge (mm)
    double c;    // e2 + play, the free width (mm)
    double t, f_y;
    double ratio;     // c/t
    double factor;    // the limit in units of eps (14)
    double limit;     // factor eps
    double U;         // ratio/limit
    const char *sign; // the sign of c/t against 14 eps, as the rounded U reads it
    bool kept;        // U within 1, as the check line judges it
};
// The edge distances of both edges, e_first and e_second (mm), of a plate t
// thick (mm) with the yield strength f_y (N/mm²) held by the bolt's holes;
// ct_limit the outstand's c/t limit in units of eps, the class 3 limit of
// EN 1993-1-1 Table 5.2 in compression (14, from the one function of the
// table's limits, Sclass_Steel_Ct_Limits).
Plate_Edge_Rec Plate_Calc_Free_Edge(const Bolt_Rec *bolt, double e_first, double e_second, double t,
                                    double f_y, double ct_limit);
// The rule: "e2/t = 100.0 mm / 6.0 mm = 16.67 > 14¥ = 14.00", with a slot's
// play "max e2/t = (40.0 + 2.0) mm / 10.0 mm = 4.20 < 14¥ = 14.00".
std::string Plate_Edge_Rule_Text(const Plate_Edge_Rec &e);
// The check of an edge that exceeds the limit, into out (null: only the
// diagnostics sink): its rule on a line of its own, then `head` ("Nachweis: ")
// and the check "e2/t = 16.67 > 14¥ = 14.00  ê  U = 1.190  >  1  nicht ok"
// at the tab stop through the verification kit, which files it under the
// innermost part scope. Returns U as the kit rounds it (Nachweis_Round_U).
double Plate_Print_Free_Edge_Check(FILE *out, const Plate_Edge_Rec &e, const char *head);
// The one line of a calculation that names the plates in compression whose
// edges keep the limit, each text ("Laschen " and its rule text) once in the
// order given; nothing for none or a null stream.
void Plate_Print_Free_Edge_Note(FILE *out, const std::vector<std::string> &plates);

// Dimension line (0x40 t, 0x20 b, 0x10 l) and, with 0x1, the material.
// Returns 1 when nothing was written (null plate or stream, flags 0).
int Plate_Print_Dimensions(const Plate_Rec *p, FILE *out, int flags, int with_values, const char *suffix);
