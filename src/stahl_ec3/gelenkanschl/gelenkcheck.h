// Input completion and input rules of the hinged geometry ("Datencheck"):
// restrictions by standard and method, the element data completed from the
// connection type, the derived positions and eccentricities, and the rules
// with their report lines and message boxes.
#pragma once

#include <cstdio>

#include "output/nachweis.h"

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Completes the geometry in place (Hinge_Complete_Input, reported when a
// stream or message boxes are given) and judges it (Hinge_Validate_Input).
// 1 when an input error was found, else 0; a null geometry is an error.
[[nodiscard]] int Hinge_Check_Input(int standard, Hinge_Geom_Rec *geom, FILE *stream, int mode, int messages);
// The completion alone, in place and silently. reported: the input is
// reported (a stream or message boxes) where the completion runs, so that a
// web reinforcement of welded angles without its end weld is dropped, as the
// report says.
void Hinge_Complete_Input(int standard, Hinge_Geom_Rec *geom, int reported);
// The completion Hinge_Check_Input makes with the same stream and messages:
// the input counts as reported with a stream or message boxes. A web
// reinforcement of welded angles it drops for want of the end weld is said
// by a violet hint of the side: appended to said (may be null), for the
// caller to print, show (its box with messages) and file where its report
// says the input; without said, a box with messages alone.
void Hinge_Complete_Reported_Input(int standard, Hinge_Geom_Rec *geom, FILE *stream, int messages,
                                   Nachweis_Outcome_List *said = nullptr);
// The rules alone on a completed geometry, which stays as it is. 1 when an
// input error was found, else 0. standard 0 EN 1993-1-8, 1 DIN 18800; stream
// may be null (nothing printed); mode above 0 prints the heading, the closing
// line and the spacing headings, above 1 also the detail lines of the weld
// throat rules; messages 1 shows message boxes.
[[nodiscard]] int Hinge_Validate_Input(int standard, const Hinge_Geom_Rec *geom, FILE *stream, int mode,
                                       int messages);
// The same rules judged into a judgement (gelenkanschl.h), printed, shown
// and filed by nothing but the three functions after it, so that one
// judgement serves the report of every mode, its boxes and the sink: the
// verdict (1 for an input error) and what every rule says. The judgement is
// made anew. Hinge_Validate_Input prints it at its mode, shows its boxes and
// files its entries.
[[nodiscard]] int Hinge_Judge_Input(int standard, const Hinge_Geom_Rec *geom, Hinge_Judgement_Rec &judged);
// Prints a judgement into stream (may be null) at the mode: the lines of
// the rules the mode prints, the bolts' checks and, for a sound input, the
// bolt spacings (a violated minimum's short line, from mode 1 on every
// distance in its verbose form); from mode 1 on also the heading
// "Datencheck", the verdict of a sound input and each place's heading over
// its spacings. Space follows at every mode after an error, else from mode
// 1 on.
void Hinge_Print_Judgement(FILE *stream, const Hinge_Judgement_Rec &judged, int mode);
// Shows the message boxes of a judgement, in its order.
void Hinge_Show_Judgement_Boxes(const Hinge_Judgement_Rec &judged);
// Files the sink entries of a judgement, in its order (nothing without an open scope).
void Hinge_File_Judgement(const Hinge_Judgement_Rec &judged);

// Copies the common material and the common bolt into every section, plate
// and bolt group when the uniform switches are on.
void Hinge_Propagate_Grade_And_Bolt(Hinge_Geom_Rec *geom);

// The default connection on a reset record, completed silently.
void Hinge_Set_Defaults(Hinge_Rec *rec);
