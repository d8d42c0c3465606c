// Hovering on dialog pages: the registry of the form areas in which it works,
// tooltips of widgets, the roll-over pictures and texts of text buttons, and
// the handler that the dialog engines call on every pass of their wait.
#pragma once

struct Widget_Hover_Area_Rec {
    int handle;               // the page's escape area; hovering only while it is active
    int area;                 // form area of the page
    int x0, y0, x1, y1;       // the area's rectangle on the sheet
    int *origin_x, *origin_y; // the dialog's displacement words
};

struct Widget_Tooltip_Rec {
    int handle;
    int x0, x1, y0, y1;
    int line_count;
    char lines[5][100];
    int width, height;
    int below;
    int alignment;
};

struct Widget_Text_Button_Rec {
    int handle;
    const char *normal_picture;
    const char *hover_picture;
    int x0, x1, y0, y1;
    int transparent;
    const char *text;
    int font;
    int text_x, text_y;
    int text_colour;
};

enum { WIDGET_HOVER_AREAS = 20, WIDGET_TOOLTIPS = 100, WIDGET_TEXT_BUTTONS = 100 };
extern Widget_Hover_Area_Rec widget_hover_areas[WIDGET_HOVER_AREAS];
extern int widget_hover_count;
extern Widget_Tooltip_Rec widget_tooltips[WIDGET_TOOLTIPS];
extern Widget_Text_Button_Rec widget_text_buttons[WIDGET_TEXT_BUTTONS];

void Widget_Hover_Push_Area(int handle, int area, int x0, int y0, int x1, int y1, int *origin_x,
                            int *origin_y);
void Widget_Hover_Pop_Area(void);
void Widget_Hover_Activate(int on);
// 1 while the handler is switched on through the registry.
int Widget_Hover_Is_Active(void);
// The entry registered last for a form area, or null.
const Widget_Hover_Area_Rec *Widget_Hover_Find_Area(int area);
int Widget_Add_Tooltip(const char *text, int below, int alignment);
void Widget_Hover_Handler(void);

// The call-always function of the engines' waits: installed, switched on or
// off, and run once (when on) by the engines at every pass.
void Define_Call_Allways_Function(void (*fct)(void));
void Activate_Call_Allways_Function(int on);
void Widget_Run_Call_Allways(void);

// Page handles of the engines (escape areas of pages): a fresh handle, and
// its activity (1 active).
int Widget_New_Page_Handle(void);
void Widget_Set_Handle_Active(int handle, int on);
int ActivState_of_Button_PS(int handle);
