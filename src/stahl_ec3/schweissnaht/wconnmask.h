// The welded connection module's own input page: a form area that edits a
// welded connection record (standard, partial factors, grade, section check,
// plate, the member's cross section with a live sketch, weld layout,
// all-round throats, contact share and the single welds), and the mask
// variables through which some record fields are edited. No flow of the
// axial-force program opens it; its front end edits the connection on its
// own page.
#pragma once

#include "stahl_ec3/sections/xsect.h"

struct Wconn_Rec;

// Weld layouts of the page.
enum { WCONN_LAYOUT_SINGLE = 0, WCONN_LAYOUT_ALL_ROUND = 1, WCONN_LAYOUT_FULL_BUTT = 2 };

struct Wconn_Mask_Rec {
    int standard_flag;      // 1 when the standard is not DIN 18800
    int layout;             // WCONN_LAYOUT_*
    int single_seam;        // single welds: 0 "Kehlnaht", 1 "Stumpfnaht"
    double percent;         // contact share in percent
    int length_check;       // "Überprüfung der Nahtlänge"
    int throat_check;       // "Überprüfung der Nahtdicke"
    Xsect_Rec section_copy; // the last section the page has seen
    int export_request, import_request, preset_request;
};
// The page's mask variables (one set for the run).
Wconn_Mask_Rec *Wconn_Mask_Variables(void);

void Wconn_Mask_Load(const Wconn_Rec *rec);
void Wconn_Mask_Store(Wconn_Rec *rec);
// After every edit of the page: the section's changes, the weld slots, the
// throat preset, the materials, and the record checked.
void Wconn_Mask_Refresh(Wconn_Rec *rec);
// Value callback of the percent field: into 0 ... 100.
void Mask_Clamp_Percent(void *value);
// Builds the page into the area from *y on; returns the next y (also in *y).
int Wconn_Mask_Page(Wconn_Rec *rec, int area, int x, int *y, int line_step, int second_step, int width,
                    int edit_mode);
