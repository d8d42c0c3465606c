// The concrete parameter sheet.
#include "nad/ec2edit.h"

#include "nad/ec2.h"
#include "nad/ec2print.h"
#include "nad/nadsheet.h"
#include "platform/quorwin.h"
#include "ui/formkit.h"
#include "ui/textfile.h"

#include <algorithm>

#include <initializer_list>
#include <string>

// Fills a form area from top to bottom with the rows of a design-parameter table whose inputs are
// tied to the fields of one record. NAD_EC2_Edit_Sheet sets the group flags, two colours and the
// active word, clears the area and offers up to three fold sections; a Sheet object carries the y
// cursor and a waiting paragraph number through the row functions. Group flags decide which rows
// appear, and switches in the record decide where an input stands. Positions and labels are fixed
// while building, so a changed switch or fold flag shows in the layout after another run.
int nad_ec2_sheet_active = 1;
// Has to stay 0: the radio buttons of both torsion switches and, with the German rules, the two
// fire factors are given its address, so setting it would open inputs that are ruled from
// elsewhere.
int nad_ec2_never_active = 0;
NAD_EC2_Sheet_State nad_ec2_sheet_state = {1, 0, 1};

namespace {

// LINE is the height of a one-line row. Explanation lines step by 14 instead, so a row with two of
// them is 28 high and not 36.
enum { FONT_SYMBOL = 0x1000, FONT_TEXT = 0x1002, FONT_HEAD = 0x11000, LINE = 18 };

// Colours read at the start of NAD_EC2_Edit_Sheet. They are 0 until then, so the row functions
// must not run before it.
int rule, black;

// Has no range check: group must lie from 0 to NAD_EC2_GROUP_COUNT - 1. The answer is as old as
// the last call of NAD_EC2_Set_Used_Groups.
bool G(int group) { return nad_ec2_groups[group] != 0; }

// The sheet being built: the area, the record and the y cursor.
struct Sheet {
    int area;
    NAD_EC2_Rec *r;
    // Top of the next row. Clause, Value, Switch and Para_Row move it on by themselves; Para,
    // Symbol, Label and Field leave it, so code that uses those has to add the height itself.
    int y;
    const char *pending = nullptr; // a paragraph number for the next row

    // The paragraph number of a row: its own, or the one waiting for it.
    const char *Take_Para(const char *para)
    {
        const char *p = para && *para ? para : pending ? pending : "";
        pending = nullptr;
        return p;
    }

    void Label(int x, int y0, const char *text, int font = FONT_SYMBOL)
    {
        if (text && *text) Form_Add_Label(area, x, y0, text, font, black, 0);
    }
    // A symbol with its subscript (small font, 2 pixels lower) right after
    // it; returns the x after both. The blanks in front of them, which place
    // them in the fixed cells of the desktop's font, are left out.
    int Symbol(int x, int y0, const char *symbol, const char *subscript)
    {
        auto trimmed = [](const char *t) {
            std::string text = t ? t : "";
            text.erase(0, text.find_first_not_of(' '));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        };
        const std::string sym = trimmed(symbol), sub = trimmed(subscript);
        Label(x, y0, sym.c_str());
        // One pixel is left between the two parts: a symbol 9 pixels wide at x 67 puts the
        // subscript at 77. The widths are taken from the trimmed texts, each in the font it is
        // drawn in, or the parts would drift apart.
        const int after = x + Form_Text_Width_In_Font(sym.c_str(), FONT_SYMBOL) + 1;
        Label(after, y0 + 2, sub.c_str(), FONT_TEXT);
        return after + Form_Text_Width_In_Font(sub.c_str(), FONT_TEXT);
    }
    // The form kit gets the address of the value, so the record has to stay in place while the
    // sheet is shown. active is an address too; passing nad_ec2_never_active locks one field while
    // the rest of the sheet stays open.
    void Field(int x, int y0, double *value, const char *format = "%5.2f",
               int *active = &nad_ec2_sheet_active)
    {
        Form_Add_Number_Field(area, x, y0, value, format, FONT_SYMBOL, black, active);
    }
    // A clause row with its topic in one or two lines.
    void Clause(const char *clause, const char *topic1, const char *topic2 = nullptr)
    {
        // Six pixels of gap, then a band 24 high: with y at 100 the band starts at 106, a topic of
        // two lines stands at 101 and 112, and y ends at 130.
        y += 6;
        // A number still waiting belongs to the clause before; without this it would turn up at
        // the first row of the new clause.
        pending = nullptr;
        NAD_EC2_Sheet_Row(area, y, 24, clause, "", "", FONT_SYMBOL);
        if (topic2) {
            Label(206, y - 5, topic1, FONT_TEXT);
            Label(206, y + 6, topic2, FONT_TEXT);
        } else {
            Label(206, y, topic1, FONT_TEXT);
        }
        y += 24;
    }
    // The height of a row with n lines of explanation.
    static int Rows_Height(size_t n) { return n > 1 ? 14 * static_cast<int>(n) : LINE; }
    // A paragraph row: its number and up to four lines of explanation; the
    // rows of its inputs follow from the same y on. A number without lines
    // goes to the next row.
    void Para(const char *para, std::initializer_list<const char *> lines)
    {
        // An empty list is parked if it comes with a number. Value with an empty list comes here
        // with an empty number, falls through, draws a one-line band and picks the waiting number
        // up.
        if (lines.size() == 0 && para && *para) {
            pending = para;
            return;
        }
        NAD_EC2_Sheet_Row(area, y, Rows_Height(lines.size()), Take_Para(para), "", "", FONT_TEXT);
        int ly = y;
        for (const char *line : lines) {
            Label(206, ly, line, FONT_TEXT);
            ly += 14;
        }
    }
    // A paragraph row of its own: the inputs follow below its lines.
    void Para_Row(const char *para, std::initializer_list<const char *> lines)
    {
        Para(para, lines);
        y += Rows_Height(lines.size());
    }
    // One input line: symbol, subscript and the field; explanation lines beside it.
    void Value(const char *symbol, const char *subscript, double *value,
               std::initializer_list<const char *> text, int x = 136, const char *format = "%5.2f",
               int *active = &nad_ec2_sheet_active)
    {
        Para("", text);
        Symbol(67, y, symbol, subscript);
        Field(x, y, value, format, active);
        y += Rows_Height(text.size());
    }
    // A parameter with a switch: value 1 takes the value itself, value 2
    // the coefficient x of the formula in the picture beside the rows.
    struct Switch_Spec {
        const char *symbol, *subscript;
        int *sw;
        double *value;
        const char *picture = nullptr;
        const char *format = "%5.3f";
        bool na_de = false; // "s. NA-DE" with the German rules
        int *radio_active = &nad_ec2_sheet_active;
        int field_x = 136;
        const char *after = nullptr; // a unit or symbol after the field
        const char *after_sub = nullptr;
    };
    // Draws two rows with a radio button each under one band. The setting of *sw at this moment
    // decides which row holds the input, and a number other than 1 is laid out as 2. Both settings
    // edit the same value, so 0.5 entered as a plain value is taken as the coefficient x once the
    // switch is changed.
    void Switch(const Switch_Spec &s)
    {
        const int y1 = y, y2 = y + LINE;
        NAD_EC2_Sheet_Row(area, y1, 2 * LINE, Take_Para(""), "", "", FONT_TEXT);
        if (s.picture) Form_Add_Picture(area, s.picture, 206, y1 - 4, 380, y2 + 8, WHITE_CI);
        Form_Add_Radio_Button(area, 55, y1, "", FONT_TEXT, black, 1, s.sw, s.radio_active);
        Form_Add_Radio_Button(area, 55, y2, "", FONT_TEXT, black, 2, s.sw, s.radio_active);
        const int symbol_end = Symbol(67, y1, s.symbol, s.subscript);
        const bool de = s.na_de && r->de_rules;
        auto after = [&](int fy) {
            if (s.after) Symbol(s.field_x + 52, fy, s.after, s.after_sub);
        };
        if (*s.sw == 1) {
            Field(s.field_x, y1, s.value, s.format);
            after(y1);
            if (!de) Label(55, y2, "   x    ", FONT_TEXT);
            Label(82, y2, "(Funktion wird ignoriert)", FONT_TEXT);
        } else if (de) {
            // The German annex has its own rule here, so neither row gets a field. The value stays
            // in the record untouched and is offered again when the sheet is built with the switch
            // at 1.
            Label(105, y1, "(Fkt. wird ignoriert)", FONT_TEXT);
            Symbol(67, y2, s.symbol, s.subscript);
            Label(105, y2, "s. NA-DE", FONT_TEXT);
        } else {
            // The text starts at 87 after short symbols so that the rows line up, and moves right
            // after long ones: an end at 80 still gives 87, an end at 95 gives 99.
            Label(std::max(87, symbol_end + 4), y1, "= Funktion von x", FONT_TEXT);
            Label(55, y2, "   mit x =", FONT_TEXT);
            Field(s.field_x, y2, s.value, s.format);
            after(y2);
        }
        y += 2 * LINE + 4;
    }
    // The head rows of an opened section.
    void Heads() { y = NAD_Sheet_Heads(area, y + 13, 11, NAD_EC2_Sheet_Row); }
    // The bar of a section with its check box; true while it is open.
    bool Section(int top, const char *title, int *open)
    {
        // Set before the fold test so that a shut section still moves the cursor past its bar.
        // With top 7 and the section shut y is 26, and the caller, which adds 17, gives the next
        // section the top 43.
        y = top + 19;
        if (!NAD_Sheet_Fold(area, top + 13, title, open)) return false;
        Heads();
        return true;
    }
};

// 2.4.2.4 (1) and (2): the partial factors of concrete and reinforcement.
void Partial_Factors(Sheet &s, double *gamma_c, double *gamma_s, const char *table_text, bool sls)
{
    s.Clause("2.4.2.4", "Teilsicherheitsbeiwerte für", table_text);
    s.Para("(1)", {"im Grenzzustand der Tragfähigkeit", "Bemessungssituation:"});
    s.Symbol(76, s.y, "└", "c");
    s.Symbol(136, s.y, "└", "s");
    Form_Add_Line(s.area, 67, s.y + 4, 186, s.y + 4, rule);
    s.y += 28;
    static const char *situations[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                        "außergewöhnlich"};
    for (int i = 0; i < (G(1) ? 4 : 1); ++i) {
        NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", situations[i], FONT_TEXT);
        s.Field(76, s.y, &gamma_c[i]);
        s.Field(136, s.y, &gamma_s[i]);
        s.y += LINE;
    }
    if (!sls) return;
    s.y += 4;
    s.Para("(2)", {"im Grenzzustand der", "Gebrauchstauglichkeit"});
    s.Field(76, s.y, &s.r->gamma_c_sls);
    s.Field(136, s.y, &s.r->gamma_s_sls);
    s.y += 28;
}

// 3.1.6: the reduction of the concrete strengths.
void Strength_Factors(Sheet &s, double *alpha_cc, double *alpha_ct, const char *p1, const char *p2)
{
    s.Clause("3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
    if (G(2)) {
        s.Para(p1, {});
        s.Value("Ó", "   cc", alpha_cc, {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
    }
    if (G(3)) {
        s.Para(p2, {});
        s.Value("Ó", "   ct", alpha_ct, {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});
    }
}

// The texts of the shear resistance rows of normal and of lightweight concrete.
struct Shear_Texts {
    const char *line1, *line2; // the paragraph's explanation
    const char *c_sub, *nu_sub, *k_sub;
    const char *picture;
};
const Shear_Texts normal_concrete{
    "Beiwerte zur Ermittlung des", "Querkraftwiderstandes", "   Rd,c", "min", "   1", "NAD\\NAD_Func2a.bmp"};
const Shear_Texts light_concrete{"Beiwerte zur Ermittlung des Quer-",
                                 "kraftwiderstandes bei Leichtbeton",
                                 "   lRd,c",
                                 "l,min",
                                 "   l1",
                                 "NAD\\NAD_Func2c.bmp"};

// 6.2.2 (1) and 11.6.1 (1): the shear resistance without shear reinforcement.
void Shear_Resistance(Sheet &s, const char *para, const Shear_Texts &t, double *c_rd_c, int *sw_nu_min,
                      double *nu_min, double *k1)
{
    s.Para_Row(para, {t.line1, t.line2});
    s.Symbol(67, s.y, "C", t.c_sub);
    s.Field(121, s.y, c_rd_c);
    s.Symbol(167, s.y, "/└", "  c");
    s.y += LINE + 4;
    Sheet::Switch_Spec sp{"   Ã     ", t.nu_sub, sw_nu_min, nu_min, t.picture, "%6.4f"};
    sp.field_x = 121;
    sp.after = "/└";
    sp.after_sub = "  c";
    s.Switch(sp);
    s.Value("k", t.k_sub, k1, {});
}

// A reduction factor of lightweight concrete: the factor of normal concrete
// times eta_1 after the field.
void Light_Concrete_Factor(Sheet &s, const char *subscript, int *sw, double *value, const char *picture)
{
    Sheet::Switch_Spec sp{"   Ã     ", subscript, sw, value, picture};
    sp.field_x = 121;
    sp.after = "┴";
    sp.after_sub = "  1";
    s.Switch(sp);
}

// 6.2.3: the limits of the strut inclination and the maximum shear.
void Strut_Limits(Sheet &s, double *cot_min, double *cot_max, const char *p2, const char *p3,
                  double *alpha_cw, int *sw_nu_1, double *nu_1)
{
    s.Clause("6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
    s.Para_Row(p2, {"Grenzen für die Druckstrebenneigung"});
    NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", "untere Grenze", FONT_TEXT);
    s.Label(63, s.y, "min  cot ░");
    s.Field(142, s.y, cot_min);
    s.y += LINE;
    NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", "obere Grenze", FONT_TEXT);
    s.Label(63, s.y, "max cot ░");
    s.Field(142, s.y, cot_max);
    s.y += LINE + 4;
    s.Para_Row(p3, {"Beiwerte zur Ermittlung der maximalen", "Querkrafttragfähigkeit"});
    s.Value("Ó", "   cw", alpha_cw, {"Beiwert zur Berücksichtigung des", "Spannungszustands im Druckgurt"});
    s.Para_Row("", {"Festigkeitsabminderungsbeiwert für", "unter Querkraft gerissenem Beton"});
    s.Switch({"   Ã     ", "1", sw_nu_1, nu_1, "NAD\\NAD_Func7a.bmp"});
}

// 9.5.2 (2): the minimum reinforcement of columns.
void Column_Minimum(Sheet &s, int *sw, double *value, double *low)
{
    s.Clause("9.5.2", "Mindestbewehrung für Stützen [cm²]");
    s.Para("(2)", {});
    s.Switch({"   A     ", "s,min", sw, value, "NAD\\NAD_Func3a.bmp"});
    s.Symbol(67, s.y, "   min A", "        s,min");
    s.Field(136, s.y, low, "%5.3f");
    s.Symbol(180, s.y, "A", " c");
    s.y += LINE + 4;
}

// The design strengths: partial factors and the reduction factors of normal,
// lightweight and plain concrete.
void Strength_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    if (G(0)) Partial_Factors(s, r->gamma_c, r->gamma_s, "Beton und Betonstahl", true);
    if (G(30) && (G(2) || G(3))) Strength_Factors(s, &r->alpha_cc, &r->alpha_ct, "(1)P", "(2)P");
    if (G(4)) {
        s.Clause("11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        s.Para("(1)", {});
        s.Value("Ó", "   lcc", &r->alpha_lcc,
                {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"});
        s.Para("(2)", {});
        s.Value("Ó", "   lct", &r->alpha_lct,
                {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"});
    }
    if (G(5)) {
        s.Clause("12.3.1", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        s.Para("(1)", {});
        s.Value("Ó", "   cc,pl", &r->alpha_cc_pl,
                {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
        s.Value("Ó", "   ct,pl", &r->alpha_ct_pl,
                {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
    }
}

// The concrete cover by exposure class and its additions.
void Cover_Rows(Sheet &s, int editable)
{
    NAD_EC2_Rec *r = s.r;
    if (G(6)) {
        s.Clause("4.4.1.2", "Mindestbetondeckung");
        if (editable)
            s.Para("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]"});
        else
            s.Para("(5)", {"Mindestbetondeckung in Abhängig-", "keit von der Expositionsklasse [cm]",
                           "für die Anforderungsklasse S4", "(vgl. Tabelle 4.4N)"});
        // Has to match the number of lines passed above, two or four at 14 each; the sheet shown
        // without editing adds two lines on the class the cover values hold for.
        s.y += editable ? 28 : 56;
        s.Para("(6)", {"Mindestbetondeckung: additives", "Sicherheitselement [cm]"});
        s.Label(59, s.y, "Exp.", FONT_TEXT);
        s.Symbol(94, s.y, "C", "  min,dur");
        s.Symbol(150, s.y, "úc", "   dur,└");
        s.y += 28;
        for (int i = 0; i < 12; ++i) {
            NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", "", FONT_TEXT);
            s.Label(59, s.y, r->exposure_name[i], FONT_SYMBOL);
            s.Field(94, s.y, &r->c_min_dur[i]);
            s.Field(150, s.y, &r->dc_dur_gamma[i]);
            s.y += LINE;
        }
        s.y += 4;
        s.Para("(7)", {});
        s.Value("úc", "     dur,st", &r->dc_dur_st,
                {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        s.Para("(8)", {});
        s.Value("úc", "     dur,add", &r->dc_dur_add,
                {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
        s.Clause("4.4.1.3", "Vorhaltemaß");
        s.Para("(1)P", {});
        s.Value("úc", "     dev", &r->dc_dev, {"Vorhaltemaß für die", "Betondeckung [cm]"});
    }
}

// Imperfections, redistribution, slenderness and the general buckling method.
void Analysis_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    if (G(32)) {
        s.Clause("5.2", "Imperfektionen");
        s.Para("(5)", {"Grundwert der Schiefstellung"});
        s.Symbol(67, s.y, "░", "   0");
        // The angle is kept as the denominator of a fraction: a field showing 200 means 1/200.
        s.Label(121, s.y, "1/");
        s.Field(141, s.y, &r->theta_0_den, "%5.0f");
        s.y += LINE + 4;
    }
    if (G(7)) {
        s.Clause("5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
        s.Para("(4)", {"Linear-elastische Berechnung mit", "begrenzter Umlagerung: Beiwerte",
                       "zur Ermittlung des erlaubten", "Umlagerungsverhältnisses"});
        s.y += 60;
        s.Value("k", "   1", &r->redis_k[0], {});
        // redis_k counts from 0, so k 2 is entry 1. k 2 and k 4 have a switch and share one
        // formula picture; the other four are plain values.
        s.Switch({"   k", "2", &r->sw_k2, &r->redis_k[1], "NAD\\NAD_Func1.bmp"});
        s.Value("k", "   3", &r->redis_k[2], {});
        s.Switch({"   k", "4", &r->sw_k4, &r->redis_k[3], "NAD\\NAD_Func1.bmp"});
        s.Value("k", "   5", &r->redis_k[4], {});
        s.Value("k", "   6", &r->redis_k[5], {});
    }
    if (G(8)) {
        s.Clause("5.8.3.1", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
        s.Para("(1)", {});
        // With the German rules neither a field nor a radio button is offered, whatever the switch
        // holds. The row is drawn by hand, so it must call Take_Para itself, or the waiting (1)
        // would not be shown.
        if (r->de_rules) {
            NAD_EC2_Sheet_Row(s.area, s.y, LINE, s.Take_Para(""), "", "", FONT_TEXT);
            s.Symbol(67, s.y, "   ┼", "lim");
            s.Label(97, s.y, "s. NA-DE", FONT_TEXT);
            s.y += LINE + 4;
        } else {
            s.Switch({"   ┼", "lim", &r->sw_lambda_lim, &r->lambda_lim, "NAD\\NAD_Func8.bmp", "%5.2f"});
        }
    }
    if (G(9)) {
        s.Clause("5.8.6", "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
        s.Para("(3)", {});
        s.Value("└", "   cE", &r->gamma_ce,
                {"Sicherheitsbeiwert für den E-Modul", "zur Berechnung von Formänderungen"});
    }
}

// Shear and torsion, of normal, lightweight and plain concrete, flanges and
// joints.
void Shear_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    s.Clause("6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    if (G(30))
        Shear_Resistance(s, "(1)", normal_concrete, &r->c_rd_c, &r->sw_nu_min, &r->nu_min, &r->k1_shear);
    s.Para_Row("(6)", {"Festigkeitsabminderungsbeiwert", "für Querkraft"});
    s.Switch({"   Ã     ", "", &r->sw_nu_v, &r->nu_v, "NAD\\NAD_Func2b.bmp"});
    if (G(11)) {
        // Torsion follows the switch of the shear row; its own radios never react.
        s.Clause("6.3.2(4)", "Festigkeitsabminderungsbeiwert", "für Torsion");
        Sheet::Switch_Spec nu_t{"   Ã     ", "", &r->sw_nu_v, &r->nu_t, "NAD\\NAD_Func2b.bmp"};
        // This locks the radio buttons and not the number: Switch gives the field the sheet's own
        // active word, so nu_t stays editable.
        nu_t.radio_active = &nad_ec2_never_active;
        s.Switch(nu_t);
    }
    if (G(14)) {
        s.Clause("11.6.1", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        Shear_Resistance(s, "(1)", light_concrete, &r->c_lrd_c, &r->sw_nu_l_min, &r->nu_l_min, &r->k_l1);
        s.Para_Row("(2)", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft"});
        Light_Concrete_Factor(s, "l", &r->sw_nu_l, &r->nu_l, "NAD\\NAD_Func2d.bmp");
    }
    if (G(12)) {
        // Has no clause row and reads on from 11.6.1. The fixed tables in NAD_EC2_Set_Used_Groups
        // that turn on group 12 turn on group 14 as well.
        s.Para_Row("", {"Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion"});
        Sheet::Switch_Spec nu_lt{"   Ã     ", "l", &r->sw_nu_l, &r->nu_l_t, "NAD\\NAD_Func2d.bmp"};
        nu_lt.radio_active = &nad_ec2_never_active;
        s.Switch(nu_lt);
    }
    if (G(13)) {
        s.Clause("12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
        s.Para("(2)", {});
        if (r->de_rules) {
            // The two lines take the waiting (2) but do not move y, so symbol and reference stand
            // beside them and 28 is added by hand.
            s.Para("", {"Beiwert für die Bemessungs-", "spannung"});
            s.Symbol(67, s.y, "k", "   p");
            s.Label(87, s.y, "s. NA-DE", FONT_TEXT);
            s.y += 28;
        } else {
            s.Value("k", "   p", &r->k_p, {"Beiwert für die Bemessungs-", "spannung"}, 121);
        }
    }
    if (G(30))
        Strut_Limits(s, &r->cot_theta_min, &r->cot_theta_max, "(2)", "(3)", &r->alpha_cw, &r->sw_nu_1,
                     &r->nu_1);
    if (G(14)) {
        s.Clause("11.6.2", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        s.Para_Row("(1)", {"Festigkeitsabminderungsbeiwert für", "unter Querkraft geriss. Leichtbeton"});
        Light_Concrete_Factor(s, "1l", &r->sw_nu_1l, &r->nu_1l, "NAD\\NAD_Func7b.bmp");
    }
    if (G(15)) {
        s.Clause("6.2.4", "Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
        s.Para("(4)", {});
        s.Value("cot ░", "          fz", &r->cot_theta_f_t, {"Druckstrebenneigung für Zuggurte"});
        s.Value("cot ░", "          fd", &r->cot_theta_f_c, {"Druckstrebenneigung für Druckgurte"});
        s.Para("(6)", {});
        s.Value("k", "", &r->k_flange,
                {"Beiwert für die aufnehmbare Zug-", "spannung ohne Anschlussbewehrung"});
    }
    if (G(16)) {
        s.Clause("6.2.5", "Schubkraftübertragung in Fugen");
        s.Para_Row("(1)",
                   {"Rauhigkeitsbeiwerte c, ã und Ã", "in Abhängigkeit von der", "Oberflächenkategorie"});
        s.Label(67, s.y, "c");
        s.Label(115, s.y, "ã");
        s.Label(163, s.y, "Ã");
        Form_Add_Line(s.area, 62, s.y + 4, 197, s.y + 4, rule);
        s.y += LINE + 4;
        for (int i = 0; i < 4; ++i) {
            NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", r->joint_name[i], FONT_TEXT);
            s.Field(62, s.y, &r->joint_c[i], "%4.2f");
            s.Field(110, s.y, &r->joint_mu[i], "%4.2f");
            s.Field(158, s.y, &r->joint_nu[i], "%4.2f");
            s.y += LINE;
        }
    }
}

// Fatigue, crack widths and slenderness limits for deflection.
void Serviceability_Rows(Sheet &s, int editable)
{
    NAD_EC2_Rec *r = s.r;
    if (G(17)) {
        s.Clause("6.8.4", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
        s.Para("(1)", {});
        s.Value("└", "   F,fat", &r->gamma_f_fat, {"Sicherheitsbeiwert für die", "Einwirkungen"});
        if (G(30)) {
            s.Clause("6.8.7", "Nachweis gegen Ermüdung des",
                     "Betons unter Druck- oder Querkraftbeanspruchung");
            s.Para("(1)", {});
            s.Value("k", "   1", &r->k1_fatigue,
                    {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
        }
    }
    if (G(18)) {
        s.Clause("7.3.4", "Berechnung der Rissbreite");
        s.Para_Row("(3)",
                   {"Beiwerte zur Ermittlung des maximalen", "Rissabstands bei abgeschlossenem", "Rissbild"});
        s.Value("k", "   3", &r->k3_crack, {}, 136, "%5.3f");
        s.Value("k", "   4", &r->k4_crack, {}, 136, "%5.3f");
    }
    if (G(19)) {
        s.Clause("7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
        // These lines run beside the rows below, and y is not moved for them: five rows of 18 make
        // 90, more than the 56 that four lines need.
        if (editable)
            s.Para("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems"});
        else
            s.Para("(2)", {"Biegeschlankheit:", "Beiwert zur Berücksichtigung des", "statischen Systems",
                           "(vgl. Tabelle 7.4N)"});
        static const char *systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        for (int i = 0; i < 5; ++i) {
            s.Symbol(67, s.y, "K", "");
            s.Label(76, s.y + 2, systems[i], FONT_TEXT);
            s.Field(141, s.y, &r->k_slender[i]);
            s.y += LINE;
        }
        s.y += editable ? 0 : 8;
    }
}

// Bar spacing and the minimum reinforcement of beams, columns and walls.
void Detailing_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    if (G(20)) {
        s.Clause("8.2", "Stababstände von Betonstählen");
        s.Para("(2)", {});
        s.Value("k", "   1", &r->k1_spacing,
                {"Beiwert für den lichten Abstand zw.", "parellelen Einzelstählen od. Stahllagen"});
    }
    if (G(21)) {
        s.Clause("9.2.1.1", "Mindestbewehrung für Balken [cm²]");
        s.Para("(1)", {});
        Sheet::Switch_Spec sp{"   A     ", "s,min", &r->sw_as_min_beam, &r->as_min_beam,
                              "NAD\\NAD_Func5.bmp"};
        sp.na_de = true;
        s.Switch(sp);
    }
    if (G(22)) {
        s.Clause("9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern");
        s.Para("(1)", {});
        s.Value("╗", "   1", &r->beta_1, {"Anteil des größten Feldmoments", "am Stützmoment"}, 136, "%5.3f");
    }
    if (G(23)) {
        s.Clause("9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern");
        s.Para("(1)", {});
        s.Value("╗", "   2", &r->beta_2, {"Mindestanteil der Feldbewehrung", "an der unteren Bewehrung"}, 136,
                "%5.3f");
    }
    if (G(24)) {
        s.Clause("9.2.2", "Querkraftbewehrung");
        s.Para_Row("(5)", {"Mindestbewehrungsgrad der", "Querkraftbewehrung"});
        Sheet::Switch_Spec sp{"   ╦     ", "w,min", &r->sw_rho_w_min, &r->rho_w_min, "NAD\\NAD_Func6.bmp"};
        sp.na_de = true;
        s.Switch(sp);
    }
    if (G(25) && G(30)) Column_Minimum(s, &r->sw_as_min_column, &r->as_min_column, &r->as_min_column_low);
    if (G(26)) {
        s.Clause("9.6.2", "Vertikale Mindestbewehrung", "für Wände [cm²]");
        s.Para("(1)", {});
        Sheet::Switch_Spec sp{"   A     ", "s,vmin", &r->sw_as_vmin_wall, &r->as_vmin_wall,
                              "NAD\\NAD_Func3b.bmp"};
        sp.na_de = true;
        s.Switch(sp);
    }
}

// Group 10 is tested here because Shear_Rows draws its first rows without a test. editable goes to
// the two functions whose texts depend on it.
void Building_Rows(Sheet &s, int editable)
{
    Strength_Rows(s);
    Cover_Rows(s, editable);
    Analysis_Rows(s);
    if (G(10)) Shear_Rows(s);
    Serviceability_Rows(s, editable);
    Detailing_Rows(s);
}

void Fire_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    s.Clause("3.2.3", "Betonstahl");
    s.Para("(5)", {"Betonstahl-Klasse"});
    s.Label(67, s.y, "Klasse", FONT_TEXT);
    Form_Add_Radio_Button(s.area, 132, s.y, "N", FONT_TEXT, black, 0, &r->steel_class_x,
                          &nad_ec2_sheet_active);
    Form_Add_Radio_Button(s.area, 182, s.y, "X", FONT_TEXT, black, 1, &r->steel_class_x,
                          &nad_ec2_sheet_active);
    s.y += LINE + 4;
    s.Clause("3.3.3", "thermische Leitfähigkeit des Betons");
    s.Para("(1)", {});
    {
        // Built by hand and not through Switch because the first choice takes no number: a limit
        // value applies there, and the factor x is asked for in the second row alone.
        const int y1 = s.y, y2 = s.y + LINE;
        NAD_EC2_Sheet_Row(s.area, y1, 2 * LINE, s.Take_Para(""), "", "", FONT_TEXT);
        Form_Add_Picture(s.area, "NAD\\NAD_Func4.bmp", 206, y1 - 4, 380, y2 + 8, WHITE_CI);
        Form_Add_Radio_Button(s.area, 55, y1, "", FONT_TEXT, black, 1, &r->conductivity_choice,
                              &nad_ec2_sheet_active);
        Form_Add_Radio_Button(s.area, 55, y2, "", FONT_TEXT, black, 2, &r->conductivity_choice,
                              &nad_ec2_sheet_active);
        s.Symbol(67, y1, "   ┼     ", "c");
        if (r->conductivity_choice == 1) {
            s.Label(87, y1, "=  Grenzwert", FONT_TEXT);
        } else {
            s.Label(99, y1, "= Funkt. von x", FONT_TEXT);
            s.Label(55, y2, "   mit x =", FONT_TEXT);
            s.Field(136, y2, &r->conductivity_factor, "%5.3f");
        }
        s.y += 2 * LINE + 4;
    }
    s.Clause("6.1", "Hochfester Beton");
    s.Para("(5)", {"Beton-Klasse für hochfesten Beton"});
    s.Label(67, s.y, "Klasse", FONT_TEXT);
    Form_Add_Radio_Button(s.area, 127, s.y, "1", FONT_TEXT, black, 1, &r->hsc_class, &nad_ec2_sheet_active);
    Form_Add_Radio_Button(s.area, 157, s.y, "2", FONT_TEXT, black, 2, &r->hsc_class, &nad_ec2_sheet_active);
    Form_Add_Radio_Button(s.area, 187, s.y, "3", FONT_TEXT, black, 3, &r->hsc_class, &nad_ec2_sheet_active);
    s.y += LINE + 4;
    // With the German rules the two factors are fixed at 1.0.
    int *fixed = r->de_rules ? &nad_ec2_never_active : &nad_ec2_sheet_active;
    if (G(28)) {
        s.Clause("6.4.2.1", "Stützen und Wände");
        s.Para("(3)", {});
        s.Value("   k     ", "", &r->k_hsc_fire,
                {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"}, 136, "%5.3f", fixed);
    }
    if (G(29)) {
        s.Clause("6.4.2.2", "Balken und Platten");
        s.Para("(2)", {});
        s.Value("   k     ", "m", &r->k_m_hsc_fire,
                {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"}, 136, "%5.3f", fixed);
    }
}

// Works on fields that the building rows do not touch, so a change here leaves the building values
// alone.
void Bridge_Rows(Sheet &s)
{
    NAD_EC2_Rec *r = s.r;
    if (G(0)) {
        Partial_Factors(s, r->gamma_c_br, r->gamma_s_br, "Beton und Betonstahl nach Tab. 2.1DE", false);
        s.Clause("5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
        s.Para("(1)P", {"und der Ermüdung"});
        s.Symbol(76, s.y, "r", "  sup");
        s.Symbol(136, s.y, "r", "  inf");
        s.y += LINE + 4;
        static const char *kinds[2] = {"sofortiger oder ohne Verbund", "Nachträglicher Verbund"};
        for (int i = 0; i < (G(1) ? 2 : 1); ++i) {
            NAD_EC2_Sheet_Row(s.area, s.y, LINE, "", "", kinds[i], FONT_TEXT);
            s.Field(76, s.y, &r->r_sup[i]);
            s.Field(136, s.y, &r->r_inf[i]);
            s.y += LINE;
        }
    }
    if (G(2) || G(3)) Strength_Factors(s, &r->alpha_cc_br, &r->alpha_ct_br, "(101)P", "(102)P");
    if (G(10)) {
        s.Clause("6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        Shear_Resistance(s, "(101)", normal_concrete, &r->c_rd_c_br, &r->sw_nu_min_br, &r->nu_min_br,
                         &r->k1_shear_br);
        Strut_Limits(s, &r->cot_theta_min_br, &r->cot_theta_max_br, "(2)", "(103)", &r->alpha_cw_br,
                     &r->sw_nu_1_br, &r->nu_1_br);
    }
    if (G(17)) {
        s.Clause("6.8.7", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder Querkraftbeanspruchung");
        s.Para("(101)", {});
        s.Value("k", "   1", &r->k1_fatigue_br,
                {"Beiwert zur Ermittlung der", "Bemessungsfestigkeit des Betons"});
    }
    if (G(2)) {
        s.Clause("7.2", "Begrenzung der Spannungen");
        static const char *paras[5] = {"(102)", "(3)", "(5)", "(5)", "(5)"};
        static const char *subs[5] = {"   1", "   2", "   3", "   4", "   5"};
        const std::initializer_list<const char *> texts[5] = {
            {"Faktor für zulässige", "Betondruckspannung"},
            {"Faktor fü Betondruckspannung", "(lineares Kriechen)"},
            {"Faktor fü Stahlspannung"},
            {"Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"},
            {"Faktor fü Spannstahlspannung"}};
        for (int i = 0; i < 5; ++i) {
            s.Para(paras[i], {});
            s.Value("k", subs[i], &r->stress_k[i], texts[i]);
        }
    }
    if (G(25)) Column_Minimum(s, &r->sw_as_min_column_br, &r->as_min_column_br, &r->as_min_column_low_br);
}

} // namespace

// Adds nothing to NAD_Sheet_Row but has to keep this signature, since Heads hands it to
// NAD_Sheet_Heads as the row function.
int NAD_EC2_Sheet_Row(int area, int y, int height, const char *clause, const char *symbol,
                      const char *explanation, int font)
{
    return NAD_Sheet_Row(area, y, height, clause, symbol, explanation, font);
}

// Builds the whole sheet anew on each call. Groups, colours and active word must be set before the
// first row, since the row functions read them as globals. A null record leaves the area as it
// was.
void NAD_EC2_Edit_Sheet(int area, NAD_EC2_Rec *rec, int editable)
{
    if (!rec) return;
    NAD_EC2_Set_Used_Groups();
    rule = NAD_Sheet_Get_Colours().grey;
    black = NAD_Sheet_Get_Colours().black;
    nad_ec2_sheet_active = editable != 0;
    Form_Clear_Area(area);
    Sheet s{area, rec, 0};
    NAD_EC2_Sheet_State &st = nad_ec2_sheet_state;
    if (s.Section(7, "EN 1992-1-1 (Eurocode 2, Hochbau)", &st.open_buildings)) Building_Rows(s, editable);
    // The group is tested first, so an unused section gets no bar, y stays put and the bridge bar
    // moves up in its place. s.y + 17 starts below whatever the section before has left, open or
    // shut.
    if (G(27) && s.Section(s.y + 17, "EN 1992-1-2 (Eurocode 2, Brandfall)", &st.open_fire)) Fire_Rows(s);
    if (G(31) && s.Section(s.y + 17, "EN 1992-2 (Eurocode 2, Betonbrücken)", &st.open_bridges))
        Bridge_Rows(s);
    // Runs with the fire section shut or unused and with editable 0 as well, so showing a German
    // set writes to the record: a stored 1.2 becomes 1.0 in both factors.
    if (rec->de_rules) rec->k_hsc_fire = rec->k_m_hsc_fire = 1.0;
    Form_Show_Area(area);
}
