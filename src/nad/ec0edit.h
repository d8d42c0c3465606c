// The edit sheet of the EN 1990 load factors of an annex set: the fields of
// the section over the explanatory pictures that carry the row labels, in a
// part for buildings and a part for bridges, each folding open or shut and
// present only when the running application uses it.
#pragma once

struct NAD_EC0_Rec;

// Clears the area, adds the sheet bound to rec and shows the area; with
// editable 0 the fields are shown inactive.
void NAD_EC0_Edit_Sheet(int area, NAD_EC0_Rec *rec, int editable);

// The fold flags of the two parts, kept for the run (both open at start).
struct NAD_EC0_Sheet_State {
    int open_buildings, open_bridges;
};
extern NAD_EC0_Sheet_State nad_ec0_sheet_state;
