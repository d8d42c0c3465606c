// Report markup: colours, verdicts, comparison signs, report lines, markup stripping.
#include <gtest/gtest.h>

#include "doc_state.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "testutil.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

using testutil::Doc_Stream;

// The first character is the markup byte 0xCE, shown as a box-drawing sign in code page 850. A
// colour is that byte and a group in braces, and it lasts until the reset group.
const std::string red = "╬{C 1 230 0 0}";
const std::string blue = "╬{C 1 40 140 255}";
const std::string violet = "╬{C 1 165 75 165}";
const std::string grey = "╬{C 1 110 110 110}";
const std::string reset = "╬{C 768}";
const std::string open_default = "\n#SHOWPARA\n0x0\n4\n-1\n";

// Several tests expect doc_failed_check_flag to be 0 without clearing it first, so they depend on
// the base fixture to start them with clean report globals.
struct Marks : Doc_State_Test {};

bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

} // namespace

TEST_F(Marks, ColourEscapes)
{
    // The markup byte is 0xCE in the document.
    EXPECT_EQ(std::string(Doc_Get_Color_Red()), "\xCE{C 1 230 0 0}");
    // Wrapped in std::string so that the characters are compared; two plain char pointers would be
    // compared by address.
    EXPECT_EQ(std::string(Doc_Get_Color_Reset()), "\xCE{C 768}");
    EXPECT_EQ(Doc_Get_Color_Blue(), blue);
    EXPECT_EQ(Doc_Get_Color_Violet(), violet);
    EXPECT_EQ(Doc_Get_Color_Grey(), grey);
}

TEST_F(Marks, FormulaTexts)
{
    EXPECT_EQ(std::string(doc_times_sign), "\xCE/.\xCEr");
    // Three further names for the same formula text, so a change to one of them has to be made in
    // all.
    EXPECT_STREQ(doc_mult_dot, doc_times_sign);
    EXPECT_STREQ(doc_multiplication_dot, doc_times_sign);
    EXPECT_STREQ(doc_multiply_sign, doc_times_sign);
    EXPECT_STREQ(doc_message_prefix, "");
    EXPECT_STREQ(doc_index_perp, "s");
    EXPECT_STREQ(doc_index_par, "p");
}

// Every getter only gets: asking for a text, the failed ones included,
// raises no failed-check flag, coloured or plain.
TEST_F(Marks, VerdictsAndMarks)
{
    // plain says whether the text becomes empty in plain-text mode. The two long sentences at the
    // end of the table do not: they keep even their colour escapes there.
    struct Case {
        const char *(*fn)(void);
        std::string text;
        bool plain;
    };
    const Case cases[] = {
        {Doc_Get_Verdict_Ok, blue + "╬Hok" + reset, true},
        {Doc_Get_Verdict_Not_Ok, red + "╬Hnicht ok !!" + reset, true},
        {Doc_Get_Verdict_EC3_Condition, red + "EC 3-Bedingung !!" + reset, true},
        {Doc_Get_Mark_Red, red + "╬H!!" + reset, true},
        {Doc_Get_Mark_Violet, violet + "╬H!!" + reset, true},
        {Doc_Get_Text_Proof_Done, blue + "Nachweis erbracht" + reset, false},
        {Doc_Get_Text_Capacity_Not_Ensured, red + "Tragfähigkeit nicht gewährleistet !!" + reset, false},
    };
    for (const Case &c : cases) {
        doc_plain_text_mode = 0;
        EXPECT_EQ(c.fn(), c.text);
        EXPECT_EQ(doc_failed_check_flag, 0) << c.text;

        doc_plain_text_mode = 1;
        // The same getter is asked in both modes, so the choice is made at each call and not once
        // at the start.
        EXPECT_EQ(c.fn(), c.plain ? std::string() : c.text);
        EXPECT_EQ(doc_failed_check_flag, 0) << c.text;
    }
    doc_plain_text_mode = 0;
    // Goes through all four combinations and asks just for a text that is not empty.
    for (bool ok : {true, false})
        for (bool bold : {true, false}) EXPECT_NE(*Doc_Get_Verdict_Text(ok, bold), '\0');
    EXPECT_EQ(doc_failed_check_flag, 0);
}

// A failed text printed into a document raises the flag; without a stream
// nothing is printed and nothing raised, and an empty (plain) text raises
// nothing either.
TEST_F(Marks, PrintingAFailedTextRaisesTheFlag)
{
    Doc_Stream d;
    const std::string mark_red = red + "╬H!!" + reset;
    // The function returns the text so that it can stand as an argument of a print call. Without a
    // stream it returns an empty one, so the mark neither appears nor counts as printed.
    EXPECT_EQ(Doc_Print_Failed(nullptr, Doc_Get_Mark_Red()), std::string());
    EXPECT_EQ(doc_failed_check_flag, 0);
    EXPECT_EQ(Doc_Print_Failed(d.f, ""), std::string());
    EXPECT_EQ(doc_failed_check_flag, 0);
    EXPECT_EQ(Doc_Print_Failed(d.f, Doc_Get_Mark_Red()), mark_red);
    EXPECT_EQ(doc_failed_check_flag, 1);
    // The flag stays up once raised, so it has to be cleared by hand before the next text can
    // prove that it raises it too.
    doc_failed_check_flag = 0;
    EXPECT_EQ(Doc_Print_Failed(d.f, Doc_Get_Verdict_Not_Ok()), red + "╬Hnicht ok !!" + reset);
    EXPECT_EQ(doc_failed_check_flag, 1);
}

TEST_F(Marks, Messages)
{
    // The red message is made bold and gets " !!" added, and formatting it is enough to raise the
    // flag, unlike the getters. Violet and grey put nothing but the colour around the text.
    EXPECT_EQ(Doc_Format_Red_Message("Blech zu dünn"), red + "╬HBlech zu dünn !!" + reset);
    EXPECT_EQ(doc_failed_check_flag, 1);
    EXPECT_EQ(Doc_Format_Violet_Message("Hinweis"), violet + "Hinweis" + reset);
    EXPECT_EQ(Doc_Format_Grey_Message("Info"), grey + "Info" + reset);

    // The red message raises the flag also in plain-text mode.
    doc_failed_check_flag = 0;
    doc_plain_text_mode = 1;
    EXPECT_EQ(Doc_Format_Red_Message("x"), red + "╬Hx !!" + reset);
    EXPECT_EQ(doc_failed_check_flag, 1);
    doc_plain_text_mode = 0;

    // 200 characters fit; 201 give the not-ok verdict, which raises the flag.
    std::string t200(200, 'a'), t201(201, 'a');
    doc_failed_check_flag = 0;
    EXPECT_EQ(Doc_Format_Grey_Message(t200.c_str()), grey + t200 + reset);
    EXPECT_EQ(Doc_Format_Violet_Message(t200.c_str()), violet + t200 + reset);
    EXPECT_EQ(doc_failed_check_flag, 0);
    using Format = const char *(*)(const char *);
    // The replacement is the red verdict for all three formats, so a text that is too long raises
    // the flag even in grey and violet, which otherwise leave it alone.
    for (Format format : {Format{Doc_Format_Grey_Message}, Format{Doc_Format_Violet_Message},
                          Format{Doc_Format_Red_Message}}) {
        doc_failed_check_flag = 0;
        EXPECT_EQ(format(t201.c_str()), red + "╬Hnicht ok !!" + reset);
        EXPECT_EQ(doc_failed_check_flag, 1);
    }
}

// The red bold signs of a rule not kept: constant texts, in plain-text mode
// too, and nothing raised by getting one.
TEST_F(Marks, RedSigns)
{
    for (int plain : {0, 1}) {
        // The signs have to be the same in both modes, whereas the verdicts become empty in
        // plain-text mode.
        Doc_Set_Plain_Text_Mode(plain);
        EXPECT_EQ(std::string(Doc_Get_Red_Sign("<")), red + "╬H<╬r" + reset);
        EXPECT_EQ(std::string(Doc_Get_Red_Sign(">")), red + "╬H>╬r" + reset);
        EXPECT_EQ(std::string(Doc_Get_Red_Sign("=")), red + "╬H=╬r" + reset);
        EXPECT_EQ(std::string(Doc_Get_Red_Sign("!=")), red + "╬H!=╬r" + reset);
        // A sign outside the known ones, and a null pointer, both give a red question mark instead
        // of the text passed in.
        EXPECT_EQ(std::string(Doc_Get_Red_Sign("¾")), red + "╬H?╬r" + reset);
        EXPECT_EQ(std::string(Doc_Get_Red_Sign(nullptr)), red + "╬H?╬r" + reset);
    }
    Doc_Set_Plain_Text_Mode(0);
    EXPECT_EQ(doc_failed_check_flag, 0);
}

TEST_F(Marks, RelationSymbols)
{
    // The two functions differ for equal values alone: 0xF3 and 0xF2 are the less-or-equal and
    // greater-or-equal signs of code page 437. Unequal values give a plain < or > from either one.
    EXPECT_EQ(std::string(Doc_Get_Relation_Symbol_Le(1.0f, 1.0f)), "\xF3");
    EXPECT_EQ(std::string(Doc_Get_Relation_Symbol_Ge(1.0f, 1.0f)), "\xF2");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Le(1.0f, 2.0f), "<");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Le(3.0f, 2.0f), ">");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Ge(1.0f, 2.0f), "<");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Ge(3.0f, 2.0f), ">");
    // Compared in double: values that one float would hold alike keep their
    // order (a thickness of 5.0000001 mm is above 5, not equal to it).
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Le(0.1, 0.1 + 1e-12), "<");
    // Around 5 neighbouring floats lie about 0.0000005 apart, so the extra 0.0000001 would be lost
    // in a float and the values would count as equal.
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Le(5.0000001, 5.0), ">");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Ge(5.0000001, 5.0), ">");
    // A comparison with NaN is false whichever way it is made, so neither smaller, larger nor
    // equal applies and the question mark is left.
    const double nan_ = std::nan("");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Le(nan_, 1.0), "?");
    EXPECT_STREQ(Doc_Get_Relation_Symbol_Ge(1.0, nan_), "?");
}

TEST_F(Marks, ReportLines)
{
    Doc_Stream d;
    Doc_Print_Calc_Error(d.f, "Schraube");
    // An empty detail leaves no additional blank behind the sentence. In the same way the null
    // name further down drops both the name and its colon.
    Doc_Print_Data_Check_Error(d.f, "");
    Doc_Print_Proof_Failed(d.f, "Kap. 3");
    Doc_Print_Red_Message(d.f, "zu groß");
    Doc_Print_Not_Calculated(d.f, "Naht");
    Doc_Print_Not_Calculated(d.f, nullptr);
    Doc_Print_Violet_Hint(d.f, "Achtung");
    Doc_Print_Ok_Line(d.f, "Lochleibung");
    const std::string mark_red = red + "╬H!!" + reset, mark_violet = violet + "╬H!!" + reset;
    // All eight lines share one paragraph: the block is written once and each line starts with its
    // blank. The ok line has two blanks in front of its verdict.
    EXPECT_EQ(d.text(), open_default + " ╬H" + red + "Fehler bei der Berechnung Schraube" + reset + " " +
                            mark_red + "\n ╬H" + red + "Fehler beim Datencheck" + reset + " " + mark_red +
                            "\n ╬HDer Nachweis konnte nicht erbracht werden, s. Kap. 3 " + mark_red + "\n " +
                            red + "zu groß" + reset + " " + mark_red +
                            "\n Naht: Berechnung nicht durchgeführt " + mark_violet +
                            "\n Berechnung nicht durchgeführt " + mark_violet + "\n " + violet + "Achtung !" +
                            reset + "\n Lochleibung  " + blue + "╬Hok" + reset + "\n");
    EXPECT_EQ(doc_failed_check_flag, 1);

    // Each error line alone prints the red mark and raises the flag; the
    // violet and the ok lines do not; without a stream none raises it.
    using Line = int (*)(FILE *, const char *);
    // Pairs each line function with the flag it has to leave behind; the same number tells whether
    // the red mark must be in its text.
    const struct {
        Line line;
        int flag;
    } lines[] = {{Doc_Print_Calc_Error, 1},   {Doc_Print_Data_Check_Error, 1}, {Doc_Print_Data_Check_Line, 1},
                 {Doc_Print_Proof_Failed, 1}, {Doc_Print_Red_Message, 1},      {Doc_Print_Not_Calculated, 0},
                 {Doc_Print_Violet_Hint, 0},  {Doc_Print_Ok_Line, 0}};
    for (const auto &l : lines) {
        doc_failed_check_flag = 0;
        // The writer's state is global and its paragraph is still open from the lines above, so
        // the check looks for the marks and not for a complete document.
        Doc_Stream one;
        l.line(one.f, "x");
        EXPECT_EQ(Has(one.text(), mark_red), l.flag == 1) << one.text();
        EXPECT_FALSE(Has(one.text(), mark_violet) && l.flag == 1) << one.text();
        EXPECT_EQ(doc_failed_check_flag, l.flag) << one.text();
        doc_failed_check_flag = 0;
        // A missing stream is not an error for these functions: they return 0, where Doc_Printf
        // returns -1.
        EXPECT_EQ(l.line(nullptr, "x"), 0);
        EXPECT_EQ(doc_failed_check_flag, 0);
    }
}

TEST_F(Marks, Ec3HintOnce)
{
    Doc_Stream d;
    // The hint is requested through this flag, and printing it takes the request back, so the
    // second call with a stream adds nothing to the document.
    doc_ec3_hint_pending = 1;
    EXPECT_EQ(Doc_Print_EC3_Condition_Hint(nullptr), 0);
    EXPECT_EQ(doc_ec3_hint_pending, 1); // stays set without a document
    Doc_Print_EC3_Condition_Hint(d.f);
    EXPECT_EQ(doc_ec3_hint_pending, 0);
    Doc_Print_EC3_Condition_Hint(d.f);
    EXPECT_EQ(d.text(), open_default + " " + red + "Bedingung nach EC 3-1-8 sollte eingehalten werden !!" +
                            reset + "\n");
}

TEST_F(Marks, StripMarkup)
{
    char t[200];
    // Copied first because the markup is removed in place, while the getter hands out a constant
    // text.
    std::snprintf(t, sizeof t, "%s", Doc_Get_Verdict_Not_Ok());
    Doc_Strip_Markup(t, 1, 0);
    EXPECT_STREQ(t, "nicht ok !!");

    // Traced: the mark with the backslash goes and "Ed" stays, the mark with r goes, the brace
    // group goes up to the line feed, and the lone mark at the very end goes without a character
    // behind it.
    std::snprintf(t, sizeof t, "a╬\\Ed╬r╬{C 1 2\nb╬");
    Doc_Strip_Markup(t, 1, 0);
    EXPECT_STREQ(t, "aEd\nb"); // a brace group ends at a line feed, which stays

    // Code page 850 to 1252: umlauts move, box drawing becomes plain signs.
    std::strcpy(t, "Größe ÄÖÜäöü ╔═╗║ ▒ ¾ ı");
    // The two switches are independent: the earlier calls strip markup without converting, this
    // one converts without stripping.
    Doc_Strip_Markup(t, 0, 1);
    // The literal is split because the following "e" is a hexadecimal digit and would otherwise
    // become part of the escape for the sharp s.
    EXPECT_EQ(std::string(t), "Gr\xF6\xDF"
                              "e \xC4\xD6\xDC\xE4\xF6\xFC +-+\xA6 _ \xBE i");
    // A byte is converted once and not again: 0xDF becomes 0xB7 here, although the sharp s of the
    // text above turned into 0xDF and stayed that way. 0xFF becomes a plain blank.
    std::strcpy(t, "\x0F\x14\x15\xDF\xFF");
    Doc_Strip_Markup(t, 0, 1);
    EXPECT_EQ(std::string(t), "\xA4\xB6\xA7\xB7 ");
}

TEST_F(Marks, FormatStaticAndPageArea)
{
    EXPECT_STREQ(Util_Format_Static("Lk %d", 3), "Lk 3");
    // 99 characters are the longest text that fits. One more gives an empty text and not a cut
    // one, so a caller cannot mistake part of it for the whole.
    std::string t99(99, 'x'), t100(100, 'x');
    EXPECT_EQ(std::string(Util_Format_Static("%s", t99.c_str())), t99);
    EXPECT_STREQ(Util_Format_Static("%s", t100.c_str()), "");
    // Started at 0 so that the 18 by 24 centimetres must come from the call, which falls back to
    // them when it gets a null pointer.
    double w = 0, h = 0;
    Doc_Get_Page_Area_CM(nullptr, &w, &h);
    EXPECT_EQ(w, 18.0);
    EXPECT_EQ(h, 24.0);
}
