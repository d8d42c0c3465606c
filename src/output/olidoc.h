// Writer of the output document's paragraph layer.
//
// The output document is a text file of lines. Lines that begin with "#" are
// records; text lines inside a paragraph always begin with one blank. This
// writer wraps all report text in paragraph records (Doc_Printf) and starts a
// new paragraph by itself whenever the paragraph settings changed since the
// last text. It also writes the graphic header and picture records.
//
// Every line goes through the fprintf slot of the desktop's stream table
// (KIV_STDIO_FCT, read at every call), so that the document is shared with the
// output-list library's own records. A null stream is the compute-only mode:
// nothing is written and -1 comes back.
#pragma once

#include <cstdarg>
#include <cstdio>

// Writes extra lines of a paragraph block or a graphic caption; non-zero on success.
typedef int (*Doc_Item_Writer)(FILE *stream, void *user_data);

// Paragraph settings. Unit words are written as a code: 2 when bit 2 is set,
// else 1 when bit 1 is set, else 4 (this program uses 2 throughout).
struct Doc_Para_Rec {
    unsigned flags;                // style bits; the computed bits are set by the block writer
    Doc_Item_Writer item_writer_1; // flag 0x1
    Doc_Item_Writer item_writer_2; // flag 0x2
    int format_code;               // 4 text, 3 short note lines, 5 a heading style
    double space_before;           // flag 0x10
    double measure;                // flag 0x800
    unsigned space_unit;
    unsigned measure_unit;
    double left_indent;   // flag 0x20, with the second indent
    double second_indent; // flag 0x20
    unsigned left_indent_unit;
    unsigned second_indent_unit;
    double factor;                 // flag 0x400 when not 1.0
    int int_a, int_b;              // flag 0x200 when either is not 0
    Doc_Item_Writer item_writer_3; // flag 0x40; the tab-list writer
    void *user_data;               // handed to the three item writers
};

// Closing part of a paragraph: flags, the space before the next paragraph, its unit word.
struct Doc_Para_Close_Rec {
    unsigned flags;
    double space;
    unsigned unit_word;
};

enum { DOC_MAX_TABS = 100 };

// The writer's one global state (one document at a time).
struct Doc_Writer_State_Rec {
    int state;            // 0 not initialised, 1 no paragraph, 2 open at line start, 3 open mid-line
    int written_version;  // settings version the open paragraph was written with
    int settings_version; // raised by tab changes, new paragraph and end of paragraph
    int tab_count;        // 0 none, -1 a single tab step, 1..100 a tab list
    double tab_positions[DOC_MAX_TABS];
    unsigned tab_units[DOC_MAX_TABS];
    Doc_Para_Rec open_para; // settings of the paragraph last written
    Doc_Para_Rec next_para; // settings the next text is written with
};
// The paragraph settings change through the setters below: the writer
// compares the next paragraph with the open one only after one of them ran.
extern Doc_Writer_State_Rec doc_writer_state;

// Header of a "#SHOWGRAFIC" block.
struct Doc_Graphic_Header_Rec {
    unsigned flags;                   // written as "-999 %d " before the kind when not 0
    Doc_Item_Writer caption_writer_1; // or the line "0 0 0"
    Doc_Item_Writer caption_writer_2; // or the line "0 0 0"
    int kind;                         // default 1
    double window[4];                 // horizontal from, to, vertical from, to; default 0 10 0 5
    double kind3_value;               // written for kind 3 only; default 50
    double second_box[4];             // written when flags bit 0x10000 is set
    void *user_data;
};

// Options of a picture record. Flag 0x1000 embeds the picture file.
struct Doc_Picture_Rec {
    unsigned flags;
    int value;        // with flag bits 0x30; default 300
    double first[2];  // with flag bit 0x1; default 1 1
    double second[2]; // with flag bits 0x2, 0x4, 0x8; default 10 10
};

// What the desktop's picture-information tool reports for a picture file.
struct Doc_Picture_Info_Rec {
    char name[20]; // default "???"
    int a, b;      // default 0 0
    int c;         // default 300
    double r1, r2; // default 0 0
};

// Text writer. Doc_Printf returns 0, or -1 for a null stream, a failed write or
// a format that cannot be formatted. Texts of any length are written whole.
int Doc_Printf(FILE *stream, const char *format, ...) __attribute__((format(printf, 2, 3)));
int Doc_Vprintf(FILE *stream, const char *format, va_list args);

// Writes the size bytes of text as Doc_Printf(stream, "%s", text) writes
// them; 0, or -1 as Doc_Printf.
int Doc_Write_Text(FILE *stream, const char *text, size_t size);
// The same for a text the caller has put behind a blank of its own: the size
// bytes from blank_text + 1, where blank_text[0] is ' ' (-1 when it is not).
// The writer then needs no copy of the text.
int Doc_Write_Blank_Text(FILE *stream, const char *blank_text, size_t size);
// The same for a text of one whole line: its last byte is its only line feed
// (the writer then needs not look for others).
int Doc_Write_Blank_Line(FILE *stream, const char *blank_text, size_t size);

int Doc_End_Paragraph(FILE *stream);
void Doc_Start_New_Paragraph(void);

// Settings of the next paragraph.
int Doc_Set_Para_Format(int code);
int Doc_Get_Para_Format(void);
void Doc_Add_Space(double space);
void Doc_Set_Left_Indent(double indent);
double Doc_Get_Left_Indent(void);
void Doc_Set_Second_Indent(double indent);
double Doc_Get_Second_Indent(void);
void Doc_Set_Para_Measure(double measure);
double Doc_Get_Para_Measure(void);
void Doc_Set_Para_Factor(double factor);
double Doc_Get_Para_Factor(void);
void Doc_Set_Para_Style_Bits(unsigned bits); // bits 0x8, 0x80 and 0x100
void Doc_Set_Para_Close_Flag(void);          // bit 0x2000 of the open paragraph
void Doc_Clear_Tabs(void);
// Up to 100 tabs, each with the unit word or its own from units (may be null).
void Doc_Set_Tabs(unsigned unit, const unsigned *units, const double *positions, int count);
void Doc_Set_Tab_Step(unsigned unit, double step);

// Explicit records. 0 or -1, unless said otherwise.
int Doc_Unit_Code(unsigned unit_word);
int Doc_Write_Para_Block(FILE *stream, const Doc_Para_Rec *para, int with_showpara);
int Doc_Write_Para_Open(FILE *stream, const Doc_Para_Rec *para);
int Doc_Write_Para_Switch(FILE *stream, const Doc_Para_Close_Rec *close, const Doc_Para_Rec *para);
int Doc_Write_Para_Close(FILE *stream, const Doc_Para_Close_Rec *close);
int Doc_Write_End_Mark(FILE *stream);
int Doc_Write_End_Of_Text(FILE *stream);
int Doc_Write_Tab_List(FILE *stream, void *user_data); // item writer of the current tabs; 1 or 0
int Doc_Write_Tabs(FILE *stream, unsigned unit, const unsigned *units, const double *positions,
                   int count);                                    // 1 or 0
int Doc_Write_Tab_Step(FILE *stream, unsigned unit, double step); // 1 or 0
int Doc_Write_Zero_Record(FILE *stream);
int Doc_Write_Graphic_Header(FILE *stream, const Doc_Graphic_Header_Rec *header);
int Doc_Write_Picture(FILE *stream, double x, double y, const char *path, const Doc_Picture_Rec *options);

// Picture information block (runtime stream functions). 1 on success, 0 on failure.
[[nodiscard]] int Doc_Write_Picture_Info(FILE *stream, const Doc_Picture_Info_Rec *info);
[[nodiscard]] int Doc_Read_Picture_Info(FILE *stream, Doc_Picture_Info_Rec *info);
[[nodiscard]] int Doc_Get_Picture_Info(const char *path, Doc_Picture_Info_Rec *info);

// Defaults of the records above.
void Doc_Init_Para_Rec(Doc_Para_Rec *para);
void Doc_Init_Graphic_Header(Doc_Graphic_Header_Rec *header);
void Doc_Init_Picture_Rec(Doc_Picture_Rec *options);
void Doc_Init_Picture_Info(Doc_Picture_Info_Rec *info);
