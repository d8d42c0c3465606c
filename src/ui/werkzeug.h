// Starting the desktop's tools and waiting for them: the waiting display
// while a tool's window is open, the sand clock and the shared deadline; the
// launchers of the component selection, plan editing, photo viewer and
// archive extraction. Tools are started by an argument vector, never through
// a command interpreter.
#pragma once

// Window titles of the tools, in the Windows code page as the desktop keeps them.
extern const char TOOL_TITLE_FORCES[];    // "KIV - Schnittgrößenauswahl", 26
extern const char TOOL_TITLE_COMPONENT[]; // "KIV - Bauteilauswahl", 20
extern const char TOOL_TITLE_PLAN[];      // "KIV - Planbearbeitung", 21

// Shows the waiting box until the tool's window has come (at most 30 tests,
// 100 ms apart) and gone again.
void Tool_Wait_For_Window(const char *title, int title_length, const char *text, int text_length,
                          int x_offset);
// fflush of every stream, then KIVSpawnv; the spawn's result.
int Tool_Start(int mode, const char *path, const char *const argv[]);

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
int Tool_Read_Component_Answer(const char *path, Tool_Component_Rec *record);
int Tool_Run_Plan_Tool(const char *path, const char *extra);
int Tool_Run_Plan_Editor(const char *path);
int Tool_Show_Photo(const char *file);
// 0 extracted; 1 archive not readable, 2 target not writable, 3 no "EXEC",
// 4 no "TEMP", 5 the extraction failed (also: 7za not installed).
int Tool_Extract_Archive(const char *archive, const char *file, const char *target);
