// The selection dialog "Nationale Anwendungsdokumente": the registry's sets
// as a list with their country flags, the start of the annex editor tool,
// and the country flags drawn on the screen.
#pragma once

struct Dlg_Centre;

// The menu command: the dialog; OK keeps the row last clicked, cancel the
// annex that was active before. Returns NAD_Activate's result (1 when the
// annex file was read).
[[nodiscard]] int NAD_Run_Selection_Dialog(void);
// Fills the list form area (a row clicked since the last fill becomes the
// active name first).
void NAD_Draw_Selection_List(int area);
// The drawing function of a list row's flag; data points to the flag index.
void NAD_Draw_List_Flag(int left, int top, int right, int bottom, void *data);
// The flag of the active set at (x, y), as in the list.
void NAD_Draw_Active_Flag(int x, int y);
// Flag n from the strip "NAD\EuroFlags.bmp" into the box (x1, y1)-(x2, y2).
void NAD_Draw_Flag(int x1, int y1, int x2, int y2, int x3, int n);

// The items of the warning sheet "Warnung" (the stored annex is not there,
// the active one stands in its place) into a form area; the picture button
// sets *choose to 1.
void NAD_Build_Missing_Annex_Warning(int area, const char *requested, const char *active, int *choose);

// The dialog's remembered centre (the screen centre at the first opening).
extern Dlg_Centre nad_selection_centre, nad_warning_centre;
