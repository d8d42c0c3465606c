// Driver of the moment-joint module: the working copy, the design forces of
// a side, the load-case loop and the report chapters. The cover-plate splice
// (a beam splice whose side 0 is of connection type 3) is verified by its
// own check, every other joint by the component method.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// The working copy of every call, and the second calculation model of a
// welded frame corner (the end-plate splice of its beam).
extern Joint_Rec joint_work_rec;
extern Joint_Rec joint_model_rec;

// Whether the checks of a calculation also show their refusals as message
// boxes (never in refresh mode). A host that recalculates silently while
// the user types switches them off and shows the result on its page.
extern int joint_message_boxes;

// Computes the joint and, with a stream, writes its report; the summary
// and the per-case results are left in the record.
void Joint_Calc_And_Report(Joint_Rec *joint, FILE *stream);
// Largest utilisation and its case over the results of the cases; a failed value (the negative
// marker, or no number) governs and stays. Nothing after a failed calculation.
void Joint_Find_Governing(Joint_Rec *joint);
// The chapter "Endergebnis" of a computed joint: the final table, the
// largest utilisation, the cases whose verification method is not applicable,
// the smallest stiffness and the verdict; failed_list names the failed cases.
void Joint_Print_Final(const Joint_Rec *joint, FILE *stream, const char *failed_list);
// Copies a joint record into a working copy with a fresh result array.
void Joint_Make_Work_Copy(const Joint_Rec *source, Joint_Rec *target);
// The heading and naming line of the model a frame corner is verified on in
// a load-case chapter (the welded corner, the lying corner, the mitred
// corner), for the host application `host`, with the sketch of the working
// copy; caller is the record whose kind decides. 1 when a heading level was
// opened (the second model's heading closes it), else 0.
int Joint_Print_Model_Heading(Joint_Rec *work, const Joint_Rec *caller, FILE *stream, int host,
                              double sketch_scale);
// The sketches of the right side (side 0) and the left side of a two-sided
// joint in the input echo, each under its own heading; returns the sketch
// scale of the load-case chapters: 0.1 times the larger of the two sizes,
// each with its fraction dropped first.
double Joint_Print_Side_Sketches(Joint_Rec *joint, FILE *stream);
// The publications beyond the standards that the joint's verification
// follows, in the chapter "Vorschriften". 1 when an entry was written.
int Joint_Print_Literature(const Joint_Geom_Rec *geom, FILE *stream);
