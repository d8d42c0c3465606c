// Import buttons of load and value pages: take values over from a desktop
// component, read them from a text file, open the file explorer, delete all
// load cases. Each is a text button of the form kit with its labels in the
// kit's current area; a click stores the value into the bound word. A null
// enable word counts as enabled.
#pragma once

int Widget_Add_Delete_Loads_Button(int x, int y, const char *caption, int value, int *bound, int *enable);
int Widget_Add_Component_Import_Button(int x, int y, const char *label, int value, int *bound, int *enable);
int Widget_Add_Ascii_Import_Button(int x, int y, const char *source, int value, int *bound, int *enable);
int Widget_Add_Explorer_Button(int x, int y, int value, int *bound, int *enable);
