// The dialog "Ausdrucksteuerung" that edits the output options of a record,
// with the remarks ("Vorbemerkungen") that head the report.
#pragma once

struct Output_Options_Rec;
struct Dlg_Centre;

// The dialog; it edits the record in place (both buttons keep what was
// edited). Returns 0.
int Axial_Output_Options_Dialog(Output_Options_Rec *options);
// Builds the dialog's mask into the form area (cleared first).
void Axial_Build_Output_Options_Mask(Output_Options_Rec *options, int area);
// When the "Vorbemerkungen" button was pressed: the remarks through the user
// comment dialog; 1 then, else 0. In every call long lines of the remarks are
// broken and the lines counted for the button.
int Axial_Edit_Remarks(Output_Options_Rec *options);
// Value callback of the tolerance field (a double, percent): into 0 to 10.
void Axial_Output_Options_Callback(void *tolerance);

// Breaks every line of the text longer than 110 characters at its last blank
// at or before the 110th character (a line without such a blank is broken
// after its 110th character); returns the number of line breaks.
int Axial_Break_Remarks(char *text);

// The detail field of the governing combination as the dialog shows it:
// choice 1 governing combination detailed, 2 combination `number` detailed,
// 0 none; and back.
void Axial_Split_Detail(int detail, int *choice, double *number);
int Axial_Join_Detail(int choice, double number);

// The dialog's remembered centre (the screen centre at the first opening).
extern Dlg_Centre axial_options_centre;
