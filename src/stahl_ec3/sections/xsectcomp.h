// Completion and validation of a member cross section: the dimensions of the
// shape are checked and brought into a consistent form, the web-to-flange
// throats raised to their minimum, and the derived geometry and section
// values computed (closed forms from a model of rectangles and fillet
// spandrels; torsion, warping, principal angle, shear centre and plastic
// moduli from the section-values engine). Also the three ways of filling a
// record: the default flat bar, a library profile by name, a flat bar made
// from a plate.
#pragma once

#include <cstdio>

#include "output/nachweis.h"

#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/sections/xsect.h"

// Completes the record (Xsect_Complete_Values) and judges it (Xsect_Validate;
// the material before its completion). 0 when the record is complete (also a
// null record, an imported section and type 0, which are left alone), 1 on an
// error. Errors go into doc (may be null) and, with msgbox, into a message
// box, each after prefix (null: "").
[[nodiscard]] int Xsect_Complete(Xsect_Rec *rec, FILE *doc, int msgbox, const char *prefix);
// Completes the record silently, as Xsect_Complete does, and judges nothing:
// for a caller that needs the derived values and not the verdict.
void Xsect_Complete_Values(Xsect_Rec *rec);
// Judges a completed record without changing it, with the errors and output
// of Xsect_Complete; 1 on an error.
[[nodiscard]] int Xsect_Validate(const Xsect_Rec *rec, FILE *doc, int msgbox, const char *prefix);
// The same judgement into a list of outcomes (output/nachweis.h), printed,
// shown and filed by nothing: each error line after prefix (null: "").
[[nodiscard]] int Xsect_Judge(const Xsect_Rec *rec, const char *prefix, Nachweis_Outcome_List &list);

// A parametrised flat bar 100 x 10 mm of the default grade, completed silently.
void Xsect_Set_Default_Flat(Xsect_Rec *rec);
// The library profile of that name with the record's material kept; 1 for a
// null record or a family the record does not support, else 0.
// Takes the library profile `name` into rec (keeping its material), without the
// completion: 1 when the library kind maps onto a section type, 0 when not.
[[nodiscard]] int Xsect_Take_Library_Profile(Xsect_Rec *rec, const char *name);
[[nodiscard]] int Xsect_Set_Library_Profile(Xsect_Rec *rec, const char *name);
// A flat bar of the plate's width and thickness and material; the result of
// completion.
[[nodiscard]] int Xsect_Set_Flat_From_Plate(const Plate_Rec *plate, Xsect_Rec *rec);

// Steps of completion; they read A, y_s and z_s as completion wrote them.
double Xsect_Calc_Shear_Area_Vz(const Xsect_Rec *rec);
double Xsect_Calc_I_y(const Xsect_Rec *rec);
double Xsect_Calc_I_z(const Xsect_Rec *rec);
