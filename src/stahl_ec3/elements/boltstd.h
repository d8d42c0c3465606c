// The single check that every section of the bolted connection verification
// repeats: heading by detail level, resistance line, error line, zero line or
// verdict line with its utilisation, result bits and the largest utilisation.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltconn.h"

// Utilisation recorded when an action meets no resistance at all: it cannot be
// expressed as a number, and the summary reports it as not determinable.
constexpr double BOLT_U_NO_RESISTANCE = 1000.0;

struct Bolt_Std_Check {
    const char *e_name;   // name of the action, e.g. "F╬\\v,Ed╬r" or "F╬\\v,Ed╬r/2"
    const char *r_name;   // name of the resistance, e.g. "F╬\\v,Rd╬r"
    const char *e_format; // value format of the action, e.g. "%.1lf kN"
    const char *r_format; // value format of the resistance, e.g. "%.2lf kN"
    double scale;         // factor from the record's unit to the printed one
    int bits;             // result bits of a failure
};

// Heading of a single check. Level 0: prefix, text and ": " (the check goes
// on on the same line); level 1: prefix, `marker`, text, suffix and a line
// end; level 2 and more the same, then the indent is raised by 0.3.
// `marker` is "╬_" for checks inside a category and "╬H" outside.
void Bolt_Std_Heading(FILE *out, int level, const char *text, const char *suffix, const char *marker);
// Lowers the indent again at level 2 and more.
void Bolt_Std_Heading_End(FILE *out, int level);

// Writes the result part of a check whose resistance R has been computed
// (error: R could not be computed). Sets the bits and raises u_max. A zero
// resistance under a non-zero action fails.
void Bolt_Std_Result(Bolt_Conn_Rec *conn, FILE *out, int level, const Bolt_Std_Check &check, double e,
                     double r, bool error);

// The line of an interaction check: a utilisation below -0.001 is an error
// line, otherwise U is rounded and "<expression> = U ..." is written. Sets
// the bits when U fails and raises u_max.
void Bolt_Std_Interaction(Bolt_Conn_Rec *conn, FILE *out, const char *expression, double u, int bits);

// Raises the left indent by `step` (negative lowers it).
void Bolt_Std_Indent(double step);
