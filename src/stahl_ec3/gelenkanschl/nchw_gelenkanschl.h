// Calculation and report driver of the hinged connection module: the input
// check, the working copy hinge_work_rec, the loop over the load cases, the
// maxima and the governing case, the report chapters and the write-back into
// the caller's record.
#pragma once

#include <cstdio>

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

// Whether a calculation also shows its refusals and notes as message boxes
// (never in refresh mode). A host that recalculates silently while the user
// types switches them off and shows the outcome on its page.
extern int hinge_message_boxes;

// Computes rec over all its load cases and writes the report into stream
// (null: silently). The caller's load table is compacted, its result table
// rebuilt and its summary written back. The caller's geometry is completed
// first, unless it is a host's (embedded_b): a host hands it completed and
// judged by its own input check (Hinge_Judge_Host_Input).
void Hinge_Calc_Report(Hinge_Rec *rec, FILE *stream);

// A host's one completion and judgement of the geometry it filled in rec:
// silent and without message boxes, the verdict kept in
// rec->geom.host_judgement and the outcomes in rec->host_check; their sink
// entries are filed here. The report prints the outcomes at its own mode,
// shows their boxes and raises their report flags where it prints them, and
// files nothing of them again.
// 1 when the input has an error, else 0.
[[nodiscard]] int Hinge_Judge_Host_Input(Hinge_Rec *rec);
