// The user comment dialog and wrapped label lines.
#include "ui/kommentar.h"

#include "mtools/usercomment.h"
#include "output/basepath.h"
#include "platform/quorwin.h"
#include "ui/dialoge.h"
#include "ui/formkit.h"
#include "ui/maskpal.h"
#include "ui/mtext.h"

#include <cstdlib>
#include <cstring>
#include <string>

Dlg_Centre dlg_comment_centre;

namespace {

enum { WORD_CANCEL = 1, WORD_HELP = 2, WORD_CONFIRM = 3 };

struct Comment_Dialog {
    char *buffer;
    int capacity;
    int width, height; // the form area's inner size
    int word;          // the value of the picture button last clicked
};

int light_colour = -1, white_colour = -1;

// A picture button of the strip "Glory3.bmp"; a caption box below it shows
// the button where the strip is not installed.
void Strip_Button(int area, int x, int offset, const char *tooltip, const char *caption, int value, int *word)
{
    Form_Add_Box(area, x, 15, x + 35, 50, mask_palette.grey_180);
    Form_Add_Label(area, x + 4, 37, caption, mask_palette.font_small, mask_palette.black, 0);
    Form_Add_Text_Button(area, x, 15, 36, 36, "Glory3.bmp", offset, light_colour, 0, tooltip, value, word,
                         nullptr);
}

void Build_Comment_Rows(int area, void *data)
{
    Comment_Dialog *d = static_cast<Comment_Dialog *>(data);
    const int w = d->width, h = d->height, black = mask_palette.black;
    Form_Add_Picture(area, "UComment.bmp", 14, 5, 75, 70, light_colour);
    Form_Add_Label(area, 85, 20, "Geben Sie hier Ihre Anmerkungen ein.", 0x41003, black, 0);
    Form_Add_Label(area, 85, 35, "Diese werden an geeigneter Stelle", 0x41003, black, 0);
    Form_Add_Label(area, 85, 50, "in der Druckliste ausgegeben.", 0x41003, black, 0);
    Strip_Button(area, w - 120, 0, "abbrechen", "Abbr.", WORD_CANCEL, &d->word);
    Strip_Button(area, w - 80, 36, "Hilfe", "?", WORD_HELP, &d->word);
    Strip_Button(area, w - 40, 72, "bestätigen", "OK", WORD_CONFIRM, &d->word);
    Form_Add_Multiline_Text(area, 5, 60, w - 5, h - 5, d->buffer, d->capacity, black, white_colour, 1,
                            nullptr);
}

int After_Comment_Event(void *data)
{
    Comment_Dialog *d = static_cast<Comment_Dialog *>(data);
    const int word = d->word;
    d->word = 0;
    switch (word) {
    case WORD_CANCEL:
        return DLG_CANCEL;
    case WORD_HELP:
        return 3;
    case WORD_CONFIRM:
        return DLG_OK;
    default:
        return 0;
    }
}

} // namespace

char *Dlg_Edit_User_Comment(char *comment, const char *title)
{
    if (light_colour == -1) {
        light_colour = Nearest_RGB_Color(255, 251, 240);
        white_colour = Nearest_RGB_Color(255, 255, 255);
    }
    int width = NPIXEL_X > 649 ? 600 : NPIXEL_X - 50;
    if (NPIXEL_Y - 49 <= width) width = NPIXEL_Y - 50;
    const int height = 400;

    const size_t length = comment ? strlen(comment) : 0;
    int capacity = 5000;
    if (length * 4 > static_cast<size_t>(capacity)) capacity = static_cast<int>(length * 4);
    // The editor keeps the text's last character as its end, a line feed:
    // a comment without one gets it for the editing (so that End, Ctrl+End
    // and a click below the text reach past its last word) and loses it
    // again when confirmed, so that a comment left as it was stays so.
    const bool feed_added = length > 0 && comment[length - 1] != '\n';
    std::string source = comment ? std::string(comment) + (feed_added ? "\n" : "") : std::string();
    char *buffer = Mtext_New_Buffer(comment ? source.c_str() : nullptr, capacity);
    if (!buffer) return comment;

    Comment_Dialog d{buffer, capacity, width - 20, height - 50, 0};
    Dlg_Sheet_Rec sheet{};
    sheet.title = title ? title : "";
    sheet.area_w = width - 20;
    sheet.area_h = height - 50;
    sheet.sheet_h = height;
    sheet.centre = &dlg_comment_centre;
    sheet.help_topic = "USER_COMMENT";
    sheet.no_bar = 1;
    sheet.build = Build_Comment_Rows;
    sheet.after = After_Comment_Event;
    sheet.data = &d;
    if (Dlg_Run_Sheet(sheet) == DLG_OK) {
        const size_t n = strlen(buffer);
        if (feed_added && n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = 0;
        char *edited = Util_Strdup(__FILE__, __LINE__, "comment", buffer);
        if (edited) {
            Util_Free(__FILE__, __LINE__, "comment", comment);
            comment = edited;
        }
    }
    free(buffer);
    return comment;
}

void Form_Add_Wrapped_Labels(int area, int x, int width, int *y, const char *text, int font, int colour,
                             int step)
{
    if (!y || !text) return;
    const int old_font = Pop_RFont(font);
    size_t i = 0;
    while (text[i]) {
        if (text[i] == '\n') {
            // An empty line.
            *y += step;
            ++i;
            continue;
        }
        size_t next = i;
        size_t len = User_Comment_Cut_Line(text, i, width, &next);
        std::string line(text + i, len);
        if (!line.empty() && line.back() == '\n') line.pop_back();
        if (!line.empty()) Form_Add_Label(area, x, *y, line.c_str(), font, colour, 0);
        *y += step;
        i = next;
        if (text[i] == '\n') ++i;
    }
    Push_RFont(old_font);
}
