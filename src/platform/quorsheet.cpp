// Scrollable areas and the sheet editor of the windowing stand-in.
#include "platform/quorwin.h"

#include "platform/quorwait.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kAreaBase = 1000;
constexpr int kSliderBase = 2000;
constexpr int kSliderWidth = 17;
constexpr int kWheelStep = 30;

struct Scroll_Area {
    bool used = false;
    int box[4] = {0, 0, 0, 0};
    int content_w = 0, content_h = 0;
    int sx = 0, sy = 0;
    int active = 0;
    int frame = 0;
    int vslider = 0, hslider = 0; // activity of the sliders: 0 none, 1 shown, -1 hidden
    // What the screen showed under each slider's strip (vertical, horizontal)
    // while it is shown, put back when it is hidden.
    Quorwin_Saved_Rect *under[2] = {nullptr, nullptr};
    PS_Area_Draw_Fct draw = nullptr;
    void *data = nullptr;
};

struct Escape_Area {
    int box[4];
    int code;
};

struct Sheet_State {
    std::vector<Scroll_Area> areas;
    std::vector<Escape_Area> escapes;
    std::vector<Quorwin_Button_Rec> buttons; // of the current sheet
    int inside_escape = -1;                  // the escape area the pointer is in
    int last_x = -1, last_y = -1;            // where the pointer was when that area last reported
    bool defined = false;                    // a sheet is defined (Define_Prop_Sheet)
    bool modal = false;                      // it covers another defined sheet: a dialog's
};

Sheet_State sheet;

// The escape areas of the sheets below the current one: a dialog's sheet is
// defined over the main window's and undefined again, after which the main
// window's escape areas answer as before.
struct Saved_Escapes {
    std::vector<Escape_Area> escapes;
    int inside_escape;
    std::vector<Quorwin_Button_Rec> buttons;
    bool defined, modal;
};
std::vector<Saved_Escapes> sheets_below;

Scroll_Area *Area(int handle)
{
    int i = handle - kAreaBase;
    if (i < 0 || i >= static_cast<int>(sheet.areas.size()) || !sheet.areas[i].used) return nullptr;
    return &sheet.areas[i];
}

Scroll_Area *Slider_Area(int handle, int *vertical)
{
    int i = handle - kSliderBase;
    *vertical = i % 2 == 0;
    i /= 2;
    if (handle < kSliderBase || i >= static_cast<int>(sheet.areas.size()) || !sheet.areas[i].used)
        return nullptr;
    return &sheet.areas[i];
}

void Clamp(Scroll_Area &a)
{
    int max_x = a.content_w - (a.box[2] - a.box[0]), max_y = a.content_h - (a.box[3] - a.box[1]);
    if (a.sx > max_x) a.sx = max_x;
    if (a.sy > max_y) a.sy = max_y;
    if (a.sx < 0) a.sx = 0;
    if (a.sy < 0) a.sy = 0;
}

// The strip of a slider on the screen: left, top, right, bottom.
void Slider_Strip(const Scroll_Area &a, bool vertical, int strip[4])
{
    strip[0] = vertical ? a.box[2] + 1 : a.box[0];
    strip[1] = vertical ? a.box[1] : a.box[3] + 1;
    strip[2] = vertical ? a.box[2] + kSliderWidth : a.box[2];
    strip[3] = vertical ? a.box[3] : a.box[3] + kSliderWidth;
}

// A slider: a grey strip with a darker thumb for the visible part.
void Draw_Slider(const Scroll_Area &a, bool vertical)
{
    int old = pxQFgc(), l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    int strip[4];
    Slider_Strip(a, vertical, strip);
    const int left = strip[0], top = strip[1], right = strip[2], bottom = strip[3];
    pxFgc(Nearest_RGB_Color(224, 224, 224));
    pxRect(left, top, right, bottom);
    int visible = vertical ? a.box[3] - a.box[1] : a.box[2] - a.box[0];
    int content = vertical ? a.content_h : a.content_w, pos = vertical ? a.sy : a.sx;
    if (content > visible && content > 0) {
        int length = vertical ? bottom - top : right - left;
        int from = static_cast<int>(static_cast<long long>(length) * pos / content);
        int to = static_cast<int>(static_cast<long long>(length) * (pos + visible) / content);
        pxFgc(Nearest_RGB_Color(150, 150, 150));
        if (vertical)
            pxRect(left + 3, top + from, right - 3, top + to);
        else
            pxRect(left + from, top + 3, left + to, bottom - 3);
    }
    pxFgc(old);
    pxView(l, t, r, b);
}

void Redraw(Scroll_Area &a, int handle)
{
    if (a.active != 1) return;
    if (a.draw) a.draw(handle, a.sx, a.sy, a.box[0], a.box[1], a.box[2], a.box[3], a.data);
    if (a.vslider == 1) Draw_Slider(a, true);
    if (a.hslider == 1) Draw_Slider(a, false);
}

bool Inside(const int box[4], int x, int y)
{
    return x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3];
}

constexpr int kButtonBase = 3000;
constexpr int kButtonMinWidth = 36;
constexpr int kButtonHeight = 24;
int next_button = kButtonBase;

// A button: its face (the grey face with the caption, or what was on the
// screen when it was snapped) and a frame, raised or pressed.
void Draw_Button(const Quorwin_Button_Rec &b, bool pressed)
{
    int old = pxQFgc(), l, t, r, bt;
    pxQVwp(&l, &t, &r, &bt);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int left = b.box[0], top = b.box[1], right = b.box[2], bottom = b.box[3];
    if (!b.snapped) {
        pxFgc(BUTTON_CI);
        pxRect(left, top, right, bottom);
        pxFgc(BLACK_CI);
        if (b.face_bits)
            pxMask(left, top, right, bottom, b.face_bits, (right - left + 8) / 8);
        else
            pxBTxt(left, top, right, bottom, b.caption.c_str(), static_cast<int>(b.caption.size()), 2);
    }
    const int light = WHITE_CI, dark = Nearest_RGB_Color(128, 128, 128);
    pxFgc(pressed ? dark : light);
    pxLine(left, top, right, top);
    pxLine(left, top, left, bottom);
    pxFgc(pressed ? light : dark);
    pxLine(left, bottom, right, bottom);
    pxLine(right, top, right, bottom);
    pxFgc(old);
    pxView(l, t, r, bt);
}

// A button of the current sheet or of a sheet below it.
Quorwin_Button_Rec *Button(int handle)
{
    for (Quorwin_Button_Rec &b : sheet.buttons)
        if (b.handle == handle) return &b;
    for (Saved_Escapes &below : sheets_below)
        for (Quorwin_Button_Rec &b : below.buttons)
            if (b.handle == handle) return &b;
    return nullptr;
}

// Shows a button as its state now is. A button of a sheet that another sheet
// covers is not drawn over that sheet: it is drawn when its own sheet is
// shown again (Show_Pending_Buttons).
void Show_Button(Quorwin_Button_Rec &b)
{
    for (const Quorwin_Button_Rec &top : sheet.buttons)
        if (top.handle == b.handle) {
            b.pending_draw = 0;
            Draw_Button(b, b.action_state != 0);
            return;
        }
    b.pending_draw = 1;
}

// Draws the buttons of the current sheet that changed while it was covered.
void Show_Pending_Buttons(void)
{
    for (Quorwin_Button_Rec &b : sheet.buttons)
        if (b.pending_draw) {
            b.pending_draw = 0;
            Draw_Button(b, b.action_state != 0);
        }
}

// The event of an area: a key that caused it is marked, so that the next
// call knows it when the area left it.
int Report(bool key)
{
    if (key && !M_LEFT && !M_RIGHT) Quorwin_Mark_Key_Reported();
    return PS_EVENT_AREA;
}

} // namespace

int Add_Scrollable_Area_to_PS(int left, int top, int right, int bottom, int, int, int, int,
                              PS_Area_Draw_Fct draw, void *data, int)
{
    try {
        size_t i = 0;
        while (i < sheet.areas.size() && sheet.areas[i].used) ++i;
        if (i == sheet.areas.size()) sheet.areas.emplace_back();
        Scroll_Area &a = sheet.areas[i];
        a = Scroll_Area{};
        a.used = true;
        a.box[0] = left;
        a.box[1] = top;
        a.box[2] = right;
        a.box[3] = bottom;
        a.draw = draw;
        a.data = data;
        return kAreaBase + static_cast<int>(i);
    } catch (...) {
        return -1;
    }
}

void Remove_Scrollable_Area_PS(int handle)
{
    Scroll_Area *a = Area(handle);
    if (!a) return;
    for (Quorwin_Saved_Rect *under : a->under) Discard_Screen_Rectangle(under);
    *a = Scroll_Area{};
}

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    Scroll_Area *a = Area(area);
    if (!a) return 0;
    a->vslider = -1;
    return kSliderBase + 2 * (area - kAreaBase);
}

int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int)
{
    Scroll_Area *a = Area(area);
    if (!a) return 0;
    a->hslider = -1;
    return kSliderBase + 2 * (area - kAreaBase) + 1;
}

void Set_VSlider_Speed(int, double, double) {}
void Set_HSlider_Speed(int, double, double) {}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag)
{
    if (Scroll_Area *a = Area(area)) a->frame = flag;
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y)
{
    Scroll_Area *a = Area(area);
    if (!a) return;
    a->sx = scroll_x;
    a->sy = scroll_y;
    Clamp(*a);
}

void Inquire_Scrollable_Area_PS(int area, int *scroll_x, int *scroll_y)
{
    Scroll_Area *a = Area(area);
    if (scroll_x) *scroll_x = a ? a->sx : 0;
    if (scroll_y) *scroll_y = a ? a->sy : 0;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int content_width, int content_height)
{
    Scroll_Area *a = Area(area);
    if (!a) return;
    a->content_w = content_width;
    a->content_h = content_height;
    Clamp(*a);
}

void Reshape_Scrollable_Area_PS(int area, int left, int top, int right, int bottom, int, int, int, int)
{
    Scroll_Area *a = Area(area);
    if (!a) return;
    a->box[0] = left;
    a->box[1] = top;
    a->box[2] = right;
    a->box[3] = bottom;
    Clamp(*a);
}

void Change_Activity_PS(int handle, int state)
{
    if (Scroll_Area *a = Area(handle)) {
        a->active = state == 1 ? 1 : 0;
        Redraw(*a, handle);
        return;
    }
    int vertical;
    if (Scroll_Area *a = Slider_Area(handle, &vertical)) {
        int &activity = vertical ? a->vslider : a->hslider;
        Quorwin_Saved_Rect *&under = a->under[vertical ? 0 : 1];
        // A slider that goes leaves the screen as it was before it came, so
        // that the next content of the area shows no slider of the last.
        if (activity == 1 && state != 1) {
            Restore_Screen_Rectangle(under);
            under = nullptr;
        } else if (activity != 1 && state == 1) {
            int strip[4];
            Slider_Strip(*a, vertical != 0, strip);
            Discard_Screen_Rectangle(under);
            under = Save_Screen_Rectangle(strip[0], strip[1], strip[2], strip[3]);
        }
        activity = state == 1 ? 1 : -1;
        if (state == 1 && a->active == 1) Draw_Slider(*a, vertical);
    }
}

int Quorwin_Activity(int handle)
{
    if (Scroll_Area *a = Area(handle)) return a->active;
    int vertical;
    if (Scroll_Area *a = Slider_Area(handle, &vertical)) return vertical ? a->vslider : a->hslider;
    return 0;
}

void Define_Prop_Sheet(void)
{
    try {
        sheets_below.push_back(
            Saved_Escapes{sheet.escapes, sheet.inside_escape, sheet.buttons, sheet.defined, sheet.modal});
    } catch (...) {
    }
    sheet.escapes.clear();
    sheet.buttons.clear();
    sheet.inside_escape = -1;
    sheet.modal = sheet.defined;
    sheet.defined = true;
    // A dialog acts on the keys typed for it, not on those typed before it
    // came (an Esc pressed on the page does not cancel it).
    if (sheet.modal) Quorwin_Drop_Pending_Keys();
}

void Add_Escape_Area_to_PS(int left, int top, int right, int bottom, int code)
{
    try {
        sheet.escapes.push_back(Escape_Area{{left, top, right, bottom}, code});
    } catch (...) {
    }
}

void Activate_Prop_Sheet(void)
{
    Show_Pending_Buttons();
    Quorwin_Present();
}

int Edit_Prop_Sheet(void)
{
    Show_Pending_Buttons();
    // A key reported at the last call and still there was of no use to its
    // area: it goes, or it would be reported again and again, and the keys
    // behind it would never come.
    Quorwin_Drop_Reported_Key();
    for (;;) {
        if (getkeymask()) {
            Quorwin_Clear_Close();
            return PS_EVENT_CLOSE;
        }
        // A key goes to the area under the pointer.
        bool key = hitkey() != -1;
        // An escape area reports when the pointer enters it and on every
        // move inside it: after a command served with the pointer still in
        // the icon bar, the next move there reaches the bar again.
        for (size_t i = 0; i < sheet.escapes.size(); ++i) {
            bool in = Inside(sheet.escapes[i].box, M_XPOS, M_YPOS);
            if (in && (sheet.inside_escape != static_cast<int>(i) || M_XPOS != sheet.last_x ||
                       M_YPOS != sheet.last_y)) {
                sheet.inside_escape = static_cast<int>(i);
                sheet.last_x = M_XPOS;
                sheet.last_y = M_YPOS;
                return sheet.escapes[i].code;
            }
            if (!in && sheet.inside_escape == static_cast<int>(i)) sheet.inside_escape = -1;
        }
        // A button reports its event when the left button is let go on it.
        if (M_LEFT)
            for (const Quorwin_Button_Rec &b : sheet.buttons) {
                if (!Inside(b.box, M_XPOS, M_YPOS)) continue;
                Draw_Button(b, true);
                while (M_LEFT && Get_Mouse_Event()) {
                }
                Draw_Button(b, b.action_state != 0);
                if (Inside(b.box, M_XPOS, M_YPOS)) return b.event;
                break;
            }
        for (size_t i = 0; i < sheet.areas.size(); ++i) {
            Scroll_Area &a = sheet.areas[i];
            if (!a.used || a.active != 1 || !Inside(a.box, M_XPOS, M_YPOS)) continue;
            if (M_SCROLL) {
                a.sy -= M_SCROLL * kWheelStep;
                M_SCROLL = 0;
                Clamp(a);
                Redraw(a, kAreaBase + static_cast<int>(i));
                continue;
            }
            if (M_LEFT || M_RIGHT || key) return Report(key);
        }
        // A dialog takes its keys wherever the pointer is (Esc and Enter
        // answer it); the main window's keys go to the area under the pointer.
        if (key && sheet.modal) return Report(key);
        if (key) getkey(); // a key for no area is dropped
        M_SCROLL = 0;
        // Headless, the end of the script ends the session as a close does.
        if (!Quorwin_Has_Window() && Quorwin_Script_Pending() == 0) return PS_EVENT_CLOSE;
        // Work beside the window (the wait hook) is looked at while this waits.
        Get_Mouse_Event();
    }
}

void Undefine_Prop_Sheet(void)
{
    sheet.escapes.clear();
    sheet.inside_escape = -1;
    sheet.buttons.clear();
    sheet.defined = sheet.modal = false;
    if (!sheets_below.empty()) {
        sheet.escapes = std::move(sheets_below.back().escapes);
        sheet.inside_escape = sheets_below.back().inside_escape;
        sheet.buttons = std::move(sheets_below.back().buttons);
        sheet.defined = sheets_below.back().defined;
        sheet.modal = sheets_below.back().modal;
        sheets_below.pop_back();
    }
}

// ---------------------------------------------------------------------------
// Buttons of the property sheets.

namespace {

// Puts a button of the box (x, y, width x height) on the current sheet with
// its caption or picture face and draws it; its handle, 0 when none could be made.
int Add_Button(int x, int y, int width, int height, int event, const char *caption,
               const unsigned char *face_bits)
{
    try {
        Quorwin_Button_Rec b{};
        b.handle = next_button++;
        b.caption = caption ? caption : "";
        b.face_bits = face_bits;
        if (width < 0) width = std::max(kButtonMinWidth, pxQTxX(b.caption.c_str()) + 16);
        b.box[0] = x;
        b.box[1] = y;
        b.box[2] = x + width - 1;
        b.box[3] = y + height - 1;
        b.event = event;
        sheet.buttons.push_back(b);
        Draw_Button(b, false);
        return b.handle;
    } catch (...) {
        return 0;
    }
}

} // namespace

int Add_Single_Button_to_PS(int x, int y, int /*kind*/, int event, int, const char *caption, int)
{
    return Add_Button(x, y, -1, kButtonHeight, event, caption, nullptr);
}

int Add_Picture_Button_to_PS(int x, int y, int width, int height, const unsigned char *bits, int event)
{
    if (width <= 0 || height <= 0 || !bits) return 0;
    return Add_Button(x, y, width, height, event, nullptr, bits);
}

void Change_Action_State_PS(int button, int state)
{
    if (Quorwin_Button_Rec *b = Button(button)) {
        b->action_state = state != 0;
        Show_Button(*b);
    }
}

void Reset_Button_Frame(int button)
{
    if (Quorwin_Button_Rec *b = Button(button)) {
        ++b->frame_resets;
        Show_Button(*b);
    }
}

void Snap_Colored_Layout_of_Single_Button(int button)
{
    if (Quorwin_Button_Rec *b = Button(button)) {
        b->snapped = 1;
        Show_Button(*b);
    }
}

void Set_Comment_to_Button_PS(int button, const char *comment)
{
    if (Quorwin_Button_Rec *b = Button(button)) {
        try {
            b->comment = comment ? comment : "";
        } catch (...) {
            b->comment.clear();
        }
    }
}

void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    if (const Quorwin_Button_Rec *b = Button(button)) Quorwin_Warp_Pointer(b->box[0] + dx, b->box[1] + dy);
}

const Quorwin_Button_Rec *Quorwin_Button(int button) { return Button(button); }
