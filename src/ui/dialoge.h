// The program's modal dialogs (exit, question), the caption of the forces
// import, the import list file of the position and a utilisation bar.
#pragma once

#include <string>

#include <cstdio>

// The text rows of a question dialog: (area, x, y*, data), at every build.
typedef void (*Dlg_Row_Builder)(int area, int x, int *y, void *data);

// 1 save and quit (host 166: compute and save), 2 save without computing
// (host 166 only), 0 quit without saving, -1 cancelled. A note (may be null)
// stands in a line of its own below the choices, the sheet as wide as it needs.
int Dlg_Exit(const char *note = nullptr);
// mode 1: OK and cancel (pointer on OK), 0: the same (pointer on cancel),
// negative: "Info" with a close button only, 2 and more: "Nachfrage" with
// a close button only. 1 when confirmed with OK, else 0.
int Dlg_Question(int mode, int width, int height, const char *help_topic, void *data, Dlg_Row_Builder rows);
const char *Dlg_Forces_Import_Caption(void);
// A yes/no box "Nachfrage" with the text (lines parted by line feeds) before
// something is lost: 1 for yes; "j" answers yes, Esc, "n" or Enter no, so
// that nothing is lost by a key meant for something else.
int Dlg_Ask_Yes_No(const char *text);
// A message box with the title and the text (lines parted by line feeds).
void Dlg_Message(const char *title, const char *text);
// Why a file operation failed, as a box's line: "Ursache: <reason>" with
// the reason of Sys_Error_Reason (platform/syserror.h), in German.
std::string Dlg_Error_Reason(int error);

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

// A modal dialog sheet: a title bar, an optional header area, the form area
// of the rows (sheet coordinates: 10 pixels in, 40 below the top, below the
// header) and a bar at the bottom with "Abbrechen", the help button (when a
// topic is given) and "OK". The rows are built again after every event, so a
// build may act on a button of the previous event. The sheet stays on the
// screen around its remembered centre; the page's areas take no input while
// it is open.
enum { DLG_CANCEL = 1, DLG_OK = 2 };
struct Dlg_Sheet_Rec {
    const char *title;
    int area_w, area_h; // the form area of the rows
    int slider;         // a vertical slider right of the rows
    int with_ok;        // an OK button; Enter confirms
    const char *help_topic;
    Dlg_Centre *centre;
    int sheet_h;
    void (*build)(int area, void *data); // the rows (the area is cleared before)
    void *data;
    int header_h;                         // height of the header area (0: none)
    void (*header)(int area, void *data); // its items
    int no_bar;                           // no button bar: the rows carry their buttons
    int no_cancel;                        // the bar without "Abbrechen" (Esc does not cancel)
    // After an event step of the rows that changed a value: DLG_OK or
    // DLG_CANCEL ends the dialog, 3 shows the help topic, 0 goes on.
    int (*after)(void *data);
};
// DLG_OK, or DLG_CANCEL for cancel, Esc or the window's close.
int Dlg_Run_Sheet(Dlg_Sheet_Rec &sheet);
extern Dlg_Centre dlg_exit_centre, dlg_question_centre;

// The pieces of a dialog sheet: a grey button of 20 pixels height with its
// text that stores the value into the target when clicked (at least as wide
// as its caption and a margin of 10 pixels each side); the sheet's box
// moved onto the screen; the sheet drawn (grey, framed, a title bar of the
// height with the centred title) over what it covers, which it returns.
void Dlg_Add_Button(int area, int left, int top, int right, const char *text, int value, int *target);
void Dlg_Keep_On_Screen(int *left, int *top, int width, int height);
struct Quorwin_Saved_Rect *Dlg_Draw_Frame(int left, int top, int right, int bottom, const char *title,
                                          int title_bar);
