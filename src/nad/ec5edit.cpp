// The timber parameter sheet.
#include "nad/ec5edit.h"

#include "nad/ec5.h"
#include "nad/nadsheet.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"

// Builds an entry form for the timber record: NAD_EC5_Edit_Sheet clears the area and goes through
// the groups, each filled by its own function when it is visible and unfolded. A Sheet carries the
// running line y from group to group. Inputs get pointers straight into the record, so the record
// must live as long as the sheet. The file-level variables hold what the form or a callback needs
// after the build, and they belong to the sheet built last. Nine groups start open here; a further
// entry without its own 1 would start at 0, folded.
int nad_ec5_sheet_open[NAD_EC5_SWITCH_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

namespace {

enum {
    SYMBOL = NAD_SHEET_FONT_SYMBOL,
    TEXT = NAD_SHEET_FONT_TEXT,
    NOTE = 0x41006,
    // Row heights in the rules table: 18 for a parameter row, 20 for a row that opens a clause.
    STEP = 18,
    CLAUSE = 20,
};

NAD_EC5_Rec *sheet_rec = nullptr; // the record on the sheet, for the kcr callback
// Kept at file level because its address goes to the inputs as their activity flag and must
// outlast the build.
int inputs_active = 1;
int kcr_fields_active = 1; // the kcr fields of the crack group
int kcr_german = 0;        // the check box "cr nach NA-DE anwenden"

// The source rows and widths of the picture strip's parts 1 to 9.
struct Strip_Part {
    int top, bottom, width;
};
// Entry 0 is a filler, so that a part number is its own index. Part 5, for example, takes rows 418
// to 541 and is 123 high and 368 wide.
const Strip_Part strip[10] = {{0, 0, 0},       {0, 130, 368},   {142, 237, 368}, {244, 304, 368},
                              {310, 415, 368}, {418, 541, 368}, {540, 697, 376}, {700, 829, 376},
                              {832, 944, 376}, {940, 1049, 376}};
// The drawing function gets its part through a pointer, so each number needs an address that stays
// valid after the build; entry k holds k.
int part_number[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Working state while one sheet is built. y is the line where the next item goes; it starts at 20
// and is moved on by the groups and table rows.
struct Sheet {
    int area;
    NAD_EC5_Rec *r;
    int black;
    int y = 20;

    void Label(int x, int ly, const char *text, int font = TEXT)
    {
        Form_Add_Label(area, x, ly, text, font, black, 0);
    }
    void Field(int x, int fy, double *value, const char *format = "%4.2f", int *active = &inputs_active)
    {
        Form_Add_Number_Field(area, x, fy, value, format, SYMBOL, black, active);
    }
    // The part is drawn in its own size from the top left corner, so bottom sets the box only and
    // does not scale the picture.
    void Picture(int top, int bottom, int part)
    {
        Form_Add_Drawn_Box(area, 16, top, 410, bottom, &part_number[part], NAD_EC5_Draw_Picture_Part);
    }
    // A group's title band and check box at the current line; false when its
    // switch is off or it is folded (then the next group comes 25 lower).
    bool Group(int k, const char *title)
    {
        // A group that is switched off takes no room: y stays as it is, while a folded one still
        // needs 25 for its title.
        if (!NAD_EC5_Get_Visibility(k)) return false;
        // For an open group y remains on the title line. The group functions count their offsets
        // from there and must set y for the next group themselves.
        if (NAD_Sheet_Fold(area, y, title, &nad_ec5_sheet_open[k])) return true;
        y += 25;
        return false;
    }

    // Rows of the rules table.
    void Clause(const char *chapter, const char *explanation)
    {
        y = NAD_EC5_Sheet_Row(area, y, CLAUSE, chapter, "", explanation, SYMBOL);
    }
    void Switch(const char *chapter, const char *parameter, const char *explanation, int *flag)
    {
        // The row is added before y moves on, since the check box has to land on the same line.
        NAD_EC5_Sheet_Row(area, y, STEP, chapter, parameter, explanation, TEXT);
        Form_Add_Check_Box(area, 62, y, "", TEXT, black, flag, &inputs_active);
        y += STEP;
    }
    void Gamma(const char *chapter, const char *product, double *value)
    {
        NAD_EC5_Sheet_Row(area, y, STEP, chapter, "", product, TEXT);
        NAD_Sheet_Factor(area, 67, y, "M", value, 136, &inputs_active);
        y += STEP;
    }
    // k with the subscript cr, and the field of value when there is one.
    void Kcr(const char *chapter, const char *explanation, double *value)
    {
        // Unlike Switch and Gamma this leaves y alone, so that the caller can put a check box on
        // the same row; the caller then adds STEP.
        NAD_EC5_Sheet_Row(area, y, STEP, chapter, "", explanation, TEXT);
        Label(67, y, "k", SYMBOL);
        Label(75, y + 2, "cr");
        if (value) Field(136, y, value, "%5.2f");
    }
};

// The offsets from the title line t are matched to the picture: part 5 is 123 high and fills t +
// 10 to t + 133, part 8 is 112 high and fills t + 140 to t + 252. If a part of the strip changes,
// the box and the fields placed on it must be moved too.
void Material(Sheet &s)
{
    const int t = s.y;
    s.Picture(t + 10, t + 133, 5);
    s.Field(201, t + 70, &s.r->gm_solid);
    s.Field(201, t + 92, &s.r->gm_glulam);
    s.Field(201, t + 114, &s.r->gm_accidental);
    s.Picture(t + 140, t + 252, 8);
    s.Field(201, t + 220, &s.r->gm_fire);
    s.y = t + 265;
}

// A note 25 below the title line t and a picture part from 35 below it.
void Noted_Picture(Sheet &s, int t, const char *note, int bottom, int part)
{
    s.Label(16, t + 25, note, NOTE);
    s.Picture(t + 35, t + bottom, part);
}

// The three service classes of a row.
void Service_Classes(Sheet &s, const int (&x)[3], int y, double (&value)[3])
{
    for (int c = 0; c < 3; ++c) s.Field(x[c], y, &value[c]);
}

void Modification(Sheet &s)
{
    const int t = s.y;
    Noted_Picture(s, t, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", 165, 1);
    static const int x[3] = {94, 148, 202};
    // One row for each load-duration class, 18 apart: the last one lies at t + 85 + 72 = t + 157,
    // still above the picture's end at t + 165.
    for (int i = 0; i < 5; ++i) Service_Classes(s, x, t + 85 + 18 * i, s.r->kmod[i]);
    s.Label(16, t + 190, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", NOTE);
    s.Picture(t + 200, t + 295, 2);
    Form_Add_Check_Box(s.area, 38, t + 260, "                                   ", TEXT, s.black,
                       &s.r->na1_index_b, &inputs_active);
    s.y = t + 320;
}

void Deformation(Sheet &s)
{
    const int t = s.y;
    Noted_Picture(s, t, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", 175, 3);
    static const int x[3] = {92, 146, 200};
    Service_Classes(s, x, t + 87, s.r->kdef);
    // Part 3 is 304 - 244 = 60 high, so the drawing ends at t + 95, above the next title.
    s.y = t + 120;
}

void Deflection_Limits(Sheet &s)
{
    const int t = s.y;
    Noted_Picture(s, t, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", 140, 4);
    static const int row[3] = {90, 111, 132};
    for (int i = 0; i < 3; ++i) {
        // Normal span on the left, cantilever on the right, both shown as whole numbers, which is
        // also how NAD_EC5_Write stores them.
        s.Field(106, t + row[i], &s.r->defl_limit[i][0], "%3.0f");
        s.Field(170, t + row[i], &s.r->defl_limit[i][1], "%3.0f");
    }
    s.y = t + 165;
}

void Crack_Factor(Sheet &s)
{
    const int t = s.y;
    s.Picture(t + 10, t + 170, 6);
    // Both buttons share kcr_mode and differ in the value they stand for, 1 or 2.
    Form_Add_Radio_Button(s.area, 114, t + 73, "        ", TEXT, s.black, 1, &s.r->kcr_mode, &inputs_active);
    Form_Add_Radio_Button(s.area, 114, t + 116, "        ", TEXT, s.black, 2, &s.r->kcr_mode, &inputs_active);
    // The values count only in mode 1; the activity follows the mode at the time of building.
    kcr_fields_active = inputs_active && s.r->kcr_mode == 1;
    s.Field(187, t + 72, &s.r->kcr_solid_glulam, "%4.2f", &kcr_fields_active);
    s.Field(187, t + 90, &s.r->kcr_other, "%4.2f", &kcr_fields_active);
    s.y = t + 185;
}

void Torsion(Sheet &s)
{
    const int t = s.y;
    // Part 9 is 109 high and ends at t + 119, so the next group can follow at t + 140.
    s.Picture(t + 10, t + 170, 9);
    s.Field(290, t + 90, &s.r->kshape_coeff);
    s.Field(290, t + 108, &s.r->kshape_max);
    s.y = t + 140;
}

void Net_Deflection(Sheet &s)
{
    const int t = s.y;
    s.Picture(t + 10, t + 140, 7);
    const char *blanks = "                  ";
    Form_Add_Radio_Button(s.area, 160, t + 94, blanks, TEXT, s.black, 1, &s.r->sls3_mode, &inputs_active);
    Form_Add_Radio_Button(s.area, 160, t + 115, blanks, TEXT, s.black, 2, &s.r->sls3_mode, &inputs_active);
    s.y = t + 160;
}

void Buckling(Sheet &s)
{
    const int t = s.y;
    s.Label(16, t + 25, "DIN EN 1995-1-1 Abschnitt 6.3.3:  Faktor gemäß NCI Zu 6.3.3(2)", NOTE);
    // The run of blanks in the text leaves room for the field at x 76.
    s.Label(16, t + 45, "Faktor                   (nur für Brettschichtholz)", SYMBOL);
    s.Field(76, t + 45, &s.r->ltb_factor);
    s.y = t + 65;
}

void Rules_Table(Sheet &s)
{
    NAD_EC5_Rec *r = s.r;
    // The row function is handed over so that the table heads are laid out like the rows below
    // them.
    s.y = NAD_Sheet_Heads(s.area, s.y, 11, NAD_EC5_Sheet_Row);
    s.Clause("2.3.1.2", "Zuordnung von Einwirkungen zu");
    s.Switch("(2)P", "Tabelle NA.1 anwenden", "Klassen der Lasteinwirkungsdauer", &r->na1_duration_classes);
    s.Clause("2.4.1", "Teilsicherheitsbeiwerte");
    // The order here is the order on the sheet. gm_clt is offered whatever the rules flag, steel
    // and plasterboard only with it.
    const struct {
        const char *product;
        double *value;
    } products[] = {{"Vollholz", &r->gm_solid},
                    {"Brettschichtholz", &r->gm_glulam},
                    {"Brettsperrholz", &r->gm_clt},
                    {"LVL, Sperrholz, OSB", &r->gm_lvl_plywood_osb},
                    {"Spanplatten", &r->gm_particleboard},
                    {"Harte Faserplatten", &r->gm_hard_fibreboard},
                    {"Mittelharte Faserplatten", &r->gm_medium_fibreboard},
                    {"MDF-Faserplatten", &r->gm_mdf},
                    {"Weiche Faserplatten", &r->gm_soft_fibreboard},
                    {"Verbindungen", &r->gm_connections},
                    {"Nagelplatten", &r->gm_punched_plates},
                    {"Außergewöhnliche Kombinationen", &r->gm_accidental}};
    // The table reference is printed on the gm_solid row alone. It is tied to that field and not
    // to the first row, so it moves along if the list is reordered.
    for (const auto &p : products) s.Gamma(p.value == &r->gm_solid ? "Tab. 2.3" : "", p.product, p.value);
    // The flag is looked at while building only. Without it the German switches are not shown but
    // keep their values in the record, and the two kcr values can be entered instead.
    if (r->rules_flag) {
        s.Gamma("", "Stahl in Verbindungen", &r->gm_steel_in_connections);
        s.Gamma("", "Gipskarton, etc.", &r->gm_plasterboard);
        s.Switch("3.1.3", "Tabelle NA.4 anwenden", "Modifikationsbeiwerte", &r->na4_kmod_table);
        s.Switch("8.3.2", "Tabelle NA.15 anwenden", "fax, fhead für profilierte Nägel",
                 &r->na15_nail_strength);
        s.Clause("8.3.1.2", "Holz-Holz-Nagelverbindungen");
        s.Switch("(2)P", "NA.11 anwenden", "Einschlagtiefen > 4 d", &r->na11_nail_depth);
        s.Clause("6.1.7", "GZT: Schub");
        s.Kcr("(2)", "   cr nach NA-DE anwenden", nullptr);
        // The box works with 0 and 1 but kcr_mode with 1 and 2, so it is bound to this copy and
        // NAD_EC5_Set_Kcr_Mode translates the value back.
        kcr_german = r->kcr_mode == 2;
        Form_Add_Check_Box(s.area, 62, s.y, "", TEXT, s.black, &kcr_german, &inputs_active);
        // The call names the area but no input, so keep it directly behind the check box it is
        // meant for.
        Form_Set_Value_Callback(s.area, NAD_EC5_Set_Kcr_Mode);
        s.y += STEP;
        s.Clause("8.5.3", "Gewindestangen zulassen");
        s.Switch("(2)", "Gewindestangen nach NA-DE", "", &r->na_threaded_rods);
        s.Clause("6.3.3", "Biegedrillknicknachweis");
        s.Switch("(7)", "Biegedrillknicken nach NA-DE", "", &r->na_ltb);
        s.Clause("8.2.4", "Verbindungsmittel");
        s.Switch("(1)", "Vereinfachtes Verfahren nach NA-DE", "", &r->na_simplified_fasteners);
        s.Clause("9.2.4.2", "Wandscheiben Verfahren A");
        s.Switch("", "NA.20 anwenden", "Abminderung d. Tragfähigkeit", &r->na20_wall_reduction);
        s.Switch("", "NA.21 anwenden", "Erhöhung d. Tragfähigkeit", &r->na21_sill_increase);
        s.Switch("", "NA.8.1.6 anwenden", "Zugverbindungen", &r->na_tension_joints);
        s.Switch("", "NA.8.6 (NA.7) anwenden", "Bohrloch Stahlteil", &r->na_bore_hole);
    } else {
        s.Clause("8.3.1.2", "Holz-Holz-Nagelverbindungen");
        s.Kcr("(2)", "Voll- und Brettschichtholz", &r->kcr_solid_glulam);
        s.y += STEP;
        s.Kcr("", "Andere", &r->kcr_other);
        s.y += STEP;
    }
}

} // namespace

// For y 100 and height 18 the bands run from 90 to 118 and 118 is returned; the next row's bands
// start at 108, so neighbouring rows overlap by 10.
int NAD_EC5_Sheet_Row(int area, int y, int height, const char *chapter, const char *parameter,
                      const char *explanation, int font)
{
    const int end = y + (height == 1 ? 2 : height);
    if (height > 0) NAD_Sheet_Bands(area, y - 10, end);
    NAD_Sheet_Texts(area, y, chapter, parameter, explanation, font);
    return end;
}

void NAD_EC5_Draw_Picture_Part(int left, int top, int, int, void *part)
{
    // A missing part counts as 0 and is turned away by the range check, which also keeps the index
    // inside strip.
    const int k = part ? *static_cast<const int *>(part) : 0;
    if (k < 1 || k > 9) return;
    const Strip_Part &p = strip[k];
    // Source and target have the same size, since the input fields sit at fixed offsets on the
    // picture: part 5 drawn at top 50 ends at 50 + 541 - 418 = 173.
    pxDrawPartialTransparentDIB("NAD\\EC5BranoNads.bmp", 0, p.top, p.width, p.bottom, left, top,
                                left + p.width, top + p.bottom - p.top, 201, -1, 255, 251, 240);
}

// Acts on the record of the sheet built last and does nothing before a first sheet exists.
void NAD_EC5_Set_Kcr_Mode(void *value)
{
    if (!sheet_rec || !value) return;
    sheet_rec->kcr_mode = *static_cast<const int *>(value) ? 2 : 1;
}

void NAD_EC5_Edit_Sheet(int area, NAD_EC5_Rec *rec, int editable)
{
    // With no record the area keeps its content and sheet_rec still points to the earlier record.
    if (!rec) return;
    // Comes first because the heading and the groups ask for their switches while the sheet is
    // built.
    NAD_EC5_Set_Visibility();
    sheet_rec = rec;
    // Must be set before the groups are built, as Crack_Factor derives kcr_fields_active from it.
    inputs_active = editable != 0;
    Form_Clear_Area(area);
    Sheet s{area, rec, NAD_Sheet_Get_Colours().black};
    // Switch 0 governs both this heading and the lateral buckling group further down. With the
    // heading the first group starts at 45, otherwise at 20.
    if (NAD_EC5_Get_Visibility(0)) {
        s.Label(6, 20, "Parameter für alle quor-Stabwerksprogramme", 0x21004);
        s.y += 25;
    }
    if (s.Group(1, "Materialsicherheitsbeiwerte")) Material(s);
    if (s.Group(2, "Modifikationsbeiwerte")) Modification(s);
    if (s.Group(3, "Verformungsbeiwerte")) Deformation(s);
    if (s.Group(4, "Verformungsgrenzwerte")) Deflection_Limits(s);
    if (s.Group(5, "Tragfähigkeit: Rissfaktor")) Crack_Factor(s);
    // The numbers select switch and fold flag, not the place: group 8 stands before 6, and 0
    // follows them.
    if (s.Group(8, "Tragfähigkeit: Nachweis der Torsionsspannungen")) Torsion(s);
    if (s.Group(6, "Gebrauchstauglichkeit: 3. Teilnachweis")) Net_Deflection(s);
    if (s.Group(0, "Biegedrillknicken: Berechnung der bezogenen Kippschlankheit")) Buckling(s);
    // The band of the rules table lies 2 to 21 below the line.
    if (NAD_EC5_Get_Visibility(7)) {
        // The extra gap is added only when the table is visible, hence the separate check before
        // Group asks for the same switch.
        s.y += 15;
        if (s.Group(7, "EN 1995-1-1 (Eurocode 5, Grundnorm)")) {
            s.y += 6 + 10;
            Rules_Table(s);
        }
    }
    Form_Show_Area(area);
}
