// Text-file and message helpers.
#include "ui/textfile.h"

#include "kivlib/kivparam.h"

#include "output/basepath.h"
#include "platform/quorwin.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int BUF = 512;
constexpr int QUOTE_OPEN = 0xAE;  // «
constexpr int QUOTE_CLOSE = 0xAF; // »

// Copies at most 511 characters of text (null: empty) into buf.
void Copy_511(const char *text, char *buf)
{
    size_t n = text ? strnlen(text, BUF - 1) : 0;
    if (n) memcpy(buf, text, n);
    buf[n] = '\0';
}

bool Is_Skipped(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// Converts with a table of byte pairs (from -> to) into buf.
const char *Convert(char *buf, const char *text, const unsigned char (*pairs)[2], int npairs)
{
    Copy_511(text, buf);
    for (char *p = buf; *p; ++p) {
        for (int i = 0; i < npairs; ++i) {
            if (static_cast<unsigned char>(*p) == pairs[i][0]) {
                *p = static_cast<char>(pairs[i][1]);
                break;
            }
        }
    }
    return buf;
}

// Code page 1252 byte -> code page 850 byte.
const unsigned char ansi_to_dos[7][2] = {{196, 142}, {214, 153}, {220, 154}, {223, 225},
                                         {228, 132}, {246, 148}, {252, 129}};
const unsigned char dos_to_ansi[7][2] = {{142, 196}, {153, 214}, {154, 220}, {225, 223},
                                         {132, 228}, {148, 246}, {129, 252}};

} // namespace

namespace {

// The decimal integer at the start of text into number, if it parses.
void Read_Number(const char *text, int *number)
{
    if (!number) return;
    char *end;
    errno = 0;
    long v = strtol(text, &end, 10);
    if (end != text && errno == 0 && v >= INT_MIN && v <= INT_MAX) *number = static_cast<int>(v);
}

// The first place of key (klen > 0 bytes) in the n bytes at text, or null:
// found by its first byte, which the library finds many bytes at a time,
// and compared there. The keywords of data files begin with a byte that is
// rare in them ('#', a capital letter), so that this is far quicker than a
// general search.
const char *Find_Bytes(const char *text, size_t n, const char *key, size_t klen)
{
    while (n >= klen) {
        const char *p = static_cast<const char *>(memchr(text, key[0], n - klen + 1));
        if (!p) return nullptr;
        if (memcmp(p + 1, key + 1, klen - 1) == 0) return p;
        n -= static_cast<size_t>(p + 1 - text);
        text = p + 1;
    }
    return nullptr;
}

// Tool_Find_Keyword on the text of a file in memory, with the outcome of
// reading it line by line in pieces of 510 characters: the first line whose
// first piece begins with the keyword. The stream is left where reading the
// lines would leave it. Only for a text without a zero byte, which would end
// a piece early.
int Find_In_Text(const char *keyword, size_t klen, FILE *stream, const char *text, size_t size, int *number)
{
    size_t from = 0;
    while (from <= size) {
        // The next place the keyword stands; a line begins with it when it
        // stands at the start or right behind a line end.
        const char *hit = klen == 0 ? text + from : Find_Bytes(text + from, size - from, keyword, klen);
        if (!hit || (klen == 0 && from == size)) break;
        const size_t start = static_cast<size_t>(hit - text);
        from = start + 1;
        if (start > 0 && text[start - 1] != '\n') continue;
        const char *newline = static_cast<const char *>(memchr(hit, '\n', size - start));
        const size_t next = newline ? static_cast<size_t>(newline - text) + 1 : size;
        const size_t piece = next - start < 510 ? next - start : 510;
        if (klen > piece) continue;
        char line[511];
        memcpy(line, hit, piece);
        line[piece] = '\0';
        Read_Number(line + klen, number);
        if (fseek(stream, static_cast<long>(next), SEEK_SET) != 0) return 0;
        if (!newline) (void)fgetc(stream); // the last line read to the end of the stream
        return 1;
    }
    // Every line read: the stream at its end.
    if (fseek(stream, 0, SEEK_END) == 0) (void)fgetc(stream);
    return 0;
}

} // namespace

int Tool_Find_Keyword(const char *keyword, FILE *stream, int *number)
{
    if (!keyword || !stream) return 0;
    rewind(stream);
    size_t klen = strlen(keyword);
    const char *text;
    size_t size;
    if (Util_Memory_Text(stream, &text, &size) && !memchr(text, '\0', size))
        return Find_In_Text(keyword, klen, stream, text, size, number);
    char line[511]; // 510 characters a piece
    bool at_line_start = true;
    while (fgets(line, sizeof line, stream)) {
        size_t len = strlen(line);
        bool ends_line = len > 0 && line[len - 1] == '\n';
        if (at_line_start && strncmp(line, keyword, klen) == 0) {
            Read_Number(line + klen, number);
            // A line longer than one piece: go on to the start of the next line.
            if (!ends_line) {
                int c;
                while ((c = fgetc(stream)) != EOF && c != '\n') {
                }
            }
            return 1;
        }
        at_line_start = ends_line;
    }
    return 0;
}

int Tool_Read_Quoted(FILE *stream, char *buffer) { return Text_Block_Read_Chunk(stream, buffer); }

int Tool_Skip_Blanks(FILE *stream)
{
    if (!stream) return EOF;
    int c;
    do c = fgetc(stream);
    while (Is_Skipped(c));
    return c;
}

char *Tool_Read_Line(char *buffer, int size, FILE *stream)
{
    if (!buffer || size <= 0 || !stream) return nullptr;
    if (!fgets(buffer, size, stream)) return nullptr;
    size_t len = strlen(buffer);
    if (len > 0 && buffer[len - 1] == '\n') buffer[len - 1] = '\0';
    return buffer;
}

const char *Tool_Trim_Blanks(const char *text)
{
    static char buf[BUF];
    Copy_511(text, buf);
    size_t len = strlen(buf);
    while (len > 0 && buf[len - 1] == ' ') buf[--len] = '\0';
    const char *p = buf;
    while (*p == ' ') ++p;
    return p;
}

const char *Tool_Copy_Padded(const char *text, int width)
{
    static char buf[BUF];
    if (width > BUF - 1) width = BUF - 1;
    if (width < 0) width = 0;
    size_t n = text ? strnlen(text, static_cast<size_t>(width)) : 0;
    if (n) memcpy(buf, text, n);
    memset(buf + n, ' ', static_cast<size_t>(width) - n);
    buf[width] = '\0';
    return buf;
}

int Tool_Trimmed_Length(const char *text)
{
    if (!text) return 0;
    size_t len = strlen(text);
    while (len > 0 && text[len - 1] == ' ') --len;
    return static_cast<int>(len);
}

int Form_Text_Width(const char *text)
{
    // The windowing library measures the advance of the text in the current font.
    return text ? pxQTxX(text) : 0;
}

int Form_Text_Width_In_Font(const char *text, int font)
{
    int old = Pop_RFont(font);
    int w = Form_Text_Width(text);
    Push_RFont(old);
    return w;
}

int Tool_Sign(double value) { return value >= 0 ? 1 : -1; }

int Tool_Blanks_To_Marks(char *text)
{
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == ' ') text[n] = '?';
    return n;
}

int Tool_Marks_To_Blanks(char *text)
{
    if (!text) return 0;
    int n = 0;
    for (; text[n]; ++n)
        if (text[n] == '?') text[n] = ' ';
    return n;
}

const char *Tool_Ansi_To_Dos_Umlauts(const char *text)
{
    static char buf[BUF];
    return Convert(buf, text, ansi_to_dos, 7);
}

const char *Tool_Dos_To_Ansi_Umlauts(const char *text)
{
    static char buf[BUF];
    return Convert(buf, text, dos_to_ansi, 7);
}

const char *Tool_Umlauts_To_Html(const char *text)
{
    static char buf[BUF];
    int out = 0;
    // The longest entity has 7 characters: from position 503 on nothing starts.
    for (const char *p = text ? text : ""; *p && out <= 503; ++p) {
        const char *entity = nullptr;
        switch (static_cast<unsigned char>(*p)) {
        case 0x81:
            entity = "&uuml;";
            break;
        case 0x84:
            entity = "&auml;";
            break;
        case 0x8E:
            entity = "&Auml;";
            break;
        case 0x94:
            entity = "&ouml;";
            break;
        case 0x99:
            entity = "&Ouml;";
            break;
        case 0x9A:
            entity = "&Uuml;";
            break;
        case 0xE1:
            entity = "&szlig;";
            break;
        default:
            break;
        }
        if (entity) {
            size_t n = strlen(entity);
            memcpy(buf + out, entity, n);
            out += static_cast<int>(n);
        } else {
            buf[out++] = *p;
        }
    }
    buf[out] = '\0';
    return buf;
}

const char *Tool_Replace_Apostrophes(const char *text)
{
    static char buf[BUF];
    Copy_511(text, buf);
    for (char *p = buf; *p; ++p)
        if (*p == '\'') *p = static_cast<char>(0xB4);
    return buf;
}

int Tool_Check_File_Name(const char *name, int msg_flag)
{
    if (!name) return 1;
    if (strcmp(name, ".") == 0 || strcmp(name, "..") == 0) {
        if (msg_flag) PrintMessage("Eine Datei darf weder '.' noch '..' heißen!");
        return 0;
    }
    if (strpbrk(name, "\\/:*?\"<>|")) {
        if (msg_flag) PrintMessage("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
        return 0;
    }
    return 1;
}

void Dlg_Out_Of_Memory(void)
{
    // The desktop skips the box in refresh mode and writes its lines to standard error.
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    // Exit code 3: a run stopped for want of memory must not pass for a good one.
    exit(3);
}
