// Exit and question dialogs, the import caption, the import list file and
// the utilisation bar.
#include "ui/dialoge.h"

#include "output/basepath.h"
#include "platform/kiv.h"
#include "platform/quorhelp.h"
#include "platform/quorwin.h"
#include "platform/quorwin_keys.h"
#include "platform/syserror.h"
#include "ui/formdraw.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

// Modal sheets follow one path: the caller fills a Dlg_Sheet_Rec, Fit settles its sizes, and
// Dlg_Run_Sheet silences the page's form areas, loops over build, show and event, then takes
// everything down again and reports OK or cancel. Dlg_Exit and Dlg_Question run on it, while the
// yes/no and message boxes go through the platform's message functions. The import list functions
// reopen their text file on every call and keep nothing in between. These two centres carry a
// sheet's position from one opening to the next: zero at program start, so that the first run puts
// them mid-screen, and updated whenever a sheet closes.
Dlg_Centre dlg_exit_centre, dlg_question_centre;

namespace {

enum { EVENT_CANCEL = DLG_CANCEL, EVENT_OK = DLG_OK };

typedef Dlg_Sheet_Rec Dialog;

} // namespace

// Only the right edge gives way: a caption 70 pixels wide in a button asked for from 20 to 100
// needs 20 + 20 + 70 = 110, so the button ends at 110. Neighbours to the right must leave room for
// that. The target is written by a later click, so it must live as long as the area.
void Dlg_Add_Button(int area, int left, int top, int right, const char *text, int value, int *target)
{
    // A caption wider than the button widens it to the right, with the
    // caption's margin on both sides.
    right = std::max(right, left + 20 + Form_Text_Width_In_Font(text, mask_palette.font_normal));
    Form_Add_Box(area, left, top, right, top + 20, mask_palette.grey_130);
    Form_Add_Label(area, left + 10, top + 14, text, mask_palette.font_normal, mask_palette.black, 0);
    Form_Add_Button(area, left, top, right, top + 20, value, target);
}

void Dlg_Keep_On_Screen(int *left, int *top, int width, int height)
{
    // The right and bottom edges are corrected first, so that the left and top corrections win. A
    // sheet of 1100 pixels on a screen of 1000 gets left = -100 here and then 0, which keeps its
    // title and upper left corner in view.
    if (*left + width > NPIXEL_X) *left = NPIXEL_X - width;
    if (*top + height > NPIXEL_Y) *top = NPIXEL_Y - height;
    if (*left < 0) *left = 0;
    if (*top < 0) *top = 0;
}

// The caller owns the returned rectangle and must hand it to Restore_Screen_Rectangle. A title_bar
// of 0 leaves out both the bar and the title.
Quorwin_Saved_Rect *Dlg_Draw_Frame(int left, int top, int right, int bottom, const char *title, int title_bar)
{
    // The screen has to be saved before the first fill, or the frame itself would be saved. The
    // view is then opened to the whole screen and left that way on return.
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(left, top, right, bottom);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Form_Fill_Rectangle(left, top, right, bottom, mask_palette.grey_224);
    if (title_bar > 0) Form_Fill_Rectangle(left, top, right, top + title_bar, mask_palette.blue_grey);
    pxFgc(mask_palette.black);
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    // The title stands centred in its bar.
    if (title && title_bar > 0)
        Form_Draw_Text_In_Font((left + right - Form_Text_Width_In_Font(title, 0x1000)) / 2, top + 17, title,
                               0, mask_palette.black, 0);
    return saved;
}

// Needs centre, build, the area sizes and sheet_h filled in. sheet_h must already include
// header_h, because the rows are pushed down by the header while the button bar is placed from the
// bottom edge.
int Dlg_Run_Sheet(Dlg_Sheet_Rec &d)
{
    if (!d.centre->set) *d.centre = {1, NPIXEL_X / 2, NPIXEL_Y / 2};
    // 10 pixels of margin on each side, and 17 more for a slider: an area of 240 gives a sheet of
    // 260, or 277 with the slider.
    const int sheet_w = d.area_w + 20 + (d.slider ? 17 : 0);
    int left = d.centre->x - sheet_w / 2, top = d.centre->y - d.sheet_h / 2;
    Dlg_Keep_On_Screen(&left, &top, sheet_w, d.sheet_h);
    const int right = left + sheet_w - 1, bottom = top + d.sheet_h - 1;
    // The centre is taken back from the corrected corner, so the displacement added at the end
    // starts from where the sheet really stood.
    d.centre->x = left + sheet_w / 2;
    d.centre->y = top + d.sheet_h / 2;

    // The page's areas stay where they are but take no input meanwhile.
    int was_active[FORM_AREAS];
    // This runs before the sheet adds its own areas, which would otherwise be switched off too.
    // The value -2 marks a slot without an area, which the restoring loop skips.
    for (int i = 0; i < FORM_AREAS; ++i) {
        Form_Area_Rec *a = Form_Area(i);
        was_active[i] = a ? a->active : -2;
        if (a) Form_Set_Area_Active(i, 0);
    }
    Quorwin_Saved_Rect *saved = Dlg_Draw_Frame(left, top, right, bottom, d.title, 24);
    Define_Prop_Sheet();

    // With rows 70 high, no header and sheet_h 155, the rows reach from top + 40 to top + 110 and
    // the bar starts at bottom - 34 = top + 120, which leaves a gap of 10.
    const int a_left = left + 10, a_top = top + 40 + d.header_h;
    int head = -1;
    if (d.header && d.header_h > 0) {
        head = Form_Add_Area(a_left, top + 35, a_left + d.area_w + (d.slider ? 17 : 0), top + 35 + d.header_h,
                             0, 0);
        if (head >= 0) Form_Set_Area_Colour(head, mask_palette.grey_224);
    }
    int area =
        Form_Add_Area(a_left, a_top, a_left + d.area_w + (d.slider ? 17 : 0), a_top + d.area_h, 0, d.slider);
    int bar = -1;
    int result = 0;
    if (!d.no_bar) {
        bar = Form_Add_Area(left + 1, bottom - 34, right - 1, bottom - 1, 0, 0);
        if (bar >= 0) {
            Form_Set_Area_Colour(bar, mask_palette.grey_224);
            if (!d.no_cancel) Dlg_Add_Button(bar, 20, 6, 100, "Abbrechen", EVENT_CANCEL, &result);
            if (d.with_ok) Dlg_Add_Button(bar, sheet_w - 80, 6, sheet_w - 20, "OK", EVENT_OK, &result);
            // The value 3 is neither OK nor cancel, so the loop shows the help topic and goes on.
            if (d.help_topic) Dlg_Add_Button(bar, sheet_w / 2 - 30, 6, sheet_w / 2 + 20, "Hilfe", 3, &result);
        }
    }
    Activate_Prop_Sheet();
    // If the rows' area or a wanted bar could not be created, the loop is skipped, result stays 0
    // and the caller gets DLG_CANCEL.
    while (area >= 0 && (d.no_bar || bar >= 0)) {
        if (head >= 0) {
            Form_Clear_Area(head);
            d.header(head, d.data);
            Form_Show_Area(head);
        }
        // The rows are cleared and built anew on each pass, so they show values changed by the
        // previous event. The builder must therefore give the same rows for the same data.
        Form_Clear_Area(area);
        d.build(area, d.data);
        Form_Show_Area(area);
        if (bar >= 0) Form_Show_Area(bar);
        Quorwin_Present();
        const int code = Edit_Prop_Sheet();
        if (code == PS_EVENT_CLOSE) {
            result = EVENT_CANCEL;
            break;
        }
        if (code != PS_EVENT_AREA) continue;
        // The key is taken with getkey only where the sheet itself handles it. In the other cases
        // it is left for the area edited below.
        const int key = hitkey();
        if (key == 0x1B && !d.no_cancel) {
            getkey();
            result = EVENT_CANCEL;
        } else if (key == 0x0D && d.with_ok) {
            getkey();
            result = EVENT_OK;
        } else {
            // The pointer's height alone decides between bar, header and rows; whatever lies
            // outside the first two goes to the rows. The after callback is asked only when
            // editing the rows reported a change, and its answer becomes the result.
            Form_Area_Rec *b = bar >= 0 ? Form_Area(bar) : nullptr;
            Form_Area_Rec *h = head >= 0 ? Form_Area(head) : nullptr;
            if (b && M_YPOS >= b->top && M_YPOS <= b->bottom)
                Form_Edit_Area(bar);
            else if (h && M_YPOS >= h->top && M_YPOS <= h->bottom)
                Form_Edit_Area(head);
            else if (Form_Edit_Area(area) && d.after)
                result = d.after(d.data);
        }
        if (result == 3) {
            Helpview_Dialog(d.help_topic, d.title);
            result = 0;
        }
        if (result == EVENT_OK || result == EVENT_CANCEL) break;
    }
    int dx = 0, dy = 0;
    // The displacement is asked for while the sheet is still defined. Adding it to the centre
    // makes the next opening appear where the user dragged this one.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    d.centre->x += dx;
    d.centre->y += dy;
    if (area >= 0) Form_Delete_Area(area);
    if (bar >= 0) Form_Delete_Area(bar);
    if (head >= 0) Form_Delete_Area(head);
    Undefine_Prop_Sheet();
    Restore_Screen_Rectangle(saved);
    // The page's areas get back the state they had, but only in slots that held an area before and
    // still hold one now.
    for (int i = 0; i < FORM_AREAS; ++i)
        if (was_active[i] != -2 && Form_Area(i)) Form_Set_Area_Active(i, was_active[i]);
    Quorwin_Present();
    return result == EVENT_OK ? EVENT_OK : EVENT_CANCEL;
}

namespace {

// Written by the radio buttons through its address, so it has to outlive each rebuild of the rows.
// Dlg_Exit sets it back to 1 at every call.
int exit_choice = 1;
// Where the exit dialog's note stands, below its last choice (other host, host 166).
constexpr int kExitNoteY[2] = {78, 120};

void Build_Exit_Rows(int area, void *note)
{
    const int font = mask_palette.font_normal, black = mask_palette.black;
    // Static because the radio buttons keep its address and are edited after this function has
    // returned.
    static int always_editable = 1;
    Form_Add_Label(area, 20, 20, "Bearbeitungszustand", mask_palette.font_bold, black, 0);
    if (CurOb_Application_Number() == 166) {
        Form_Add_Radio_Button(area, 40, 38, "berechnen und speichern", font, black, 1, &exit_choice,
                              &always_editable);
        Form_Add_Label(area, 40, 50, "(Aktualisierung der Druckliste)", mask_palette.font_small, black, 0);
        Form_Add_Radio_Button(area, 40, 68, "speichern ohne zu rechnen", font, black, 2, &exit_choice,
                              &always_editable);
        Form_Add_Label(area, 40, 80, "(Druckliste wird nicht neu erstellt)", mask_palette.font_small, black,
                       0);
        Form_Add_Radio_Button(area, 40, 98, "nicht speichern", font, black, 0, &exit_choice,
                              &always_editable);
    } else {
        Form_Add_Radio_Button(area, 40, 38, "speichern und beenden", font, black, 1, &exit_choice,
                              &always_editable);
        Form_Add_Radio_Button(area, 40, 56, "beenden ohne zu speichern", font, black, 0, &exit_choice,
                              &always_editable);
    }
    // The comparison serves as the index: 0 picks y = 78 and 1 picks y = 120, below the longer
    // list of choices.
    if (note)
        Form_Add_Label(area, 20, kExitNoteY[CurOb_Application_Number() == 166],
                       static_cast<const char *>(note), mask_palette.font_small, black, 0);
}

// Carries the caller's row builder and its data through the single pointer that a sheet passes to
// build.
struct Question_Data {
    Dlg_Row_Builder rows;
    void *data;
};

void Build_Question_Rows(int area, void *data)
{
    Question_Data *q = static_cast<Question_Data *>(data);
    // y starts at 20 again on every build; a value kept between builds would move the rows down
    // with each event.
    int y = 20;
    if (q->rows) q->rows(area, 20, &y, q->data);
}

// The area's size and the sheet's height for a wanted area height: a slider
// when the area would not fit on the screen.
void Fit(Dialog &d, int width, int height)
{
    d.area_w = width;
    d.area_h = height;
    d.slider = 0;
    // The 85 pixels are 40 above the rows, 10 between rows and bar, and 35 for the bar with its
    // border.
    d.sheet_h = height + 85;
    // On a screen 768 high, 663 still fits and gives a sheet of 748; from 664 on the area stays at
    // 663 and the sheet at 748, with a slider. The 17 pixels taken from the width are added again
    // by Dlg_Run_Sheet, so the sheet's width does not change.
    if (height >= NPIXEL_Y - 104) {
        d.slider = 1;
        d.area_w = width - 17;
        d.area_h = NPIXEL_Y - 105;
        d.sheet_h = NPIXEL_Y - 20;
    }
}

} // namespace

int Dlg_Exit(const char *note)
{
    const bool three = CurOb_Application_Number() == 166;
    exit_choice = 1;
    Dialog d{};
    d.title = "BEARBEITUNG BEENDEN";
    d.with_ok = 1;
    d.centre = &dlg_exit_centre;
    d.build = Build_Exit_Rows;
    d.data = const_cast<char *>(note);
    int width = (NPIXEL_X < 280 ? NPIXEL_X : 280) - 40;
    Fit(d, width, three ? 110 : 70);
    // With a slider the rows get up to 280 pixels. The limit of NPIXEL_X - 57 keeps the sheet,
    // with margins and slider, 20 pixels narrower than the screen.
    if (d.slider) d.area_w = (280 < NPIXEL_X - 57 ? 280 : NPIXEL_X - 57);
    // Cancel must be -1, because 0 is a real choice: quit without saving.
    if (!note || d.slider) return Dlg_Run_Sheet(d) == EVENT_OK ? exit_choice : -1;
    // With a note the sheet grows to the right and downwards only, as wide as
    // the note needs: its title and choices stand where they always stand.
    if (!dlg_exit_centre.set) dlg_exit_centre = {1, NPIXEL_X / 2, NPIXEL_Y / 2};
    // The corner of the plain sheet is worked out before the second Fit overwrites the sizes it
    // depends on.
    const int left = dlg_exit_centre.x - (d.area_w + 20) / 2, top = dlg_exit_centre.y - d.sheet_h / 2;
    const int plain_w = d.area_w, plain_h = d.sheet_h;
    width =
        std::min(std::max(width, Form_Text_Width_In_Font(note, mask_palette.font_small) + 40), NPIXEL_X - 40);
    Fit(d, width, kExitNoteY[three] + 10);
    // A local centre with set = 1 holds the larger sheet's position. A plain sheet 260 wide
    // centred at 500 has left = 370; widened to 360 it is centred at 550, and afterwards 550 - 180
    // + 130 gives 500 again.
    Dlg_Centre centre = {1, left + (d.area_w + 20) / 2, top + d.sheet_h / 2};
    d.centre = &centre;
    const int result = Dlg_Run_Sheet(d);
    // Where the sheet was moved to, as the plain sheet's centre.
    dlg_exit_centre = {1, centre.x - (d.area_w + 20) / 2 + (plain_w + 20) / 2,
                       centre.y - d.sheet_h / 2 + plain_h / 2};
    return result == EVENT_OK ? exit_choice : -1;
}

int Dlg_Question(int mode, int width, int height, const char *help_topic, void *data, Dlg_Row_Builder rows)
{
    Question_Data q{rows, data};
    Dialog d{};
    d.title = mode < 0 ? "Info" : "Nachfrage";
    // In the other modes there is no OK button and Enter does not confirm, so the answer is 0.
    d.with_ok = mode == 0 || mode == 1;
    d.help_topic = help_topic;
    d.centre = &dlg_question_centre;
    d.build = Build_Question_Rows;
    d.data = &q;
    // Rows wider than asked for widen the sheet: the texts are measured in
    // the screen's fonts, and none is cut at the sheet's edge.
    const int scratch = Form_Add_Area(0, 0, width, height, 0, 0);
    // The rows are built once on a scratch area just to measure them, so the caller's builder runs
    // before the sheet is open. If no area is free, the width asked for stands.
    if (scratch >= 0) {
        Build_Question_Rows(scratch, &q);
        width = std::max(width, Form_Area(scratch)->content_w + 10);
        Form_Delete_Area(scratch);
    }
    if (width > NPIXEL_X - 40) width = NPIXEL_X - 40;
    // Fit comes after the width is final, since a slider takes its 17 pixels out of it.
    Fit(d, width, height);
    return Dlg_Run_Sheet(d) == EVENT_OK ? 1 : 0;
}

namespace {

// A box with the title and the text, its lines parted by line feeds, filled
// and waiting to be shown.
void Fill_Box(const char *title, const char *text)
{
    // Init_Message comes first, so that title and lines go into a fresh box.
    Init_Message();
    Set_Message_Title(title);
    Fill_Message_Lines(text);
}

} // namespace

int Dlg_Ask_Yes_No(const char *text)
{
    Fill_Box("Nachfrage", text);
    // What the question would lose stays unless yes is chosen on purpose.
    Set_Message_Enter_Answer(0);
    return Answer_is_Yes(0);
}

void Dlg_Message(const char *title, const char *text)
{
    Fill_Box(title, text);
    Draw_Message();
}

std::string Dlg_Error_Reason(int error) { return Sys_Error_Cause(error); }

const char *Dlg_Forces_Import_Caption(void)
{
    // The caller gets a pointer to this static buffer and must not free it; each call writes the
    // same text into it.
    static char caption[128];
    snprintf(caption, sizeof caption, "%s",
             "Schnittgrößenimport aus\nOrvo-Dorna² (2D-Rahmen)\nOrvo-Welko² (3D-Stabtragwerk)\nOrvo-Fiska "
             "(Durchlaufträger)");
    return caption;
}

namespace {

std::string Import_List_Name()
{
    // Without a base path the name is just ".EXP".
    const char *base = Util_Get_Base_Path();
    return std::string(base ? base : "") + ".EXP";
}

} // namespace

FILE *Mask_Open_Import_List(void) { return Util_Fopen_Path(Import_List_Name().c_str(), "r"); }

FILE *Mask_Import_List_Open(int remove, int read)
{
    const std::string name = Import_List_Name();
    // remove takes precedence over read, and the null returned then does not mean a failure.
    if (remove) {
        (void)Util_Remove_Path(name.c_str());
        return nullptr;
    }
    // "a+" creates a missing list and appends every write at its end, while "r" needs the list to
    // exist. The caller closes the stream.
    return Util_Fopen_Path(name.c_str(), read ? "r" : "a+");
}

int Mask_Import_List_Count(void)
{
    FILE *f = Mask_Open_Import_List();
    if (!f) return 0;
    int n = 0;
    char line[200];
    // An empty line still holds its line feed and is counted. The buffer is as long as the one in
    // Mask_Add_Import_List_Rows, so the count matches the rows added there.
    while (fgets(line, sizeof line, f))
        if (line[0]) ++n;
    fclose(f);
    return n;
}

void Mask_Add_Import_List_Rows(int area, int x, int *y)
{
    FILE *f = Mask_Open_Import_List();
    // Without a list *y stays as it was, so the caller's next row moves up. Otherwise it grows by
    // 22 for the heading and 18 for each line.
    if (!f) return;
    const int font = mask_palette.font_normal, black = mask_palette.black;
    Form_Add_Label(area, x, *y, "Schnittgrößenimport: Informationen zum exportierenden Bauteil:", font, black,
                   0);
    *y += 22;
    char line[200];
    while (fgets(line, sizeof line, f)) {
        size_t n = strlen(line);
        if (n > 0) {
            line[n - 1] = 0; // the line end
            Form_Add_Label(area, x, *y, line, font, black, 0);
        }
        *y += 18;
    }
    fclose(f);
}

// y is the lowest of the bar's ten pixel rows, and x + 100 stands for full utilisation; the
// frame's sides lie just outside, at x - 1 and x + 101.
void Mask_Add_Utilisation_Bar(int area, int x, int y, double u)
{
    static int grey_220 = -1, grey_120, red, greens[10];
    // The colours are looked up at the first call and kept; grey_220 = -1 marks that this is still
    // to be done.
    if (grey_220 < 0) {
        grey_220 = Nearest_RGB_Color(220, 220, 220);
        grey_120 = Nearest_RGB_Color(120, 120, 120);
        red = Nearest_RGB_Color(255, 0, 0);
        static const int g[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        for (int i = 0; i < 10; ++i) greens[i] = Nearest_RGB_Color(0, g[i], 0);
    }
    for (int row = y - 9; row <= y; ++row) Form_Add_Line(area, x, row, x + 100, row, grey_220);
    Form_Add_Line(area, x, y - 9, x + 100, y - 9, grey_120);
    Form_Add_Line(area, x, y, x + 100, y, grey_120);
    Form_Add_Line(area, x - 1, y - 9, x - 1, y, grey_120);
    Form_Add_Line(area, x + 101, y - 9, x + 101, y, grey_120);
    // A utilisation that is not a number shows as out of range.
    if (!(u >= 0 && u <= 1)) {
        // The test above is negated because comparisons with NaN are false, so NaN ends up here
        // together with values below 0 and above 1. The red leaves out the rows y - 9 and y, where
        // the frame lines are.
        for (int row = y - 8; row <= y - 1; ++row) Form_Add_Line(area, x, row, x + 100, row, red);
        Form_Add_Label(area, x + 2, y - 2, "xxxxxxxxxxxx", mask_palette.font_normal, mask_palette.white, 0);
        return;
    }
    // A utilisation of 0.5 draws the green to x + 50. The ten lines, one shade each, run from dark
    // to light and back and also cover the frame's top and bottom lines over that length.
    const int w = Form_Round_Pixel(u * 100);
    for (int i = 0; i < 10; ++i) Form_Add_Line(area, x, y - 9 + i, x + w, y - 9 + i, greens[i]);
}
