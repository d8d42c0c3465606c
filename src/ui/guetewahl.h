// Grade choosers of concrete and reinforcing steel: a coloured choice list
// of the withdrawn DIN grades, the Eurocode grades, lightweight grades and a
// free entry, and the chooser widgets that show, for the free entry, the
// parameter page inline or a link to the parameter dialog.
#pragma once

struct Concrete_Rec;
struct Rebar_Steel_Rec;

enum {
    CHOOSER_OLD_CONCRETE = 1,
    CHOOSER_LIGHTWEIGHT = 2,
    CHOOSER_FREE_CONCRETE = 4,
    CHOOSER_OLD_STEEL = 0x10,
    CHOOSER_FREE_STEEL = 0x20,
    CHOOSER_SEPARATOR = 0x1000,
};

struct Widget_Chooser_Rec {
    int mode;
    int alpha_row; // concrete: 1 when option bit 3 asked for the alpha row
    int count;
    int text_width; // bytes per entry text: 9 concrete, 13 steel
    char *texts;    // count × text_width
    int *colours;
    int *flags;
    int *ids; // -1 for separators
};

// Options: bit 0 old grades, bit 1 lightweight grades, bit 2 free entry,
// bit 3 the alpha row. Mode 0 gives at most the old grades.
Widget_Chooser_Rec *Widget_Concrete_Chooser_Create(int mode, int options);
// Mode 2 names the Eurocode steels B500A and B500B.
Widget_Chooser_Rec *Widget_Rebar_Chooser_Create(int mode);
int Widget_Chooser_Find_Id(const Widget_Chooser_Rec *chooser, int id, int mask);
void Widget_Chooser_Get_Entry(const Widget_Chooser_Rec *chooser, int index, int *id, int *flags);
void Widget_Chooser_Free(Widget_Chooser_Rec *chooser);
void Widget_Set_Params_As_Link(int on);
int Widget_Chooser_Add_List(int x, int y, const Widget_Chooser_Rec *chooser, int *selection, int *state);
int Widget_Add_Concrete_List(int spare, int x, int y, int spare2, const Widget_Chooser_Rec *chooser,
                             int *selection);
int Widget_Add_Steel_List(int spare, int x, int y, int spare2, const Widget_Chooser_Rec *chooser,
                          int *selection);
int Widget_Add_Concrete_Chooser(int area, int x, int y, Concrete_Rec *rec, const Widget_Chooser_Rec *chooser,
                                int *selection);
int Widget_Add_Concrete_Chooser_Body(int area, int x, int y, Concrete_Rec *rec,
                                     const Widget_Chooser_Rec *chooser, int *selection);
int Widget_Add_Steel_Chooser(int area, int x, int y, Rebar_Steel_Rec *rec, const Widget_Chooser_Rec *chooser,
                             int *selection);
