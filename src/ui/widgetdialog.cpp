// Dialog engines of the widget kit: the single-page dialog, the register
// dialog and the simple register dialog.
//
// On the windowing stand-in the sheet's buttons and register tabs are form
// areas of their own whose buttons store the event into the level's event
// word; a press in a page's area is the event 2000 + k of that page, Esc the
// cancel event, and closing the window cancels any dialog.
#include "ui/widgetdialog.h"

#include "output/stdiotab.h"
#include "platform/quorhelp.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/widget.h"
#include "ui/widgetfield.h"
#include "ui/widgethover.h"
#include "ui/widgetworld.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Runtime state of one page while its level is open. An area of -1 marks a page without a form
// area, either because Has_Area refused it or because the area could not be created, and the later
// steps test that rather than the page's kind.
struct Page_State {
    int handle = -1, area = -1, table = -1, row_menu = 1;
    // Set when a hover entry was pushed for the page, so that Close_Page_Areas pops as many
    // entries as were pushed.
    int hovered = 0;
    int kind_seen = 1; // the tab's activity as last drawn (simple register dialog)
};

// One open dialog. The dialog record and the page records stay the caller's and must outlive the
// run. The rectangle x0 to y1 is the sheet as it was opened; a later move is held only in the
// displacement words.
struct Level {
    Widget_Dialog_Rec *d = nullptr;
    Widget_Page_Rec *pages = nullptr;
    int n = 0;
    int current = 0;
    // The page built last, -1 before the first pass. Run_Passes recognises a page change by
    // current differing from it.
    int shown = -1;
    int has_register = 0;
    int simple = 0;
    std::vector<Page_State> ps;
    int bar = -1, reg = -1;
    // The sheet's buttons and tabs store into this word by address, so a Level must not move while
    // its dialog is open.
    int event_word = 0;
    // The sheet's displacement words: per nesting depth, so that a kit state
    // still pointing at them after the dialog closed reads a valid word.
    int *disp_x = nullptr, *disp_y = nullptr;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int tab_width = 0, strip_bottom = 0, tab_left = 0;
    Quorwin_Saved_Rect *saved = nullptr;
};

// Held by pointer so that a nested dialog growing the vector moves no outer Level: references to
// it and its bound event word stay valid. The size is the nesting depth, and level numbers in the
// value registries count from 1.
std::vector<std::unique_ptr<Level>> levels;
int displacement[16][2];

struct Centre {
    int set = 0, x = 0, y = 0;
};
// Where the next sheet is placed, kept between dialogs; the simple register dialog has its own.
Centre centre, simple_centre;
// Set by callbacks and builders through the Widget_Request functions. They are shared by the
// nested dialogs and cleared when a level closes, so a request left over from an inner dialog does
// not reach the outer one.
int request_cancel = 0, request_confirm = 0, request_rebuild = 0;
int mouse_to_default = 1;
// The page shown last by a simple register dialog, per nesting depth, so such a dialog reopens
// there. Starts at page 0.
int simple_start_page[8];

Level *Innermost() { return levels.empty() ? nullptr : levels.back().get(); }

void Remember_Centre(Centre &c)
{
    if (!c.set) c = {1, NPIXEL_X / 2, NPIXEL_Y / 2};
}

// The windowing library's colour numbers of tab labels as colours of the stand-in.
int Tab_Colour(int c)
{
    // With the colours set by Widget_Dialog_Pages_Init, -9 gives the selected tab black text and
    // -6 gives the others grey. A number from 0 up is used as it is.
    if (c == -9) return BLACK_CI;
    if (c < 0) return Nearest_RGB_Color(110, 110, 110);
    return c;
}

// The edges count as inside; a number without a form area gives false.
bool Inside_Area(int area, int x, int y)
{
    Form_Area_Rec *a = Form_Area(area);
    return a && x >= a->left && x <= a->right && y >= a->top && y <= a->bottom;
}

// A disabled page (kind 0) still gets its area, so it can be enabled while the dialog runs. A page
// that is -2 when the dialog opens has no area for the whole run, whatever its kind becomes.
bool Has_Area(const Widget_Page_Rec &p) { return p.kind != -2 && p.builder; }

bool Hovered_Type(int type) { return type != 1 && type != 3; }

// A page's area: escape handle, form area, hover entry and row table inside
// the content rectangle narrowed by the page's own area fields.
void Open_Page_Area(Level &L, int k, int left, int top, int right, int bottom, bool hover)
{
    Widget_Page_Rec &p = L.pages[k];
    Page_State &s = L.ps[k];
    s.row_menu = 1;
    if (!Has_Area(p)) return;
    // The page's fields are relative to the content rectangle and can only narrow it on the right.
    // With a content from 100 to 400, area_x 20 and area_width 150 give 120 to 270, while a width
    // of 500 is cut off at 400. The default -1 keeps the full width.
    if (p.area_x >= 0 && p.area_width > 0) {
        const int l = left + p.area_x;
        right = std::min(l + p.area_width, right);
        left = l;
    }
    if (p.area_y >= 0 && p.area_height > 0) {
        const int t = top + p.area_y;
        bottom = std::min(t + p.area_height, bottom);
        top = t;
    }
    s.handle = Widget_New_Page_Handle();
    s.area = Form_Add_Area(left, top, right, bottom, p.hslider, p.vslider);
    if (s.area < 0) return;
    // Each page starts inactive; Build_Page activates the current one once it is filled.
    Form_Set_Area_Active(s.area, 0);
    Widget_Set_Handle_Active(s.handle, 0);
    s.hovered = hover ? 1 : 0;
    if (hover) Widget_Hover_Push_Area(s.handle, s.area, left, top, right, bottom, L.disp_x, L.disp_y);
    // Relative to the area. Without a table width the table ends 10 pixels before the right edge,
    // and 17 more are left for a vertical slider: an area 300 wide then gives 273.
    const int table_right =
        p.table_width > 0 ? p.table_x + p.table_width : (right - left) - 10 - (p.vslider ? 17 : 0);
    s.table = Table_Create(s.area, p.table_y, p.table_x, table_right, 20, p.row_size, p.row_fct);
}

// Runs while the areas still exist, because the scroll position is read back into the page record.
// Build_Page restores it when the same records are used for another dialog. The table goes before
// the area that owns it.
void Close_Page_Areas(Level &L)
{
    for (int k = 0; k < L.n; ++k) {
        Page_State &s = L.ps[k];
        if (s.area < 0) continue;
        Widget_Page_Rec &p = L.pages[k];
        Form_Get_Scroll(s.area, &p.saved_scroll_x, &p.saved_scroll_y);
        Table_Free_Owner(s.area);
        Form_Delete_Area(s.area);
        Widget_Set_Handle_Active(s.handle, 0);
        if (s.hovered) Widget_Hover_Pop_Area();
        s.area = -1;
    }
}

// The button bar: the buttons of the dialog's type on a row at y.
void Open_Buttons(Level &L, int y, int type, const char *help, bool status)
{
    const int cx = (L.x0 + L.x1) / 2;
    // Types 1, 3 and 8 get one centred button, type 6 only confirm, type 7 only cancel, types 2
    // and 4 none; other types get cancel and confirm.
    const bool has_cancel = type != 1 && type != 2 && type != 3 && type != 4 && type != 6 && type != 8;
    const bool has_ok = has_cancel && type != 7;
    const bool has_next = type == 1 || type == 3 || type == 8;
    const bool has_ok_right = type == 6;
    // With no button and no help topic the bar stays -1, and Next_Event then ignores Esc.
    if (!has_cancel && !has_next && !has_ok_right && !(help && *help)) return;
    L.bar = Form_Add_Area(L.x0 + 1, y - 3, L.x1 - 1, y + 23, 0, 0);
    if (L.bar < 0) return;
    Form_Set_Area_Colour(L.bar, GetKIVColor(0));
    // Buttons take coordinates inside the bar, which starts at x0 + 1, so b is subtracted. With x0
    // 100 and a left margin of 8, cancel runs from 4 to 84.
    const int b = L.x0 + 1, left = L.d->left_margin, right = L.d->right_margin;
    if (has_cancel)
        Dlg_Add_Button(L.bar, L.x0 + left - 3 - b, 2, L.x0 + left + 77 - b, "abbrechen", 100, &L.event_word);
    if (has_ok || has_ok_right)
        Dlg_Add_Button(L.bar, L.x1 - right - 63 - b, 2, L.x1 - right - b, "bestätigen", 200, &L.event_word);
    // The same button means different things: for type 1 it sends the cancel event, so the dialog
    // returns 0; for types 3 and 8 it confirms.
    if (has_next)
        Dlg_Add_Button(L.bar, cx - 50 - b, 2, cx + 50 - b, "Weiter      ", type == 1 ? 100 : 200,
                       &L.event_word);
    if (help && *help) {
        const int hx = status ? L.x0 + left + 32 : cx - 23;
        Dlg_Add_Button(L.bar, hx - b, 2, hx + 50 - b, "Hilfe", 3, &L.event_word);
    }
    Form_Show_Area(L.bar);
}

void Draw_Status(Level &L)
{
    if (!L.d->status_text) return;
    char buf[200];
    std::memset(buf, 0, sizeof buf);
    L.d->status_text(buf);
    // A callback that fills all 200 bytes is cut to 199 characters here.
    buf[sizeof buf - 1] = 0;
    const int cx = (L.x0 + L.x1) / 2;
    const int left = L.x0 + L.d->left_margin + 32 + 30;
    const int right = (L.d->type == 0 || L.d->type == 5 || L.d->type == 6 || L.d->type == 7 || L.d->type > 8
                           ? L.x1 - L.d->right_margin - 23
                           : cx) -
                      20;
    // Drawn in screen coordinates and not into a form area, so the sheet's displacement has to be
    // added by hand.
    Util_Draw_Text_Area(left + *L.disp_x, L.y1 - 26 + *L.disp_y, right + *L.disp_x, L.y1 - 9 + *L.disp_y, buf,
                        0, 1, 0x1000, BLACK_CI, BUTTON_CI);
}

// The register strip: the tab labels of the visible pages, each a button.
void Draw_Register(Level &L)
{
    if (L.reg < 0) return;
    Form_Clear_Area(L.reg);
    Form_Area_Rec *strip = Form_Area(L.reg);
    const int bottom = strip ? strip->bottom - strip->top : 30;
    // A register picture stands for the tab texts; the tabs still take the clicks.
    const bool picture = !L.simple && L.d->register_picture[0] && strip;
    if (picture)
        Form_Add_Picture(L.reg, L.d->register_picture, 0, 0, strip->right - strip->left, bottom,
                         Nearest_RGB_Color(192, 192, 192));
    // i counts the visible tabs and k the pages. With tabs 80 wide and page 1 hidden, page 2
    // stands at x 81 but still stores 1002.
    int i = 0;
    for (int k = 0; k < L.n; ++k) {
        const Widget_Page_Rec &p = L.pages[k];
        if (p.kind == -2) continue;
        const int x = (L.tab_width + 1) * i++;
        const bool selected = k == L.current;
        // A disabled tab is drawn without a button, so a click on it stores no event.
        if (p.kind != 0) Form_Add_Button(L.reg, x, 0, x + L.tab_width, bottom, 1000 + k, &L.event_word);
        if (picture) continue;
        if (selected) Form_Add_Box(L.reg, x, 0, x + L.tab_width, 40, Nearest_RGB_Color(255, 255, 255));
        const int colour =
            selected && p.kind != 0 ? Tab_Colour(p.label_colour) : Tab_Colour(p.other_label_colour);
        if (p.short_label[0]) {
            Form_Add_Label(L.reg, x + 8, bottom - 18, p.short_label, 0x1002, colour, 0);
            Form_Add_Label(L.reg, x + 8, bottom - 6, p.label, 0x1000, colour, 0);
        } else {
            Form_Add_Label(L.reg, x + 8, bottom - 10, p.label, 0x1000, colour, 0);
        }
    }
    Form_Show_Area(L.reg);
}

void Build_Page(Level &L)
{
    // Clears and refills the current page's area on every pass, so builders must be able to run
    // again and again on the same values.
    Widget_Page_Rec &p = L.pages[L.current];
    Page_State &s = L.ps[L.current];
    if (s.area < 0) return;
    // A rebuild request gives one further round. A request raised in that second round is cleared
    // without a third, so a builder that always asks for a rebuild cannot loop for ever.
    for (int round = 0; round < 2; ++round) {
        Form_Clear_Area(s.area);
        Widget_Begin_Area(s.area);
        p.builder(s.area, s.table);
        // Tested after the builder, which may therefore still switch the menu off for this build
        // through Widget_Set_Page_Table_Menu.
        if (s.row_menu) Table_Show_Row_Menu(s.table);
        // A saved position is applied once and then set to -1, so later builds do not undo the
        // user's own scrolling. One of the two may be -1 here, hence the limit at 0.
        if (p.saved_scroll_x > 0 || p.saved_scroll_y > 0) {
            Form_Area_Rec *a = Form_Area(s.area);
            a->scroll_x = std::max(p.saved_scroll_x, 0);
            a->scroll_y = std::max(p.saved_scroll_y, 0);
            p.saved_scroll_x = p.saved_scroll_y = -1;
        }
        Form_Set_Area_Active(s.area, 1);
        Form_Show_Area(s.area);
        Widget_Set_Handle_Active(s.handle, 1);
        if (!request_rebuild) break;
        request_rebuild = 0;
    }
}

// Waits for the next event of the sheet in the engine's numbers; 0 for none,
// -1 when the window is to close.
int Next_Event(Level &L)
{
    // A preset event is delivered once, without presenting the sheet or waiting for input.
    if (L.d->preset_event >= 0) {
        const int e = L.d->preset_event;
        L.d->preset_event = -1;
        return e;
    }
    Quorwin_Present();
    const int code = Edit_Prop_Sheet();
    if (code == PS_EVENT_CLOSE) return -1;
    if (code != PS_EVENT_AREA) return 0;
    if (hitkey() == 0x1B) {
        getkey();
        // Without a button bar there is nothing to cancel with, so Esc is swallowed.
        return L.bar >= 0 ? 100 : 0;
    }
    for (int area : {L.bar, L.reg}) {
        if (area < 0 || !Inside_Area(area, M_XPOS, M_YPOS)) continue;
        // Cleared first, so that leaving the area without pressing a button returns 0 and not an
        // earlier event.
        L.event_word = 0;
        Form_Edit_Area(area);
        const int e = L.event_word;
        L.event_word = 0;
        // Help is dealt with here; its number never reaches the dialog's event callback.
        if (e == 3) {
            Helpview_Dialog(L.d->help_topic, L.d->title);
            return 0;
        }
        return e;
    }
    for (int k = 0; k < L.n; ++k)
        if (L.ps[k].area >= 0 && Inside_Area(L.ps[k].area, M_XPOS, M_YPOS)) return 2000 + k;
    if (hitkey() != -1) getkey(); // a key for no area is dropped
    return 0;
}

void Edit_Page(Level &L, int k)
{
    if (k < 0 || k >= L.n || L.ps[k].area < 0) return;
    // The row table has the first try; the form area is edited only when there is no table or
    // Table_Edit returns 0.
    if (!(L.ps[k].table >= 0 && Table_Edit(L.ps[k].table))) Form_Edit_Area(L.ps[k].area);
}

void Deactivate_Page(Level &L, int k)
{
    if (k < 0 || k >= L.n || L.ps[k].area < 0) return;
    Form_Set_Area_Active(L.ps[k].area, 0);
    Widget_Set_Handle_Active(L.ps[k].handle, 0);
}

// The current page leaves a disabled page (register dialogs).
void Leave_Disabled_Page(Level &L)
{
    if (!L.has_register || L.pages[L.current].kind != 0) return;
    if (L.simple) {
        // Steps one tab to the left, or from page 0 to page 1; with a single page it falls back to
        // 0.
        L.current = L.current == 0 ? 1 : L.current - 1;
        if (L.current >= L.n) L.current = 0;
        return;
    }
    // A refused jump to a disabled tab returns to the page shown before. If the shown page itself
    // was disabled, the first enabled page is taken, and with none enabled the current page stays.
    if (L.shown >= 0 && L.shown != L.current) {
        L.current = L.shown;
    } else {
        for (int k = 0; k < L.n; ++k)
            if (L.pages[k].kind != 0) {
                L.current = k;
                break;
            }
    }
}

// The core of every engine: the passes until the dialog closes; 1 confirmed, 0 cancelled.
int Run_Passes(Level &L)
{
    // Each pass draws the status, lets the pass callback run, settles the page, rebuilds it and
    // only then waits for an event. A continue therefore means a full rebuild, which is how
    // changed values get on the screen.
    for (;;) {
        Widget_Run_Call_Allways();
        Draw_Status(L);
        const int buffer = pxBuff(-1);
        if (L.d->pass) L.d->pass(L.current);
        // Comes after the pass callback, which may have disabled the current page, and before the
        // switch test, so that page_switch is asked about the page really meant.
        Leave_Disabled_Page(L);
        // The old page is deactivated before the callback is asked. A non-zero answer refuses the
        // change, and Build_Page activates the old page again. The first page of a dialog is no
        // switch, as shown is still -1.
        if (L.current != L.shown && L.shown >= 0) {
            Deactivate_Page(L, L.shown);
            if (L.d->page_switch && L.d->page_switch(L.shown, L.current)) L.current = L.shown;
        }
        if (L.simple) {
            // A build that changes the kind of a page repeats the pass.
            std::vector<int> kinds(L.n);
            for (int k = 0; k < L.n; ++k) kinds[k] = L.pages[k].kind;
            Draw_Register(L);
            Build_Page(L);
            bool changed = false;
            for (int k = 0; k < L.n; ++k) changed |= kinds[k] != L.pages[k].kind;
            L.shown = L.current;
            pxBuff(buffer);
            // The strip was drawn before the builder ran and would show the old kinds, so the pass
            // starts again without waiting for an event.
            if (changed) continue;
        } else {
            Draw_Register(L);
            Build_Page(L);
            L.shown = L.current;
            pxBuff(buffer);
        }
        Inquire_Prop_Sheet_Displacement(L.disp_x, L.disp_y);
        int e = Next_Event(L);
        // Closing the window ends the dialog without asking cancel_check.
        if (e == -1) return 0;
        if (e == 0) continue;
        bool confirm = false;
        // Cancel and confirm do not go to the event callback. A non-zero cancel_check keeps the
        // dialog open.
        if (e == 100) {
            if (L.d->cancel_check && L.d->cancel_check()) continue;
            return 0;
        }
        if (e == 200) {
            confirm = true;
        } else {
            int handled = 0;
            if (L.d->event) {
                Widget_Hover_Activate(0);
                handled = L.d->event(e);
                Widget_Hover_Activate(1);
            }
            // A non-zero return of the callback replaces the default handling, which edits the
            // pressed page or selects the pressed tab.
            if (!handled) {
                if (e >= 2000 && e < 3000)
                    Edit_Page(L, e - 2000);
                else if (e >= 1000 && e < 2000 && L.n > 1 && e - 1000 < L.n)
                    L.current = e - 1000; // built, and offered to the switch callback, at the next pass
            }
            // Cancel wins when both requests are set. Requests are looked at only after an event
            // other than cancel or confirm, so one raised by a builder waits for such an event.
            if (request_cancel) {
                request_cancel = request_confirm = 0;
                if (L.d->cancel_check && L.d->cancel_check()) continue;
                return 0;
            }
            if (!request_confirm) continue;
            confirm = true;
        }
        if (confirm) {
            request_cancel = request_confirm = 0;
            // Converts the values back before the checks see them. When a check refuses, the next
            // pass builds the page again, and its fields register and scale their values anew.
            if (Widget_Apply_Level_Values(static_cast<int>(levels.size()))) continue;
            if (L.d->final_check && L.d->final_check()) continue;
            return 1;
        }
    }
}

// The values are converted before the close callback, which thus sees them in the caller's units.
// After a confirmation they are already converted and this matters only for a cancelled dialog. L
// is destroyed by pop_back, so nothing may use it after that.
void Close_Level(Level &L, int write_ints)
{
    const int depth = static_cast<int>(levels.size());
    Widget_Finish_Level_Values(depth, write_ints, 1);
    Widget_Drop_Level_Bounds(depth);
    Close_Page_Areas(L);
    if (L.bar >= 0) Form_Delete_Area(L.bar);
    if (L.reg >= 0) Form_Delete_Area(L.reg);
    if (L.d->close) L.d->close();
    // Lets the caller's next run with the same record start on this page.
    L.d->last_page = L.shown >= 0 ? L.shown : L.current;
    Undefine_Prop_Sheet();
    Restore_Screen_Rectangle(L.saved);
    L.saved = nullptr;
    levels.pop_back();
    Widget_Set_Dialog_Depth(static_cast<int>(levels.size()));
    request_cancel = request_confirm = request_rebuild = 0;
    Quorwin_Present();
}

Level &Push_Level(Widget_Dialog_Rec *d, Widget_Page_Rec *pages, int n)
{
    levels.push_back(std::make_unique<Level>());
    Level &L = *levels.back();
    L.d = d;
    L.pages = pages;
    L.n = n;
    L.ps.assign(static_cast<size_t>(n), Page_State{});
    // Nesting deeper than 16 shares the last pair of words.
    int *words = displacement[std::min(levels.size(), std::size(displacement)) - 1];
    words[0] = words[1] = 0;
    L.disp_x = &words[0];
    L.disp_y = &words[1];
    // From here on, new fields register their values at this level.
    Widget_Set_Dialog_Depth(static_cast<int>(levels.size()));
    return L;
}

// Places a sheet of the size around the centre, kept on the screen; the
// centre becomes the sheet's.
void Place_Sheet(Level &L, Centre &c, int width, int height, const char *title, int title_bar)
{
    int left = c.x - width / 2, top = c.y - height / 2;
    Dlg_Keep_On_Screen(&left, &top, width, height);
    L.x0 = left;
    L.y0 = top;
    // The corners are inclusive: a width of 300 around centre 400 runs from 250 to 549.
    L.x1 = left + width - 1;
    L.y1 = top + height - 1;
    L.saved = Dlg_Draw_Frame(L.x0, L.y0, L.x1, L.y1, title, title_bar);
    Define_Prop_Sheet();
}

int Run(Widget_Dialog_Rec *d, int n, Widget_Page_Rec *pages)
{
    // Unusable arguments return 0, the same as a cancelled dialog.
    if (!d || n < 1 || !pages) return 0;
    Widget_Hover_Handler();
    Remember_Centre(centre);
    const int buffer = pxBuff(-1);
    const int type = d->type;
    const bool full = type == 4 || type == 8;
    const int title_bar = full ? 0 : 33;
    const int button_row = type == 2 || full ? 0 : 27;
    // Gap, strip height and their sum around the register, all 0 for a single page. Two pages of
    // type 0 with the defaults give a sheet of 150 + 40 + 10 + 16 + 33 + 27 = 276, and the content
    // from y0 + 81 to y0 + 230 is again 150 high.
    const int g = n > 1 ? 10 : 0;
    const int r = n > 1 ? (d->register_height > 0 ? d->register_height : 30) : 0;
    const int extra = n > 1 ? (d->register_height > 0 ? r + 10 : 40) : 0;

    Level &L = Push_Level(d, pages, n);
    L.has_register = n > 1;
    if (full) {
        if (type == 8) {
            pxFgc(MENUE_CI);
            pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        }
        L.x0 = 0;
        L.y0 = 0;
        L.x1 = NPIXEL_X - 1;
        L.y1 = NPIXEL_Y - 1;
        L.saved = Dlg_Draw_Frame(L.x0, L.y0, L.x1, L.y1, "", 0);
        Define_Prop_Sheet();
    } else {
        // The content shrinks when the sheet would not fit on the screen; margins, title and
        // buttons keep their size.
        const int ch = std::min(d->height, NPIXEL_Y - 2 * g - r - title_bar - d->top_margin -
                                               d->bottom_margin - button_row - 30);
        const int cw = std::min(d->width, NPIXEL_X - 2 * g - d->left_margin - d->right_margin - 15);
        const int sheet_h = ch + extra + g + d->top_margin + d->bottom_margin + title_bar + button_row;
        const int sheet_w = d->left_margin + cw + 2 * g + d->right_margin;
        Place_Sheet(L, centre, sheet_w, sheet_h, d->title, title_bar);
    }

    const int c_left = L.x0 + d->left_margin + g, c_right = L.x1 - d->right_margin - g;
    const int c_top = L.y0 + title_bar + d->top_margin + r + g;
    const int c_bottom = L.y1 - d->bottom_margin - button_row - g;
    if (n > 1) {
        int visible = 0;
        for (int k = 0; k < n; ++k) visible += pages[k].kind != -2;
        const int cw = (c_right + g) - (c_left - g) + 1;
        // Hidden pages take no room and one pixel separates the tabs: 220 pixels and 3 visible
        // pages give (220 - 2) / 3 = 72. The lower limit of 1 avoids a division by zero when every
        // page is hidden.
        L.tab_width = d->tab_width > 0 ? d->tab_width : (cw - (visible - 1)) / std::max(visible, 1);
        const int strip_top = L.y0 + title_bar + d->top_margin;
        L.reg = Form_Add_Area(L.x0 + d->left_margin, strip_top, L.x1 - d->right_margin, strip_top + r, 0, 0);
        if (L.reg >= 0) Form_Set_Area_Colour(L.reg, GetKIVColor(-1));
        L.current = d->last_page >= 0 && d->last_page < n ? d->last_page : 0;
    }
    for (int k = 0; k < n; ++k) Open_Page_Area(L, k, c_left, c_top, c_right, c_bottom, Hovered_Type(type));
    Open_Buttons(L, L.y1 - (type == 8 ? 37 : 29), type, d->help_topic, d->status_text != nullptr);
    if (d->frame) d->frame(L.x0, L.y0, L.x1, L.y1);
    // Runs once, before the first build, when all areas and tables exist. A page without an area
    // gets the table number -1.
    for (int k = 0; k < n; ++k)
        if (pages[k].init) pages[k].init(L.ps[k].table);
    Activate_Prop_Sheet();
    pxBuff(buffer);

    const int result = Run_Passes(L);
    if (result == 0) {
        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        centre.x += dx;
        centre.y += dy;
    }
    Close_Level(L, 1);
    return result;
}

} // namespace

// Clears the whole record, so it must run before the caller fills in fields. The -1 values mean no
// remembered page and no preset event.
void Widget_Dialog_Init(Widget_Dialog_Rec *d)
{
    if (!d) return;
    *d = Widget_Dialog_Rec{};
    d->sheet_parameter = 40;
    d->height = 150;
    d->width = 200;
    d->top_margin = d->bottom_margin = d->left_margin = d->right_margin = 8;
    d->last_page = -1;
    d->preset_event = -1;
}

void Widget_Dialog_Pages_Init(int n, Widget_Page_Rec *pages)
{
    for (int k = 0; pages && k < n; ++k) {
        Widget_Page_Rec &p = pages[k];
        p = Widget_Page_Rec{};
        // A merely cleared record would be a disabled tab, as 0 is that kind. The -1 values below
        // let the area fill the content and the table follow the area's width.
        p.kind = 1;
        p.label_colour = -9;
        p.other_label_colour = -6;
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.saved_scroll_x = p.saved_scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_y = 10;
    }
}

int Widget_Run_Page_Dialog(Widget_Dialog_Rec *d, Widget_Page_Rec *page) { return Run(d, 1, page); }

int Widget_Run_Dialog(Widget_Dialog_Rec *d, int n, Widget_Page_Rec *pages) { return Run(d, n, pages); }

int Widget_Run_Simple_Register_Dialog(int height, int width, const char *title, int n, Widget_Page_Rec *pages,
                                      void (*status_text)(char *buffer), const char *help_topic)
{
    if (n < 1 || !pages) return 0;
    Remember_Centre(simple_centre);
    static Widget_Dialog_Rec records[8];
    const int depth = static_cast<int>(levels.size());
    // One record per nesting depth, so a nested simple dialog does not overwrite the one still
    // running below it. Depths beyond 8 share the last record.
    Widget_Dialog_Rec *d = &records[std::min(depth, 7)];
    Widget_Dialog_Init(d);
    std::snprintf(d->title, sizeof d->title, "%s", title ? title : "");
    std::snprintf(d->help_topic, sizeof d->help_topic, "%s", help_topic ? help_topic : "");
    d->status_text = status_text;
    const bool many = n > 1;
    const int m = many ? 10 : 7, inset = many ? 20 : 14, strip = many ? 30 : 0, top_off = many ? 40 : 35;
    const int bottom_off = many ? 35 : 30, extra = many ? 40 : 7;
    // The margins are added so that the page area keeps the wanted size: with several pages a
    // width of 300 gives a sheet of 340, and the area from x0 + 20 to x1 - 20 is 300 wide.
    const int cw = std::min(width, NPIXEL_X - inset - 30) + 2 * m;
    const int ch = std::min(height, NPIXEL_Y - top_off - bottom_off - strip - 45);
    const int sheet_w = cw + 2 * m, sheet_h = extra + ch + m + top_off + bottom_off;

    Level &L = Push_Level(d, pages, n);
    L.simple = 1;
    L.has_register = many;
    d->left_margin = d->right_margin = m;
    Place_Sheet(L, simple_centre, sheet_w, sheet_h, d->title, 33);
    // Takes the centre actually used, as the sheet may have been pushed back onto the screen; the
    // user's displacement is added after the run.
    simple_centre.x = L.x0 + sheet_w / 2;
    simple_centre.y = L.y0 + sheet_h / 2;
    if (many) {
        L.tab_width = (cw - (n - 1)) / n;
        L.reg = Form_Add_Area(L.x0 + m, L.y0 + top_off, L.x1 - m, L.y0 + top_off + 30, 0, 0);
        if (L.reg >= 0) Form_Set_Area_Colour(L.reg, GetKIVColor(-1));
    }
    // The dialog last run at this depth may have had more pages, hence the limit.
    L.current = std::min(simple_start_page[std::min(depth, 7)], n - 1);
    for (int k = 0; k < n; ++k)
        Open_Page_Area(L, k, L.x0 + inset, L.y0 + top_off + strip + m, L.x1 - inset, L.y1 - bottom_off - m,
                       true);
    // Cancel and confirm carry the engine's event numbers here as well.
    d->type = 0;
    Open_Buttons(L, L.y1 - 29, 0, d->help_topic, status_text != nullptr);
    for (int k = 0; k < n; ++k)
        if (pages[k].init) pages[k].init(L.ps[k].table);
    Activate_Prop_Sheet();

    const int result = Run_Passes(L);
    int dx = 0, dy = 0;
    // Must be read before Close_Level undefines the sheet.
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    simple_centre.x += dx;
    simple_centre.y += dy;
    simple_start_page[std::min(depth, 7)] = L.shown >= 0 ? L.shown : L.current;
    // A cancelled simple dialog leaves the ints unchanged.
    Close_Level(L, 0);
    return result;
}

// Writes the caller's page record, so the change outlives the dialog; tabs and current page follow
// at the next pass.
void Widget_Set_Page_Kind(int k, int kind)
{
    if (Level *L = Innermost(); L && k >= 0 && k < L->n) L->pages[k].kind = kind;
}

// Returns 0 for an unknown page too, which is also the kind of a disabled tab.
int Widget_Get_Page_Kind(int k)
{
    Level *L = Innermost();
    return L && k >= 0 && k < L->n ? L->pages[k].kind : 0;
}

int Widget_Current_Page(void)
{
    Level *L = Innermost();
    return L ? L->current : -1;
}

void Widget_Select_Page(int k)
{
    Level *L = Innermost();
    if (!L || k < 0 || k >= L->n || k == L->current) return;
    const int old = L->current;
    // Set before the callback, so that Widget_Current_Page already gives the new page inside it.
    // Run_Passes offers the change to page_switch again before building.
    L->current = k;
    if (L->d->page_switch && L->d->page_switch(old, k)) L->current = old;
}

void Widget_Set_Page_Table_Menu(int k, int on)
{
    if (Level *L = Innermost(); L && k >= 0 && k < L->n) L->ps[k].row_menu = on;
}

void Widget_Get_Sheet_Origin(int *x, int *y)
{
    Level *L = Innermost();
    // The position with the sheet's displacement, whereas Widget_Get_Sheet_Rect gives the
    // rectangle as opened.
    if (x) *x = L ? L->x0 + *L->disp_x : 0;
    if (y) *y = L ? L->y0 + *L->disp_y : 0;
}

int Widget_Get_Sheet_Rect(int *x0, int *y0, int *x1, int *y1)
{
    Level *L = Innermost();
    if (!L) return 0;
    *x0 = L->x0;
    *y0 = L->y0;
    *x1 = L->x1;
    *y1 = L->y1;
    return 1;
}

void Widget_Request_Cancel(void) { request_cancel = 1; }
void Widget_Request_Confirm(void) { request_confirm = 1; }
void Widget_Request_Rebuild(void) { request_rebuild = 1; }

void Widget_Set_Mouse_To_Default(int on) { mouse_to_default = on; }
void Widget_Mouse_To_Default_On(void) { mouse_to_default = 1; }
void Widget_Mouse_To_Default_Off(void) { mouse_to_default = 0; }

int Widget_Apply_Level_Values(int level)
{
    // Converts the innermost level's values whatever level is passed; the parameter only chooses
    // whose checks run. The int copies are removed, so the page must be rebuilt before its fields
    // are edited again.
    Widget_Finish_Level_Values(static_cast<int>(levels.size()), 1, 1);
    if (level < 1 || level > static_cast<int>(levels.size())) return 0;
    Level &L = *levels[static_cast<size_t>(level - 1)];
    for (int k = 0; k < L.n; ++k)
        if (L.pages[k].check)
            if (const int r = L.pages[k].check(L.ps[k].table)) return r;
    return 0;
}

int Widget_Apply_All_Levels(void)
{
    if (levels.empty()) return 0;
    // Keeps the int copies, which the fields on the form still point at. The checks then run from
    // the innermost dialog outwards and stop at the first non-zero result.
    Widget_Finish_Level_Values(static_cast<int>(levels.size()), 1, 0);
    for (size_t i = levels.size(); i-- > 0;) {
        Level &L = *levels[i];
        for (int k = 0; k < L.n; ++k)
            if (L.pages[k].check)
                if (const int r = L.pages[k].check(L.ps[k].table)) return r;
    }
    return 0;
}
