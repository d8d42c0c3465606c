// The dialog engines of the widget kit: a caller-filled dialog record and
// page records whose builders fill one form area each; the engine opens the
// sheet with the buttons of the dialog's type, rebuilds the shown page after
// every event, routes events to the page's area, row table or the caller's
// callbacks, runs the checks on confirmation, converts the registered values
// back and closes. Dialogs nest (five levels). Events: 100 cancel, 200
// confirm, 1000 + k register tab k, 2000 + k page area k.
#pragma once

#include "ui/tabedit.h"

struct Widget_Dialog_Rec {
    int type;
    int sheet_parameter;
    char title[100];
    int height, width;
    int top_margin, bottom_margin, left_margin, right_margin;
    int register_height;
    int tab_width;
    char register_picture[100];
    char help_topic[52];
    void (*status_text)(char *buffer); // fills a buffer of 200 bytes
    void (*frame)(int x0, int y0, int x1, int y1);
    int (*event)(int event);
    int (*final_check)(void);
    int (*cancel_check)(void);
    int (*page_switch)(int old_page, int new_page);
    void (*pass)(int current_page);
    void (*close)(void);
    int last_page;
    int preset_event;
};

struct Widget_Page_Rec {
    int kind; // -2 no area and no tab, 0 tab disabled, else a normal page
    char short_label[50];
    char label[50];
    int label_colour;
    int other_label_colour;
    int area_x, area_y, area_width, area_height;
    int hslider, vslider;
    int saved_scroll_x, saved_scroll_y;
    int row_size;
    int table_width;
    int table_x, table_y;
    Table_Row_Fct row_fct;
    void (*init)(int table);
    void (*builder)(int area, int table);
    int (*check)(int table);
};

enum {
    WIDGET_EVENT_CANCEL = 100,
    WIDGET_EVENT_CONFIRM = 200,
    WIDGET_EVENT_TAB = 1000,
    WIDGET_EVENT_PAGE = 2000
};

void Widget_Dialog_Init(Widget_Dialog_Rec *d);
void Widget_Dialog_Pages_Init(int n, Widget_Page_Rec *pages);
// 1 confirmed, 0 cancelled (also when the window is closed).
int Widget_Run_Page_Dialog(Widget_Dialog_Rec *d, Widget_Page_Rec *page);
int Widget_Run_Dialog(Widget_Dialog_Rec *d, int n, Widget_Page_Rec *pages);
int Widget_Run_Simple_Register_Dialog(int height, int width, const char *title, int n, Widget_Page_Rec *pages,
                                      void (*status_text)(char *buffer), const char *help_topic);

// On the innermost running dialog.
void Widget_Set_Page_Kind(int k, int kind);
int Widget_Get_Page_Kind(int k);
int Widget_Current_Page(void);
void Widget_Select_Page(int k);
void Widget_Set_Page_Table_Menu(int k, int on);
void Widget_Get_Sheet_Origin(int *x, int *y);
void Widget_Request_Cancel(void);
void Widget_Request_Confirm(void);
void Widget_Request_Rebuild(void);

void Widget_Set_Mouse_To_Default(int on);
void Widget_Mouse_To_Default_On(void);
void Widget_Mouse_To_Default_Off(void);

// The values of a level (or of all levels) converted back, then the pages'
// checks: 0, or the first non-zero result of a check.
[[nodiscard]] int Widget_Apply_Level_Values(int level);
[[nodiscard]] int Widget_Apply_All_Levels(void);

// The sheet rectangle of the innermost running dialog: 1 done, 0 when none runs.
[[nodiscard]] int Widget_Get_Sheet_Rect(int *x0, int *y0, int *x1, int *y1);
