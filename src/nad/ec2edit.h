// The edit sheet of the EN 1992 parameters of an annex set: a three-column
// table "Kapitel", "Parameter", "Erläuterung" in a form area, in three
// sections that fold open or shut (buildings, fire, bridges); the rows shown
// follow the concrete groups the running application uses. The form kit's
// event step writes edits straight into the record.
#pragma once

struct NAD_EC2_Rec;

// Builds and shows the sheet; with editable 0 every input is shown inactive.
void NAD_EC2_Edit_Sheet(int area, NAD_EC2_Rec *rec, int editable);
// One row: with a height above 0 the bands of the clause and explanation
// columns, then the non-empty texts at x 10, 67 and 206 on y. Returns
// y + height.
int NAD_EC2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font);

// The active word of the sheet's inputs, and one that is always 0 (inputs
// shown but never editable).
extern int nad_ec2_sheet_active;
extern int nad_ec2_never_active;
// The expand flags of the three sections, kept for the run (buildings and
// bridges open at start, fire shut).
struct NAD_EC2_Sheet_State {
    int open_buildings, open_fire, open_bridges;
};
extern NAD_EC2_Sheet_State nad_ec2_sheet_state;
