// Desktop tools: start, waiting display, sand clock, deadline and launchers.
#include "ui/werkzeug.h"

#include "output/basepath.h"
#include "platform/cp850.h"
#include "platform/errout.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/textfile.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Starts the desktop's external programs and gives screen feedback while the user waits or drags.
// A launcher builds the program path from the EXEC folder, hands it to Tool_Start and, for the
// component and plan tools, blocks in Tool_Wait_For_Window until the tool's window is gone; the
// component choice then comes back through a file in TEMP. The drawing half keeps its state in
// file-level variables: one deadline, one sand clock, one saved box and a table of progress slots,
// so calls depend on what ran before. The title literal below is split because \xDF would
// otherwise take the following e as a further hex digit.
const char TOOL_TITLE_FORCES[] = "KIV - Schnittgr\xF6\xDF"
                                 "enauswahl";
const char TOOL_TITLE_COMPONENT[] = "KIV - Bauteilauswahl";
const char TOOL_TITLE_PLAN[] = "KIV - Planbearbeitung";

// Tool_Choose_Component returns a pointer to this one record, so the next successful choice
// overwrites what an earlier caller still holds.
Tool_Component_Rec tool_component_answer = {};

namespace {

// Seconds of a monotonic clock: the desktop's processor clock counts wall
// time, which the processor time of this system does not.
double Now(void)
{
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, so a running deadline is neither
    // cut short nor stretched.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Shared by Tool_Set_Deadline and the sand clock: starting or redrawing the clock replaces a
// deadline set before, so the two cannot be timed side by side.
double tool_deadline = 0.0;

struct Sand_Clock_State {
    int x, y, background, frame;
} sand_clock = {0, 0, 0, 0};

// The result of the last photo viewer start; a negative value means there is no process to ask
// about.
int photo_process = -1;

// The first two lines are required; a null third line is left out, and a null title leaves the one
// Init_Message provides.
void Show_Box(const char *l1, const char *l2, const char *l3, const char *title = nullptr)
{
    Init_Message();
    if (title) Set_Message_Title(title);
    Fill_Message(l1);
    Fill_Message(l2);
    if (l3) Fill_Message(l3);
    Draw_Message();
}

std::string Tool_Path(const char *folder, const char *name)
{
    std::string s = folder;
    s += "\\";
    s += name;
    return s;
}

// One square of the waiting display: filled, then outlined.
void Draw_Square(int left, int top, int fill, int frame)
{
    pxFgc(fill);
    pxRect(left, top, left + 15, top + 15);
    pxFgc(frame);
    pxLine(left, top, left + 15, top);
    pxLine(left, top + 15, left + 15, top + 15);
    pxLine(left, top, left, top + 15);
    pxLine(left + 15, top, left + 15, top + 15);
}

// A quoted text of the component answer: skipped blanks, «up to 255
// characters», of which the field keeps its width less one; without « the
// one character read is consumed and the field stays.
void Read_Field(FILE *f, char *field, size_t width)
{
    // 256 bytes is the size Tool_Read_Quoted requires, whatever the width of the field; the
    // shortening to the field happens afterwards.
    char buffer[256];
    if (Tool_Read_Quoted(f, buffer) < 0) return;
    strncpy(field, buffer, width - 1);
    // strncpy writes no terminator when the text fills width - 1 characters, so the last byte is
    // set here.
    field[width - 1] = '\0';
}

} // namespace

// The meaning of the result depends on the mode passed on to KIVSpawnv: Tool_Extract_Archive tests
// it against zero, Tool_Show_Photo keeps it as a process number.
int Tool_Start(int mode, const char *path, const char *const argv[])
{
    // Buffered output is written out first, so that a file the started program reads already holds
    // what this program has written to it.
    fflush(nullptr);
    return KIVSpawnv(mode, path, argv);
}

// Blocks in two phases: first it gives the window time to appear, then it animates for as long as
// the window exists. x_offset moves the text from the screen centre, so a negative value starts it
// further left.
void Tool_Wait_For_Window(const char *title, int title_length, const char *text, int, int x_offset)
{
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int blue = Nearest_RGB_Color(0, 128, 255);
    // The background must be saved before the first drawing call, since the same rectangle is put
    // back at the end.
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(white);
    pxRect(cx - 130, cy - 30, cx + 130, cy + 30);
    pxFgc(black);
    pxLine(cx - 130, cy - 30, cx + 130, cy - 30);
    pxLine(cx - 130, cy + 30, cx + 130, cy + 30);
    pxLine(cx - 130, cy - 30, cx - 130, cy + 30);
    pxLine(cx + 130, cy - 30, cx + 130, cy + 30);
    const int font = Pop_RFont(4096);
    pxText(cx + x_offset, cy - 10, text ? text : "");
    // The second drawing, one pixel to the right, makes the text look bold.
    pxText(cx + x_offset + 1, cy - 10, text ? text : "");
    Push_RFont(font);
    pxFgc(blue);
    for (int k = 0; k < 10; ++k) {
        // Ten outlines at a pitch of 23 pixels: the first starts at cx - 110, the last at cx - 110
        // + 207 = cx + 97, which keeps the row inside the box.
        const int left = cx - 110 + 23 * k;
        pxLine(left, cy, left + 15, cy);
        pxLine(left, cy + 15, left + 15, cy + 15);
        pxLine(left, cy, left, cy + 15);
        pxLine(left + 15, cy, left + 15, cy + 15);
    }
    setMouseCursor(6);
    // At most 30 waits of 100 ms, about 3 seconds. If the window has not appeared by then, the
    // loop below ends at once and the box disappears, so a failed start cannot block the desktop.
    for (int k = 0; k < 30 && !FindKIVWindow(title, title_length); ++k) KIVSleep(100);
    int square = 0;
    while (FindKIVWindow(title, title_length)) {
        // The square lit last is blanked before the next one is filled; after square 9 the
        // remainder leads back to 0. A step takes about 120 ms, which is also the longest delay
        // before a closed window is noticed.
        Draw_Square(cx - 110 + 23 * square, cy, white, blue);
        square = (square + 1) % 10;
        Draw_Square(cx - 110 + 23 * square, cy, blue, black);
        pxFlsh();
        KIVSleep(120);
    }
    setMouseCursor(0);
    Restore_Screen_Rectangle(saved);
}

void Form_Start_Sand_Clock(int x, int y, int background)
{
    sand_clock = {x, y, background, 0};
    // A deadline of now lets the very first tick draw without waiting.
    tool_deadline = Now();
}

// Meant to be called often from a working loop: it returns at once until the deadline has passed,
// then draws one frame and sets the next deadline.
void Form_Tick_Sand_Clock(void)
{
    if (Now() < tool_deadline) return;
    const Sand_Clock_State &s = sand_clock;
    // The old frame is painted over first, because the picture is drawn with transparency and
    // would otherwise leave the previous frame showing through.
    pxFgc(s.background);
    pxRect(s.x, s.y, s.x + 31, s.y + 61);
    pxDrawPartialTransparentDIB("animsandclock.bmp", s.frame * 31, 0, -1, -1, s.x, s.y, s.x + 31, s.y + 61,
                                201, -1, 192, 192, 192);
    pxFlsh();
    // The frames stand side by side at steps of 31 pixels, so frame 3 is taken from x = 93. After
    // frame 11 the count returns to 0; at 0.05 s a frame, one turn takes at least 0.6 s.
    sand_clock.frame = (sand_clock.frame + 1) % 12;
    tool_deadline = Now() + 0.05;
}

void Tool_Set_Deadline(double seconds) { tool_deadline = Now() + seconds; }

int Tool_Deadline_Passed(void) { return Now() >= tool_deadline ? 1 : 0; }

// ---------------------------------------------------------------------------
// Launchers

int Tool_Read_Component_Answer(const char *path, Tool_Component_Rec *r)
{
    FILE *f = Util_Fopen_Path(path, "r");
    if (f == nullptr) return 1;
    // The archive part is optional in the file, so it is cleared first; otherwise a record used
    // before would keep its old archive.
    r->archive_flag = 0;
    r->archive_path[0] = '\0';
    if (fscanf(f, "%d%d", &r->number_1, &r->number_2) != 2) {
        // The numbers are not tested; the texts are read all the same.
    }
    Read_Field(f, r->name, sizeof r->name);
    Read_Field(f, r->text_2, sizeof r->text_2);
    Read_Field(f, r->text_3, sizeof r->text_3);
    Read_Field(f, r->base_path, sizeof r->base_path);
    Read_Field(f, r->text_5, sizeof r->text_5);
    Read_Field(f, r->text_6, sizeof r->text_6);
    int flag = 0;
    if (fscanf(f, "%d", &flag) == 1 && flag != 0) {
        r->archive_flag = flag;
        Read_Field(f, r->archive_path, sizeof r->archive_path);
    }
    fclose(f);
    return 0;
}

// Null means that nothing was chosen or that the choice could not be fetched: the tool was already
// open, EXEC or TEMP is not set, or there is no answer file.
Tool_Component_Rec *Tool_Choose_Component(int kind)
{
    if (FindKIVWindow(TOOL_TITLE_COMPONENT, 20)) {
        Show_Box("Das KIV-Werkzeug zur Auswahl von Bauteilen", "ist bereits aktiv. Bitte schließen Sie",
                 "das Fenster und versuchen es erneut.");
        return nullptr;
    }
    const char *exec = KIVGetEnv("EXEC");
    if (exec == nullptr) return nullptr;
    const std::string program = Tool_Path(exec, "KVOSelct.exe");
    // A 32-bit int needs at most 11 characters and the terminator, so 16 bytes never cut the
    // number.
    char kind_text[16];
    snprintf(kind_text, sizeof kind_text, "%d", kind);
    const char *argv[] = {program.c_str(), kind_text, nullptr};
    (void)Tool_Start(1, program.c_str(), argv); // the answer file tells what was chosen
    Tool_Wait_For_Window(TOOL_TITLE_COMPONENT, 20, "Bitte wählen Sie ein Bauteil aus", 32, -110);
    const char *temp = KIVGetEnv("TEMP");
    if (temp == nullptr) return nullptr;
    const std::string answer = Tool_Path(temp, "KVOSelct.tmp");
    if (Tool_Read_Component_Answer(answer.c_str(), &tool_component_answer) != 0) return nullptr;
    (void)Util_Remove_Path(answer.c_str()); // a stale answer is at worst offered once more
    return &tool_component_answer;
}

// Returns 1 when the editor cannot be accessed, with its path in shown for the message. An unset
// EXEC gives 0, because Tool_Run_Plan_Tool reports that case with a box of its own.
int Tool_Plan_Editor_Missing(char *shown, size_t size)
{
    const char *exec = KIVGetEnv("EXEC");
    if (exec == nullptr) return 0;
    const std::string program = Tool_Path(exec, "Dizavoru.exe");
    if (Util_Access_Path(program.c_str(), 1)) return 0;
    // If the path cannot be mapped, the unmapped one is shown, so that the buffer holds a text
    // whenever 1 is returned and a buffer was given.
    if (shown && size > 0 && !KIVMapPath(program.c_str(), shown, size))
        std::snprintf(shown, size, "%s", program.c_str());
    return 1;
}

int Tool_Run_Plan_Tool(const char *path, const char *extra)
{
    if (FindKIVWindow(TOOL_TITLE_PLAN, 21)) {
        Show_Box("Das KIV-Werkzeug zur Planbearbeitung", "ist bereits aktiv. Bitte schließen Sie",
                 "das Fenster und versuchen es erneut.");
        return 0;
    }
    // A tool that cannot be started says so, instead of a wait for a
    // window that never comes.
    const char *exec = KIVGetEnv("EXEC");
    if (exec == nullptr) {
        Show_Box("Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr, "Installationsfehler");
        return 0;
    }
    const std::string program = Tool_Path(exec, "Dizavoru.exe");
    char shown[KIV_PATH_MAX];
    if (Tool_Plan_Editor_Missing(shown, sizeof shown)) {
        Show_Box("Das Programm zur Planbearbeitung (Dizavoru.exe) ist nicht installiert,",
                 "der Plan kann nicht bearbeitet werden.", Utf8_To_Cp850(shown).c_str(),
                 "Installationsproblem");
        return 0;
    }
    // A null extra ends the argument list early, which is how Tool_Run_Plan_Editor passes the plan
    // path alone.
    const char *argv[] = {program.c_str(), path ? path : "", extra, nullptr};
    (void)Tool_Start(1, program.c_str(), argv); // a tool that did not run has nothing to wait for
    Tool_Wait_For_Window(TOOL_TITLE_PLAN, 21, "Warte auf Ende des Planerstellungsmoduls", 40, -130);
    return 1;
}

int Tool_Run_Plan_Editor(const char *path) { return Tool_Run_Plan_Tool(path, nullptr); }

int Tool_Show_Photo(const char *file)
{
    if (photo_process >= 0) {
        int status = 0;
        // While the check gives anything but 1, the earlier viewer is brought up again instead of
        // starting a second one; file is not used in that case.
        if (CheckKIVProcess(photo_process, &status) != 1) return ShowKIVProcessWindow(photo_process, 4);
    }
    const char *exec = KIVGetEnv("EXEC");
    if (exec == nullptr) {
        Show_Box("Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr, "Installationsfehler");
        return 0;
    }
    const std::string program = Tool_Path(exec, "PIXAMO.EXE");
    if (!Util_Access_Path(program.c_str(), 1)) {
        Show_Box("Das KIV-Werkzeug", "- PIXAMO -", "ist nicht installiert!", "Installationsproblem");
        return 0;
    }
    const char *argv[] = {program.c_str(), file ? file : "", nullptr};
    photo_process = Tool_Start(2, program.c_str(), argv);
    return photo_process;
}

// 0 on success. 1: archive not accessible, 2: target not accessible, 3: EXEC not set, 4: TEMP not
// set, 5: 7za is missing or ended with a status other than zero.
int Tool_Extract_Archive(const char *archive, const char *file, const char *target)
{
    if (archive == nullptr || !Util_Access_Path(archive, 4)) return 1;
    if (target == nullptr || !Util_Access_Path(target, 2)) return 2;
    const char *exec = getenv("EXEC");
    if (exec == nullptr) return 3;
    if (getenv("TEMP") == nullptr) return 4;
    const std::string program = Tool_Path(exec, "7za");
    if (!Util_Access_Path(program.c_str(), 1)) {
        // 7-Zip belongs to the desktop's installation, which is not on this machine.
        Err_Printf("7za ist nicht installiert (%s): das Archiv %s kann nicht entpackt werden\n",
                   program.c_str(), archive);
        return 5;
    }
    // The cursor in force is remembered rather than assumed, so that a caller with a special
    // cursor gets it back.
    const int cursor = Quorwin_Mouse_Cursor();
    setMouseCursor(6);
    // 7-Zip extracts the file without folder names into the target folder
    // and answers every question with yes; no command interpreter is involved.
    std::string out = "-o";
    out += target;
    const char *argv[] = {program.c_str(), "e", archive, file ? file : "", out.c_str(), "-y", nullptr};
    const int status = Tool_Start(1, program.c_str(), argv);
    setMouseCursor(cursor);
    return status != 0 ? 5 : 0;
}

// ---------------------------------------------------------------------------
// Screen feedback

Form_Progress_Slot_Rec form_progress_slots[FORM_PROGRESS_SLOTS] = {};

namespace {

// The one saved box, shared by Form_Save_Box and the framed progress bars.
Quorwin_Saved_Rect *saved_box = nullptr;

// In pixels; used by Form_Hit_Line both around the ends of a line and across it.
int hit_tolerance = 3;

// One set for all bars, filled by Form_Open_Progress_Bar; drawing progress relies on a bar having
// been opened before.
struct Progress_Colours {
    int c1, c2, c3, c4, c5, black, light, background;
} progress_colours = {};

void Fill(int left, int top, int right, int bottom, int colour)
{
    pxFgc(colour);
    pxRect(left, top, right, bottom);
}

void Line(int x1, int y1, int x2, int y2, int colour)
{
    pxFgc(colour);
    pxLine(x1, y1, x2, y2);
}

// Guards the public calls, so that the -1 of a failed opening can be passed on to them without
// effect.
bool Slot_In_Use(int slot)
{
    return slot >= 0 && slot < FORM_PROGRESS_SLOTS && form_progress_slots[slot].in_use;
}

} // namespace

void Form_Save_Box(int left, int top, int right, int bottom)
{
    // A box saved before and not restored is dropped: only one exists.
    Discard_Screen_Rectangle(saved_box);
    // Saving comes before the fill, which destroys what was on the screen.
    saved_box = Save_Screen_Rectangle(left, top, right, bottom);
    Fill(left, top, right, bottom, GetKIVColor(-1));
}

void Form_Restore_Box(void)
{
    if (saved_box == nullptr) return;
    Restore_Screen_Rectangle(saved_box);
    // Clearing the pointer makes a second call do nothing and keeps Form_Save_Box from discarding
    // a rectangle already restored.
    saved_box = nullptr;
}

// Takes the first free slot and returns its number, or -1 when none is free. A framed bar occupies
// the one saved box, so only one framed bar at a time can get its background back.
int Form_Open_Progress_Bar(int x, int y, int width, int framed)
{
    int slot = 0;
    while (slot < FORM_PROGRESS_SLOTS && form_progress_slots[slot].in_use) ++slot;
    if (slot == FORM_PROGRESS_SLOTS) return -1;
    form_progress_slots[slot] = {1, x, y, width, framed, 0, 0.0};
    if (framed) {
        // The saved area reaches 10 pixels further right and down than the frame drawn next.
        Form_Save_Box(x - 10, y - 10, x + width + 20, y + 28);
        Draw_Prop_Sheet_Box(x - 10, y - 10, x + width + 10, y + 18);
    }
    Progress_Colours &c = progress_colours;
    c = {Nearest_Color_Index(32, 96, 192),   Nearest_Color_Index(0, 127, 207),
         Nearest_Color_Index(113, 175, 229), Nearest_Color_Index(166, 202, 240),
         Nearest_Color_Index(32, 64, 128),   Nearest_Color_Index(0, 0, 0),
         Nearest_Color_Index(255, 251, 240), Nearest_Color_Index(235, 245, 225)};
    Fill(x, y, x + width, y + 7, c.background);
    // Black edges at the top and left and light ones at the bottom and right make the bar look
    // sunken.
    Line(x - 1, y - 1, x + width, y - 1, c.black);
    Line(x - 1, y - 1, x - 1, y + 7, c.black);
    Line(x, y + 8, x + width + 1, y + 8, c.light);
    Line(x + width + 1, y, x + width + 1, y + 7, c.light);
    return slot;
}

void Form_Set_Progress(int slot, double fraction)
{
    if (!Slot_In_Use(slot)) return;
    Form_Progress_Slot_Rec &s = form_progress_slots[slot];
    const Progress_Colours &c = progress_colours;
    // NaN counts as nothing done.
    const double f = fraction >= 0.0 ? std::min(fraction, 1.0) : 0.0;
    // Progress is kept in whole pixels: at width 200 a fraction of 0.333 gives 66.6, cut to 66.
    const int n = std::clamp(static_cast<int>(f * s.width), 0, s.width);
    const int m = s.filled;
    // Small steps that do not reach the next pixel draw nothing and do not pause, so frequent
    // calls stay cheap.
    if (n == m) return;
    if (n > m) {
        // Eight pixel rows shaded from the edge to the middle and back give a rounded look. Only
        // the columns from the old to the new end are drawn, for example 50 to 66, followed by a
        // black line at the new end.
        const int rows[8] = {c.c1, c.c2, c.c3, c.c4, c.c3, c.c2, c.c1, c.c5};
        for (int r = 0; r < 8; ++r) Line(s.x + m, s.y + r, s.x + n, s.y + r, rows[r]);
        Line(s.x + n, s.y, s.x + n, s.y + 7, c.black);
    } else {
        Fill(s.x + n, s.y, s.x + m, s.y + 7, c.background);
        Line(s.x + m, s.y, s.x + m, s.y + 7, c.black);
    }
    s.filled = n;
    pxFlsh();
    // Seconds to milliseconds: a pause of 0.05 sleeps 50 ms for each visible step.
    if (s.pause > 0.0) KIVSleep(static_cast<int>(s.pause * 1000.0));
}

void Form_Set_Progress_Delay(int slot, double seconds)
{
    if (Slot_In_Use(slot)) form_progress_slots[slot].pause = seconds;
}

void Form_Close_Progress_Bar(int slot)
{
    if (!Slot_In_Use(slot)) return;
    Form_Progress_Slot_Rec &s = form_progress_slots[slot];
    if (s.framed)
        Form_Restore_Box();
    else
        Fill(s.x - 1, s.y - 1, s.x + s.width + 1, s.y + 8, GetKIVColor(-1));
    // The slot is released last, since its position and width are still needed to clear the bar.
    s.in_use = 0;
}

void Form_Set_Hit_Tolerance(int pixels) { hit_tolerance = pixels; }

int Form_Get_Hit_Tolerance(void) { return hit_tolerance; }

// Returns 1 when the point lies within the tolerance of the segment, not merely of the endless
// line through it.
int Form_Hit_Line(int x1, int y1, int x2, int y2, int px, int py)
{
    const int t = hit_tolerance;
    // Points beyond both ends are ruled out first. With the line (0,0) to (10,0) and tolerance 3,
    // px = 14 exceeds both 3 and 13 and misses, although its distance to the endless line is 0.
    if ((px < x1 - t && px < x2 - t) || (px > x1 + t && px > x2 + t)) return 0;
    if ((py < y1 - t && py < y2 - t) || (py > y1 + t && py > y2 + t)) return 0;
    const double dx = x2 - x1, dy = y2 - y1;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Two equal ends give no direction and would divide by zero, so such a line is never hit.
    if (length == 0.0) return 0;
    // The cross product divided by the length is the perpendicular distance: for the same line,
    // the point (5,3) gives |10 * 3 - 0 * 5| / 10 = 3, which still counts as a hit.
    return std::fabs(dx * (py - y1) - dy * (px - x1)) / length <= t ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Zoom, rubber band, picture box and button state

Form_Zoom_Settings_Rec form_zoom_settings = {10, 15};

namespace {

// The outline of a rectangle given by two corners, in the current colour
// and drawing mode.
void Outline(int x1, int y1, int x2, int y2)
{
    pxLine(x1, y1, x2, y1);
    pxLine(x2, y1, x2, y2);
    pxLine(x2, y2, x1, y2);
    pxLine(x1, y2, x1, y1);
}

// The way from a to b at t / n, as a screen coordinate (towards zero). The
// distance is multiplied first, so that a whole number of pixels stays whole.
int Between(int a, int b, long long t, long long n)
{
    // From 100 to 130 at 4 / 11 the result is 100 + 120 / 11 = 110.9, cut to 110. Working in
    // double keeps the difference and the product from overflowing an int.
    return static_cast<int>(a +
                            (static_cast<double>(b) - a) * static_cast<double>(t) / static_cast<double>(n));
}

} // namespace

void Form_Set_Zoom_Steps(int steps, int delay)
{
    // A negative step count restores the defaults and ignores the delay given with it.
    form_zoom_settings = steps < 0 ? Form_Zoom_Settings_Rec{10, 15} : Form_Zoom_Settings_Rec{steps, delay};
}

// Moves an outline from the rectangle (x1,y1)-(x2,y2) towards (x3,y3)-(x4,y4) and leaves none of
// the outlines standing.
void Form_Zoom_Rectangle(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const int colour = pxQFgc();
    pxFgc(100);
    pxSBop(3);
    const long long n = form_zoom_settings.steps;
    for (long long t = 0; t <= n; ++t) {
        // Dividing by n + 1 keeps the divisor above zero even for 0 steps. With 10 steps, 11
        // outlines appear, from 0/11 to 10/11 of the way, the last just short of the target.
        const int a = Between(x1, x3, t, n + 1), b = Between(y1, y3, t, n + 1);
        const int c = Between(x2, x4, t, n + 1), d = Between(y2, y4, t, n + 1);
        Outline(a, b, c, d);
        pxFlsh();
        KIVSleep(form_zoom_settings.delay);
        // Drawing the same outline again in mode 3 removes it, so both calls need the same
        // corners, colour and mode.
        Outline(a, b, c, d);
    }
    pxFgc(colour);
    pxSBop(0);
}

// Follows the pointer while the left button is held and reports its last position; either output
// may be null.
void Form_Drag_Rubber_Box(int anchor_x, int anchor_y, int *out_x, int *out_y)
{
    Get_Mouse_Event();
    int x = M_XPOS, y = M_YPOS;
    pxFgc(2);
    msVisi(-1);
    pxSBop(3);
    Outline(anchor_x, anchor_y, x, y);
    pxFlsh();
    while (M_LEFT) {
        // Events are fetched in mode 0, and mode 3 is set again before the next outline, so that
        // anything drawn while handling an event is not combined with the screen.
        pxSBop(0);
        Get_Mouse_Event();
        pxSBop(3);
        // Without movement there is nothing to redraw, which avoids flicker. The loop still leaves
        // in mode 3, as the final removal needs.
        if (M_XPOS == x && M_YPOS == y) continue;
        // The outline at the old corner must go before x and y change, or it could no longer be
        // removed.
        Outline(anchor_x, anchor_y, x, y);
        x = M_XPOS;
        y = M_YPOS;
        Outline(anchor_x, anchor_y, x, y);
        pxFlsh();
    }
    Outline(anchor_x, anchor_y, x, y);
    pxFlsh();
    pxSBop(0);
    msVisi(0);
    if (out_x) *out_x = x;
    if (out_y) *out_y = y;
}

void Dlg_Show_Picture(const char *title, const char *picture, int width, int height)
{
    const int buffer = pxBuff(-1);
    // The frame adds 4 pixels to the width and 66 to the height: a 300 by 200 picture gets a box
    // of 304 by 266, centred on the screen, with the title above and the button below.
    const int left = NPIXEL_X / 2 - (width + 4) / 2, top = NPIXEL_Y / 2 - (height + 66) / 2;
    const int right = left + width + 3, bottom = top + height + 65;
    Quorwin_Saved_Rect *saved = Dlg_Draw_Frame(left, top, right, bottom, title, 24);
    Define_Prop_Sheet();
    pxDrawDIB(picture, left + 2, top + 32, left + width + 1, top + height + 31, 0, 0);
    const int button = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, top + height + 37, 1, 1, 0, " ", 0);
    Change_Action_State_PS(button, 0);
    Reset_Button_Frame(button);
    Move_Mouse_Cursor_to_Button_of_PS(button, 10, 5);
    Activate_Prop_Sheet();
    // The buffer setting found on entry is put back once the box is drawn and before the waiting
    // starts.
    pxBuff(buffer);
    // The click that opened the box may still be held, and the pointer now
    // stands on the button: its release must not close the box. The box
    // waits for that release and then for a press of its own.
    while (M_LEFT && !getkeymask() && Get_Mouse_Event()) {
    }
    // The button, a close, a click on the page, Esc or Enter ends the box;
    // another key is dropped by the sheet editor's next call.
    while (Edit_Prop_Sheet() == PS_EVENT_AREA && !M_LEFT && !M_RIGHT) {
        const int key = hitkey();
        if (key == 0x1B || key == 0x0D) {
            // Takes the key out of the queue, so that the Esc or Enter that closed the box does
            // not reach the caller's screen as well.
            getkey();
            break;
        }
    }
    Undefine_Prop_Sheet();
    Restore_Screen_Rectangle(saved);
    pxFlsh();
}

void Form_Set_Button_State(int button, int snap, const char *comment)
{
    Reset_Button_Frame(button);
    Change_Action_State_PS(button, 0);
    if (snap) Snap_Colored_Layout_of_Single_Button(button);
    // A null comment leaves the button's present comment as it is.
    if (comment) Set_Comment_to_Button_PS(button, comment);
}
