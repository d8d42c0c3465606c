// The load-factor sheet.
#include "nad/ec0edit.h"

#include "nad/appdef.h"
#include "nad/ec0.h"
#include "nad/nadsheet.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"

#include <initializer_list>

NAD_EC0_Sheet_State nad_ec0_sheet_state = {1, 1};

namespace {

enum { PITCH = 22, FOLD_FONT = 0x11004, FIELD_FONT = NAD_SHEET_FONT_SYMBOL };

int fields_active = 1;
int always_active = 1;

struct Sheet {
    int area;
    int black;

    void Field(int x, int y, double *value, const char *format)
    {
        Form_Add_Number_Field(area, x, y, value, format, FIELD_FONT, black, &fields_active);
    }
    // γ sup and γ inf of the given kinds in rows from y; a negative kind
    // keeps its row without fields. Returns the y after the rows.
    int Gamma_Rows(int y, double (*gamma)[2], std::initializer_list<int> kinds)
    {
        for (int kind : kinds) {
            if (kind >= 0) {
                Field(262, y, &gamma[kind][0], "%5.2f");
                Field(321, y, &gamma[kind][1], "%5.2f");
            }
            y += PITCH;
        }
        return y;
    }
    // ψ0, ψ1, ψ2 of n rows from y (x 231, 281, 331); the rows in `marked`
    // have no ψ1 field, their slot holding the marker of the value a.
    int Psi_Rows(int y, double (*psi)[3], int n, std::initializer_list<int> marked = {})
    {
        for (int i = 0; i < n; ++i, y += PITCH) {
            bool is_marked = false;
            for (int m : marked) is_marked = is_marked || m == i;
            Field(231, y, &psi[i][0], "%4.2f");
            if (!is_marked) Field(281, y, &psi[i][1], "%4.2f");
            Field(331, y, &psi[i][2], "%4.2f");
        }
        return y;
    }
    // The band of a part with its check box and label at y (the band's top).
    bool Fold(int y, const char *label, int *open)
    {
        Form_Add_Box(area, 10, y, 350, y + 19, Nearest_RGB_Color(83, 217, 190));
        Form_Add_Check_Box(area, 35, y + 14, "                         ", FOLD_FONT, black, open,
                           &always_active);
        Form_Add_Label(area, 35, y + 15, label, FOLD_FONT, black, 0);
        return *open != 0;
    }
    // A picture of the bridge part, 381 wide, with rows rows of fields from
    // 60 below its top; returns the y of its first row.
    int Picture(int *y, const char *file, int rows)
    {
        const int top = *y;
        Form_Add_Picture(area, file, 0, top, 381, top + 60 + rows * PITCH, WHITE_CI);
        *y = top + 60 + rows * PITCH + 10;
        return top + 60;
    }
};

void Buildings(Sheet &s, NAD_EC0_Rec *r)
{
    Form_Add_Picture(s.area, "NAD\\NAD-Kbws.bmp", 0, 30, 519, 1530, WHITE_CI);
    s.Gamma_Rows(124, r->bldg_gamma[0], {0, 1, 2, 3, 4});
    s.Gamma_Rows(369, r->bldg_gamma[1], {0, 1, 2, 3, 4, 5});
    s.Gamma_Rows(613, r->bldg_gamma[2], {0, 1, 2, 3, 4, -1, 6});
    s.Gamma_Rows(861, r->bldg_gamma[3], {0, 1, 2, 3, 4});
    // Twelve rows with an empty row after rows 2 and 5.
    int y = 1113;
    for (int i = 0; i < 12; ++i) {
        static const int x[4] = {231, 281, 331, 381};
        for (int c = 0; c < 4; ++c) s.Field(x[c], y, &r->bldg_psi[i][c], "%4.2f");
        y += PITCH;
        if (i == 2 || i == 5) y += PITCH;
    }
}

void Bridges(Sheet &s, NAD_EC0_Rec *r, int y)
{
    // The bridge tables leave out kind 11 (construction); the accidental and
    // seismic situations add their own kind.
    s.Gamma_Rows(s.Picture(&y, "NAD\\NAD_bridge_str_b.bmp", 12), r->bridge_gamma[0],
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
    s.Gamma_Rows(s.Picture(&y, "NAD\\NAD_bridge_ausser.bmp", 13), r->bridge_gamma[1],
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13});
    s.Gamma_Rows(s.Picture(&y, "NAD\\NAD_bridge_erdbeben.bmp", 13), r->bridge_gamma[2],
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14});
    s.Gamma_Rows(s.Picture(&y, "NAD\\NAD_bridge_gebrauch.bmp", 12), r->bridge_gamma[3],
                 {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12});
    s.Psi_Rows(s.Picture(&y, "NAD\\NAD_bridge_str_psi.bmp", 14), r->road_psi, 14);
    s.Psi_Rows(s.Picture(&y, "NAD\\NAD_bridge_fuss_psi.bmp", 7), r->foot_psi, 7);
    // "LM 71", "SW/0" and the earth pressure: ψ1 is a; the three a follow.
    int ay = s.Psi_Rows(s.Picture(&y, "NAD\\NAD_bridge_bahn_psi.bmp", 31 + 3), r->rail_psi, 31, {0, 1, 8});
    for (double &a : r->rail_a) {
        s.Field(281, ay, &a, "%4.2f");
        ay += PITCH;
    }
}

} // namespace

void NAD_EC0_Edit_Sheet(int area, NAD_EC0_Rec *rec, int editable)
{
    if (!rec) return;
    fields_active = editable != 0;
    Form_Clear_Area(area);
    Sheet s{area, NAD_Sheet_Get_Colours().black};
    NAD_EC0_Sheet_State &st = nad_ec0_sheet_state;
    int bridge_top = 14;
    if (NAD_App_Uses_Part(0, 0)) {
        if (s.Fold(14, "Faktoren für den Hochbau", &st.open_buildings)) {
            Buildings(s, rec);
            bridge_top = 1555;
        } else {
            bridge_top = 44;
        }
    }
    if (NAD_App_Uses_Part(0, 1) && s.Fold(bridge_top, "Faktoren für den Brückenbau", &st.open_bridges))
        Bridges(s, rec, bridge_top + 30);
    Form_Show_Area(area);
}
