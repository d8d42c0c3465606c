// The edit sheet of the EN 1999 aluminium factors of an annex set: a
// three-column table whose rows follow the aluminium groups the running
// application uses.
#pragma once

struct NAD_EC9_Rec;

// Clears the area, adds the sheet bound to rec and shows the area; with
// editable 0 the fields are shown inactive.
void NAD_EC9_Edit_Sheet(int area, NAD_EC9_Rec *rec, int editable);
