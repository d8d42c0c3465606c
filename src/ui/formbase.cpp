// The lower layer of the form kit: how an area and every item type look on
// the screen, the wait of an area with the hover images, cursors and
// tooltips of its buttons, and the hot-key actions of an area.
#include "ui/formkit.h"

#include "platform/cp850.h"
#include "platform/fontmetrics.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "ui/mtext.h"
#include "ui/textfile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Masks of 13 or 12 rows, two bytes a row, the high bit the leftmost pixel.
const unsigned char kChoiceArrow[] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80,
                                      0x08, 0xBF, 0xE8, 0x9F, 0xC8, 0x8F, 0x88, 0x87, 0x08,
                                      0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kRadioOn[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
                                  0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char kRadioOff[] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
                                   0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char kCheckOn[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0,
                                  0xD8, 0xD1, 0xD8, 0xDB, 0x98, 0xDF, 0x18, 0xCE, 0x18,
                                  0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char kCheckOff[] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                   0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18,
                                   0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};

struct Colour_Cache {
    bool known = false;
    int grey = 0, black = 0, white = 0;
};
Colour_Cache colours;

// The drawing helpers read colours directly, so this has to run before them; Form_Draw_Area_Items
// calls it at the start of each drawing.
void Resolve(void)
{
    if (colours.known) return;
    colours.grey = Nearest_Color_Index(190, 190, 190);
    colours.black = Nearest_Color_Index(0, 0, 0);
    colours.white = Nearest_Color_Index(255, 255, 255);
    colours.known = true;
}

// One tooltip at a time: saved holds the screen contents under the box until
// Form_Hide_Item_Tooltip puts them back.
struct Tooltip_State {
    Quorwin_Saved_Rect *saved = nullptr;
    bool shown = false;
};
Tooltip_State tooltip;

// An item without an active pointer can be edited. Otherwise the caller's int is read anew at each
// call, so a change shows with the next drawing.
bool Editable(const Form_Item_Rec *it) { return !it->active || *it->active != 0; }

int Even(int w) { return w + (w & 1); }

// A text in its font at a point; bold draws it again one pixel to the right.
void Text(int x, int y, const char *text, int font, bool bold)
{
    // Pop_RFont returns the font that was in force, and Push_RFont must get it back, or the text
    // drawn next would use this item's font.
    int old = Pop_RFont(font);
    pxText(x, y, text);
    if (bold) pxText(x + 1, y, text);
    Push_RFont(old);
}

void Dotted_Frame(int left, int top, int right, int bottom, int colour)
{
    pxFgc(colour);
    const int x1[4] = {left, left, left, right}, y1[4] = {top, bottom, top, top};
    const int x2[4] = {right, right, left, right}, y2[4] = {top, bottom, bottom, bottom};
    for (int i = 0; i < 4; ++i) {
        pxSULn(0xAAAAAAAAu);
        pxLine(x1[i], y1[i], x2[i], y2[i]);
        pxSLn(0);
    }
}

// Mixes each channel on its own and cuts off the fraction: a background of 255 and a colour of 0
// with a share of 0.35 give 165.
int Blend(int background, int colour, double share)
{
    auto part = [&](int shift) {
        return static_cast<int>(((background >> shift) & 0xff) * (1 - share) +
                                ((colour >> shift) & 0xff) * share);
    };
    return Nearest_RGB_Color(part(16), part(8), part(0));
}

// Sorts the ends first, so a line drawn from right to left is judged properly too. It tests the
// surrounding box, touching edges included; a slanted line may pass without crossing the area, and
// the viewport then cuts it.
bool Meets(int l, int t, int r, int b, int left, int top, int right, int bottom)
{
    return std::max(l, r) >= left && std::min(l, r) <= right && std::max(t, b) >= top &&
           std::min(t, b) <= bottom;
}

// The shown text of a number or text field: a number as Form_Number_Field_Text
// writes it, a text cut to the display length.
// The room of a path field's text: its box less the margins of 6 pixels.
int Path_Room(const Form_Item_Rec *it) { return std::max(it->aux - 12, 0); }

// A path field's text as it shows (Form_Set_Text_Field_Path): the path
// without its padding, in code page 850, its end within the box.
std::string Path_Text(const Form_Item_Rec *it, std::string path)
{
    // For a path of blanks alone find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole string is erased.
    path.erase(path.find_last_not_of(' ') + 1);
    return Text_Fit_End(Utf8_To_Cp850(path.c_str()), Path_Room(it), [it](const std::string &t) {
        return static_cast<double>(Form_Text_Width_In_Font(t.c_str(), it->font));
    });
}

std::string Field_Text(const Form_Item_Rec *it)
{
    if (it->type == FORM_NUMBER_FIELD) {
        char buf[FORM_NUMBER_TEXT_SIZE];
        Form_Number_Field_Text(it, buf, sizeof buf);
        return buf;
    }
    std::string s = it->text ? it->text : "";
    // The limit counts bytes and applies before a path is converted and fitted. A negative limit
    // gives an empty text.
    if (static_cast<int>(s.size()) > it->extra) s.resize(static_cast<size_t>(std::max(it->extra, 0)));
    if (it->type == FORM_TEXT_FIELD && it->aux > 0) return Path_Text(it, s);
    return s;
}

// The parts of a format "<text>%<flags><width>.<precision>f<text>": the
// conversion at from (its '%') up to the precision's end at to, the
// precision (6 where none is given); false for any other format.
bool Fixed_Format_Parts(const char *format, size_t *from, size_t *to, int *precision)
{
    // In "d = %8.3f mm" the conversion starts at 4 and its precision ends at 8, just before the f,
    // with a precision of 3. The caller can then keep everything around the precision and write a
    // smaller one.
    const char *c = strchr(format, '%');
    if (!c) return false;
    const char *p = c + 1;
    p += strspn(p, "-+ #0");
    p += strspn(p, "0123456789");
    const char *digits_end = p;
    *precision = 6;
    // A point without digits means precision 0, as in printf. The loop stops once the value
    // reaches 100, so a longer number leaves a digit where the f should be and the format is
    // refused.
    if (*p == '.') {
        ++p;
        *precision = 0;
        while (*p >= '0' && *p <= '9' && *precision < 100) *precision = *precision * 10 + (*p++ - '0');
        digits_end = p;
    }
    if (*p != 'f' && *p != 'F') return false;
    // A second percent sign refuses the format, even in "%%", so the rebuilt format is sure to
    // hold one conversion.
    if (strchr(p + 1, '%')) return false; // one conversion only
    *from = static_cast<size_t>(c - format);
    *to = static_cast<size_t>(digits_end - format);
    return true;
}

} // namespace

// Leaves an empty text for a null item and treats a missing bound value as 0. The item's format
// has to take exactly one double, since it goes to snprintf as it is.
void Form_Number_Field_Text(const Form_Item_Rec *it, char *buffer, size_t size)
{
    if (!buffer || size == 0) return;
    buffer[0] = 0;
    if (!it) return;
    const char *format = it->text ? it->text : "%g";
    const double value = it->bound_double ? *it->bound_double : 0.0;
    // The field's length is also held to what the buffer can take beside its final zero.
    const size_t length = std::min(static_cast<size_t>(std::max(it->extra, 0)), size - 1);
    char text[512];
    snprintf(text, sizeof text, format, value);
    // A number longer than the field: the same number with fewer decimals,
    // down to none, so that the field never shows a number cut short.
    size_t from = 0, to = 0;
    int precision = 0;
    if (strlen(text) > length && Fixed_Format_Parts(format, &from, &to, &precision)) {
        const std::string head(format, format + from), spec(format + from, format + to), tail(format + to);
        // Everything up to the point, or the whole conversion when it has none: flags and minimum
        // width stay. A minimum width above the field's length therefore still ends in asterisks.
        const std::string width = spec.substr(0, spec.find('.'));
        // With "%.3f" and a length of 6, 1234.567 comes out 8 long, then 1234.57 with 7, then
        // 1234.6, which fits and ends the loop. Each round formats the value itself, so it is not
        // rounded twice.
        for (int p = std::min(precision, 99) - 1; p >= 0 && strlen(text) > length; --p) {
            const std::string fewer = head + width + "." + std::to_string(p) + tail;
            snprintf(text, sizeof text, fewer.c_str(), value);
        }
    }
    // Whole digits that do not fit either: asterisks over the field's length.
    if (strlen(text) > length) {
        memset(text, '*', length);
        text[length] = 0;
    }
    snprintf(buffer, size, "%s", text);
}

namespace {

void Draw_Field(const Form_Item_Rec *it, int x, int y)
{
    std::string s = Field_Text(it);
    // A path field's box has its own width, whatever its text.
    int w = it->type == FORM_TEXT_FIELD && it->aux > 0 ? Path_Room(it)
                                                       : Even(Form_Text_Width_In_Font(s.c_str(), it->font));
    bool editable = Editable(it);
    if (editable) {
        pxFgc(colours.white);
        pxRect(x - 6, y - 13, x + w + 6, y + 5);
    }
    // A locked field may show a substitute text, but the frame keeps the width worked out from the
    // field's own text.
    if (!editable && it->text2) {
        pxFgc(it->colour);
        Text(x, y, it->text2, 4096, it->x2 == 1);
    } else {
        pxFgc(editable ? it->colour : colours.grey);
        Text(x, y, s.c_str(), it->font, it->x2 == 1);
    }
    Dotted_Frame(x - 7, y - 13, x + w + 7, y + 5, editable ? colours.black : colours.grey);
}

void Draw_Toggle(const Form_Item_Rec *it, int x, int y)
{
    bool editable = Editable(it);
    int colour = editable ? it->colour : colours.grey;
    pxFgc(colour);
    Text(x, y, it->text ? it->text : "", it->font, it->x2 == 1);
    // A check box is on for any value but 0. A radio button is on when the bound int equals its
    // own extra, so the buttons of a group share one int and differ in extra.
    bool on =
        it->bound_int && (it->type == FORM_CHECK_BOX ? *it->bound_int != 0 : *it->bound_int == it->extra);
    // One given image is enough to replace the masks for both states, so an item with images
    // normally needs the pair.
    if (it->object1 || it->object2) {
        Draw_TreeViewImage(on ? it->object1 : it->object2, x - 13, y - 3, it->colour);
    } else if (it->type == FORM_CHECK_BOX) {
        pxMask(x - 20, y - 10, x - 8, y + 2, on ? kCheckOn : kCheckOff, 2);
    } else {
        pxMask(x - 20, y - 10, x - 9, y + 1, on ? kRadioOn : kRadioOff, 2);
    }
}

// Draws an item of the area whose box is left, origin_top, right, bottom on
// the screen; what lies above `top` (below the area's head) is not drawn.
void Draw_Item(const Form_Item_Rec *it, const Form_Area_Rec &a, int sx, int sy, int left, int origin_top,
               int right, int bottom, int top)
{
    // Settles the vertical scroll once for the whole item; held items get 0, and the coordinates
    // below need no further test.
    sy = Form_Item_Scroll_Y(it, sy);
    int x = left + it->x1 - sx, y = origin_top + it->y1 - sy;
    int x2 = left + it->x2 - sx, y2 = origin_top + it->y2 - sy;
    switch (it->type) {
    case FORM_LABEL: {
        // y is the base line, so a label up to 12 below the lower edge may still reach into view
        // with its letters.
        if (y < top || y > bottom + 12 || x > right) break;
        // For texts x2 is a style and not an edge: 1 is bold, 2 and 3 add a stronger or fainter
        // shadow. The shadow goes first so that the text covers it.
        if (it->x2 == 2 || it->x2 == 3) {
            pxFgc(Blend(a.background, it->colour, it->x2 == 2 ? 0.35 : 0.1));
            Text(x + 1, y, it->text, it->font, false);
        }
        pxFgc(it->colour);
        Text(x, y, it->text, it->font, it->x2 == 1);
        break;
    }
    case FORM_LINE:
        if (!Meets(x, y, x2, y2, left, top, right, bottom)) break;
        pxFgc(it->colour);
        pxLine(x, y, x2, y2);
        break;
    case FORM_PICTURE: {
        // With extra set the picture stays fixed in the area's box and ignores the scroll
        // position; otherwise it moves with the content.
        int l = it->extra ? left + it->x1 : x, t = it->extra ? origin_top + it->y1 : y;
        int r = it->extra ? left + it->x2 : x2, b = it->extra ? origin_top + it->y2 : y2;
        int c = it->colour;
        pxDrawTransparentDIB(it->text, l, t, r, b, 201, c < 0 ? -1 : (c >> 16) & 0xff, (c >> 8) & 0xff,
                             c & 0xff, -1);
        break;
    }
    case FORM_DRAWN_BOX:
        // The function gets screen coordinates and is called even when its box is out of view; the
        // viewport does the cutting.
        if (it->draw_fct) it->draw_fct(x, y, x2, y2, const_cast<void *>(it->object1));
        break;
    case FORM_MASK: {
        const Form_Mask_Picture *m = static_cast<const Form_Mask_Picture *>(it->object1);
        if (!m || !Meets(x, y, x2, y2, left, top, right, bottom)) break;
        pxFgc(it->colour);
        // The last argument is the number of bytes in a row, padded to whole 16-bit units: a width
        // of 13 gives 2, a width of 17 gives 4.
        pxMask(x, y, x2, y2, m->bits, (m->width + 15) / 16 * 2);
        break;
    }
    case FORM_ROTATED_TEXT: {
        pxFgc(it->colour);
        int old = Pop_RFont(it->font), len = static_cast<int>(strlen(it->text));
        pxBTxt(x, y, x, y, it->text, len, it->y2);
        if (it->x2 == 1) {
            // The second copy for bold has to move along the line of writing, which y2 sets: 512
            // moves it left, 1024 down, 256 up, other values right.
            int bx = it->y2 == 512 ? x - 1 : (it->y2 == 1024 || it->y2 == 256) ? x : x + 1;
            int by = it->y2 == 1024 ? y + 1 : it->y2 == 256 ? y - 1 : y;
            pxBTxt(bx, by, bx, by, it->text, len, it->y2);
        }
        Push_RFont(old);
        break;
    }
    case FORM_CHECK_BOX:
    case FORM_RADIO_BUTTON:
        Draw_Toggle(it, x, y);
        break;
    case FORM_LINK_TEXT: {
        // The entry whose value matches the shared target gets a backing in the colour aux, drawn
        // before the text so as not to cover it.
        if (it->target && *it->target == it->value) {
            int w = Form_Text_Width_In_Font(it->text, it->font);
            pxFgc(it->aux);
            pxRect(x - 2, y - 10, x + w + 4, y + 2);
        }
        pxFgc(it->colour);
        Text(x, y, it->text, it->font, it->x2 == 1);
        break;
    }
    case FORM_NUMBER_FIELD:
    case FORM_TEXT_FIELD:
        // The field's box reaches 13 above its base line and 5 below.
        if (y + 5 < top || y - 13 > bottom) break;
        Draw_Field(it, x, y);
        break;
    case FORM_BOX:
        if (!Meets(x, y, x2, y2, left, top, right, bottom)) break;
        pxFgc(it->colour);
        pxRect(x, y, x2, y2);
        break;
    case FORM_IMAGE:
        if (!Meets(x, y, x2, y2, left, top, right, bottom)) break;
        Draw_TreeViewImage(it->object2, (x + x2) / 2, (y + y2) / 2, it->colour);
        break;
    case FORM_CHOICE_LIST: {
        int w = Even(it->extra);
        bool editable = Editable(it);
        if (editable) {
            pxFgc(colours.white);
            pxRect(x - 6, y - 13, x + w + 24, y + 5);
        }
        int l, t, r, b;
        pxQVwp(&l, &t, &r, &b);
        // Narrows the viewport on the right so that a long entry can't run into the arrow. It is
        // set back before the frame and the arrow are drawn, which lie beyond that edge.
        if (x + w + 6 < right) pxView(l, t, std::min(r, x + w + 6), b);
        if (!editable && it->text2) {
            pxFgc(it->colour > 0 && it->entries ? it->entries[0].colour : colours.black);
            // The bounds test matters because the bound int belongs to the caller: an index
            // outside the entries leaves the box empty.
            Text(x, y, it->text2, 4096, it->x2 == 1);
        } else if (it->entries && it->bound_int && *it->bound_int >= 0 && *it->bound_int < it->aux) {
            const Form_Choice_Entry &e = it->entries[*it->bound_int];
            pxFgc(e.colour);
            Text(x, y, e.text ? e.text : "", it->font, it->x2 == 1);
        }
        pxView(l, t, r, b);
        Dotted_Frame(x - 7, y - 13, x + w + 25, y + 5, editable ? colours.black : colours.grey);
        pxMask(x + w + 10, y - 10, x + w + 22, y + 2, kChoiceArrow, 2);
        break;
    }
    case FORM_PICTURE_LIST: {
        int W = Even(it->extra + 20), H = Even(it->y2 + 5);
        if (!Meets(x, y, x + W, y + H, left, top, right, bottom)) break;
        bool editable = Editable(it);
        if (editable) {
            pxFgc(colours.white);
            pxRect(x, y, x + W, y + H);
        }
        Dotted_Frame(x, y, x + W, y + H, editable ? colours.black : colours.grey);
        pxMask(x + W - 15, y + 3, x + W - 3, y + 15, kChoiceArrow, 2);
        // The picture holds one row of height h for each entry, with the normal look on the left
        // and the locked look w further right. Index 2 with h = 30 takes the rows from 60 to 90.
        int index = it->bound_int ? *it->bound_int : 0, w = it->extra, h = it->y2;
        int col = editable ? 0 : w;
        pxDrawPartialTransparentDIB(it->text, col, index * h, col + w, index * h + h, x + 3, y + 3, x + w + 2,
                                    y + h + 2, 201, -1, 255, 255, 255);
        break;
    }
    case FORM_PICTURE_BUTTON: {
        // The strip has three columns: 0 for locked, 1 for normal and 2 for the pointer over the
        // button. The last is drawn by Form_Wait_Area_Event; extra is the top row of the image in
        // the strip.
        int w = it->x2 - it->x1, h = it->y2 - it->y1, col = Editable(it) ? w : 0, c = it->aux;
        // When the image can't be drawn, a plain face takes its place, so the button still shows.
        if (!pxDrawPartialTransparentDIB(it->text, col, it->extra, col + w - 1, it->extra + h - 1, x, y,
                                         x2 - 1, y2 - 1, 201, -1, (c >> 16) & 0xff, (c >> 8) & 0xff,
                                         c & 0xff))
            Form_Draw_Button_Face(x, y, x2 - 1, y2 - 1, it->face, Editable(it) ? 1 : 3);
        break;
    }
    case FORM_MULTILINE:
        if (it->extra) Dotted_Frame(x, y, x2, y2, Editable(it) ? colours.black : colours.grey);
        Form_Editor_Draw(const_cast<Form_Item_Rec *>(it), x, y, x2, y2);
        break;
    default:
        break; // buttons and markers draw nothing
    }
}

bool Inside(int x, int y, int l, int t, int r, int b) { return x >= l && x <= r && y >= t && y <= b; }

// The end of a wait: pressed, turned, closed, or a key the area takes.
bool Wait_Ends(const Form_Area_Rec &a)
{
    // The wait calls this again after the inner loop to learn whether the same event ends it too.
    // It thus relies on hitkey and the mouse state not being used up by a look.
    if (M_LEFT || M_SCROLL || getkeymask() == 1) return true;
    if (a.return_on_right_click && M_RIGHT) return true;
    int key = hitkey();
    if (a.return_on_key && key != -1) return true;
    return (key == 27 && fkit_use_break_key) || (key == 13 && fkit_use_ok_key) ||
           (key == 315 && fkit_use_help_key);
}

// A picture button's image from its strip column into its screen box.
void Draw_Button_Image(const Form_Item_Rec *it, int x, int y, int column)
{
    int w = it->x2 - it->x1, h = it->y2 - it->y1, c = it->aux;
    pxDrawPartialTransparentDIB(it->text, column * w, it->extra, column * w + w - 1, it->extra + h - 1, x, y,
                                x + w - 1, y + h - 1, 201, -1, (c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff);
}

} // namespace

void Form_Draw_Area_Items(int scroll_x, int scroll_y, int left, int top, int right, int bottom, int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    Resolve();
    int old_fg = pxQFgc(), l, t, r, b;
    pxQVwp(&l, &t, &r, &b);
    // The frame lies 2 pixels outside the area, so it has to be drawn before the viewport shrinks
    // to the area's box.
    if (a->frame) Draw_Funny_Area_to_PS(4, left - 2, top - 2, right + 2, bottom + 2, 0);
    pxView(left, top, right, bottom);
    int old_buffer = pxBuff(-1);
    pxFgc(a->background);
    pxRect(left, top, right, bottom);
    // The items that scroll below the head, then the head over the whole
    // area (what of it reaches below its bottom stays in front of the rows).
    const int rows_top = std::min(top + a->head_bottom, bottom);
    if (a->head_bottom > 0) pxView(left, rows_top, right, bottom);
    for (const Form_Item_Rec *it = a->first; it; it = it->next)
        if (!it->held) Draw_Item(it, *a, scroll_x, scroll_y, left, top, right, bottom, rows_top);
    pxView(left, top, right, bottom);
    for (const Form_Item_Rec *it = a->first; it; it = it->next)
        if (it->held) Draw_Item(it, *a, scroll_x, scroll_y, left, top, right, bottom, top);
    pxBuff(old_buffer);
    pxFgc(old_fg);
    pxView(l, t, r, b);
}

void Form_Area_Redraw_Callback(int, int scroll_x, int scroll_y, int left, int top, int right, int bottom,
                               void *area)
{
    Form_Area_Rec *a = static_cast<Form_Area_Rec *>(area);
    if (!a || a->active != 1) return;
    a->scroll_x = scroll_x;
    a->scroll_y = scroll_y;
    // The distance from the start of the table is the area number, so the pointer must be the slot
    // that Place gave to the library.
    Form_Draw_Area_Items(scroll_x, scroll_y, left, top, right, bottom, static_cast<int>(a - Form_Area_Tab));
}

// Draws at once without going through the library's callback. It fetches the live scroll position
// itself and adds the sheet's displacement, as the slot's edges are stored without it.
void Form_Redraw_Area(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a || a->active != 1 || a->handle == FORM_AREA_RESERVED) return;
    int sx, sy, dx, dy;
    Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    a->scroll_x = sx;
    a->scroll_y = sy;
    Form_Draw_Area_Items(sx, sy, a->left + dx, a->top + dy, a->right + dx, a->bottom + dy, area);
}

// The caller owns the returned rectangle and has to hand it to Restore_Screen_Rectangle to remove
// the box. Font and colour are put back here; a null text draws nothing and returns null.
Quorwin_Saved_Rect *Form_Draw_Tooltip_Box(const char *text, int edge)
{
    if (!text) return nullptr;
    int old_font = Pop_RFont(4096), old_fg = pxQFgc();
    std::vector<std::string> lines;
    // Splits at each line feed. An empty text still gives one empty line, and a feed at the end
    // adds an empty line below.
    for (const char *p = text;;) {
        const char *nl = strchr(p, '\n');
        lines.emplace_back(p, nl ? static_cast<size_t>(nl - p) : strlen(p));
        if (!nl) break;
        p = nl + 1;
    }
    int w = 0, n = static_cast<int>(lines.size());
    for (const std::string &l : lines) w = std::max(w, pxQTxX(l.c_str()));
    int left = M_XPOS, right = left + w + 10, top = M_YPOS + 20, bottom = top + n * RFONT_HEIGHT + 5;
    // Pushes the box back inside the screen at its full width: with 1000 pixels and an edge of 8,
    // a right side at 992 or more moves to 991.
    if (right >= NPIXEL_X - edge) {
        right = NPIXEL_X - edge - 1;
        left = right - (w + 10);
    }
    if (bottom >= NPIXEL_Y - edge) {
        bottom = NPIXEL_Y - edge - 1;
        top = bottom - (n * RFONT_HEIGHT + 5);
    }
    // Must come before the first drawing call, or the saved rectangle would hold the box itself.
    Quorwin_Saved_Rect *saved = Save_Screen_Rectangle(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(left, top, right, bottom);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(left, top, right, top);
    pxLine(left, bottom, right, bottom);
    pxLine(left, top, left, bottom);
    pxLine(right, top, right, bottom);
    for (int k = 1; k <= n; ++k)
        pxText(left + 5, top + k * RFONT_HEIGHT, lines[static_cast<size_t>(k - 1)].c_str());
    pxFgc(old_fg);
    Push_RFont(old_font);
    return saved;
}

void Form_Show_Item_Tooltip(const char *text)
{
    if (!text) return;
    // The old tooltip goes first: there is one place for the saved rectangle, and the new box must
    // not save parts of the old one.
    Form_Hide_Item_Tooltip();
    tooltip.saved = Form_Draw_Tooltip_Box(text, 8);
    pxFgc(Nearest_RGB_Color(0, 0, 0)); // the item tooltip leaves black set
    tooltip.shown = true;
}

void Form_Hide_Item_Tooltip(void)
{
    if (!tooltip.shown) return;
    Restore_Screen_Rectangle(tooltip.saved);
    tooltip.saved = nullptr;
    tooltip.shown = false;
}

// Returns when something happens that the area must act on or when the pointer leaves the wait
// region. Until then it loops on messages and serves the button under the pointer; the buttons'
// own actions are not carried out here.
void Form_Wait_Area_Event(int area)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    // A key brought the area its event: the step serves it now. Waiting for
    // the pointer here would keep the keys typed next from their sheet (an
    // Enter in a dialog) until the pointer moved.
    if (hitkey() != -1) return;
    KIV_Message_Rec msg;
    InitKIVMessage(&msg);
    if (a->stop_flag) msg.word[6] = 100;
    int dx, dy;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    int box[4] = {a->left + dx, a->top + dy, a->right + dx, a->bottom + dy};
    int wait_box[4] = {box[0], box[1], box[2], box[3]};
    if (a->hover_flag) {
        int sx, sy;
        Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
        // Turns the hover region into screen coordinates: left 100, displacement 10, region start
        // 50 and scroll 20 give 140. Buttons are still placed from box, which stays the whole
        // area.
        wait_box[0] = a->left + dx + a->hover[0] - sx;
        wait_box[1] = a->top + dy + a->hover[1] - sy;
        wait_box[2] = a->left + dx + a->hover[2] - sx;
        wait_box[3] = a->top + dy + a->hover[3] - sy;
    }
    for (;;) {
        // The flag is looked at between messages, both here and in the inner loop, so another part
        // of the program can end the wait through it.
        if (a->stop_flag && *a->stop_flag) return;
        GetKIVMessage(0x84022, &msg);
        if (Wait_Ends(*a) || !Inside(M_XPOS, M_YPOS, wait_box[0], wait_box[1], wait_box[2], wait_box[3]))
            return;
        int sx, sy;
        Inquire_Scrollable_Area_PS(a->handle, &sx, &sy);
        for (Form_Item_Rec *it = a->first; it; it = it->next) {
            bool picture = it->type == FORM_PICTURE_BUTTON && Editable(it);
            // A plain button draws nothing, so it matters here just when it brings a cursor in
            // extra or a tooltip in text.
            bool button = it->type == FORM_BUTTON && (it->extra || it->text);
            if (!picture && !button) continue;
            const int isy = Form_Item_Scroll_Y(it, sy);
            int l = box[0] + it->x1 - sx, t = box[1] + it->y1 - isy, r = box[0] + it->x2 - sx,
                b = box[1] + it->y2 - isy;
            // A row that has scrolled under the head can't be pointed at, though its box still
            // contains the pointer.
            if (!Inside(M_XPOS, M_YPOS, l, t, r, b) || Form_Item_Under_Head(a, it, box[1], M_YPOS)) continue;
            int vl, vt, vr, vb;
            pxQVwp(&vl, &vt, &vr, &vb);
            if (picture) {
                // The viewport keeps the image of a partly scrolled button inside the area, and
                // the old one returns right after.
                pxView(box[0], box[1], box[2], box[3]);
                Draw_Button_Image(it, l, t, 2);
                pxView(vl, vt, vr, vb);
            }
            // The two button types keep these in different fields: a picture button has its cursor
            // in colour and its tooltip in text2, because its text names the image.
            int cursor = picture ? it->colour : it->extra;
            if (cursor) setMouseCursor(cursor);
            const char *tip = picture ? it->text2 : it->text;
            if (tip) Form_Show_Item_Tooltip(tip);
            // Stays with this button until the pointer leaves it or the area, or the wait ends, so
            // the image and tooltip are not redrawn for each message.
            for (;;) {
                if (a->stop_flag && *a->stop_flag) break;
                GetKIVMessage(0x84022, &msg);
                if (Wait_Ends(*a) || !Inside(M_XPOS, M_YPOS, l, t, r, b) ||
                    !Inside(M_XPOS, M_YPOS, box[0], box[1], box[2], box[3]))
                    break;
            }
            // Has to come before the button is redrawn. The saved rectangle may hold part of the
            // image in column 2, and restoring it later would bring that look back over column 1.
            Form_Hide_Item_Tooltip();
            if (picture) {
                pxView(box[0], box[1], box[2], box[3]);
                Draw_Button_Image(it, l, t, 1);
                pxView(vl, vt, vr, vb);
            }
            if (cursor) setMouseCursor(0);
            // What ended the hover ends the wait too, so that a press on a
            // button is not lost to the next message.
            if (Wait_Ends(*a) || !Inside(M_XPOS, M_YPOS, wait_box[0], wait_box[1], wait_box[2], wait_box[3]))
                return;
            // The first matching item in the list wins; the outer loop then waits for a new
            // message and starts again from the head of the list.
            break;
        }
    }
}

// Stores the value and the pointer without writing through it, so the target has to stay valid as
// long as the area may use it. The setters for Enter and F1 work alike with fields of their own.
void Form_Set_Escape_Action(int area, int value, int *target)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->break_value = value;
    a->break_target = target;
}

void Form_Set_Enter_Action(int area, int value, int *target)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->ok_value = value;
    a->ok_target = target;
}

void Form_Set_F1_Action(int area, int value, int *target)
{
    Form_Area_Rec *a = Form_Area(area);
    if (!a) return;
    a->help_value = value;
    a->help_target = target;
}

namespace {
// There is a single deadline for the whole program; each Timer_Start_Deadline replaces the one
// before.
double deadline = 0;

double Clock_Seconds(void)
{
    struct timespec ts;
    // The monotonic clock does not jump when the system time is set, so a running deadline keeps
    // its length.
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}
} // namespace

int Timer_Start_Deadline(double seconds)
{
    double now = Clock_Seconds();
    deadline = now + seconds;
    // Returns the start time in milliseconds, 12.5 seconds as 12500. The mask keeps it from
    // turning negative; it starts again at 0 after 2147483647, about 24.8 days, so differences
    // have to allow for that.
    return static_cast<int>(static_cast<long long>(now * 1000) & 0x7fffffff);
}

int Timer_Deadline_Passed(void) { return Clock_Seconds() >= deadline; }
