// The steel page of an annex editor: the fields of the EN 1993 section in
// one form area, grouped by standard, each group under a check box that
// folds it open or shut. The groups shown follow the steel parts that the
// running application uses, as in the printouts.
#pragma once

struct NAD_EC3_Rec;
struct NAD_EC3_1_Rec;
struct NAD_EC3_8_Rec;

// Clears the area, adds the EC3-1 and the EC3-8 panel from y = 20 and shows
// the area; with editable 0 the fields are shown inactive.
void NAD_EC3_Edit_Page(int area, NAD_EC3_Rec *rec, int editable);
// The panels: rows appended at *y, which advances.
void NAD_EC3_1_Edit_Panel(int area, int *y, NAD_EC3_1_Rec *rec, int editable);
void NAD_EC3_8_Edit_Panel(int area, int *y, NAD_EC3_8_Rec *rec, int editable);
// One table row: with a non-zero height the two bands of the chapter and
// explanation columns (2 pixels high for height 1), then the non-empty texts
// at x 10, 67 and 206. Returns y + the row's height. The EC3-8 twin starts
// its bands 2 pixels higher for rows in the text font.
int NAD_EC3_Panel_Row(int area, int y, int height, const char *chapter, const char *parameter,
                      const char *explanation, int font);
int NAD_EC3_8_Panel_Row(int area, int y, int height, const char *chapter, const char *parameter,
                        const char *explanation, int font);

// The open flags of the groups (EN 1993-1-1, -1-8 open at start; -1-2, -1-5,
// -1-9 and EN 1993-6 shut), kept for the run.
struct NAD_EC3_Panel_State {
    int open_1_1, open_1_2, open_1_8, open_1_5, open_1_9, open_6;
};
extern NAD_EC3_Panel_State nad_ec3_panel_state;
