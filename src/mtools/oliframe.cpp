// Frame of the output document, the position file, table cells and the
// smaller frame routines.
#include "mtools/oliframe.h"

#include "mtools/dizavoru.h"
#include "mtools/moliplot.h"
#include "mtools/moliwrt.h"
#include "mtools/usercomment.h"
#include "output/atomstate.h"
#include "output/basepath.h"
#include "output/datafld.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/cp850.h"
#include "platform/kiv.h"
#include "platform/quorgrft.h"
#include "platform/quorwin.h"
#include "platform/textline.h"

#include <cmath>
#include <cstring>
#include <stdio_ext.h>
#include <string>

Position_Rec position_info;
char doc_output_path[UTIL_MAX_PATH + 1];
char position_file_name[UTIL_MAX_PATH + 1];

namespace {

// The maker's product table: host program number, folder numbers and product
// codes of the two product families. This program (folder Orvo-Marto) is the
// product Orvo-Fenla of the first family; its folder is the private data path.
struct Product_Entry {
    int host;
    const char *folder_number;
    const char *product_code;
    const char *folder_number_2;
    const char *product_code_2;
};

const Product_Entry product_table[] = {
    {KIV_APPLICATION_NUMBER, "01", "en", "??", "??"},
};

const Product_Entry *Host_Product(void)
{
    int host = CurOb_Application_Number();
    for (const Product_Entry &e : product_table)
        if (e.host == host) return &e;
    return nullptr;
}

void Copy_Code(const char *value, char *code)
{
    if (!code) return;
    code[0] = value[0];
    code[1] = value[1];
    code[2] = '\0';
}

// Output documents are written to a temporary file and put in place on close.
Util_Atomic_Rec open_documents[4];

// Each open document writes through a buffer of its own of 64 KiB (the
// runtime's default would write a large report in 4 KiB pieces).
char document_buffers[4][64 * 1024];

// A refresh names the document it could not write, and why, in its one
// line of the failure (by the name the position gives it).
void Note_Failed_Document(const Util_Atomic_Rec &rec)
{
    if (refresh_mode && rec.error)
        Util_Note_Failed_Write(Util_Join_Base_Path_Static(doc_output_path), rec.error);
}

FILE *Create_Document(void)
{
    for (size_t i = 0; i < std::size(open_documents); i++) {
        Util_Atomic_Rec &rec = open_documents[i];
        if (rec.stream) continue;
        FILE *doc = Util_Open_Base_Atomic(doc_output_path, "w", &rec);
        if (!doc) {
            Note_Failed_Document(rec);
            return nullptr;
        }
        // A refresh puts the plot files drawn for its report in place with it.
        if (refresh_mode) Plot_Hold_Files_For_Document(1);
        std::setvbuf(doc, document_buffers[i], _IOFBF, sizeof document_buffers[i]);
        // A document is written by the thread that created it alone: the
        // runtime need not take its lock on every write.
        __fsetlocking(doc, FSETLOCKING_BYCALLER);
        return doc;
    }
    return nullptr;
}

void Copy_Bounded(const char *source, char *target, size_t size)
{
    size_t n = source ? strnlen(source, size - 1) : 0;
    if (n) std::memcpy(target, source, n);
    target[n] = '\0';
}

bool Empty(const char *text) { return !text || !*text; }

int Ok(int n) { return n < 0 ? -1 : 0; }

// Utilisation and result cells; they differ in format and in the red colour.
int Print_Cell(FILE *stream, double governing, double value, bool three_decimals)
{
    if (!stream) return -1;
    const char *number = three_decimals ? "%7.3lf" : "%7.2lf";
    if (governing < -1.1) return Ok(std::fprintf(stream, three_decimals ? " %7.3lf" : " %7.2lf", value));
    if (value > 0.0001) {
        // A utilisation that fails its check is red, by the rounding of every check.
        bool red = three_decimals && !Nachweis_U_Ok(Nachweis_Round_U(value));
        int r = 0;
        r |= Ok(std::fprintf(stream, " %s", red ? Doc_Get_Color_Red() : ""));
        if (std::fabs(governing - value) < 0.0001) {
            r |= Ok(std::fprintf(stream, "╬u"));
            r |= Ok(std::fprintf(stream, number, value));
            r |= Ok(std::fprintf(stream, "╬r"));
        } else {
            r |= Ok(std::fprintf(stream, number, value));
        }
        if (red) r |= Ok(std::fprintf(stream, "%s", Doc_Get_Color_Reset()));
        return r;
    }
    if (value > -0.0001) return Ok(std::fprintf(stream, "%s", three_decimals ? "   ---  " : "    --- "));
    return Ok(std::fprintf(stream, "%s  Fehler%s", Doc_Get_Color_Red(), Doc_Get_Color_Reset()));
}

int Print_Marked(FILE *stream, double r1, double r2, double value, const char *format, double tolerance)
{
    if (!stream) return -1;
    bool mark = std::fabs(value - r1) < tolerance || std::fabs(value - r2) < tolerance;
    int r = Ok(std::fprintf(stream, " %s", mark ? "╬u" : ""));
    r |= Ok(std::fprintf(stream, format, value));
    if (mark) r |= Ok(std::fprintf(stream, "╬r"));
    return r;
}

int Print_Real(FILE *stream, const char *format, double value)
{
    if (!stream) return -1;
    return Ok(std::fprintf(stream, format, value));
}

int Message_Box(const char *text, int code)
{
    Util_Show_Message(text);
    return code;
}

} // namespace

// ---------------------------------------------------------------------------
// Opening and closing the document

const char *Doc_Get_Product_Header(void)
{
    static char header[256];
    const char *folder = CurOb_Privat_Datapath();
    if (Empty(folder)) return nullptr;
    try {
        std::string path = folder;
        if (path.back() != '\\' && path.back() != '/') path += '\\';
        path += "VERSION";
        FILE *file = Util_Open_In_Memory(path.c_str());
        if (!file) return nullptr;
        std::string first, line;
        bool read = Text_Read_Line(file, first);
        while (read && Text_Read_Line(file, line)) {
            size_t lt = line.find('<');
            if (lt != std::string::npos && line.size() >= lt + 3 && first.size() >= 2) {
                first[first.size() - 2] = line[lt + 1];
                first[first.size() - 1] = line[lt + 2];
            }
        }
        std::fclose(file);
        if (!read) return nullptr;
        char code[3];
        Util_Get_Host_Product_Code(code);
        if (first.size() >= 8) {
            first[6] = code[0];
            first[7] = code[1];
        }
        Copy_Bounded(first.c_str(), header, sizeof header);
        return header;
    } catch (...) {
        return nullptr;
    }
}

FILE *Doc_Open_Output(const char *number, const char *name, int continue_page, double reserved_cm,
                      int unnumbered)
{
    FILE *doc = Create_Document();
    if (!doc) return nullptr;

    Reset_Headings(0, 0, unnumbered ? 3 : 1);
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Bookmark_Nesting_Depth(1);

    if (!continue_page) {
        Doc_Printf(doc, "#NEWPAGE\n");
        Doc_End_Paragraph(doc);
    }
    Doc_Start_New_Paragraph();
    OLI_reserveSpaceCM(doc, reserved_cm);

    // The contents line, its text cut to 255 characters, in one write.
    static const char head[] = "#CONTENTS\n";
    char line[sizeof head - 1 + 255 + 1];
    std::memcpy(line, head, sizeof head - 1);
    size_t n = sizeof head - 1;
    const size_t end = n + 255;
    auto add = [&](const char *t) {
        while (*t && n < end) line[n++] = *t++;
    };
    if (!Empty(number)) {
        add(" POS. ");
        add(number);
        if (!Empty(name)) {
            add(": ");
            add(name);
        }
    } else if (!Empty(name)) {
        add(" ");
        add(name);
    }
    line[n++] = '\n';
    std::fwrite(line, 1, n, doc);

    const char *header = Doc_Get_Product_Header();
    if (header) {
        OLI_storeYPosition(doc, 1);
        OLI_setMarginsCM(doc, 1, 13.0, 0.0);
        std::fprintf(doc, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", header);
        OLI_restoreYPosition(doc, 1);
        OLI_setMarginsCM(doc, 1, 0.0, 0.0);
    }
    return doc;
}

int Doc_Close_Output(FILE *stream)
{
    if (!stream) return 0;
    Doc_End_Paragraph(stream);
    Plot_Forget_Stream(stream);
    for (Util_Atomic_Rec &rec : open_documents) {
        if (rec.stream != stream) continue;
        const int failed =
            Plot_Holding_Files() ? Plot_Publish_With_Document(&rec) : Util_Commit_Atomic_Derived(&rec);
        if (failed) Note_Failed_Document(rec);
        return failed ? EOF : 0;
    }
    return std::fclose(stream);
}

FILE *Doc_Open_Output_Plain(const char *number, const char *name, int continue_page)
{
    FILE *doc = Create_Document();
    if (!doc) return nullptr;
    if (!continue_page) std::fprintf(doc, "#NEWPAGE\n");
    OLI_setFlags(doc, 896);
    OLI_setLayout(doc, 4115);
    std::fprintf(doc, "#CONTENTS\n POS. %s: %s\n", number ? number : "", name ? name : "");
    return doc;
}

FILE *Doc_Open_Table_File(const char *name)
{
    FILE *file = Util_Open_Base_File(name, "w+");
    if (file) std::fprintf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return file;
}

// ---------------------------------------------------------------------------
// Report pieces

int Doc_Print_Remarks(FILE *stream, const char *remarks)
{
    if (!stream || Empty(remarks)) return -1;
    int r = Doc_Printf(stream, "╬HVorbemerkungen\n");
    Dlg_Print_User_Comment(stream, remarks);
    Doc_Add_Space(0.3);
    return r;
}

int Doc_Print_List_Item(FILE *stream, int index, int per_line, const char *item)
{
    if (!stream || Empty(item)) return -1;
    if (per_line <= 0) per_line = 3;
    int r = 0;
    if (index > 0) r = Doc_Printf(stream, "%s", index % per_line != 0 ? ";  " : "\n");
    // The item is printed as a text, never read as a format.
    if (Doc_Printf(stream, "%s", item) != 0) r = -1;
    return r;
}

int Doc_Write_Font_Picture(FILE *stream, const char *symbol, double width, double height)
{
    if (!stream || Empty(symbol) || width < 1.0 || height < 0.5) return -1;
    int n =
        std::fprintf(stream, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %lf 0 %lf\n27 0 %lf %%FONT%%\\%s.ocm\n-1\n",
                     width, height, height, symbol);
    return Ok(n);
}

int Doc_Print_Utilisation_Cell(FILE *stream, double governing, double value)
{
    return Print_Cell(stream, governing, value, true);
}

int Doc_Print_Result_Cell(FILE *stream, double governing, double value)
{
    return Print_Cell(stream, governing, value, false);
}

int Doc_Print_Marked_Value_Coarse(FILE *stream, double reference_1, double reference_2, double value)
{
    return Print_Marked(stream, reference_1, reference_2, value, "%8.2lf", 0.001);
}

int Doc_Print_Marked_Value_Fine(FILE *stream, double reference_1, double reference_2, double value)
{
    return Print_Marked(stream, reference_1, reference_2, value, "%8.3lf", 0.0001);
}

int Doc_Print_Real_6_1(FILE *stream, double value) { return Print_Real(stream, " %6.1lf", value); }
int Doc_Print_Real_4_1(FILE *stream, double value) { return Print_Real(stream, " %4.1lf", value); }
int Doc_Print_Real_7_1(FILE *stream, double value) { return Print_Real(stream, " %7.1lf", value); }
int Doc_Print_Real_9_2(FILE *stream, double value) { return Print_Real(stream, " %9.2lf", value); }

// ---------------------------------------------------------------------------
// Position file

const char *Util_Position_File_Path(const char *key, char *path, size_t size)
{
    if (!key || !path || size == 0) return nullptr;
    // The title file is named by the first four characters of the object key. A
    // key given with its folder keeps the folder: only its last part is cut.
    // The key is a name of the file system (UTF-8): four characters, not four
    // bytes, so that "Stoß Ä" names "Stoß_NN.TXT" and never half of the "ß".
    const char *last = key;
    for (const char *c = key; *c; ++c)
        if (*c == '\\' || *c == '/') last = c + 1;
    size_t head = 0;
    for (int i = 0; i < 4 && last[head]; i++) head += Utf8_Char_Length(last + head);
    int n = std::snprintf(path, size, "%.*s%.*s", static_cast<int>(last - key + head), key, UTIL_MAX_PATH,
                          position_file_name);
    if (n < 0 || n > UTIL_MAX_PATH || static_cast<size_t>(n) >= size) return nullptr;
    return path;
}

int Util_Read_Position_File(const char *key)
{
    char path[UTIL_MAX_PATH + 8];
    if (!Util_Position_File_Path(key, path, sizeof path)) return 1;
    return Util_Read_Position_File_Path(path);
}

int Util_Read_Position_File_Path(const char *path)
{
    if (!path) return 1;
    FILE *file = Util_Open_In_Memory(path);
    if (!file) return 1;
    int result = 1;
    try {
        position_info.number[0] = '\0';
        position_info.name[0] = '\0';
        std::string line;
        if (Text_Read_Line(file, line)) {
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                // One line: number, ':' and name.
                Copy_Bounded(line.substr(0, colon).c_str(), position_info.number,
                             sizeof position_info.number);
                Copy_Bounded(line.c_str() + colon + 1, position_info.name, sizeof position_info.name);
                result = 0;
            } else if (Text_Read_Line(file, line)) {
                // Three lines: ignored, number, name.
                Copy_Bounded(line.c_str(), position_info.number, sizeof position_info.number);
                if (Text_Read_Line(file, line)) {
                    Copy_Bounded(line.c_str(), position_info.name, sizeof position_info.name);
                    result = 0;
                }
            }
        }
    } catch (...) {
        result = 1;
    }
    std::fclose(file);
    return result;
}

// ---------------------------------------------------------------------------
// Smaller frame routines

void Doc_Init_Table_Colours(void)
{
    static bool done = false;
    if (done) return;
    done = true;
    int colours[OLI_TABLE_COLOUR_COUNT];
    if (!getOLITableColours(colours)) return;
    colours[0] = colours[1] = Nearest_Color_Index(240, 240, 240);
    colours[4] = BUTTON_CI;
    (void)setOLITableColours(colours); // fails only for a null array
}

int Doc_Show_Error_List(FILE *stream)
{
    static bool first = true;
    static int settings[OLI_TABLE_SHEET_SETTINGS];
    if (!stream) return -1;
    std::fseek(stream, 0, SEEK_END);
    std::fprintf(stream, "#END_OF_TEXT\n");
    std::rewind(stream);
    if (first) {
        first = false;
        Doc_Init_Table_Colours();
        const int init[7] = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2};
        std::memset(settings, 0, sizeof settings);
        std::memcpy(settings, init, sizeof init);
    }
    OLI_Table_Rec *table = readOLITableFromFILE(stream);
    OLITablePropSheet(table, "Fehlermeldungen", settings);
    return deleteOLITable(table);
}

int Doc_Append_Text_File(FILE *target, FILE *source)
{
    if (!target || !source) return 1;
    std::rewind(source);
    char piece[200];
    while (std::fgets(piece, sizeof piece, source)) std::fputs(piece, target);
    std::fprintf(target, "#END_OF_TEXT\n");
    return 0;
}

int Doc_Write_Proof_Impossible(FILE *target, FILE *source)
{
    if (!target) return 1;
    std::fprintf(target, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    std::fprintf(target, "#END_OF_TEXT\n");
    // Both streams are given here, so the append cannot refuse.
    if (source) (void)Doc_Append_Text_File(target, source);
    return 0;
}

void Util_Show_Message(const char *text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Util_Show_Read_Error(void) { return Message_Box("Lesefehler !!!", 101); }
int Util_Show_Write_Error(void) { return Message_Box("Schreibfehler !!!", 102); }
int Util_Show_Data_Error(void) { return Message_Box("Datenfehler !!!", 103); }

void Util_Do_Nothing(void) {}

int Util_Print_Text_Line(FILE *stream, int value, const char *text)
{
    if (stream) std::fprintf(stream, " %s\n", text ? text : "");
    return value;
}

int Util_Scan_Quoted(FILE *stream, char *buffer)
{
    if (!stream || !buffer) return 1;
    buffer[0] = '\0';
    return std::fscanf(stream, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Util_Print_Quoted(FILE *stream, const char *text)
{
    if (!stream || !text) return 1;
    return std::fprintf(stream, "«%s»\n", text) < 0 ? 1 : 0;
}

int Util_Copy_Text_File(const char *source, const char *target)
{
    if (!source || !target || !Util_Access_Path(source, 0)) return 1;
    FILE *in = Util_Fopen_Path(source, "r");
    if (!in) return 1;
    Util_Atomic_Rec rec{};
    FILE *out = Util_Open_Atomic(target, "w", &rec);
    if (!out) {
        std::fclose(in);
        return 1;
    }
    int c;
    while ((c = std::fgetc(in)) != EOF) std::fputc(c, out);
    bool read_error = std::ferror(in) != 0;
    std::fclose(in);
    if (read_error) {
        Util_Abort_Atomic(&rec);
        return 1;
    }
    return Util_Commit_Atomic(&rec) == 0 ? 0 : 1;
}

const char *Util_Split_Drive_Dir(const char *path)
{
    static char result[UTIL_MAX_DRIVE + UTIL_MAX_DIR];
    result[0] = '\0';
    if (!path) return result;
    char full[UTIL_MAX_PATH + 1];
    if (!Util_Full_Path(full, path, sizeof full)) return result;
    char drive[UTIL_MAX_DRIVE], dir[UTIL_MAX_DIR];
    // A folder part too long for its buffer would give a cut path: none, as
    // for a path that has no full form.
    if (Util_Split_Path(full, drive, dir, nullptr, nullptr)) return result;
    std::snprintf(result, sizeof result, "%s%s", drive, dir);
    return result;
}

void Util_Get_Host_Product_Code(char *code)
{
    const Product_Entry *e = Host_Product();
    Copy_Code(e ? e->product_code : "??", code);
}

void Util_Get_Host_Folder_Number(char *code)
{
    const Product_Entry *e = Host_Product();
    Copy_Code(e ? e->folder_number : "??", code);
}

void Util_Get_Host_Product_Code_2(char *code)
{
    const Product_Entry *e = Host_Product();
    Copy_Code(e ? e->product_code_2 : "??", code);
}

void Util_Get_Host_Folder_Number_2(char *code)
{
    const Product_Entry *e = Host_Product();
    Copy_Code(e ? e->folder_number_2 : "??", code);
}

void Util_Draw_Picture_Page(const char *name, double a, double b)
{
    if (!name) return;
    int w = NPIXEL_X, h = NPIXEL_Y;
    pxFgc(Nearest_Color_Index(235, 245, 225));
    pxRect(7, 42, w - 8, h - 8);
    // The bitmap is looked for and drawn from the same place: the private data folder.
    const char *folder = CurOb_Privat_Datapath();
    std::string bmp = std::string(folder ? folder : "") + "\\" + name + ".BMP";
    if (folder && Util_Access_Path(bmp.c_str(), 0))
        pxDrawTransparentDIB(bmp.c_str(), 5, 40, w - 6, h - 6, 210, -1, -1, -1, -1);
    else
        Draw_RPC_File((std::string(name) + ".RPC").c_str(), a, b);
    pxFgc(Nearest_Color_Index(170, 170, 170));
    pxText(w - 71, h - 10, name);
}
