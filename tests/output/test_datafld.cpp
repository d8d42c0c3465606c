// Data-file helpers: version check, text fields, quoted texts, line and keyword readers.
#include <gtest/gtest.h>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "testutil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using testutil::Input;
using testutil::Joined;

std::string Written(void (*write)(FILE *))
{
    testutil::Doc_Stream out;
    write(out.f);
    return out.text();
}

struct Refresh_Guard {
    int old = refresh_mode;
    explicit Refresh_Guard(int on) { refresh_mode = on; }
    ~Refresh_Guard() { refresh_mode = old; }
};

} // namespace

TEST(DataFileVersion, NewerFilesAreRefused)
{
    Refresh_Guard r(0);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Util_Check_File_Version(2, 2, FILE_VERSION_INPUT), 1);
    EXPECT_EQ(Util_Check_File_Version(-1, 2, FILE_VERSION_IMPORT), 1);
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    EXPECT_EQ(Util_Check_File_Version(3, 2, FILE_VERSION_SILENT), 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());

    EXPECT_EQ(Util_Check_File_Version(3, 2, FILE_VERSION_INPUT), 0);
    EXPECT_EQ(Util_Check_File_Version(3, 2, FILE_VERSION_IMPORT), 0);
    EXPECT_EQ(Util_Check_File_Version(3, 2, 7), 0);
    const auto &log = Quorwin_Message_Log();
    ASSERT_EQ(log.size(), 3u);
    // Each line of the message is a line of the box.
    auto text = [](const Quorwin_Message_Rec &m) {
        std::string s;
        for (const std::string &l : m.lines) s += (s.empty() ? "" : "\n") + l;
        return s;
    };
    EXPECT_EQ(text(log[0]), "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                            "Bitte aktualisieren Sie das Programm.");
    const std::string import = "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                               "Bitte fordern Sie eine neue Programmversion an.";
    EXPECT_EQ(text(log[1]), import);
    EXPECT_EQ(text(log[2]), import);
    Quorwin_Clear_Message_Log();
}

TEST(DataFileVersion, RefreshModeShowsNothing)
{
    Refresh_Guard r(1);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Util_Check_File_Version(3, 2, FILE_VERSION_INPUT), 0);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

// A name field of 41 bytes: "IPE 200" goes out as one token of 40 characters.
TEST(DataFileField, NameFieldRoundTrip)
{
    char field[41] = "IPE 200";
    Util_Pad_Blanks(field, sizeof field);
    Util_Convert_Blank_To_Tilde(field);
    EXPECT_EQ(std::string(field), Joined({"IPE~200", std::string(33, '~')}));

    Input in(std::string(" ") + field + " 12\n");
    char back[41];
    ASSERT_EQ(std::fscanf(in.f, " %40s", back), 1);
    Util_Convert_Tilde_To_Blank(back);
    Util_Trim_Blanks(back);
    EXPECT_STREQ(back, "IPE 200");
}

TEST(DataFileField, TextHelpers)
{
    char t[64];
    std::strcpy(t, "~~~");
    EXPECT_EQ(Util_Convert_Tilde_To_Blank(t), 0);
    EXPECT_STREQ(t, "   ");
    std::strcpy(t, "a~b");
    EXPECT_EQ(Util_Convert_Tilde_To_Blank(t), 1);
    EXPECT_STREQ(t, "a b");
    std::strcpy(t, "");
    EXPECT_EQ(Util_Convert_Tilde_To_Blank(t), 0);

    struct Case {
        const char *in;
        int trim_result;
        const char *trimmed;
        int remove_result;
        const char *removed;
    };
    const Case cases[] = {
        {"  a b  ", 1, "a b", 1, "ab"},
        {"\ta ", 1, "\ta", 1, "\ta"}, // only blanks are trimmed
        {"   ", 1, "", 0, ""},
        {"", 0, "", 0, ""},
        // Long runs of blanks, taken eight at a time, up to a word that is
        // not all blanks.
        {"  LK 1 Kombination                       ", 1, "LK 1 Kombination", 1, "LK1Kombination"},
        {"12345678        ", 1, "12345678", 1, "12345678"},
        {"x               \t        ", 1, "x               \t", 1, "x\t"},
        {"                        ", 1, "", 0, ""},
    };
    for (const Case &c : cases) {
        std::strcpy(t, c.in);
        EXPECT_EQ(Util_Trim_Blanks(t), c.trim_result) << c.in;
        EXPECT_STREQ(t, c.trimmed) << c.in;
        std::strcpy(t, c.in);
        EXPECT_EQ(Util_Remove_Blanks(t), c.remove_result) << c.in;
        EXPECT_STREQ(t, c.removed) << c.in;
    }

    std::strcpy(t, "zu langer Text");
    Util_Pad_Blanks(t, 5);
    EXPECT_STREQ(t, "zu l");
    EXPECT_EQ(Util_Pad_Blanks(nullptr, 5), 0);

    std::strcpy(t, "Stoß ab-1z");
    Util_Convert_To_Upper(t);
    EXPECT_STREQ(t, "STOß AB-1Z");

    std::strcpy(t, " \t ab \n");
    EXPECT_EQ(Util_Trim_Space(t, 2), 5);
    EXPECT_STREQ(t, " \t ab");
    EXPECT_EQ(Util_Trim_Space(t, 1), 2);
    EXPECT_STREQ(t, "ab");
    EXPECT_EQ(Util_Trim_Space(nullptr, 3), 0);
}

TEST(DataFileField, CopyTrimPad)
{
    char t[6];
    EXPECT_EQ(Util_Copy_Trim_Pad(" ab ", t, 6, 1 | 2 | 4), 5);
    EXPECT_STREQ(t, "ab   ");
    EXPECT_EQ(Util_Copy_Trim_Pad("abcdefgh", t, 6, 0), 5);
    EXPECT_STREQ(t, "abcde");
    EXPECT_EQ(Util_Copy_Trim_Pad(nullptr, t, 6, 4), 5);
    EXPECT_STREQ(t, "     ");
    EXPECT_EQ(Util_Copy_Trim_Pad(" ab ", t, 6, 2), 3);
    EXPECT_STREQ(t, " ab");
    EXPECT_EQ(Util_Copy_Trim_Pad("x", nullptr, 6, 0), 0);
    EXPECT_EQ(Util_Copy_Trim_Pad("x", t, 0, 0), 0);
}

TEST(DataFileStream, QuotedTexts)
{
    char buf[100];
    {
        Input in(" \n\t«Stütze» 5");
        EXPECT_EQ(Util_Read_Quoted(in.f, buf), 6);
        EXPECT_STREQ(buf, "Stütze");
        EXPECT_EQ(in.rest(), " 5");
    }
    {
        Input in("Stütze»");
        EXPECT_EQ(Util_Read_Quoted(in.f, buf), 0);
        EXPECT_STREQ(buf, "");
        EXPECT_EQ(in.rest(), "tütze»"); // the character read instead is consumed
    }
    {
        // Without a closing byte the first 99 of 100 characters are kept.
        Input in(Joined({"«", std::string(150, 'x')}));
        EXPECT_EQ(Util_Read_Quoted(in.f, buf), 99);
        EXPECT_EQ(std::string(buf), std::string(99, 'x'));
        EXPECT_EQ(in.rest(), std::string(50, 'x'));
    }
    EXPECT_EQ(Written([](FILE *f) {
                  Util_Write_Quoted(f, "Blech 1");
                  Util_Write_Quoted(f, nullptr);
              }),
              "«Blech 1»«»");
    EXPECT_EQ(Util_Write_Quoted(nullptr, "x"), 1);
}

TEST(DataFileStream, DelimitedTexts)
{
    char buf[5];
    {
        Input in("  (abcdef) x");
        EXPECT_EQ(Util_Read_Delimited(in.f, buf, sizeof buf, '(', ')'), 4);
        EXPECT_STREQ(buf, "abcd");
        EXPECT_EQ(in.rest(), " x");
    }
    {
        Input in(" [ab]");
        EXPECT_EQ(Util_Read_Delimited(in.f, buf, sizeof buf, '(', ')'), 0);
        EXPECT_STREQ(buf, "");
        EXPECT_EQ(in.rest(), "ab]"); // the character that opens nothing is taken, as " %c" takes it
    }
    {
        Input in("\v\f\r«xy» ");
        EXPECT_EQ(Util_Read_Delimited(in.f, buf, sizeof buf, '«', '»'), 2);
        EXPECT_STREQ(buf, "xy");
        Input empty(" \n");
        EXPECT_EQ(Util_Read_Delimited(empty.f, buf, sizeof buf, '(', ')'), 0);
    }
    EXPECT_EQ(Util_Read_Delimited(nullptr, buf, sizeof buf, '(', ')'), -1);
    EXPECT_EQ(Written([](FILE *f) { Util_Write_Delimited(f, "ab", '[', ']'); }), "[ab]");
}

// A token is what " %<size - 1>s" reads; one that does not end at white
// space or the end of the file within the field is a read error.
TEST(DataFileStream, Tokens)
{
    struct Case {
        const char *text;
        int result;
        const char *token, *rest;
    } cases[] = {
        {"  LK~1 12.5", 0, "LK~1", " 12.5"},
        {"\n\tabcd\n", 0, "abcd", "\n"}, // exactly the field's size
        {"abcd", 0, "abcd", ""},         // the end of the file ends it too
        {"abcde f", 1, "abcd", "e f"},   // longer than the field
        {"ß»x y", 0, "ß»x", " y"},       // any character but white space
        {"   ", 1, "", ""},
        {"", 1, "", ""},
    };
    for (const Case &c : cases) {
        Input in(c.text);
        char field[5] = "";
        EXPECT_EQ(Util_Read_Token(in.f, field, sizeof field), c.result) << c.text;
        if (c.result == 0 || c.token[0]) {
            EXPECT_STREQ(field, c.token) << c.text;
        }
        EXPECT_EQ(in.rest(), c.rest) << c.text;
    }
    char field[2];
    EXPECT_EQ(Util_Read_Token(nullptr, field, sizeof field), 1);
    EXPECT_EQ(Util_Read_Token(Input("a").f, field, 1), 1);
}

// A long file puts tokens and numbers across every place of the stdio
// buffer's end, where the stream reads the file again: each one is read the
// same.
TEST(DataFileStream, TokensAndNumbersAcrossTheBufferEnd)
{
    std::string text;
    std::vector<std::string> names;
    std::vector<double> values;
    for (int i = 0; i < 3000; i++) {
        // Control characters and letters above 0x7f are no white space.
        names.push_back(
            Joined({"LK~", std::to_string(i), std::string(i % 37, '~'), i % 3 ? "x" : "\x01ß\x7f\x1fx"}));
        values.push_back((i % 2 ? -1.0 : 1.0) * (i * 37.125 + i % 11 * 0.000001));
        char number[64];
        std::snprintf(number, sizeof number, "%lf", values.back());
        text += (i % 5 ? " " : "\n\t ") + names.back() + " " + number;
    }
    text += " LK~Ende";
    Input in(text);
    char field[64];
    for (size_t i = 0; i < names.size(); i++) {
        ASSERT_EQ(Util_Read_Token(in.f, field, sizeof field), 0) << i;
        ASSERT_STREQ(field, names[i].c_str());
        double v = 0.0;
        ASSERT_EQ(Util_Read_Finite(in.f, &v), 0) << i;
        char expected[64], read[64];
        std::snprintf(expected, sizeof expected, "%lf", values[i]);
        std::snprintf(read, sizeof read, "%lf", v);
        ASSERT_STREQ(read, expected) << i;
        ASSERT_EQ(v, std::strtod(expected, nullptr)) << i;
    }
    // A word is left where it stands, at any place of the buffer.
    double v = 0.0;
    EXPECT_EQ(Util_Read_Finite(in.f, &v), 1);
    EXPECT_EQ(in.rest(), "LK~Ende");
}

// A text field read in one pass gives what the three steps give: the token,
// its tildes as blanks, both ends trimmed; the same result and the same rest
// of the stream. Each text alone, ending the file, and behind a first token
// with a long rest after it.
TEST(DataFileStream, TextFieldsAsTokenTildesAndTrim)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view text;
        const char *field;
        int result;
    } cases[] = {
        {" LK~1~Kombination~~~~~~~~~~~~~~~~~~~~~~~~ 20000.000000", "LK 1 Kombination", 0},
        // A damaged name with a zero byte: the field's text ends there, and
        // the tilde before it is trimmed as a blank at the end.
        {" a~\0b~~ 1"sv, "a", 0},
        {" ~~LK~7~\0~~~~~~~~~~~~~~~~~~~~~~~~~~~~~ 2"sv, "LK 7", 0},
        {" ~~\0a 3"sv, "", 0},
        {"\n\t ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n", "", 0}, // all tildes: empty
        {" ~~a~~b~~ x", "a  b", 0},
        {" abc", "abc", 0},
        {" ~\x01ß\x7f~~~~~~~~~~~x~~~~~~~~~~~~~~~~~~~~~~ 1", "\x01ß\x7f           x", 0},
        {" 1234567890123456789012345678901234567890 1", "1234567890123456789012345678901234567890", 0},
        {" 12345678901234567890123456789012345678901 1", nullptr, 1}, // longer than the field
        // The control characters next to white space belong to the token;
        // each white space character ends it.
        {" a\x08"
         "b\x0e"
         "~c\x1f"
         "!\x0b"
         "1",
         "a\x08"
         "b\x0e"
         " c\x1f"
         "!",
         0},
        {" ~a~\rb", "a", 0},
        {" ~a~\fb", "a", 0},
        {" ~a~\tb", "a", 0},
        {"   ", nullptr, 1},
    };
    const std::string rest(60, ' ');
    for (const Case &c : cases) {
        for (bool behind : {false, true}) {
            const std::string text =
                Joined({behind ? "first " : "", c.text, behind ? std::string_view(rest) : ""});
            Input ours(text), steps(text);
            char field[41] = "", expected[41] = "";
            if (behind) {
                ASSERT_EQ(Util_Read_Token(ours.f, field, sizeof field), 0);
                ASSERT_EQ(Util_Read_Token(steps.f, expected, sizeof expected), 0);
            }
            const int result = Util_Read_Text_Field(ours.f, field, sizeof field);
            EXPECT_EQ(result, c.result) << c.text;
            const int expected_result = Util_Read_Token(steps.f, expected, sizeof expected);
            EXPECT_EQ(result, expected_result) << c.text;
            if (result == 0) {
                EXPECT_STREQ(field, c.field) << c.text;
                Util_Convert_Tilde_To_Blank(expected);
                Util_Trim_Blanks(expected);
                EXPECT_STREQ(field, expected) << c.text;
            }
            EXPECT_EQ(ours.rest(), steps.rest()) << c.text;
        }
    }
    char field[2];
    EXPECT_EQ(Util_Read_Text_Field(nullptr, field, sizeof field), 1);
    EXPECT_EQ(Util_Read_Text_Field(Input("a").f, field, 1), 1);
}

// A move of a stream over a file in memory stands where fseek would, for a
// file shorter and longer than the stream's buffer; the end-of-file mark of
// a stream read to its end is cleared.
TEST(DataFileStream, SeeksOfAReadStreamStandWhereFseekWould)
{
    for (size_t size : {size_t(300), size_t(40000)}) {
        std::string text;
        for (size_t i = 0; text.size() < size; i++) text += Joined({"Zeile ", std::to_string(i), "\n"});
        FILE *f = Util_Load_Into_Memory(testutil::Text_Stream(text));
        ASSERT_NE(f, nullptr);
        const long length = static_cast<long>(text.size());
        char word[16];
        ASSERT_EQ(std::fscanf(f, "%15s", word), 1); // the stream has read ahead
        for (long offset : {length / 2, 0L, length - 3, length, 7L}) {
            ASSERT_EQ(Util_Seek_Read_Stream(f, offset), 0) << size << " " << offset;
            EXPECT_EQ(std::ftell(f), offset) << size << " " << offset;
            EXPECT_EQ(testutil::Stream_Rest(f), text.substr(static_cast<size_t>(offset)))
                << size << " " << offset;
            EXPECT_NE(std::feof(f), 0);
        }
        ASSERT_EQ(Util_Seek_Read_Stream(f, 5), 0);
        EXPECT_EQ(std::feof(f), 0);
        EXPECT_EQ(std::fgetc(f), text[5]);
        std::fclose(f);
    }
    EXPECT_NE(Util_Seek_Read_Stream(nullptr, 0), 0);
}

// An integer is read as fscanf's "%d" reads it: the same value, the same
// result and the same rest of the stream, as long as the number fits an int.
TEST(DataFileStream, IntegersAsFscanfReadsThem)
{
    for (const char *text : {"12 x", "  -7\n", "+5a", "0x10", "007;", "999999999 ", "1234567890 ",
                             "-2147483648\n", "2147483647", "-", "+ 1", "abc", "", "  ", "\n\t 42",
                             // at the end of the file, longer than nine digits
                             "\v\f-12", "+", "-x", "00123456789", "-0002147483648"}) {
        Input ours(text), library(text);
        int v = -1, w = -1;
        const int expected = std::fscanf(library.f, "%d", &w) == 1 ? 0 : 1;
        EXPECT_EQ(Util_Read_Int(ours.f, &v), expected) << text;
        EXPECT_EQ(v, w) << text;
        EXPECT_EQ(ours.rest(), library.rest()) << text;
        EXPECT_EQ(std::feof(ours.f) != 0, std::feof(library.f) != 0) << text;
    }
}

// A number beyond an int is read as "%d" reads it, but refused (2) instead of
// wrapped into another number (2147483648 would be read as -2147483648, a
// bolt count that overflows the first arithmetic done with it).
TEST(DataFileStream, IntegersBeyondAnIntAreRefused)
{
    for (const char *text :
         {"2147483648", "2147483648 7", "0012345678901", "-2147483649\n", "3000000000", "-3000000000 ",
          "4294967297", "4294967296 ", "9223372036854775807", "9223372036854775808", "-9223372036854775809",
          "99999999999999999999999", "-99999999999999999999999;"}) {
        Input ours(text), library(text);
        int v = -1, w = -1;
        (void)std::fscanf(library.f, "%d", &w);
        EXPECT_EQ(Util_Read_Int(ours.f, &v), 2) << text;
        EXPECT_EQ(v, -1) << text;                       // kept
        EXPECT_EQ(ours.rest(), library.rest()) << text; // the digits are read
    }
    // The field reader counts a refused integer as not read.
    Input fields("3 2147483648 5");
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(Util_Read_Fields(fields.f, &a, &b, &c), 1);
}

TEST(DataFileStream, TwoIntegersTheSecondEndingTheFile)
{
    // Two integers, the second ending the file: the stream's buffer ends there.
    Input ours("17 -2000000000"), library("17 -2000000000");
    int v[2] = {}, w[2] = {};
    ASSERT_EQ(std::fscanf(library.f, "%d%d", &w[0], &w[1]), 2);
    EXPECT_EQ(Util_Read_Int(ours.f, &v[0]), 0);
    EXPECT_EQ(Util_Read_Int(ours.f, &v[1]), 0);
    EXPECT_EQ(v[0], w[0]);
    EXPECT_EQ(v[1], w[1]);
}

TEST(DataFileStream, Lines)
{
    char buf[5];
    Input in("abc\nabcdefg\r\n\nz");
    EXPECT_EQ(Util_Read_Line(in.f, buf, sizeof buf), 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(Util_Read_Line(in.f, buf, sizeof buf), 5); // the rest of the line is skipped
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(Util_Read_Line(in.f, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Util_Read_Line(in.f, buf, sizeof buf), 2);
    EXPECT_STREQ(buf, "z");
    EXPECT_EQ(Util_Read_Line(nullptr, buf, sizeof buf), 1);
    EXPECT_EQ(Util_Read_Line(in.f, nullptr, 5), -1);
    EXPECT_EQ(Util_Read_Line(in.f, buf, 0), -1);

    Input w(" \t\n x");
    EXPECT_EQ(Util_Skip_White(w.f), 'x');
    Input s("rest of line\nnext");
    EXPECT_EQ(Util_Skip_Line(s.f), '\n');
    EXPECT_EQ(s.rest(), "next");
}

TEST(DataFileStream, KeywordLines)
{
    Input in("#EC2\n#EC\n#EC3 Stahl\nWert 1\n#EC3\n");
    EXPECT_EQ(Util_Seek_Keyword_Line(in.f, "#EC3", 1), 1);
    char buf[20];
    EXPECT_EQ(Util_Read_Line(in.f, buf, sizeof buf), 7); // six characters read, + 1
    EXPECT_STREQ(buf, "Wert 1");
    // From here on the next one is found, then none.
    EXPECT_EQ(Util_Seek_Keyword_Line(in.f, "#EC3", 0), 1);
    EXPECT_EQ(Util_Seek_Keyword_Line(in.f, "#EC3", 0), 0);
    // From the start again.
    EXPECT_EQ(Util_Seek_Keyword_Line(in.f, "#EC2", 1), 1);
    EXPECT_EQ(in.rest(), "#EC\n#EC3 Stahl\nWert 1\n#EC3\n");

    // "#EC" alone is passed over and the "#EC3" right behind it is still found.
    Input short_line("#EC\n#EC3\nx");
    EXPECT_EQ(Util_Seek_Keyword_Line(short_line.f, "#EC3", 1), 1);
    EXPECT_EQ(short_line.rest(), "x");

    EXPECT_EQ(Util_Seek_Keyword_Line(in.f, "", 1), 0);
    EXPECT_EQ(Util_Seek_Keyword_Line(nullptr, "#EC3", 1), 0);
}

TEST(DataFileNumbers, OnlyFinitePlainDecimalsAreRead)
{
    // Accepted: what " %lf" writes, and the other plain decimal forms.
    struct Good {
        const char *text;
        double value;
    } good[] = {
        {" 12.500000", 12.5}, {"-3", -3.0},        {"+.5", 0.5},      {"5.", 5.0},     {"1.5E+03", 1500.0},
        {"1e-320", 1e-320},   {"-0.000000", -0.0}, {"\n\t 7 8", 7.0}, {"12.5;", 12.5}, {"2«Name»", 2.0},
    };
    // Each text alone, ending the file, and behind a first number with a
    // long rest after it: both must be read the same.
    const std::string rest(40, ' ');
    auto read_second = [](Input &in) {
        double first = -1.0;
        EXPECT_EQ(Util_Read_Finite(in.f, &first), 0);
        EXPECT_EQ(first, 0.0);
    };
    for (const Good &g : good) {
        Input alone(g.text), behind(Joined({"0 ", g.text, rest, "x"}));
        read_second(behind);
        for (Input *in : {&alone, &behind}) {
            double v = -1.0;
            EXPECT_EQ(Util_Read_Finite(in->f, &v), 0) << g.text;
            EXPECT_EQ(v, g.value) << g.text;
            EXPECT_EQ(std::signbit(v), std::signbit(g.value)) << g.text;
        }
    }
    // The negative zero keeps its sign; a number is taken up to the first
    // character that is not its own, which is left to be read, as fscanf
    // leaves it.
    {
        Input in("0 -0.00" + rest);
        read_second(in);
        double v = 1.0;
        EXPECT_EQ(Util_Read_Finite(in.f, &v), 0);
        EXPECT_TRUE(v == 0.0 && std::signbit(v));
    }
    for (const char *text :
         {" 12.5;rest", "\n -7«Name»", " 3.25\r\n", " 1234567890123456789 ", " .5 ", " 5. "}) {
        Input in(Joined({"0 ", text, rest})), library(text + rest);
        read_second(in);
        double v = 0.0, w = 0.0;
        ASSERT_EQ(Util_Read_Finite(in.f, &v), 0) << text;
        ASSERT_EQ(std::fscanf(library.f, "%lf", &w), 1) << text;
        EXPECT_EQ(v, w) << text;
        EXPECT_EQ(in.rest(), library.rest()) << text;
    }
    // Refused (2, the token is read), and the slot keeps what it held:
    // non-finite values, other notations, numbers glued to other text.
    for (const char *bad : {"nan", "NaN", "-nan", "inf", "-inf", "Infinity", "0x10", "1e400", "-1e999",
                            "12abc", "1.2.3", "1e", "1e+", "-", ".", "1,5", "-.", "--5", "5-"}) {
        Input alone(bad), behind(Joined({"0 ", bad, rest, "x"}));
        read_second(behind);
        for (Input *in : {&alone, &behind}) {
            double v = 42.0;
            EXPECT_EQ(Util_Read_Finite(in->f, &v), 2) << bad;
            EXPECT_EQ(v, 42.0) << bad;
        }
    }
    // Twenty digits and more are read by the full way, as strtod reads them.
    for (const char *many :
         {"12345678901234567890", "0.12345678901234567890123", "-98765432109876543210.5"}) {
        Input in(Joined({"0 ", many, rest}));
        read_second(in);
        double v = 0.0;
        EXPECT_EQ(Util_Read_Finite(in.f, &v), 0) << many;
        EXPECT_EQ(v, std::strtod(many, nullptr)) << many;
    }
    // No number at all (1): the end, or a word, which is left to be read.
    struct None {
        const char *text, *next;
    } none[] = {{"", ""}, {"   ", ""}, {"~Name", "~Name"}, {"e5", "e5"}, {" EC3-8 Parameter", "EC3-8"}};
    for (const None &n : none) {
        Input in(n.text);
        double v = 42.0;
        EXPECT_EQ(Util_Read_Finite(in.f, &v), 1) << n.text;
        EXPECT_EQ(v, 42.0) << n.text;
        char word[20] = "";
        if (std::fscanf(in.f, "%19s", word) != 1) word[0] = '\0';
        EXPECT_STREQ(word, n.next);
    }
    // 1e308 as " %lf" writes it (309 digits) is a finite number.
    char huge[400];
    std::snprintf(huge, sizeof huge, " %lf", 1e308);
    Input in(huge);
    double v = 0.0;
    EXPECT_EQ(Util_Read_Finite(in.f, &v), 0);
    EXPECT_EQ(v, 1e308);

    // The text form sets the end after the number.
    const char *end = nullptr;
    EXPECT_EQ(Util_Parse_Finite(" 4.25 rest", &end, &v), 0);
    EXPECT_EQ(v, 4.25);
    EXPECT_STREQ(end, " rest");
    EXPECT_EQ(Util_Parse_Finite("nan", &end, &v), 1);
}

TEST(DataFileNumbers, EveryAcceptedNumberIsTheDoubleStrtodReads)
{
    // The reader takes plain decimals without strtod where one exact
    // operation gives the value: it must give strtod's double bit for bit,
    // on the short path and off it. Texts of random digits (leading and
    // trailing zeros, up to 25 digits either side of the point, exponents
    // near and far) and of random doubles written as the files write them.
    std::mt19937_64 random(20261215);
    auto digits = [&](int count) {
        std::string t;
        for (int i = 0; i < count; i++) t += static_cast<char>('0' + random() % 10);
        return t;
    };
    auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.000000",
                                      "9007199254740992",
                                      "9007199254740993",
                                      "0.1",
                                      "1e22",
                                      "1e23",
                                      "123456789012345678.5",
                                      "4.9e-324",
                                      "2.2250738585072014e-308",
                                      "1.7976931348623157e308",
                                      "0.30000000000000004",
                                      "+.5",
                                      "5."};
    for (int i = 0; i < 200000; i++) {
        std::string t = random() % 4 == 0 ? "-" : "";
        const int whole = static_cast<int>(random() % 26), fraction = static_cast<int>(random() % 26);
        t += whole == 0 && fraction == 0 ? "0" : digits(whole);
        if (fraction > 0 || random() % 8 == 0) {
            t += '.';
            t += digits(fraction);
        }
        if (random() % 4 == 0) {
            t += 'e';
            t += std::to_string(static_cast<int>(random() % 80) - 40);
        } else if (random() % 16 == 0) {
            t += "E-";
            t += std::to_string(random() % 400);
        }
        texts.push_back(t);
        // What " %lf", "%.Nf" and "%.17g" write of a double of any magnitude.
        double v = std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(random() % 140) - 100);
        if (random() % 2) v = -v;
        char text[400];
        if (random() % 3 == 0)
            std::snprintf(text, sizeof text, "%.17g", v);
        else
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(random() % 10), v);
        texts.push_back(text);
    }
    int compared = 0;
    for (const std::string &t : texts) {
        const double expected = std::strtod(t.c_str(), nullptr);
        double v = -1.0;
        const char *end = nullptr;
        const int result = Util_Parse_Finite(t.c_str(), &end, &v);
        if (!std::isfinite(expected)) {
            EXPECT_EQ(result, 1) << t;
            continue;
        }
        ASSERT_EQ(result, 0) << t;
        ASSERT_EQ(bits(v), bits(expected)) << t;
        EXPECT_EQ(end, t.c_str() + t.size()) << t;
        compared++;
    }
    EXPECT_GT(compared, 390000);
}

// The numbers the program writes (at most seven digits either side of the
// point) and their neighbours: exponents, more digits, damaged texts. Values
// worked out by hand: the integer of the digits divided by
// the power of ten of the decimals, one rounding, as strtod rounds.
TEST(DataFileNumbers, ShortNumbersInTheBuffer)
{
    struct Case {
        const char *text;
        int result;
        double value;
        const char *rest;
    } cases[] = {
        {" 1.35 x", 0, 135.0 / 100.0, " x"},
        {" 9.99\n x", 0, 999.0 / 100.0, "\n x"},
        {" -0.05 x", 0, -5.0 / 100.0, " x"},
        {" 1.355 x", 0, 1355.0 / 1000.0, " x"},
        {" 1.3 x", 0, 13.0 / 10.0, " x"},
        {" 0.850000 x", 0, 850000.0 / 1e6, " x"},
        {" -8.123456;x", 0, -8123456.0 / 1e6, ";x"},
        {" 0.052500\n x", 0, 52500.0 / 1e6, "\n x"},
        {" 1.0000001 x", 0, 10000001.0 / 1e7, " x"}, // seven decimals: not the way of six
        {" 1.00000x x", 2, 0.0, " x"},
        {" 1.000000.5 x", 2, 0.0, " x"},
        {" -94250.000000 x", 0, -94250.0, " x"},
        {" 210000.000000\n x", 0, 210000.0, "\n x"},
        {" 80769.230769 x", 0, 80769230769.0 / 1e6, " x"},
        {" 1234567.1234567 x", 0, 12345671234567.0 / 1e7, " x"}, // the longest short number
        {" 12345678.5 x", 0, 123456785.0 / 10.0, " x"},          // eight digits: the full way
        {" 0.00000001 x", 0, 1.0 / 1e8, " x"},
        {" 0.5 x", 0, 0.5, " x"},
        {" 2.5 x", 0, 2.5, " x"},
        {" 0.125 x", 0, 0.125, " x"},
        {" +7 x", 0, 7.0, " x"},
        {" .5 x", 0, 0.5, " x"},
        {" 5. x", 0, 5.0, " x"},
        {" 1.35e2 x", 0, 135.0, " x"}, // an exponent: the full way
        {" 1.35;x", 0, 1.35, ";x"},
        {" 2«Name» x", 0, 2.0, "«Name» x"},
        {" 1.35, x", 2, 0.0, " x"},
        {" 1.3.5 x", 2, 0.0, " x"},
        {" 12abc x", 2, 0.0, " x"},
        {" 0x10 x", 2, 0.0, " x"},
        {" - x", 2, 0.0, " x"},
        {" . x", 2, 0.0, " x"},
        {" 1e400 x", 2, 0.0, " x"},
        {" nan x", 2, 0.0, " x"},
        {" -inf x", 2, 0.0, " x"},
        {" LK~1 x", 1, 0.0, "LK~1 x"},
    };
    const std::string rest(40, ' ');
    for (const Case &c : cases) {
        Input in(Joined({"0", c.text, rest}));
        double v = -1.0;
        ASSERT_EQ(Util_Read_Finite(in.f, &v), 0);
        v = 42.0;
        EXPECT_EQ(Util_Read_Finite(in.f, &v), c.result) << c.text;
        EXPECT_EQ(v, c.result == 0 ? c.value : 42.0) << c.text;
        if (c.result == 0) {
            EXPECT_EQ(v, std::strtod(c.text, nullptr)) << c.text;
        }
        EXPECT_EQ(in.rest(), c.rest + rest) << c.text;
    }
    // The negative zero keeps its sign on the short ways too.
    for (const char *zero : {" -0.000000", " -0.00"}) {
        Input in(Joined({"0", zero, rest}));
        double v = 1.0;
        ASSERT_EQ(Util_Read_Finite(in.f, &v), 0);
        ASSERT_EQ(Util_Read_Finite(in.f, &v), 0);
        EXPECT_TRUE(v == 0.0 && std::signbit(v)) << zero;
    }
}

// A long stream of random decimals read in turn, across the buffer's end
// many times: each the double strtod reads, bit for bit; what strtod reads as no finite number is refused.
TEST(DataFileNumbers, EveryNumberOfAStreamIsTheDoubleStrtodReads)
{
    std::mt19937_64 random(20261216);
    std::vector<std::string> texts = {
        "0",        "-0",    "-0.000000", "9007199254740993",       "1e23",
        "4.9e-324", "1e400", "-1e999",    "1.7976931348623157e308", "0.30000000000000004"};
    for (int i = 0; i < 100000; i++) {
        std::string t = random() % 4 == 0 ? "-" : random() % 16 == 0 ? "+" : "";
        const int whole = static_cast<int>(random() % 10), fraction = static_cast<int>(random() % 10);
        for (int k = 0; k < whole; k++) t += static_cast<char>('0' + random() % 10);
        if (whole == 0 && fraction == 0) t += "0";
        if (fraction > 0) t += ".";
        for (int k = 0; k < fraction; k++) t += static_cast<char>('0' + random() % 10);
        if (random() % 16 == 0) {
            t += 'e';
            t += std::to_string(static_cast<int>(random() % 700) - 350);
        }
        texts.push_back(t);
    }
    std::string all;
    for (const std::string &t : texts) all += (all.size() % 7 ? " " : "\n ") + t;
    Input in(all);
    auto bits = [](double v) {
        uint64_t b;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    for (const std::string &t : texts) {
        const double expected = std::strtod(t.c_str(), nullptr);
        double v = 42.0;
        const int result = Util_Read_Finite(in.f, &v);
        if (!std::isfinite(expected)) {
            ASSERT_EQ(result, 2) << t;
            ASSERT_EQ(v, 42.0) << t;
            continue;
        }
        ASSERT_EQ(result, 0) << t;
        ASSERT_EQ(bits(v), bits(expected)) << t;
    }
    double v = 0.0;
    EXPECT_EQ(Util_Read_Finite(in.f, &v), 1);
}

// A run of numbers is read as Util_Read_Finite reads them one by one: the
// same values, the same count, the same rest of the stream; the slot of the
// one that fails keeps what it held. Alone, and behind a first number with a
// long rest (in the buffer), and a long run across the buffer's end.
TEST(DataFileNumbers, RunsAreReadAsOneNumberAfterTheOther)
{
    const char *texts[] = {
        " 1.35 1.00\n 0.70 0.50 0.30", " 1 x 3 4", " 1 nan 3", " 1 2", "", " 1.5e3 -0 7.25;x"};
    const std::string rest(40, ' ');
    for (const char *text : texts) {
        for (bool behind : {false, true}) {
            const std::string t = Joined({behind ? "0" : "", text, behind ? std::string_view(rest) : ""});
            Input run(t), single(t);
            double first = 0.0;
            if (behind) {
                ASSERT_EQ(Util_Read_Finite(run.f, &first), 0);
                ASSERT_EQ(Util_Read_Finite(single.f, &first), 0);
            }
            double values[5] = {-1, -1, -1, -1, -1}, expected[5] = {-1, -1, -1, -1, -1};
            int count = 0;
            while (count < 5 && Util_Read_Finite(single.f, &expected[count]) == 0) count++;
            EXPECT_EQ(Util_Read_Finites(run.f, values, 5), count) << text;
            for (int i = 0; i < 5; i++) EXPECT_EQ(values[i], expected[i]) << text << " " << i;
            EXPECT_EQ(run.rest(), single.rest()) << text;
        }
    }
    std::string text;
    std::vector<double> numbers;
    for (int i = 0; i < 3000; i++) {
        numbers.push_back((i % 3 - 1) * (i * 0.25 + 0.01));
        char number[40];
        std::snprintf(number, sizeof number, i % 7 ? " %.2f" : "\n %.2f", numbers.back());
        text += number;
    }
    Input in(text);
    std::vector<double> values(numbers.size());
    ASSERT_EQ(Util_Read_Finites(in.f, values.data(), static_cast<int>(values.size())), 3000);
    for (size_t i = 0; i < numbers.size(); i++) {
        char number[40];
        std::snprintf(number, sizeof number, "%.2f", numbers[i]);
        ASSERT_EQ(values[i], std::strtod(number, nullptr)) << i;
    }
    double none[1] = {0.0};
    EXPECT_EQ(Util_Read_Finites(nullptr, none, 1), 0);
    EXPECT_EQ(Util_Read_Finites(Input("1").f, none, 0), 0);
}

// A literal is read as a fscanf format reads it: all of it, or up to the
// first character that differs, which stays in the stream.
TEST(DataFileStream, LiteralsAsFscanfReadsThem)
{
    for (const char *text : {"NAD/Version 1", "NAD/Versio", "NAD/X", " NAD/Version", "", "nad/version"}) {
        Input ours(text), library(text);
        int read = -1; // the characters the format matched, when all did
        (void)!std::fscanf(library.f, "NAD/Version%n", &read);
        EXPECT_EQ(Util_Read_Literal(ours.f, "NAD/Version"), read == 11 ? 1 : 0) << text;
        EXPECT_EQ(ours.rest(), library.rest()) << text;
    }
    EXPECT_EQ(Util_Read_Literal(nullptr, "x"), 0);
}

TEST(DataFileNumbers, FieldsAreCountedAsFscanfCountsThem)
{
    Input in(" 3 2.5 7 nan 1.0");
    int a = 0, c = 0;
    double b = 0.0, d = 0.0, e = 0.0;
    // The fourth field is no finite number: three are read, the rest is not touched.
    EXPECT_EQ(Util_Read_Fields(in.f, &a, &b, &c, &d, &e), 3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 2.5);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 0.0);
    EXPECT_EQ(e, 0.0);
}

namespace {

// Reads `text` after a plan of fields: 'i' an int, 'd' a double, 't' a token
// of at most 7 characters, '/' the end of a line. The values read, blank-
// separated, then "|" and the reason of the first failure.
std::string Read_Plan(const std::string &text, const char *plan, int lines)
{
    Input in(text);
    Util_Fields_Rec r = Util_Fields_Open(in.f, lines);
    std::string values;
    for (const char *p = plan; *p; p++) {
        int i = 0;
        double d = 0.0;
        char t[8] = "";
        int result = 0;
        switch (*p) {
        case 'i':
            result = Util_Fields_Int(&r, &i);
            if (result == 0) values += " " + std::to_string(i);
            break;
        case 'd':
            result = Util_Fields_Double(&r, &d);
            if (result == 0) values += " " + std::to_string(d);
            break;
        case 't':
            result = Util_Fields_Token(&r, t, sizeof t);
            if (result == 0) values += std::string(" ") + t;
            break;
        default:
            result = Util_Fields_End_Line(&r);
            break;
        }
        if (result != 0) return values + "|" + r.reason;
    }
    return values + "|";
}

} // namespace

TEST(DataFileFields, LineModeHoldsEveryLineToItsFields)
{
    struct Case {
        const char *text, *plan, *expected;
    } cases[] = {
        {" 3 2.500000\n 7\n", "id/i/", " 3 2.500000 7|"},
        {" +5 -3\r\n x\r\n", "ii/t/", " 5 -3 x|"}, // carriage returns end lines as well
        {" 1 2", "ii/", " 1 2|"},                  // the last line may end with the file
        // A missing number ends the line early instead of taking the next line's.
        {" 3\n 2.5\n", "id/", " 3|Zeile 1: Wert 2 fehlt"},
        {"\n 1\n", "i/", "|Zeile 1: Wert 1 fehlt"},
        {" 1\n", "i/i/", " 1|Zeile 2: Ende der Datei"},
        // A doubled number is a value too many.
        {" 3 2.5 2.5\n", "id/", " 3 2.500000|Zeile 1: mehr als 2 Werte"},
        // An integer field takes no decimal and no leading digits of one.
        {" 1\n 0.000000 1\n", "i/ii/", " 1|Zeile 2, Wert 1: keine ganze Zahl (\"0.000000\")"},
        {" 12abc\n", "i/", "|Zeile 1, Wert 1: keine ganze Zahl (\"12abc\")"},
        {" 2147483648\n", "i/", "|Zeile 1, Wert 1: ganze Zahl \"2147483648\" zu groß"},
        {" 7777777777777777777777777777777777777777\n", "i/",
         "|Zeile 1, Wert 1: keine ganze Zahl (\"77777777777777777777...\")"},
        {" 1 1e400\n", "id/", " 1|Zeile 1, Wert 2: Zahl \"1e400\" zu groß"},
        {" -1e400\n", "d/", "|Zeile 1, Wert 1: Zahl \"-1e400\" zu groß"},
        {" nan\n", "d/", "|Zeile 1, Wert 1: keine Zahl (\"nan\")"},
        {" inf\n", "d/", "|Zeile 1, Wert 1: keine Zahl (\"inf\")"},
        {" 1.5;\n", "d/", "|Zeile 1, Wert 1: keine Zahl (\"1.5;\")"},
        {" 1,5\n", "d/", "|Zeile 1, Wert 1: keine Zahl (\"1,5\")"},
        {" abcdefgh\n", "t/", "|Zeile 1, Wert 1: Text länger als 7 Zeichen"},
    };
    for (const Case &c : cases) EXPECT_EQ(Read_Plan(c.text, c.plan, 1), c.expected) << c.text;
}

TEST(DataFileFields, StreamModeReadsAsTheModulesFilesWereAlwaysRead)
{
    // Line ends carry no meaning, and an integer takes the leading digits.
    EXPECT_EQ(Read_Plan(" 3\n 2.5 9\n", "i/d/i", 0), " 3 2.500000 9|");
    EXPECT_EQ(Read_Plan(" 0.500000", "id", 0), " 0 0.500000|");
    EXPECT_EQ(Read_Plan(" 1", "ii", 0), " 1|");
}

TEST(DataFileFields, VersionsIndexesAndRawTexts)
{
    struct Case {
        const char *text;
        int lines, result;
        const char *reason;
    } versions[] = {
        {" 2\n", 1, 0, ""},
        {" 0\n", 1, 0, ""},
        {" -1\n", 1, 1, "Zeile 1, Wert 1: unbekannte Version -1"},
        {" -1\n", 0, 0, ""}, // what the modules' files have always accepted
        {" 3\n", 1, 1, "Zeile 1, Wert 1: Version 3 neuer als 2"},
        {" 3\n", 0, 1, "Version 3 neuer als 2"},
        {" 2 2\n", 1, 1, "Zeile 1: mehr als 1 Werte"},
    };
    Refresh_Guard quiet(1);
    for (const Case &c : versions) {
        Input in(c.text);
        Util_Fields_Rec r = Util_Fields_Open(in.f, c.lines);
        int version = 0;
        EXPECT_EQ(Util_Fields_Version(&r, &version, 2, FILE_VERSION_INPUT), c.result) << c.text << c.lines;
        EXPECT_EQ(r.reason, c.reason) << c.text << c.lines;
    }

    // A table index names itself and its field; the stream mode checks none.
    Input in(" 9 10\n");
    Util_Fields_Rec r = Util_Fields_Open(in.f, 1);
    int a = 0, b = 0;
    ASSERT_EQ(Util_Fields_Read(&r, &a, &b), 0);
    EXPECT_EQ(Util_Fields_Index(&r, 1, "Klasse", a, 10), 0);
    EXPECT_EQ(Util_Fields_Index(&r, 2, "Klasse", b, 10), 1);
    EXPECT_EQ(r.reason, "Zeile 1, Wert 2: Klasse 10 nicht zwischen 0 und 9");
    r.lines = 0;
    EXPECT_EQ(Util_Fields_Index(&r, 2, "Klasse", -1, 10), 0);

    // A raw text of its length after one blank, across lines; the line count
    // goes on after it.
    Input raw(" 5 a\nbcd\n 7 x\n");
    Util_Fields_Rec t = Util_Fields_Open(raw.f, 1);
    int length = 0, seven = 0;
    char text[6];
    ASSERT_EQ(Util_Fields_Int(&t, &length), 0);
    ASSERT_EQ(Util_Fields_Bytes(&t, text, 5), 0);
    EXPECT_STREQ(text, "a\nbcd");
    ASSERT_EQ(Util_Fields_End_Line(&t), 0);
    ASSERT_EQ(Util_Fields_Int(&t, &seven), 0);
    EXPECT_EQ(Util_Fields_End_Line(&t), 1);
    EXPECT_EQ(t.reason, "Zeile 3: mehr als 1 Werte");
    Input short_text(" 9 abc\n");
    Util_Fields_Rec s = Util_Fields_Open(short_text.f, 1);
    char nine[10];
    ASSERT_EQ(Util_Fields_Int(&s, &length), 0);
    EXPECT_EQ(Util_Fields_Bytes(&s, nine, 9), 1);
    EXPECT_EQ(s.reason, "Zeile 1, Wert 2: Text kürzer als seine Länge 9");
}

TEST(DataFileFields, AControlByteInALineIsADamagedFile)
{
    using namespace std::string_literals;
    struct Case {
        std::string text;
        const char *plan, *expected;
    } cases[] = {
        // "25" and NUL bytes before ".000000": never the number 25.
        {" 1 25\0\0\0\0.000000\n"s, "id/", " 1|Zeile 1, Wert 2: Steuerzeichen 0x00"},
        {" 7\0\n"s, "i/", "|Zeile 1, Wert 1: Steuerzeichen 0x00"},
        {" 7 \0\n"s, "i/", " 7|Zeile 1: Steuerzeichen 0x00"},              // after the last field
        {" 7\n\0 8\n"s, "i/i/", " 7|Zeile 2, Wert 1: Steuerzeichen 0x00"}, // before a field
        {" 3\x01\n", "i/", "|Zeile 1, Wert 1: Steuerzeichen 0x01"},
        {" 3\v4\n", "ii/", " 3|Zeile 1, Wert 2: Steuerzeichen 0x0B"}, // no blank, though isspace says so
        {" 3\f\n", "i/", " 3|Zeile 1: Steuerzeichen 0x0C"},
        {" ab\x1B"
         "c\n",
         "t/", "|Zeile 1, Wert 1: Steuerzeichen 0x1B"},
        {" 1.5\x7F\n", "d/", "|Zeile 1, Wert 1: Steuerzeichen 0x7F"},
        // Tabs separate fields, a carriage return ends a line; bytes above 0x7F
        // are the code page's letters.
        {" 3\t4\r\n \x81"
         "ber\n",
         "ii/t/",
         " 3 4 \x81"
         "ber|"},
    };
    for (const Case &c : cases) EXPECT_EQ(Read_Plan(c.text, c.plan, 1), c.expected) << c.text;
    // The modules' files are read as before.
    EXPECT_EQ(Read_Plan(" 3\v4\n", "ii", 0), " 3 4|");

    // A raw text may hold line ends and tabs, nothing below them.
    const std::pair<std::string, int> raw[] = {{" 4 a\tb\n"s, 0}, {" 4 a\r\nb"s, 0}, {" 4 a\0bc"s, 1}};
    for (const auto &[text, result] : raw) {
        Input in(text);
        Util_Fields_Rec r = Util_Fields_Open(in.f, 1);
        int length = 0;
        char buffer[5];
        ASSERT_EQ(Util_Fields_Int(&r, &length), 0);
        EXPECT_EQ(Util_Fields_Bytes(&r, buffer, 4), result) << text;
        EXPECT_EQ(r.reason, result ? "Zeile 1, Wert 2: Steuerzeichen 0x00" : "") << text;
    }
}

TEST(DataFileFields, AnIntegerOutsideItsSetNamesItsFieldAndValue)
{
    struct Case {
        const char *text;
        int lowest, highest, result;
        const char *reason;
    } cases[] = {
        {" 0 1\n", 0, 1, 0, ""},
        {" 1 -1\n", 0, 1, 1, "Zeile 1, Wert 2: Schalter -1 nicht zwischen 0 und 1"},
        {" 0 2\n", 0, 1, 1, "Zeile 1, Wert 2: Schalter 2 nicht zwischen 0 und 1"},
        {" 2147483647 0\n", 0, 1, 1, "Zeile 1, Wert 1: Schalter 2147483647 nicht zwischen 0 und 1"},
        {" -5 1\n", -5, 1, 0, ""},
    };
    for (const Case &c : cases) {
        Input in(c.text);
        Util_Fields_Rec r = Util_Fields_Open(in.f, 1);
        int a = 0, b = 0;
        const int result = Util_Fields_Int_In(&r, &a, "Schalter", c.lowest, c.highest) != 0 ||
                                   Util_Fields_Int_In(&r, &b, "Schalter", c.lowest, c.highest) != 0
                               ? 1
                               : 0;
        EXPECT_EQ(result, c.result) << c.text;
        EXPECT_EQ(r.reason, c.reason) << c.text;
    }
    // The stream mode checks no set.
    Input in(" 9\n");
    Util_Fields_Rec r = Util_Fields_Open(in.f, 0);
    int a = 0;
    EXPECT_EQ(Util_Fields_Int_In(&r, &a, "Schalter", 0, 1), 0);
    EXPECT_EQ(a, 9);
}

TEST(DataFileFields, ARecordVersionMayAskForTheDefaults)
{
    // The version that opens a record reads a negative number for its caller;
    // a block's version refuses it (above).
    Refresh_Guard quiet(1);
    struct Case {
        const char *text;
        int result;
        const char *reason;
    } cases[] = {{" -1\n", 0, ""},
                 {" -7 \n", 0, ""},
                 {" -1 0\n", 1, "Zeile 1: mehr als 1 Werte"},
                 {" 3\n", 1, "Zeile 1, Wert 1: Version 3 neuer als 2"}};
    for (const auto &[text, result, reason] : cases) {
        Input in(text);
        Util_Fields_Rec r = Util_Fields_Open(in.f, 1);
        int version = 0;
        EXPECT_EQ(Util_Fields_Record_Version(&r, &version, 2, FILE_VERSION_INPUT), result) << text;
        EXPECT_EQ(r.reason, reason) << text;
        if (result == 0) {
            EXPECT_LT(version, 0);
        }
    }
}
