// The check and then the completing step of an element, as the program runs
// them where it needs both: the tests that look at the verdict together with
// the completed record call these.
#pragma once

#include <cstdio>

#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weldrules.h"

inline int Matl_Check_And_Complete(Matl_Rec *m, double t, FILE *out, int show_messages, const char *prefix)
{
    const int refused = Matl_Check(m, t, out, show_messages, prefix);
    Matl_Complete(m, t);
    return refused;
}

inline int Plate_Check_And_Complete(Plate_Rec *p, FILE *out, int show_messages, int flags, const char *prefix)
{
    const int refused = Plate_Check(p, out, show_messages, flags, prefix);
    Plate_Complete(p);
    return refused;
}

inline int Bolt_Check_And_Complete(Bolt_Rec *bolt, FILE *out, int show_boxes)
{
    const int refused = Bolt_Check(bolt, out, show_boxes);
    Bolt_Complete(bolt);
    return refused;
}

inline int Weld_Check_And_Complete_Throat_Rules(Weld_Rec *weld, double t1, double t2, int side, int hollow,
                                                FILE *doc, int messages, const char *prefix, int verbose)
{
    const int refused = Weld_Check_Throat_Rules(weld, t1, t2, side, hollow, doc, messages, prefix, verbose);
    Weld_Complete_Throat_Rules(weld);
    return refused;
}

// The same for the input checks of the modules and of the axial record.
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/gelenkanschl/gelenkcheck.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/zugverb/axialrec.h"

inline int Joint_Check_And_Complete_Data(Joint_Geom_Rec *geom, int frame_corner_mode, FILE *stream, int level,
                                         int show_boxes)
{
    const int refused = Joint_Check_Data(geom, frame_corner_mode, stream, level, show_boxes);
    Joint_Complete_Data(geom, frame_corner_mode);
    return refused;
}

inline int Hinge_Check_And_Complete_Input(int standard, Hinge_Geom_Rec *geom, FILE *stream, int mode,
                                          int messages)
{
    return Hinge_Check_Input(standard, geom, stream, mode, messages); // it completes the geometry itself
}

inline int Wconn_Check_And_Complete_Input(Wconn_Weld_Rec *weld, FILE *stream, int level, int messages)
{
    const int refused = Wconn_Check_Input(weld, stream, level, messages);
    Wconn_Complete_Input(weld);
    return refused;
}

inline int Axial_Check_And_Complete(Axial_Rec *rec, FILE *stream, int show)
{
    const int refused = Axial_Check_Consistency(rec, stream, show);
    Axial_Complete(rec);
    return refused;
}
