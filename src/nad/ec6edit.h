// The edit sheet of the EN 1996 masonry factors of an annex set: a
// three-column table under a title band that folds it open or shut; the rows
// shown follow the masonry groups the running application uses.
#pragma once

struct NAD_EC6_Rec;

// Clears the area, adds the sheet bound to rec and shows the area; with
// editable 0 the fields are shown inactive.
void NAD_EC6_Edit_Sheet(int area, NAD_EC6_Rec *rec, int editable);

// The open flag of the sheet, kept for the run (open at start).
extern int nad_ec6_sheet_open;
