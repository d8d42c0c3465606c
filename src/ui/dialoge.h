// The program's modal dialogs (exit, question), the caption of the forces
// import, the import list file of the position and a utilisation bar.
#pragma once

#include <cstdio>

// The text rows of a question dialog: (area, x, y*, data), at every build.
typedef void (*Dlg_Row_Builder)(int area, int x, int *y, void *data);

// 1 save and quit (host 166: compute and save), 2 save without computing
// (host 166 only), 0 quit without saving, -1 cancelled.
int Dlg_Exit(void);
// mode 1: OK and cancel (pointer on OK), 0: the same (pointer on cancel),
// negative: "Info" with a close button only, 2 and more: "Nachfrage" with
// a close button only. 1 when confirmed with OK, else 0.
int Dlg_Question(int mode, int width, int height, const char *help_topic, void *data, Dlg_Row_Builder rows);
const char *Dlg_Forces_Import_Caption(void);

// The import list file: base path + ".EXP" (this program has no data suffix).
FILE *Mask_Open_Import_List(void);
FILE *Mask_Import_List_Open(int remove, int read);
int Mask_Import_List_Count(void);
void Mask_Add_Import_List_Rows(int area, int x, int *y);
void Mask_Add_Utilisation_Bar(int area, int x, int y, double u);

// Remembered dialog centres (set at the first use to the screen centre).
struct Dlg_Centre {
    int set, x, y;
};
extern Dlg_Centre dlg_exit_centre, dlg_question_centre;
