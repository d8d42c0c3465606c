// Calculation and report of the welded connection module: every load case
// verified (the member's welds as a weld group, optionally its cross
// section), the report with its input protocol, sketch and result table, and
// the results handed back into the caller's record.
#pragma once

#include <cstdio>
#include <vector>

#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/sections/xsectweld.h"

// The module's one working copy; the report sections read it.
extern Wconn_Rec wconn_work_rec;

// Whether a calculation also shows the refusals of its input check as
// message boxes (never in refresh mode). A host that recalculates silently
// while the user types switches them off and shows the outcome on its page.
extern int wconn_message_boxes;

// Computes every load case of rec and writes the report into stream (null:
// silently). rec gets its partial factors refreshed, its weld part
// normalised, its load table compacted and its results.
void Wconn_Calc_Report(Wconn_Rec *rec, FILE *stream);

// The weld group of the completed weld part, the same for every load case:
// the section, the plate, the welds' throats and lengths and the method, with
// no forces (an all-round weld takes the section's edges into work's slots
// first). Made once per calculation, before the first case.
// With it its layout (Xsect_Weld_Group_Setup), which every case's check reads.
struct Wconn_Weld_Setup_Rec {
    Xsect_Weld_Group_Rec group;
    Xsect_Weld_Group_Layout layout;
};
void Wconn_Setup_Weld_Group(Wconn_Rec *work, Wconn_Weld_Setup_Rec *setup);

// The weld check of one case with the group of Wconn_Setup_Weld_Group, which
// takes the case's forces, into entry->U_w: 0 verified, non-zero failed.
[[nodiscard]] int Wconn_Check_Welds(Wconn_Rec *work, Wconn_Weld_Setup_Rec *setup, Wconn_Result_Rec *entry,
                                    FILE *stream, int level, int sketches, int intermediate);

// Report sections, from the working copy.
void Wconn_Draw_Report_Sketch(Wconn_Rec *work, int grafik, FILE *stream);
void Wconn_Print_Input_Protocol(Wconn_Rec *work, FILE *stream);
// `empty` (may be null) holds the numbers of the combinations without forces
// that were not computed; the table's legend names them.
void Wconn_Print_Result_Table(Wconn_Rec *work, FILE *stream, const std::vector<int> *empty = nullptr);
