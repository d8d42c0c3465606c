// Output options: defaults, copy and the data-file block.
#include "stahl_ec3/oliprops.h"

#include "output/basepath.h"
#include "zvtest.h"

#include <cstring>

using zvtest::Stream_Text;
using zvtest::Text_Stream;

namespace {

// Owns one options record for the length of a test. The braces zero the record before the defaults
// are set, which matters because setting defaults also releases the remarks, and a stray pointer
// there would be freed. The destructor frees whatever remarks the record holds at the end. A copy
// of this struct would share that pointer and free it twice, so tests pass the address of rec
// instead.
struct Options {
    Output_Options_Rec rec{};
    Options() { Axial_Set_Output_Option_Defaults(&rec); }
    ~Options() { Axial_Free_Output_Options(&rec); }
    void set_remarks(const char *text)
    {
        // Releases the old text before the pointer is overwritten. The other fields survive this
        // call, so a test may set them first and add the remarks last.
        Axial_Free_Output_Options(&rec);
        rec.remarks = Util_Strdup(__FILE__, __LINE__, "test", text);
    }
};

// Returns the text the writer produces. A failing write is reported by the expectation inside the
// lambda, and the caller still gets whatever was written.
std::string Written(const Output_Options_Rec &o)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Output_Options(f, &o), 0); });
}

// Returns the reader's own code, 0 for success and 1 for failure, so callers can test either. The
// stream is closed here, so a test that checks where the block ends has to open its own.
int Read(const std::string &text, Output_Options_Rec *o)
{
    FILE *f = Text_Stream(text);
    int r = Axial_Read_Output_Options(f, o);
    std::fclose(f);
    return r;
}

} // namespace

TEST(OutputOptions, DefaultsOfThisProgramAndTheirBlock)
{
    Options o;
    // The constructor has already set the defaults but dropped the return value, so a second call
    // checks it.
    EXPECT_EQ(Axial_Set_Output_Option_Defaults(&o.rec), 167);
    const Output_Options_Rec &r = o.rec;
    EXPECT_EQ(r.graphics, 1);
    EXPECT_EQ(r.extra_info, 0);
    EXPECT_EQ(r.material_factors, 1);
    EXPECT_EQ(r.input_echo, 1);
    EXPECT_EQ(r.annex_params, 0);
    EXPECT_EQ(r.rules, 1);
    EXPECT_EQ(r.design_forces, 1);
    EXPECT_EQ(r.intermediate, 1);
    EXPECT_EQ(r.explanatory, 1);
    EXPECT_EQ(r.results, OUTPUT_RESULTS_TABULAR); // 3 for every host but 150, 152 and 162
    EXPECT_EQ(r.detail_case, 1);
    EXPECT_EQ(r.no_numbering, 0);
    EXPECT_EQ(r.switch_13, 0);
    EXPECT_EQ(r.scale, 0.0);
    EXPECT_EQ(r.tolerance, 0.0);
    EXPECT_EQ(r.remarks, nullptr);
    // Order of the second line: switches 1-4, results, scale, 5-9, detail, 12, 13, tolerance.
    EXPECT_EQ(Written(r), " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n 0\n");
}

TEST(OutputOptions, DefaultsFreeTheRemarks)
{
    Options o;
    o.set_remarks("alt");
    Axial_Set_Output_Option_Defaults(&o.rec);
    EXPECT_EQ(o.rec.remarks, nullptr);
}

TEST(OutputOptions, RemarksGoOutAsOneTokenAndComeBackUnchanged)
{
    struct Case {
        const char *remarks;
        const char *token;
    } cases[] = {
        {"Hallo Welt", " 10 Hallo~Welt\n"},
        {"Zeile 1\nZeile 2 ", " 16 Zeile~1\nZeile~2~\n"}, // line breaks go out as they are
    };
    for (const Case &c : cases) {
        Options o;
        o.set_remarks(c.remarks);
        std::string text = Written(o.rec);
        // Compares only the tail of the block. The length counts the line break and the closing
        // blank too: 7 + 1 + 8 = 16 for the second case.
        EXPECT_EQ(text.substr(text.size() - std::strlen(c.token)), c.token);
        EXPECT_STREQ(o.rec.remarks, c.remarks); // the record keeps its blanks

        Options back;
        // The 42 stands for data following the block; it must not end up in the remarks.
        ASSERT_EQ(Read(text + " 42", &back.rec), 0);
        ASSERT_NE(back.rec.remarks, nullptr);
        EXPECT_STREQ(back.rec.remarks, c.remarks);
        EXPECT_EQ(Written(back.rec), text);
    }
}

TEST(OutputOptions, AWholeBlockRoundTrips)
{
    Options o;
    Output_Options_Rec &r = o.rec;
    // Each value differs from its default, so a field lost on the way would come back as the
    // default and change the second text.
    r.graphics = 0, r.extra_info = 1, r.material_factors = 0, r.input_echo = 0, r.annex_params = 1;
    r.rules = 0, r.design_forces = 0, r.intermediate = 0, r.explanatory = 0, r.results = 4;
    r.detail_case = -3, r.no_numbering = 1, r.switch_13 = 1, r.scale = 12.5, r.tolerance = 2.5;
    o.set_remarks("Vorbemerkung");
    std::string text = Written(r);
    Options back;
    ASSERT_EQ(Read(text, &back.rec), 0);
    EXPECT_EQ(Written(back.rec), text);
    EXPECT_EQ(back.rec.detail_case, -3);
    EXPECT_EQ(back.rec.tolerance, 2.5);
}

TEST(OutputOptions, OlderBlocksKeepTheFieldsTheyDoNotCarry)
{
    // Version 4: switches 1-9, the detail and switch 12; no switch 13, tolerance or remarks.
    Options o;
    // Neither value is a default, so the checks below can tell a field left alone from one reset.
    o.rec.switch_13 = 1;
    o.rec.tolerance = 7.5;
    FILE *f = Text_Stream(" 4\n 0 1 0 0 2 2.5 1 0 0 0 0 -3 1\n 99");
    ASSERT_EQ(Axial_Read_Output_Options(f, &o.rec), 0);
    int next = 0;
    EXPECT_EQ(std::fscanf(f, "%d", &next), 1); // the block ended before the 99
    EXPECT_EQ(next, 99);
    std::fclose(f);
    EXPECT_EQ(o.rec.graphics, 0);
    EXPECT_EQ(o.rec.extra_info, 1);
    EXPECT_EQ(o.rec.results, 2);
    EXPECT_EQ(o.rec.scale, 2.5);
    EXPECT_EQ(o.rec.annex_params, 1);
    EXPECT_EQ(o.rec.intermediate, 0);
    EXPECT_EQ(o.rec.explanatory, 0);
    EXPECT_EQ(o.rec.detail_case, -3);
    EXPECT_EQ(o.rec.no_numbering, 1);
    EXPECT_EQ(o.rec.switch_13, 1);
    EXPECT_EQ(o.rec.tolerance, 7.5);
    EXPECT_EQ(o.rec.remarks, nullptr);

    // Version 0: the first nine values only.
    Options v0;
    // The nine values end at switch 7 (design_forces), so switches 8 and 9 and the detail keep
    // what the constructor set.
    ASSERT_EQ(Read(" 0\n 1 1 1 1 0 0.0 1 1 1", &v0.rec), 0);
    EXPECT_EQ(v0.rec.intermediate, 1); // kept from the defaults
    EXPECT_EQ(v0.rec.detail_case, 1);
}

TEST(OutputOptions, DamagedOrNewerBlocksFail)
{
    // A valid second line for version 7, so a case built on it fails only for the part named in
    // its label.
    const std::string line = " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000\n";
    struct Case {
        const char *what;
        std::string text;
    } cases[] = {
        {"newer version", " 8\n" + line + " 0\n"},
        {"a switch missing", " 7\n 1 0 1 1 3 0.0 0 1\n"},
        {"tolerance missing", " 7\n 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0\n"},
        {"remarks length missing", " 7\n" + line},
        // The length asks for more than the file holds: refused before any allocation.
        {"remarks longer than the file", " 7\n" + line + " 50 Hallo\n"},
        {"remarks length far too large", " 7\n" + line + " 2147483647 Hallo\n"},
        {"remarks cut by the end of the file", " 7\n" + line + " 6 Hallo"},
    };
    for (const Case &c : cases) {
        Options o;
        EXPECT_EQ(Read(c.text, &o.rec), 1) << c.what;
        // A failed read must not leave a partial text in the record.
        EXPECT_EQ(o.rec.remarks, nullptr) << c.what;
    }
    // A remarks text that ends exactly with the file is fine.
    Options o;
    // Five characters asked for and five left: the length may equal the rest of the file but not
    // exceed it.
    EXPECT_EQ(Read(" 7\n" + line + " 5 Hallo", &o.rec), 0);
    EXPECT_STREQ(o.rec.remarks, "Hallo");
    // A length below 1 ends the block without remarks.
    Options none;
    EXPECT_EQ(Read(" 7\n" + line + " -4 Hallo", &none.rec), 0);
    EXPECT_EQ(none.rec.remarks, nullptr);
}

TEST(OutputOptions, ANewerBlockWarnsWithTheInputFileWording)
{
    zvtest::Set_Desktop(zvtest::Test_Dir("oliprops"));
    Options o;
    // The block stops after its version, so the message is what shows that the version caused the
    // failure.
    EXPECT_EQ(Read(" 8\n", &o.rec), 1);
    EXPECT_NE(zvtest::Messages().find("Die Eingabedatei ist aktueller als die Programmversion"),
              std::string::npos)
        << zvtest::Messages();
}

TEST(OutputOptions, CopyOwnsItsRemarks)
{
    Options src, dst;
    src.rec.results = 4;
    src.rec.tolerance = 3.0;
    src.set_remarks("Text");
    // Gives the target a text of its own, which the copy has to replace.
    dst.set_remarks("alt");
    Axial_Copy_Output_Options(&src.rec, &dst.rec);
    EXPECT_EQ(dst.rec.results, 4);
    EXPECT_EQ(dst.rec.tolerance, 3.0);
    ASSERT_NE(dst.rec.remarks, nullptr);
    // Both records free their remarks, so a shared pointer would be freed twice.
    EXPECT_NE(dst.rec.remarks, src.rec.remarks);
    EXPECT_STREQ(dst.rec.remarks, "Text");

    // Empty remarks are not copied; a copy onto itself changes nothing.
    src.set_remarks("");
    Axial_Copy_Output_Options(&src.rec, &dst.rec);
    EXPECT_EQ(dst.rec.remarks, nullptr);
    src.set_remarks("bleibt");
    // Freeing the target's remarks before reading the source would destroy the text here, as both
    // are the same record.
    Axial_Copy_Output_Options(&src.rec, &src.rec);
    EXPECT_STREQ(src.rec.remarks, "bleibt");
}

// Each call passes just one null argument, so each check is exercised separately.
TEST(OutputOptions, NullArgumentsAreRefused)
{
    Options o;
    EXPECT_EQ(Axial_Write_Output_Options(nullptr, &o.rec), 1);
    FILE *f = std::tmpfile();
    EXPECT_EQ(Axial_Write_Output_Options(f, nullptr), 1);
    EXPECT_EQ(Axial_Read_Output_Options(f, nullptr), 1);
    std::fclose(f);
    EXPECT_EQ(Axial_Read_Output_Options(nullptr, &o.rec), 1);
}
