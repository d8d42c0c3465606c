// The welded connection module's input page.
#include "stahl_ec3/schweissnaht/wconnmask.h"

#include <cstdio>
#include <cstring>

#include "nad/normen.h"
#include "stahl_ec3/schweissnaht/schweissnaht.h"
#include "stahl_ec3/schweissnaht/wconnscreen.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectweld.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"
#include "ui/masks/profwahl.h"

namespace {

// The page's choices in the form its controls need, such as percent for a share and positive flags
// for the record's skip flags. Controls are bound to these fields by address, so the variable must
// outlive the form. Wconn_Mask_Load fills it from the record and Wconn_Mask_Store writes it back;
// there is one set for all pages.
Wconn_Mask_Rec mask_vars;

constexpr int SKETCH_MARGIN = 15;
constexpr int PANEL_SLOT = 1;

bool I_Like(int type) { return Xsect_Is_In_Class(4, type) != 0; }
bool Round(int type) { return type == XSECT_ROUND || type == XSECT_TUBE; }

// The position in the list is the value of rec->standard. The texts are fetched when the first
// page is built.
Form_Choice_Entry standard_entries[2];
// The butt weld has position 1 here but the code 2 in the record, so the list is bound to
// single_seam and not to seam_type. Wconn_Mask_Load and Wconn_Mask_Store translate.
const Form_Choice_Entry seam_entries[2] = {{0, "Kehlnaht"}, {0, "Stumpfnaht"}};
// Bound directly to shear_split, so the order must stay that of the WCONN_SHEAR_ codes 0, 1 and 2.
const Form_Choice_Entry shear_entries[3] = {{0, "konventionell"}, {0, "Steifigkeiten"}, {0, "N/M-konform"}};

// data is the weld part of the record the page was built for, so that record has to live as long
// as the drawn box.
void Draw_Sketch(int left, int top, int right, int bottom, void *data)
{
    Wconn_Draw_Section_And_Welds(left, top, right, bottom, static_cast<const Wconn_Weld_Rec *>(data));
}

// What the rows of one build share.
struct Page {
    int area, x, editable;
    int line_step;
    int *Slot(bool on = true) const
    {
        // All inactive controls share this zero. It is static because its address leaves the
        // function.
        static int inactive = 0;
        // A field position is taken only for an active control, so inactive ones leave no gaps in
        // the sequence.
        return editable && on ? Mask_Next_Field_Position(mask_palette.field_editable) : &inactive;
    }
    int Colour(bool on = true) const { return editable && on ? mask_palette.black : mask_palette.grey_130; }
    void Label(int dx, int y, const char *text, bool on = true) const
    {
        Form_Add_Label(area, x + dx, y, text, mask_palette.font_normal, Colour(on), 0);
    }
    void Check(int dx, int y, const char *text, int *bound) const
    {
        Form_Add_Check_Box(area, x + dx, y, text, mask_palette.font_normal, Colour(), bound, Slot());
    }
    void Radio(int dx, int y, const char *text, int value, int *bound, bool on = true) const
    {
        Form_Add_Radio_Button(area, x + dx, y, text, mask_palette.font_normal, Colour(on), value, bound,
                              Slot(on));
    }
    // A throat or length: symbol, subscript, "%6.1f" field and "mm".
    void Length(int dx, int y, const char *symbol, const char *sub, double *value, int colour = -1) const
    {
        // A negative colour stands for the page's own, black or grey by editable.
        if (colour < 0) colour = Colour();
        Mask_Add_Symbol(area, x + dx, y, symbol, x + dx + 8, sub, colour);
        Form_Add_Number_Field(area, x + dx + 40, y, value, "%6.1f", mask_palette.font_normal, colour, Slot());
        // The call names no field, so it has to follow the number field it is meant for.
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        Label(dx + 100, y, "mm");
    }
    void Contact_Share(int *y) const
    {
        // The field edits percent, while the record keeps a share from 0 to 1: 0.75 appears as 75.
        Label(40, *y, "Kontaktabtrag");
        Form_Add_Number_Field(area, x + 240, *y, &mask_vars.percent, "%3.0f", mask_palette.font_normal,
                              Colour(), Slot());
        Form_Declare_Value_Range(Mask_Clamp_Percent, 0, 100);
        Form_Set_Value_Callback(area, Mask_Clamp_Percent);
        Label(280, *y, "%");
        *y += line_step;
    }
};

void Single_Weld_Rows(Wconn_Rec *rec, const Page &p, int *y, bool en)
{
    Wconn_Weld_Rec &w = rec->weld;
    p.Label(40, *y, "als");
    // Standard 1 knows only fillet welds here. The choice is reset before the branch below, so the
    // rows shown fit the list that is greyed out.
    if (!en) mask_vars.single_seam = 0;
    Form_Add_Choice_List(p.area, p.x + 80, *y, seam_entries, mask_palette.font_normal, 10, 2,
                         &mask_vars.single_seam, p.Slot(en));
    if (mask_vars.single_seam == 1) {
        if (mask_vars.throat_check) p.Label(200, *y, "(HY-Naht)");
    } else {
        p.Check(200, *y, "voll ausgeführt", &w.fillet_full);
    }
    *y += p.line_step;
    if (en) {
        p.Check(40, *y, "Überprüfung der Nahtlänge", &mask_vars.length_check);
        *y += p.line_step;
    }
    p.Contact_Share(y);

    // Counts the welds only to decide how many pairs of column headings are needed, at most three.
    int in_use = 0;
    for (int i = 0; i < WCONN_SLOTS && i < w.weld_count; i++)
        if (w.weld_number[i] > 0) in_use++;
    for (int c = 0; c < in_use && c < 3; c++) {
        p.Label(40 + 270 * c + 20, *y, "Dicke");
        p.Label(40 + 270 * c + 150, *y, "Länge");
    }
    *y += p.line_step;
    int column = 0;
    // Goes by weld number and searches the slots for each, so the welds appear as w1, w2 and so on
    // although their edges may lie in another order. Three fit in a row: seven welds fill rows of
    // 3, 3 and 1. Two slots with the same number would both be shown.
    for (int k = 1; k <= WCONN_SLOTS; k++) {
        for (int i = 0; i < WCONN_SLOTS && i < w.weld_count; i++) {
            if (w.weld_number[i] != k) continue;
            char sub[8];
            std::snprintf(sub, sizeof sub, "w%d", k);
            const int dx = 40 + 270 * column;
            p.Length(dx, *y, "a", sub, &w.weld_a[i]);
            p.Length(dx + 130, *y, "l", sub, &w.weld_l[i]);
            if (++column == 3) {
                column = 0;
                *y += p.line_step;
            }
        }
    }
    // Closes a row that was begun but not filled; a full third column has already moved y on.
    if (column) *y += p.line_step;
    // The button only sets the request; Wconn_Mask_Refresh carries it out. The throat beside it is
    // a_w, the same field the all-round weld uses.
    Mask_Add_Action_Button(p.area, p.x + 40, *y, &mask_vars.preset_request, "Vorbelegung:", 0);
    p.Length(160, *y, "a", "w", &w.a_w);
    *y += p.line_step;
}

} // namespace

Wconn_Mask_Rec *Wconn_Mask_Variables(void) { return &mask_vars; }

// Used as a value callback, hence the untyped pointer to a double. Limits to 0 to 100: -5 gives 0
// and 130 gives 100.
void Mask_Clamp_Percent(void *value)
{
    double *v = static_cast<double *>(value);
    if (!v) return;
    if (*v < 0) *v = 0;
    if (*v > 100) *v = 100;
    // A value that is no number is no share: none.
    if (!(*v >= 0)) *v = 0;
}

void Wconn_Mask_Load(const Wconn_Rec *rec)
{
    if (!rec) return;
    const Wconn_Weld_Rec &w = rec->weld;
    mask_vars.standard_flag = rec->standard != 1;
    // Any seam type other than fillet shows as list position 1.
    mask_vars.single_seam = w.seam_type != 0;
    mask_vars.percent = w.contact_share * 100;
    mask_vars.length_check = !w.skip_length_check;
    mask_vars.throat_check = !w.skip_throat_check;
    (void)Xsect_Copy(&w.section, &mask_vars.section_copy);
    // The full butt weld is tested first, because Wconn_Mask_Store also sets all_round for it and
    // it would otherwise show as the all-round fillet. In the other cases all_round itself serves
    // as the layout code, so the codes for single and all-round welds must match its values.
    mask_vars.layout =
        w.seam_type == WCONN_SEAM_BUTT && w.full_penetration ? WCONN_LAYOUT_FULL_BUTT : w.all_round;
}

// Counterpart of Wconn_Mask_Load. The one layout choice sets seam_type, all_round and
// full_penetration together, so no combination from an earlier layout survives.
void Wconn_Mask_Store(Wconn_Rec *rec)
{
    if (!rec) return;
    Wconn_Weld_Rec &w = rec->weld;
    if (mask_vars.layout == WCONN_LAYOUT_FULL_BUTT) {
        w.seam_type = WCONN_SEAM_BUTT, w.full_penetration = 1, w.all_round = 1;
    } else if (mask_vars.layout == WCONN_LAYOUT_ALL_ROUND) {
        w.seam_type = WCONN_SEAM_FILLET, w.all_round = 1, w.full_penetration = 0;
    } else {
        // Only with single welds does the seam list decide the seam type; the other two layouts
        // fix it themselves.
        w.full_penetration = 0, w.all_round = 0;
        w.seam_type = mask_vars.single_seam == 1 ? WCONN_SEAM_BUTT : WCONN_SEAM_FILLET;
    }
    w.skip_length_check = !mask_vars.length_check;
    w.skip_throat_check = !mask_vars.throat_check;
    w.contact_share = mask_vars.percent * 0.01;
}

// Brings record and page back in step after an entry. section_copy holds the section as last seen,
// and comparing with it shows whether the section was changed since.
void Wconn_Mask_Refresh(Wconn_Rec *rec)
{
    if (!rec) return;
    Wconn_Weld_Rec &w = rec->weld;
    Xsect_Rec &s = w.section, &copy = mask_vars.section_copy;
    mask_vars.standard_flag = rec->standard != 1;
    // Done before the comparison, so that a section altered by this step is treated as a changed
    // one.
    if (rec->standard == 1) Xsect_Make_Symmetric(&s);
    if (!Xsect_Equal(&s, &copy)) {
        const bool library = s.source == XSECT_SOURCE_LIBRARY;
        // A parametrised section has its welds laid out anew after any change of its values, a
        // library section only when another profile or another source was chosen.
        const bool rebuild = s.source != copy.source || s.source == XSECT_SOURCE_PARAM ||
                             (library && std::strncmp(s.name, copy.name, sizeof s.name) != 0);
        (void)Xsect_Copy(&s, &copy);
        if (library) {
            // The name goes through a buffer of its own, because the call below writes into the
            // very record the name comes from.
            char name[sizeof copy.name];
            std::memcpy(name, copy.name, sizeof name);
            (void)Xsect_Set_Library_Profile(&copy, name);
            (void)Xsect_Copy(&copy, &s);
        }
        if (rebuild) {
            // Every edge of the new section gets a weld of its full length;
            // the throats stay.
            const int n = Xsect_Weld_Group_Edge_Lengths(&copy, w.weld_l, w.weld_number);
            // A negative return means no edges and becomes a count of 0.
            w.weld_count = n > 0 ? n : 0;
        }
    }
    (void)Xsect_Weld_Group_Limit_Lengths(&s, w.weld_l);
    // Only slots that already have a throat take the preset: with a_w = 6, throats of 5, 0 and 5
    // become 6, 0 and 6. Resetting the request makes it act once. It runs before
    // Wconn_Complete_Input, which can lower butt throats again.
    if (mask_vars.preset_request == 1) {
        for (int i = 0; i < WCONN_SLOTS; i++)
            if (w.weld_a[i] > 0.01) w.weld_a[i] = w.a_w;
        w.a_w_fo = w.a_w_fu = w.a_w;
        mask_vars.preset_request = 0;
    }
    const int kind = rec->standard == 1 ? 1 : 0;
    // All three materials must be of the kind the standard asks for before they are completed or
    // copied below.
    w.material.kind = s.matl.kind = w.plate.material.kind = kind;
    Matl_Complete(&w.material, 0);
    if (w.uniform_grade) {
        // Section and plate both get the common grade, but each for its own thickness.
        Matl_Copy_For_Thickness(&w.material, &s.matl, Xsect_Get_Max_Thickness(&s));
        Matl_Copy_For_Thickness(&w.material, &w.plate.material, Plate_Get_Nominal_Thickness(&w.plate));
    }
    // The layout has to be in the record before Wconn_Complete_Input normalises by it, and the
    // page is loaded again afterwards to show what was changed. A tube with single welds chosen is
    // stored with all_round 0, normalised to 1 and then shown as all round.
    Wconn_Mask_Store(rec);
    Wconn_Complete_Input(&w);
    Wconn_Mask_Load(rec);
}

// Builds the rows from top to bottom; each block moves *y on, and the final value is returned as
// well. Building the page can also change the record, where standard 1 allows no choice.
int Wconn_Mask_Page(Wconn_Rec *rec, int area, int x, int *y, int line_step, int second_step, int width,
                    int edit_mode)
{
    if (!rec || !y) return y ? *y : 0;
    static bool lists_built = false;
    if (!lists_built) {
        standard_entries[0] = {0, NAD_Get_Standard_Designation(12, 0, 1)};
        standard_entries[1] = {0, NAD_Get_Standard_Designation(25, 0, 1)};
        lists_built = true;
    }
    Wconn_Weld_Rec &w = rec->weld;
    const Page p{area, x, edit_mode != 0, line_step};
    const bool en = rec->standard != 1;
    const int type = w.section.type;

    // The sketch box: half the page less 60 wide, the height by the half
    // width, each less the margins; the section fitted into it.
    const int half = width / 2;
    // For a width of 600, half is 300 and the box measures 300 - 60 - 30 = 210 by 200 - 30 = 170.
    // For a width of 500 the height is 250 - 60 - 30 = 160.
    const int box_w = half - 60 - 2 * SKETCH_MARGIN;
    const int box_h = (half >= 261 ? 200 : half - 60) - 2 * SKETCH_MARGIN;
    Wconn_Fit_View_Scale(SKETCH_MARGIN, box_w, box_h, &w);

    p.Label(0, *y, "Vorschrift");
    Form_Add_Choice_List(area, x + 200, *y, standard_entries, mask_palette.font_normal, 12, 2, &rec->standard,
                         p.Slot());
    *y += line_step;
    if (!en) {
        p.Label(0, *y, "Materialsicherheitsbeiwert");
        Mask_Add_Symbol(area, x + 165, *y, "\xC0", x + 173, "M", p.Colour());
        Form_Add_Number_Field(area, x + 200, *y, &rec->gamma_m, "%6.2f", mask_palette.font_normal, p.Colour(),
                              p.Slot());
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        *y += line_step;
    } else {
        Mask_Add_Partial_Factor_Rows(&rec->gamma, area, x, y, line_step, second_step, 0, p.editable, 6, 0);
    }

    Form_Add_Frame(area, x, *y - 16, x + 180, *y + 8, p.Colour());
    Mask_Add_Action_Button(area, x + 20, *y, &mask_vars.export_request, "Daten exportieren", 0);
    Form_Add_Frame(area, x + 200, *y - 16, x + 380, *y + 8, p.Colour());
    Mask_Add_Action_Button(area, x + 220, *y, &mask_vars.import_request, "Daten importieren", 0);
    *y += line_step + 6;

    p.Check(0, *y, "einheitliche Stahlsorte", &w.uniform_grade);
    *y += line_step;
    if (w.uniform_grade)
        Mask_Add_Material_Rows(&w.material, area, x + 20, y, line_step, second_step, 0, p.editable,
                               p.Colour(), 0);

    p.Check(0, *y, "Querschnittstragfähigkeit", &rec->section_check);
    *y += line_step;
    if (rec->section_check) {
        if (!en) {
            // Without the radio buttons the method could not be corrected by the user, so a value
            // left from the other standard is reset to elastic.
            rec->section_method = 0;
        } else {
            p.Label(20, *y, "Verfahren");
            p.Radio(120, *y, "'Elastisch-Elastisch'", 0, &rec->section_method);
            *y += second_step;
            p.Radio(120, *y, "'Elastisch-Plastisch'", 1, &rec->section_method);
            p.Label(300, *y, "nicht Hohlprofil, Flachstahl");
            *y += line_step;
        }
    }

    Form_Add_Line(area, x, *y - 8, x + width - 20, *y - 8, mask_palette.grey_130);
    *y += 6;
    // Kept because y moves on through the plate and profile rows, while the sketch is to stand
    // beside the start of the plate block.
    const int plate_y = *y;
    p.Label(0, *y, "Platte:");
    *y += line_step;
    Mask_Add_Plate_Rows(&w.plate, area, x + 20, y, line_step, second_step, 0, p.editable, p.Colour(),
                        w.uniform_grade ? 0x40 : 0x43, "p");

    p.Label(0, *y, "Profil:");
    *y += line_step;
    int allowed[16];
    // Offers the values 1 to 15; the -1 behind them ends the list.
    for (int i = 0; i < 15; i++) allowed[i] = i + 1;
    allowed[15] = -1;
    (void)Prof_Selection_Panel(&w.section, area, x + 20, y, line_step, second_step, 0, p.editable, allowed,
                               w.uniform_grade ? 0 : 1, PANEL_SLOT, mask_vars.standard_flag, 0, 0, nullptr);
    const int sx = x + half + SKETCH_MARGIN, sy = plate_y + SKETCH_MARGIN;
    // The size comes from wconn_view_state, so Wconn_Fit_View_Scale must have run for this section
    // before.
    Form_Add_Drawn_Box(area, sx, sy, sx + wconn_view_state.width, sy + wconn_view_state.height, &w,
                       Draw_Sketch);

    Form_Add_Line(area, x, *y - 8, x + width - 20, *y - 8, mask_palette.grey_130);
    *y += 6;
    p.Label(0, *y, "Nachweis der Schweißnähte:");
    *y += line_step;
    if (en) {
        // Round members are left out of the throat limits in Normalise_Slots, so the switch would
        // have no effect on them there.
        if (!Round(type)) {
            p.Check(20, *y, "Überprüfung der Nahtdicke", &mask_vars.throat_check);
            *y += line_step;
        }
        p.Label(20, *y, "Querkraftaufteilung:");
        Form_Add_Choice_List(area, x + 200, *y, shear_entries, mask_palette.font_normal, 14, 3,
                             &w.shear_split, p.Slot());
        *y += line_step;
        p.Radio(20, *y, "mit dem richtungsbezogenen Verfahren", 1, &rec->weld_method);
        *y += second_step;
        p.Radio(20, *y, "mit dem vereinfachten Verfahren", 0, &rec->weld_method);
        *y += line_step;
    } else {
        // Standard 1 gets the simplified method, since the choice is not offered.
        rec->weld_method = 0;
    }

    p.Radio(20, *y, "umlaufende Kehlnaht", WCONN_LAYOUT_ALL_ROUND, &mask_vars.layout);
    *y += line_step;
    if (mask_vars.layout == WCONN_LAYOUT_ALL_ROUND) {
        if (en && (I_Like(type) || type == XSECT_T || type == XSECT_HALF_I)) {
            p.Length(40, *y, "a", "fo", &w.a_w_fo);
            *y += line_step;
            if (I_Like(type)) {
                p.Length(40, *y, "a", "fu", &w.a_w_fu);
                *y += line_step;
            }
        }
        p.Length(40, *y, "a", "w", &w.a_w);
        *y += line_step;
        p.Contact_Share(y);
        // I-like sections, tees and half I sections always offer it.
        const bool compact =
            type == XSECT_FLAT || type == XSECT_ROUND || type == XSECT_RHS || type == XSECT_TUBE;
        if (en && !compact) {
            p.Check(40, *y, "kurze Nähte vernachlässigen", &w.neglect_short_welds);
            *y += line_step;
        }
    }
    p.Radio(20, *y, "durchgeschweißte Stumpfnaht", WCONN_LAYOUT_FULL_BUTT, &mask_vars.layout);
    *y += line_step;
    // No throat is asked for, because full penetration takes the throats from the plate
    // thicknesses.
    if (mask_vars.layout == WCONN_LAYOUT_FULL_BUTT) p.Contact_Share(y);
    // Inactive for round members, which the normalising turns back to all-round welds anyway.
    p.Radio(20, *y, "Einzelnähte", WCONN_LAYOUT_SINGLE, &mask_vars.layout, !Round(type));
    *y += line_step;
    if (mask_vars.layout == WCONN_LAYOUT_SINGLE) Single_Weld_Rows(rec, p, y, en);

    p.Label(0, *y, " ");
    *y += line_step;
    return *y;
}
