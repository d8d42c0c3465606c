// The main window: the window branch of the start-up, the page loop with
// its toolbar commands, and the routines behind those commands that the
// pages use too.
#pragma once

extern int axial_current_page;
extern int axial_many_loads_hint_pending;

// Silent recalculation: mask to record, the output routine without a
// stream, record to mask; the results are then current.
void Axial_Recalculate(void);
void Axial_Export_Module_Data(void);
// Writes the short output of the governing combination and shows it.
void Axial_View_Output(void);
void Axial_Many_Loads_Text(int area, int x, int *y, void *data);
// The desktop's close: asks "Aktuelle Bearbeitung abbrechen?"; 0x8000 on yes.
int Axial_On_Close(void);
// Writes the output document for preview, print and plot (no hint).
void Axial_Write_Document(void);
// The many-combinations question of preview and print: 1 go on, 0 skip.
int Axial_Ask_Many_Loads(void);
// Serves one command of the icon bar; the exit code (AXIAL_EXIT_NOT_SAVED,
// AXIAL_EXIT_SAVED, AXIAL_EXIT_SAVED_NO_REPORT) when the program is to end,
// -1 to go on (also after a save that failed: the window stays).
int Axial_Serve_Command(unsigned command);
// Builds the window on the open screen and runs the page loop; the exit
// code of the program (AXIAL_EXIT_NOT_SAVED, AXIAL_EXIT_SAVED or
// AXIAL_EXIT_SAVED_NO_REPORT).
int Axial_Run_Window(void);
