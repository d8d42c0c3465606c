// The profile selection panel of the input masks.
#include "ui/masks/profwahl.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/proflib.h"
#include "quorextr/profiles/profmgr.h"
#include "stahl_ec3/sections/xsect.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "ui/formkit.h"
#include "ui/maskbutton.h"
#include "ui/maskpal.h"
#include "ui/masks/masken.h"
#include "ui/masks/maskmatl.h"

// Builds the part of a form where a steel section is chosen, and keeps the section record in step
// with it. Prof_Selection_Panel branches on section->source: one path looks up a library profile
// and copies it into the section, the other edits type, dimensions and execution in place.
// References, list texts and button flags stay in file-wide arrays per slot between builds, so
// panels in use together need different slots. Allowed types come as a list ended by a negative
// number, in which 0 stands for any type. The section's values are completed last, on what either
// path left behind.
int prof_type_message_shown = 0;
// One flag per slot, bound to the manager button. Library_Rows acts on a non-zero flag and clears
// it after the manager has run.
int prof_panel_button[PROF_PANEL_SLOTS];

namespace {

// Limit for reading an allowed list; a list with this many entries needs no negative end mark.
constexpr int MAX_ALLOWED = 18;

// What a slot keeps between builds. The list entries point into class_texts and the form gets
// their address, so the record must live in static storage.
struct Panel_Slot_Rec {
    Prof_Ref_Rec ref;
    Form_Choice_Entry classes[XSECT_TYPE_COUNT];
    char class_texts[XSECT_TYPE_COUNT][12];
};
Panel_Slot_Rec panel_slots[PROF_PANEL_SLOTS];
// Lets the first call of the panel open the library for the slots; later calls skip this.
bool panel_opened = false;

char prof_type_message_line[512];

// The letters by type code 0-17; a code above 17 gives "D".
const char *const prof_filter_letters_tab[XSECT_TYPE_COUNT] = {
    "ZKULTDR", "", "", "L", "D", "D", "U", "D", "R", "K", "D", "T", "U", "D", "Z", "T", "", ""};

// Counts up to the first negative entry: {4, 5, -1} gives 2. A null list gives 0, which then
// allows nothing.
int Allowed_Count(const int *allowed)
{
    int n = 0;
    while (allowed && n < MAX_ALLOWED && allowed[n] >= 0) n++;
    return n;
}

bool Allows(const int *allowed, int count, int type)
{
    // A 0 at any place in the list admits every type, not just a 0 at the front.
    for (int i = 0; i < count; i++)
        if (allowed[i] == 0 || allowed[i] == type) return true;
    return false;
}

bool Is_I_Type(int t) { return t == 4 || t == 5 || t == 7 || t == 10 || t == 13; }

// The state the rows of one build share: where they go and how they look.
struct Rows {
    int area, x, editable;
    int colour; // texts
    int row_step;
    int *Slot(void) const
    {
        // Rows that cannot be edited share this zero instead of taking a field position. It is
        // static because its address goes to the form.
        static int inactive = 0;
        return editable ? Mask_Next_Field_Position(mask_palette.field_editable) : &inactive;
    }
    void Label(int dx, int y, const char *text) const
    {
        Form_Add_Label(area, x + dx, y, text, mask_palette.font_normal, colour, 0);
    }
    // A dimension row: label, symbol with subscript, "%6.1f" field, "mm".
    void Dimension(int *y, const char *label, const char *symbol, const char *sub, double *value,
                   bool first) const
    {
        // Without a label the row shows just symbol and field, as for the second radius.
        if (label) Label(20, *y, label);
        // `first` moves the subscript 2 pixels to the right, for the wider symbols at the top of a
        // block.
        Mask_Add_Symbol(area, x + 165, *y, symbol, x + (first ? 173 : 171), sub, colour);
        Form_Add_Number_Field(area, x + 200, *y, value, "%6.1f", mask_palette.font_normal, colour, Slot());
        Form_Set_Value_Callback(area, Mask_Clamp_Non_Negative_Fct);
        Label(265, *y, "mm");
        *y += row_step;
    }
    void Radio(int dx, int y, const char *text, int value, int *bound) const
    {
        Form_Add_Radio_Button(area, x + dx, y, text, mask_palette.font_normal, colour, value, bound, Slot());
    }
};

void Fill_Class_List(Panel_Slot_Rec *s, int count, int editable, const int *allowed, int n_allowed)
{
    const int app = CurOb_Application_Number();
    const int grey = Nearest_RGB_Color(192, 192, 192), red = Nearest_RGB_Color(255, 0, 0);
    const int brown = Nearest_RGB_Color(128, 64, 0), green = Nearest_RGB_Color(0, 128, 0);
    const int black = Nearest_RGB_Color(0, 0, 0);
    for (int t = 0; t < count; t++) {
        // Longer type names are cut to 11 characters to fit their buffer.
        std::snprintf(s->class_texts[t], sizeof s->class_texts[t], "%.*s",
                      static_cast<int>(sizeof s->class_texts[t]) - 1, XSECT_TYPE[t]);
        s->classes[t].text = s->class_texts[t];
        // The order of the tests matters: read-only overrides the rest, an empty allowed list
        // makes the entries red, and entry 0 gets its colour before it could be tested as a type.
        // A red type can still be picked; Parametrised_Rows then turns it back.
        int c;
        if (!editable)
            c = grey;
        else if (n_allowed == 0)
            c = red;
        else if (t == 0)
            c = Nearest_RGB_Color(4, 2, 252);
        else if (!Allows(allowed, n_allowed, t))
            c = red;
        else if (t == 1 || t == 2 || t == 16 || t == 17)
            c = green;
        else if (Is_I_Type(t))
            c = black;
        else if (t == 3 || t == 6 || t == 11 || t == 12 || t == 15)
            c = app == 156 || app == 160 ? black : brown;
        else
            c = app == 156 ? black : brown;
        s->classes[t].colour = c;
    }
}

// Takes the slot's library profile into the section with the first allowed
// type it fits; false when none fits (the type message is shown once).
[[nodiscard]] bool Take_Library_Profile(Xsect_Rec *section, Prof_Ref_Rec *ref, int *allowed, int n_allowed,
                                        const char *message)
{
    // The order of the allowed list is the order of preference, since the first type that fits
    // ends the search.
    for (int i = 0; i < n_allowed; i++) {
        // The call gets the address of the list entry, so the type is read from the list again
        // afterwards and not kept from before.
        if (Xsect_Type_From_Library_Kind(ref, &allowed[i]) != 1) continue;
        section->type = allowed[i];
        Prof_Copy_To_Xsect(ref, section);
        return true;
    }
    // The panel is built again and again with the same name, so the message is held back until
    // pressing the manager button resets the flag.
    if (!prof_type_message_shown) Prof_Type_Message(n_allowed, allowed, 1, message);
    // Empties the reference, so that later readers find neither a name nor a record of a profile
    // that was refused.
    ref->name[0] = '\0';
    ref->record = nullptr;
    return false;
}

// The manager's run for the slot: the chosen profile becomes the slot's.
void Run_Manager(Xsect_Rec *section, Prof_Ref_Rec *ref, const int *allowed)
{
    if (section->prof_manager) {
        // Trimming changes the text in place, so it is done on a copy and the slot keeps its name.
        // The zero is set by hand because the copy takes the whole buffer as it is.
        char current[sizeof ref->name];
        std::memcpy(current, ref->name, sizeof current);
        current[sizeof current - 1] = '\0';
        Util_Trim_Blanks(current);
        Prof_Set_Manager_Default(current);
        char filter[64];
        // The manager is told beforehand which profile families suit the allowed types; what it
        // returns is still tested by Take_Library_Profile.
        Prof_Build_Manager_Filter(allowed, filter, sizeof filter);
        Prof_Set_Manager_Filter(filter);
    }
    const char *answer = Prof_Run_Profile_Manager(1);
    // The name is gathered outside the reference, because the lookup below works on that same
    // reference.
    char name[sizeof ref->name];
    if (answer) {
        std::snprintf(name, sizeof name, "%s", answer);
    } else {
        // Nothing chosen: the slot's own profile again (the library's record
        // of an earlier lookup may have been overwritten since).
        std::memcpy(name, ref->name, sizeof name);
        name[sizeof name - 1] = '\0';
    }
    Prof_Find(ref, name);
}

void Library_Rows(Xsect_Rec *section, const Rows &r, int *y, int y_radio, int group_step, int layout,
                  int name_length, Panel_Slot_Rec *s, int slot, int *allowed, int n_allowed,
                  const char *message)
{
    // The profile manager's block: picture and button.
    int label_col = r.x + 20, field_col = r.x;
    int block_y = *y;
    // Layout 1 places the manager block to the right of the source buttons and one row higher.
    // With x = 10 and a name length of 26 the label column is 195 and the field column 175; other
    // lengths give 230 and 210.
    if (layout == 1) {
        block_y = y_radio - r.row_step;
        label_col = r.x + (name_length == 26 ? 185 : 220);
        field_col = r.x + (name_length == 26 ? 165 : 200);
    }
    if (n_allowed == 1) {
        // Stays null for a type without a caption; then no label is drawn and the picture is not
        // moved down.
        const char *kind = nullptr;
        switch (allowed[0]) {
        case XSECT_ANGLE:
            kind = "L-Profil";
            break;
        case XSECT_I:
            kind = "I-Profil";
            break;
        case XSECT_RHS:
            kind = "Rechteckrohr";
            break;
        case XSECT_TUBE:
            kind = "Kreisrohr";
            break;
        case XSECT_T:
            kind = "T-Profil";
            break;
        default:
            break;
        }
        if (kind) {
            Form_Add_Label(r.area, label_col, block_y, kind, mask_palette.font_normal, r.colour, 0);
            block_y += 5;
        }
    }
    Form_Add_Picture(r.area, "bmp_t\\Prof_ManagerS.bmp", label_col, block_y, field_col + 75, block_y + 48,
                     -1);
    Form_Add_Text_Button(r.area, field_col + 80, block_y + 12, 50, 24, "bmp_t\\but_options.bmp", 0, -1, 0,
                         "Zudereredurez aufrufen", 1, &prof_panel_button[slot], r.Slot());
    Form_Set_Button_Face(r.area, "Zudereredurez aufrufen");

    Prof_Ref_Rec *ref = &s->ref;
    if (prof_panel_button[slot]) {
        // A new choice deserves a new message, even if an earlier one was already reported.
        prof_type_message_shown = 0;
        Run_Manager(section, ref, allowed);
        // Cleared so that the next build does not start the manager again.
        prof_panel_button[slot] = 0;
        // A cancelled manager without an earlier profile leaves the section as it is.
        if (ref->record) (void)Take_Library_Profile(section, ref, allowed, n_allowed, message);
    } else {
        // Without a button press the section's own name is looked up on each build, which also
        // picks up a name typed into the field.
        char name[sizeof section->name];
        std::memcpy(name, section->name, sizeof name);
        name[sizeof name - 1] = '\0';
        Util_Trim_Blanks(name);
        // A blank name skips the lookup and leaves the section unchanged.
        if (name[0]) {
            Prof_Find(ref, name);
            if (!Take_Library_Profile(section, ref, allowed, n_allowed, message)) {
                // A refused name stays visible for correction, with its blanks removed and padded
                // again to the width of the field; only the reference was emptied.
                Util_Remove_Blanks(section->name);
                Util_Pad_Blanks(section->name, 40);
            }
        }
    }

    // The next row starts below the lower of the two blocks. With row_step 20, group_step 16, the
    // buttons at 100 and no caption, the picture ends at 136 + 20 + 48 = 204 and wins over 136; in
    // layout 1 it ends at 80 + 16 + 48 = 144.
    const int block_end = block_y + (layout == 1 ? group_step : r.row_step) + 48;
    const int below_radios = y_radio + group_step + r.row_step;
    *y = block_end > below_radios ? block_end : below_radios;
    Form_Add_Label(r.area, r.x, *y, "Profilname", mask_palette.font_normal, r.colour, 0);
    Util_Pad_Blanks(section->name, 40);
    // With the manager at hand the name is display only and gets this fixed zero; otherwise it is
    // typed into the field.
    static int display_only = 0;
    Form_Add_Text_Field(r.area, r.x + 80, *y, section->name, mask_palette.font_normal, r.colour,
                        section->prof_manager ? &display_only : r.Slot());
    // A name length outside 1 to 39 leaves the field's own length in force.
    if (name_length >= 1 && name_length <= 39) Form_Set_Text_Field_Length(r.area, name_length);
    *y += r.row_step;
}

// Caption for the frame shown when a single type is allowed; a type without a caption gives an
// empty text, not null.
const char *Frame_Name(int type)
{
    switch (type) {
    case 4:
    case 5:
    case 7:
    case 10:
    case 13:
        return "I-Profil";
    case 3:
        return "L-Profil";
    case 6:
    case 12:
        return type == 6 ? "C-Profil" : "U-Profil";
    case 14:
        return "Z-Profil";
    case 11:
    case 15:
        return "T-Profil";
    case 1:
        return "Flachstahl";
    case 2:
        return "Rundeisen";
    case 8:
        return "Rechteckhohlprofil";
    case 9:
        return "Rohrprofil";
    case 16:
        return "Hohlkasten";
    case 17:
        return "Trapezprofil";
    default:
        return "";
    }
}

// The shapes share a few fields, so their meaning depends on the type: h is a height, a leg or a
// diameter. With `separate` off, one field stands for several and the rest are copied during the
// build, so the copies hold the values present at that moment. A type without a branch gets no
// rows.
void Dimension_Rows(Xsect_Rec *s, const Rows &r, int *y, int separate)
{
    const int t = s->type;
    if (Is_I_Type(t)) {
        r.Dimension(y, "Profilhöhe", "h", "", &s->h, true);
        r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        if (separate) {
            r.Dimension(y, "Flanschbreite oben", "b", "fo", &s->b_fo, false);
            r.Dimension(y, "Flanschdicke oben", "t", "fo", &s->t_fo, false);
            r.Dimension(y, "Flanschbreite unten", "b", "fu", &s->b_fu, false);
            r.Dimension(y, "Flanschdicke unten", "t", "fu", &s->t_fu, false);
        } else {
            r.Dimension(y, "Flanschbreite", "b", "f", &s->b_fo, false);
            r.Dimension(y, "Flanschdicke", "t", "f", &s->t_fo, false);
            // A single pair of flange rows edits the upper flange; the lower one follows, so b_fo
            // = 150 makes b_fu 150.
            s->b_fu = s->b_fo;
            s->t_fu = s->t_fo;
        }
    } else if (t == XSECT_ANGLE) {
        // Leg 1 lies in h and t_w, leg 2 in b_fo and t_fo. With one common thickness t_w is edited
        // and t_fo follows.
        r.Dimension(y, "Schenkellänge 1", "l", "1", &s->h, true);
        r.Dimension(y, separate ? "Schenkeldicke 1" : "Schenkeldicke", "t", separate ? "1" : "", &s->t_w,
                    false);
        r.Dimension(y, "Schenkellänge 2", "l", "2", &s->b_fo, false);
        if (separate)
            r.Dimension(y, "Schenkeldicke 2", "t", "2", &s->t_fo, false);
        else
            s->t_fo = s->t_w;
    } else if (t == XSECT_C || t == XSECT_U) {
        r.Dimension(y, "Steghöhe", "h", "", &s->h, true);
        if (separate) r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        r.Dimension(y, "Schenkellängen", "l", "", &s->b_fo, false);
        if (separate) {
            r.Dimension(y, "Schenkeldicken", "t", "f", &s->t_fo, false);
        } else {
            // Here the common thickness is entered as t_fo and copied to t_w, the other way round
            // than for the angle.
            r.Dimension(y, "Blechdicke", "t", "", &s->t_fo, false);
            s->t_w = s->t_fo;
        }
    } else if (t == XSECT_Z) {
        r.Dimension(y, "Steghöhe", "h", "", &s->h, true);
        r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        r.Dimension(y, "Flanschbreite", "b", "", &s->b_fo, false);
        r.Dimension(y, "Flanschdicken", "t", "f", &s->t_fo, false);
    } else if (t == XSECT_T || t == XSECT_HALF_I) {
        r.Dimension(y, "Profilhöhe", "h", "", &s->h, true);
        r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        r.Dimension(y, "Flanschbreite", "b", "f", &s->b_fo, false);
        r.Dimension(y, "Flanschdicke", "t", "f", &s->t_fo, false);
    } else if (t == XSECT_FLAT) {
        r.Dimension(y, "Höhe", "h", "", &s->h, true);
        r.Dimension(y, "Dicke", "t", "", &s->t_w, false);
    } else if (t == XSECT_ROUND) {
        // The diameter of a round bar is kept in h, as is that of a tube below.
        r.Dimension(y, "Durchmesser", "d", "", &s->h, true);
    } else if (t == XSECT_RHS || t == XSECT_TUBE) {
        if (t == XSECT_RHS) {
            r.Dimension(y, "Profilhöhe", "h", "", &s->h, true);
            r.Dimension(y, "Profilbreite", "b", "", &s->b_fo, false);
            if (separate) {
                r.Dimension(y, "Flanschdicke", "t", "f", &s->t_fo, false);
                r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
            } else {
                r.Dimension(y, "Blechdicke", "t", "", &s->t_fo, false);
                s->t_w = s->t_fo;
            }
        } else {
            r.Dimension(y, "Durchmesser", "d", "", &s->h, true);
            r.Dimension(y, "Wanddicke", "t", "", &s->t_w, false);
        }
        // Both buttons write to the same field, and the choice appears for hollow sections only.
        r.Radio(40, *y, "kaltgefertigt", 0, &s->hot_formed);
        r.Radio(160, *y, "warmgefertigt", 1, &s->hot_formed);
        *y += r.row_step;
    } else if (t == XSECT_BOX) {
        r.Dimension(y, "Profilhöhe", "h", "", &s->h, true);
        r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        r.Dimension(y, "Flanschbreite oben", "b", "fo", &s->b_fo, false);
        // Only application 180 can enter the two flanges of a box apart. Elsewhere the lower
        // overhang and thickness copy the upper ones, while both flange widths stay separate
        // inputs.
        if (CurOb_Application_Number() == 180 && separate) {
            r.Dimension(y, "Überstand oben", "b", "üo", &s->b_ueo, false);
            r.Dimension(y, "Flanschdicke oben", "t", "fo", &s->t_fo, false);
            r.Dimension(y, "Flanschbreite unten", "b", "fu", &s->b_fu, false);
            r.Dimension(y, "Überstand unten", "b", "üu", &s->b_ueu, false);
            r.Dimension(y, "Flanschdicke unten", "t", "fu", &s->t_fu, false);
        } else {
            r.Dimension(y, "Flanschbreite unten", "b", "fu", &s->b_fu, false);
            r.Dimension(y, "Überstand", "b", "ü", &s->b_ueo, false);
            r.Dimension(y, "Flanschdicke", "t", "f", &s->t_fo, false);
            s->b_ueu = s->b_ueo;
            s->t_fu = s->t_fo;
        }
    } else if (t == XSECT_TRAPEZ) {
        r.Dimension(y, "Profilhöhe", "h", "", &s->h, true);
        if (separate) r.Dimension(y, "Stegdicke", "t", "w", &s->t_w, false);
        r.Dimension(y, "Flanschbreite", "b", "f", &s->b_fo, false);
        r.Dimension(y, "Fußbreite", "b", "", &s->b_fu, false);
        if (separate) {
            r.Dimension(y, "Flanschdicke", "t", "f", &s->t_fo, false);
        } else {
            r.Dimension(y, "Blechdicke", "t", "", &s->t_fo, false);
            s->t_w = s->t_fo;
        }
    }
}

// Rolled or welded execution of a parametrised section.
void Execution_Rows(Xsect_Rec *s, const Rows &r, int *y, int group_step, int separate)
{
    const int t = s->type;
    // Flat, round, tube, box and trapezoidal sections have no such choice; their `rolled`, radii
    // and weld values remain as they are.
    if (t == 1 || t == 2 || t == 9 || t == 16 || t == 17) return;
    r.Radio(40, *y, "gewalztes Profil", 1, &s->rolled);
    *y += group_step;
    r.Radio(40, *y, "geschweißtes Profil", 0, &s->rolled);
    *y += r.row_step;
    if (s->rolled) {
        r.Dimension(y, "Ausrundungsradius", "r", "", &s->r, true);
        // These types have a second radius; for the others it is set to 0 so that no value from an
        // earlier type remains.
        if (t == 3 || t == 6 || t == 8 || t == 11 || t == 12 || t == 14)
            r.Dimension(y, nullptr, "r", "2", &s->r2, false);
        else
            s->r2 = 0.0;
        return;
    }
    const bool i_type = Is_I_Type(t);
    if (i_type || t == 11 || t == 15) {
        const bool two = i_type && separate;
        // Rows for one weld: the two buttons store 0 for a fillet and 2 for a butt weld in *kind.
        // The throat field appears only for 0, the penetration text only for 2, and the height
        // taken is the same, so nothing below jumps when the choice changes.
        auto pair = [&](int *kind, double *throat, const char *sub, const char *through) {
            r.Radio(60, *y, "Kehlnaht", 0, kind);
            if (*kind == 0) {
                r.Label(111, *y, ": Dicke");
                Mask_Add_Symbol(r.area, r.x + 165, *y, "a", r.x + 173, sub, r.colour);
                Form_Add_Number_Field(r.area, r.x + 200, *y, throat, "%6.1f", mask_palette.font_normal,
                                      r.colour, r.Slot());
                Form_Set_Value_Callback(r.area, Mask_Clamp_Non_Negative_Fct);
                r.Label(265, *y, "mm");
            }
            *y += r.row_step;
            r.Radio(60, *y, "Stumpfnaht", 2, kind);
            if (*kind == 2) r.Label(126, *y, through);
            *y += r.row_step;
        };
        pair(&s->thru_welded_o, &s->a_o, two ? "o" : "",
             two ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
        if (two) {
            pair(&s->thru_welded_u, &s->a_u, "u", " (unten durchgeschweißt)");
        } else if (i_type) {
            // With one set of rows the lower weld takes over the upper one's kind and throat. The
            // T shapes leave the lower values alone.
            s->a_u = s->a_o;
            s->thru_welded_u = s->thru_welded_o;
        }
    } else if (t == 0) {
        r.Dimension(y, "Schweißnahtdicke", "a", "", &s->a_o, true);
    }
}

void Parametrised_Rows(Xsect_Rec *section, const Rows &r, int *y, int group_step, Panel_Slot_Rec *s,
                       int class_count, int *allowed, int n_allowed, int separate, const char *message)
{
    // The list appears if there is something to choose: several types, or a single 0 for any type.
    // With {4, -1} there is no list and the type is simply set to 4.
    const bool list = n_allowed > 1 || (n_allowed == 1 && allowed[0] == 0);
    if (list) {
        r.Label(20, *y, "Profilklasse");
        Form_Add_Choice_List(r.area, r.x + 165, *y, s->classes, mask_palette.font_normal, 12, class_count,
                             &section->type, r.Slot());
        *y += r.row_step;
        // The list also shows types that are not allowed. Picking one brings the message and falls
        // back to the first allowed type: with {4, 5, -1} a choice of 9 becomes 4.
        if (allowed[0] != 0 && !Allows(allowed, n_allowed, section->type)) {
            prof_type_message_shown = 0;
            Prof_Type_Message(n_allowed, allowed, 0, message);
            section->type = allowed[0];
        }
    } else if (n_allowed == 1) {
        section->type = allowed[0];
    }
    // A parametrised section carries no profile name. Blanks rather than an old name also mean
    // that switching to the library starts without a lookup.
    std::snprintf(section->name, sizeof section->name, " ");
    Util_Pad_Blanks(section->name, 40);
    if (n_allowed == 1) {
        Form_Add_Frame(r.area, r.x + 20, *y - 14, r.x + 175, *y + 6, r.colour);
        r.Label(25, *y, Frame_Name(section->type));
        *y += r.row_step;
    }
    // Must follow the settling of the type above, because the rows are chosen by it.
    Dimension_Rows(section, r, y, separate);
    Execution_Rows(section, r, y, group_step, separate);
}

} // namespace

Prof_Ref_Rec *Prof_Panel_Reference(int slot)
{
    // Points into static storage, so it stays valid, but its content changes with later builds of
    // the slot. A slot out of range gives null.
    return slot >= 0 && slot < PROF_PANEL_SLOTS ? &panel_slots[slot].ref : nullptr;
}

const char *Prof_Filter_Letters(int type)
{
    if (type < 0) return "";
    // Some types have an empty entry and so add no letter to the filter.
    return type < XSECT_TYPE_COUNT ? prof_filter_letters_tab[type] : "D";
}

// Joins the letters of the allowed types without repeats: {4, 5, 3, 11, -1} gives D, D, L, T and
// so "DLT". An empty list leaves an empty text.
void Prof_Build_Manager_Filter(const int *allowed, char *out, int size)
{
    if (!out || size < 1) return;
    std::string filter;
    const int n = Allowed_Count(allowed);
    for (int i = 0; i < n; i++)
        if (allowed[i] == 0) {
            // One 0 in the list gives the full set of letters, and the loop below is skipped.
            filter = "ZKULTDR";
            break;
        }
    if (filter.empty())
        for (int i = 0; i < n; i++)
            for (const char *p = Prof_Filter_Letters(allowed[i]); *p; p++)
                if (filter.find(*p) == std::string::npos) filter += *p;
    // A filter longer than the buffer is cut, and the text is terminated in either case.
    std::snprintf(out, static_cast<size_t>(size), "%s", filter.c_str());
}

void Prof_Type_Message(int count, const int *allowed, int in_library, const char *first_line)
{
    // These names are joined into one line. Those in the second table get a line of their own, and
    // only when the message is not about the library.
    static const struct {
        int code;
        const char *text;
    } list_texts[] = {{4, " 'I' "},  {5, " 'H' "},    {7, " 'D' "},         {10, " 'S' "},
                      {13, " 'W' "}, {3, " 'L' "},    {12, " 'U' "},        {6, " 'C' "},
                      {11, " 'T' "}, {15, " 'I/2' "}, {9, " 'Kreisrohr' "}, {8, " 'Rechteckrohr' "},
                      {14, " 'Z' "}};
    static const struct {
        int code;
        const char *text;
    } line_texts[] = {
        {1, " 'Flachstahl' "}, {2, " 'Rundstahl' "}, {16, " 'Hohlkasten' "}, {17, " 'Trapezprofil' "}};
    Init_Message();
    if (first_line && *first_line) Fill_Message(first_line);
    Fill_Message(in_library ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                            : "Gewählter Profiltyp kann nicht berechnet werden");
    Fill_Message("Bitte wählen Sie ein Profil des Typs");
    std::string line;
    for (int i = 0; allowed && i < count && i < MAX_ALLOWED; i++) {
        const int code = allowed[i];
        // Code 0 matches each entry and so adds the whole table; {4, 3} adds just 'I' and 'L'.
        for (const auto &e : list_texts)
            if (code == 0 || code == e.code) line += e.text;
        if (!in_library)
            for (const auto &e : line_texts)
                if (code == 0 || code == e.code) Fill_Message(e.text);
    }
    // The joined line is cut to fit the static buffer, which remains in place after the function
    // returns.
    std::snprintf(prof_type_message_line, sizeof prof_type_message_line, "%s", line.c_str());
    Fill_Message(prof_type_message_line);
    Draw_Message();
    // Marks the message as shown, which Take_Library_Profile reads before showing it again.
    prof_type_message_shown = 1;
}

int Prof_Selection_Panel(Xsect_Rec *section, int area, int x, int *y, int row_step, int group_step,
                         int material_spacing, int editable, int *allowed, int options, int slot,
                         int separate, int name_length, int layout, const char *message)
{
    // With unusable arguments nothing is drawn: the caller gets its own y back, or 0 if that
    // pointer is null too.
    if (!section || !y || slot < 0 || slot >= PROF_PANEL_SLOTS) return y ? *y : 0;
    if (!panel_opened) {
        for (Panel_Slot_Rec &s : panel_slots) section->prof_manager = Prof_Open_Library(&s.ref);
        for (int &b : prof_panel_button) b = 0;
        panel_opened = true;
    }
    Panel_Slot_Rec *s = &panel_slots[slot];
    const int n_allowed = Allowed_Count(allowed);
    const int app = CurOb_Application_Number();
    // The last two types, 16 and 17, are listed only in these four applications; elsewhere the
    // list ends at type 15.
    const int class_count = app == 160 || app == 162 || app == 163 || app == 180 ? 18 : 16;
    Fill_Class_List(s, class_count, editable, allowed, n_allowed);

    const Rows r{area, x, editable, editable ? mask_palette.black : mask_palette.grey_192, row_step};
    // Kept because the library block may be placed beside the buttons and needs their height after
    // *y has moved on.
    const int y_radio = *y;
    r.Radio(20, y_radio, "Profil aus Zudereredurez", 1, &section->source);
    r.Radio(20, y_radio + group_step, "parametrisiertes Stahlprofil", 0, &section->source);
    *y = y_radio + group_step + row_step;

    // A source other than these two adds no rows beneath the buttons.
    if (section->source == XSECT_SOURCE_LIBRARY)
        Library_Rows(section, r, y, y_radio, group_step, layout, name_length, s, slot, allowed, n_allowed,
                     message);
    else if (section->source == XSECT_SOURCE_PARAM)
        Parametrised_Rows(section, r, y, group_step, s, class_count, allowed, n_allowed, separate, message);

    if (options & 1) {
        if (section->source == XSECT_SOURCE_PARAM) *y += row_step - group_step;
        // Bits 2 and 4 of the options pass through as the flags for the correlation factor and the
        // modulus; options = 7 gives flags 0x46. Bit 0x40 has no effect there, and 0x80 is never
        // passed, so the temperature coefficient does not appear in this panel.
        Mask_Add_Material_Rows(&section->matl, area, x + 20, y, row_step, group_step, material_spacing,
                               editable, r.colour, (options & 6) | 0x40);
    }
    (void)Mask_Next_Field_Position(editable ? mask_palette.field_editable : mask_palette.field_read_only);
    // Has to come last, after type, dimensions and material have been settled by the rows above.
    Xsect_Complete_Values(section); // the mask shows the values; the input check reports
    return *y;
}
