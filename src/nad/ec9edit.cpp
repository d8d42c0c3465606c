// The aluminium parameter sheet.
#include "nad/ec9edit.h"

#include "nad/ec9.h"
#include "nad/nadsheet.h"
#include "ui/formkit.h"

#include <cstdio>

namespace {

// Builds the aluminium sheet from top to bottom at fixed positions, with NAD_EC9_Visibility
// deciding which groups appear. The number fields are given the addresses of the record's factors,
// so they work on the record itself. Chapter and Factor draw the two kinds of row; everything
// below the cross-section group is placed relative to where that group ends. Unlike the masonry
// sheet, this one has no fold band.
enum { SYMBOL = NAD_SHEET_FONT_SYMBOL, TEXT = NAD_SHEET_FONT_TEXT, STEP = 18 };

// Passed to the fields by address, so it has to outlive the call that builds the sheet.
int fields_active = 1;

void Text(int area, int y, const char *text)
{
    Form_Add_Label(area, 206, y, text, TEXT, NAD_Sheet_Get_Colours().black, 0);
}

// A chapter row with its topic in the text font.
void Chapter(int area, int y, int height, const char *chapter, const char *topic)
{
    NAD_Sheet_Row(area, y, height, chapter, "", "", SYMBOL);
    if (topic) Text(area, y, topic);
}

// A factor row: γ with its subscript, the field and the label.
void Factor(int area, int y, const char *subscript, double *value, const char *label)
{
    NAD_Sheet_Row(area, y, STEP, "", "", label, TEXT);
    NAD_Sheet_Factor(area, 67, y, subscript, value, 136, &fields_active);
}

} // namespace

// A null record leaves the area as it was. Otherwise the area is cleared, rebuilt and shown, even
// if all optional groups are off.
void NAD_EC9_Edit_Sheet(int area, NAD_EC9_Rec *rec, int editable)
{
    if (!rec) return;
    fields_active = editable != 0;
    Form_Clear_Area(area);
    int sections = 1, fracture = 1, joints = 1;
    NAD_EC9_Visibility(&sections, &fracture, &joints);
    NAD_Sheet_Heads(area, 24, 6, NAD_Sheet_Row);
    Chapter(area, 60, 23, "6.1.3", "Teilsicherheitsbeiwerte");
    // Start of chapter 6.2 when the cross-section group is hidden, directly below the 23 high row
    // at 60.
    int y = 83;
    if (sections) {
        // No topic is passed because the heading takes two lines, set by hand 5 above and 6 below
        // the row's y.
        Chapter(area, 83, STEP, "(1)", nullptr);
        Text(area, 78, "Teilsicherheitsbeiwerte für");
        Text(area, 89, "Querschnitte / Bauteile");
        double *factor[3] = {&rec->gm0_section, &rec->gm1_instability, &rec->gm2_tension_fracture};
        static const char *label[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                       "Bruchversagen infolge Zug"};
        // The tension row is the last one, so hiding it just shortens the loop. The index also
        // forms the subscripts M0 to M2, so both arrays must keep this order.
        for (int i = 0; i < (fracture ? 3 : 2); ++i) {
            char subscript[16];
            std::snprintf(subscript, sizeof subscript, "M%d", i);
            Factor(area, 112 + STEP * i, subscript, factor[i], label[i]);
        }
        // Leaves one step free below the rows: three end at 112 + 3 * 18 = 166, which gives 184,
        // and two end at 148, which gives 166. Both numbers have to follow any change of STEP or
        // of the row count.
        y = fracture ? 184 : 166;
    }
    const int y62 = y;
    Chapter(area, y62, 23, "6.2", "Beanspruchbarkeit der Querschnitte");
    Chapter(area, y62 + 23, STEP, "(5)", "Konstante C, Gleichnung 6.15");
    Form_Add_Label(area, 67, y62 + 23, "C", SYMBOL, NAD_Sheet_Get_Colours().black, 0);
    Form_Add_Number_Field(area, 136, y62 + 23, &rec->c_eq_6_15, "%5.2f", SYMBOL,
                          NAD_Sheet_Get_Colours().black, &fields_active);
    // Same condition as in the printout: connections appear only together with the cross sections.
    if (sections && joints) {
        Chapter(area, y62 + 41, 23, "8", "Bemessung von Anschlüssen");
        Chapter(area, y62 + 64, 23, "8.1.1", "Einführung");
        Chapter(area, y62 + 87, STEP, "(2)", nullptr);
        Text(area, y62 + 82, "Teilsicherheitsbeiwerte für");
        Text(area, y62 + 93, "Anschlüsse");
        struct Joint {
            const char *subscript;
            double *value;
            const char *label;
        };
        // Ties each subscript to its field and label; the order is that of the printout. With y62
        // = 184 the rows run from 300 to 390.
        const Joint joint[6] = {{"Mp", &rec->gm_pins, "Bolzenverbindungen"},
                                {"Mw", &rec->gm_welds, "Schweißverbindungen"},
                                {"Ms,ser", &rec->gm_slip_sls, "Gleitwiderstand im GZ d. Gebrauchst."},
                                {"Ms,ult", &rec->gm_slip_uls, "Gleitwiderstand im GZ d. Tragf."},
                                {"Ma", &rec->gm_bonded, "Geklebte Verbindungen"},
                                {"Mp,ser", &rec->gm_pins_sls, "Bolzen im GZ d. Gebrauchst."}};
        for (int i = 0; i < 6; ++i)
            Factor(area, y62 + 116 + STEP * i, joint[i].subscript, joint[i].value, joint[i].label);
    }
    Form_Show_Area(area);
}
