// Starting the desktop's tools and waiting for them: the waiting display
// while a tool's window is open, the sand clock and the shared deadline; the
// launchers of the component selection, plan editing, photo viewer and
// archive extraction. Tools are started by an argument vector, never through
// a command interpreter.
#pragma once

#include <cstddef>

// Window titles of the tools, in the Windows code page as the desktop keeps them.
extern const char TOOL_TITLE_FORCES[];    // "KIV - Schnittgrößenauswahl", 26
extern const char TOOL_TITLE_COMPONENT[]; // "KIV - Bauteilauswahl", 20
extern const char TOOL_TITLE_PLAN[];      // "KIV - Planbearbeitung", 21

// Shows the waiting box until the tool's window has come (at most 30 tests,
// 100 ms apart) and gone again.
void Tool_Wait_For_Window(const char *title, int title_length, const char *text, int text_length,
                          int x_offset);
// fflush of every stream, then KIVSpawnv; the spawn's result.
[[nodiscard]] int Tool_Start(int mode, const char *path, const char *const argv[]);

void Form_Start_Sand_Clock(int x, int y, int background);
void Form_Tick_Sand_Clock(void);
void Tool_Set_Deadline(double seconds);
int Tool_Deadline_Passed(void);

struct Tool_Component_Rec {
    int number_1;
    int number_2;
    int archive_flag;
    char name[40];
    char text_2[40];
    char text_3[40];
    char base_path[260];
    char text_5[40];
    char text_6[40];
    char archive_path[260];
};
extern Tool_Component_Rec tool_component_answer;

// The chosen component (tool_component_answer), or null.
Tool_Component_Rec *Tool_Choose_Component(int kind);
// Reads the component tool's answer into the record; 0, or 1 when it cannot be opened.
[[nodiscard]] int Tool_Read_Component_Answer(const char *path, Tool_Component_Rec *record);
// Whether the desktop's plan tool is missing from the "EXEC" folder: 1 with
// its full name in shown (cut to size), 0 when it is there or the folder is
// not known (the tool's run then says so).
[[nodiscard]] int Tool_Plan_Editor_Missing(char *shown, size_t size);
// The plan tool on a path and waits for it: 1 done (started), 0 after a
// message box that says why it cannot run.
[[nodiscard]] int Tool_Run_Plan_Tool(const char *path, const char *extra);
[[nodiscard]] int Tool_Run_Plan_Editor(const char *path);
int Tool_Show_Photo(const char *file);
// 0 extracted; 1 archive not readable, 2 target not writable, 3 no "EXEC",
// 4 no "TEMP", 5 the extraction failed (also: 7za not installed).
[[nodiscard]] int Tool_Extract_Archive(const char *archive, const char *file, const char *target);

// ---------------------------------------------------------------------------
// Screen feedback: a box with a saved background, progress bars in six
// slots, the zooming and the rubber-band rectangle, the pick test of a point
// against a line segment, the picture box and the state of a sheet's button.
constexpr int FORM_PROGRESS_SLOTS = 6;
struct Form_Progress_Slot_Rec {
    int in_use;
    int x, y, width;
    int framed;
    int filled;   // pixels
    double pause; // seconds after each update
};
extern Form_Progress_Slot_Rec form_progress_slots[FORM_PROGRESS_SLOTS];

void Form_Save_Box(int left, int top, int right, int bottom);
void Form_Restore_Box(void);
// The slot 0-5, or -1 when all are in use.
int Form_Open_Progress_Bar(int x, int y, int width, int framed);
void Form_Set_Progress(int slot, double fraction);
void Form_Set_Progress_Delay(int slot, double seconds);
void Form_Close_Progress_Bar(int slot);
void Form_Set_Hit_Tolerance(int pixels);
int Form_Get_Hit_Tolerance(void);
int Form_Hit_Line(int x1, int y1, int x2, int y2, int px, int py);

// The zoom animation: rectangles shown (steps + 1 of them) and the time each
// stands, in milliseconds; 10 and 15 at start.
struct Form_Zoom_Settings_Rec {
    int steps;
    int delay;
};
extern Form_Zoom_Settings_Rec form_zoom_settings;
// A negative step count sets 10 steps and 15 ms.
void Form_Set_Zoom_Steps(int steps, int delay);
// Rectangles from (x1, y1)-(x2, y2) on the way towards (x3, y3)-(x4, y4),
// each drawn and taken away again (exclusive or); the screen stays as it was.
void Form_Zoom_Rectangle(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// A rectangle from the anchor to the pointer while the left button is held;
// the pointer's last position goes to the outputs (either may be null).
void Form_Drag_Rubber_Box(int anchor_x, int anchor_y, int *out_x, int *out_y);
// A modal sheet in the middle of the screen with the title, the picture
// file in a box of width x height pixels and one button that closes it.
void Dlg_Show_Picture(const char *title, const char *picture, int width, int height);
// The button's frame and action state reset; with the snap flag what the
// screen shows under it becomes its face; a comment (not null) is set.
void Form_Set_Button_State(int button, int snap, const char *comment);
