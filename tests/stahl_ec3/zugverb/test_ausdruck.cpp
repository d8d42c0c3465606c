// The output options dialog on the recording back end: scripted clicks and
// keys set the options of the record; the remarks go through the comment
// dialog; the detail field, the tolerance and the remarks line breaking.
#include "stahl_ec3/ausdruck.h"

#include "nad/nadset.h"
#include "nad/nadwahl.h"
#include "nad/registry.h"
#include "output/basepath.h"
#include "platform/quortrace.h"
#include "platform/quorwin_keys.h"
#include "stahl_ec3/elements/gamma.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/axialwin.h"
#include "ui/dialoge.h"
#include "ui/form_fixture.h"
#include "ui/kommentar.h"
#include "ui/maskpal.h"
#include "zvtest.h"

#include <cmath>
#include <cstring>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Options_Fixture : Form_Fixture {
    Output_Options_Rec rec{};
    void SetUp() override
    {
        Form_Fixture::SetUp();
        Form_Init_Palette();
        axial_options_centre = {};
        dlg_comment_centre = {};
        Axial_Set_Output_Option_Defaults(&rec);
    }
    void TearDown() override
    {
        Axial_Free_Output_Options(&rec);
        Form_Fixture::TearDown();
    }
    // Screen points of the dialog (369 x 584 around the screen centre): a
    // point of the form area, and the buttons of the bar at the bottom.
    static int Area_X(int x) { return NPIXEL_X / 2 - 369 / 2 + 10 + x; }
    static int Area_Y(int y) { return NPIXEL_Y / 2 - 584 / 2 + 40 + y; }
    // A check box or radio button whose text starts at (x, y) of the area.
    static void Click_Box(int x, int y) { Quorwin_Script_Click(Area_X(x) - 10, Area_Y(y) - 4); }
    static void Click_Ok()
    {
        Quorwin_Script_Click(NPIXEL_X / 2 - 369 / 2 + 1 + 369 - 50, NPIXEL_Y / 2 - 584 / 2 + 583 - 34 + 16);
    }
    static void Click_Cancel()
    {
        Quorwin_Script_Click(NPIXEL_X / 2 - 369 / 2 + 1 + 50, NPIXEL_Y / 2 - 584 / 2 + 583 - 34 + 16);
    }
    // Types into the number field at (x, y) of the area, its old text deleted.
    static void Type_Field(int x, int y, const char *text)
    {
        Quorwin_Script_Click(Area_X(x) + 2, Area_Y(y) - 4);
        for (int i = 0; i < 6; ++i) Quorwin_Script_Key(FORM_KEY_BACKSPACE);
        Quorwin_Script_Text(text);
        Quorwin_Script_Key(FORM_KEY_ENTER);
    }
};

// Rows of the mask (area y of the text base lines) for this program (167).
enum {
    Y_REMARKS = 44,
    Y_GRAPHICS = 68,
    Y_INPUT = 86,
    Y_FACTORS = 104,
    Y_EXTRA = 122,
    Y_ANNEX = 140,
    Y_RULES = 158,
    Y_DETAILED = 214,
    Y_STANDARD = 232,
    Y_MINIMAL = 250,
    Y_TABULAR = 268,
    Y_DETAIL_GOVERNING = 286,
    Y_DETAIL_NUMBER = 304,
    Y_DETAIL_NONE = 322,
    Y_TOLERANCE = 416,
};

} // namespace

TEST_F(Options_Fixture, ClicksSetTheSwitchesOfTheRecord)
{
    Click_Box(40, Y_GRAPHICS); // off
    Click_Box(40, Y_EXTRA);    // on
    Click_Box(40, Y_ANNEX);    // on
    Click_Box(40, Y_RULES);    // off
    Click_Box(40, Y_DETAILED); // results "ausführlich"
    Click_Ok();
    EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
    EXPECT_EQ(rec.graphics, 0);
    EXPECT_EQ(rec.extra_info, 1);
    EXPECT_EQ(rec.annex_params, 1);
    EXPECT_EQ(rec.rules, 0);
    EXPECT_EQ(rec.input_echo, 1);
    EXPECT_EQ(rec.material_factors, 1);
    EXPECT_EQ(rec.results, OUTPUT_RESULTS_DETAILED);
    EXPECT_EQ(rec.detail_case, 1);
    // The dialog edits in place: cancel keeps what was clicked too.
    Click_Box(40, Y_MINIMAL);
    Click_Cancel();
    EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
    EXPECT_EQ(rec.results, OUTPUT_RESULTS_MINIMAL);
    // Opened and closed at once: nothing changes.
    const Output_Options_Rec before = rec;
    Click_Cancel();
    EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
    auto switches = [](const Output_Options_Rec &o) {
        return std::vector<int>{o.graphics,     o.extra_info, o.material_factors, o.input_echo,
                                o.annex_params, o.rules,      o.design_forces,    o.intermediate,
                                o.explanatory,  o.results,    o.detail_case,      o.no_numbering,
                                o.switch_13};
    };
    EXPECT_EQ(switches(before), switches(rec));
    EXPECT_EQ(before.scale, rec.scale);
    EXPECT_EQ(before.tolerance, rec.tolerance);
    EXPECT_EQ(before.remarks, rec.remarks);
}

TEST_F(Options_Fixture, TheResultLevelsOfTheInputFileAreTheDialogsChoices)
{
    // docs/input-file.md names each number of the results field by the
    // dialog's choice; a click on that choice gives the number.
    const std::string doc = testutil::Read_File(ZV_SOURCE_DIR "/docs/input-file.md");
    std::smatch row;
    ASSERT_TRUE(std::regex_search(doc, row, std::regex(R"(\| 29\+n \| 5 \| results: ([^|]*) \|)")));
    const std::string names = row[1].str();
    const struct {
        std::string label; // as the document writes it, in UTF-8
        int y;             // the choice's row while the results are not "tabellarisch"
    } choices[] = {{"minimal", Y_MINIMAL},
                   {"standard", Y_STANDARD},
                   {testutil::U(u8"ausführlich"), Y_DETAILED},
                   {"tabellarisch", Y_TABULAR},
                   {testutil::U(u8"maßgebende Lastkombination"), Y_TABULAR + 18}};
    std::set<int> named;
    for (const auto &choice : choices) {
        std::smatch m;
        ASSERT_TRUE(std::regex_search(names, m, std::regex(R"((\d) ")" + choice.label + "\"")))
            << choice.label << " in " << names;
        const int number = std::stoi(m[1].str());
        named.insert(number);
        rec.results = number == OUTPUT_RESULTS_MINIMAL ? OUTPUT_RESULTS_STANDARD : OUTPUT_RESULTS_MINIMAL;
        Click_Box(40, choice.y);
        Click_Ok();
        EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
        EXPECT_EQ(rec.results, number) << choice.label;
    }
    EXPECT_EQ(named, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(Options_Fixture, DetailOfTheGoverningCombination)
{
    // -3: "Lastkombination detailliert: Nr." with the number 3 (results tabular).
    int choice = -1;
    double number = 0;
    Axial_Split_Detail(-3, &choice, &number);
    EXPECT_EQ(choice, 2);
    EXPECT_EQ(number, 3);
    Axial_Split_Detail(0, &choice, &number);
    EXPECT_EQ(choice, 0);
    EXPECT_EQ(Axial_Join_Detail(2, 4.4), -4);
    EXPECT_EQ(Axial_Join_Detail(0, 4), 0);
    EXPECT_EQ(Axial_Join_Detail(1, 4), 1);

    rec.results = OUTPUT_RESULTS_TABULAR;
    rec.detail_case = -3;
    Click_Box(64, Y_DETAIL_NONE);
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.detail_case, 0);
    // Combination 7 detailed: the choice, then its number field.
    Click_Box(64, Y_DETAIL_NUMBER);
    Type_Field(290, Y_DETAIL_NUMBER, "7");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.detail_case, -7);
    // A number below 1 becomes 1.
    Type_Field(290, Y_DETAIL_NUMBER, "0");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.detail_case, -1);
}

TEST_F(Options_Fixture, ToleranceIsHeldBetweenZeroAndTen)
{
    struct {
        double typed, want;
    } cases[] = {{12.5, 10}, {-1, 0}, {2.5, 2.5}, {10, 10}, {0, 0}};
    for (auto c : cases) {
        double t = c.typed;
        Axial_Output_Options_Callback(&t);
        EXPECT_EQ(t, c.want) << c.typed;
    }
    double nan = std::nan("");
    Axial_Output_Options_Callback(&nan);
    EXPECT_EQ(nan, 0);
}

TEST_F(Options_Fixture, RemarksLinesAreBrokenAt110Characters)
{
    // 30 words of 4 letters and a blank: 150 characters, broken after the
    // blank at or before character 110 (22 words, 110 characters).
    std::string words;
    for (int i = 0; i < 30; ++i) words += "abcd ";
    std::string text = words + "\nkurz\n";
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back(0);
    EXPECT_EQ(Axial_Break_Remarks(buf.data()), 3);
    std::string broken(buf.data());
    EXPECT_EQ(broken.find('\n'), 109u); // the 22nd blank
    EXPECT_EQ(broken.substr(110, 40), words.substr(110, 40));
    // A line without a blank in its first 110 characters stays as it is and
    // counts as one line; a last line without a line break is not counted.
    std::string solid(130, 'x');
    solid += "\nEnde";
    std::vector<char> buf2(solid.begin(), solid.end());
    buf2.push_back(0);
    EXPECT_EQ(Axial_Break_Remarks(buf2.data()), 1);
    EXPECT_EQ(std::string(buf2.data()), solid);
    EXPECT_EQ(Axial_Break_Remarks(nullptr), 0);
}
TEST_F(Options_Fixture, TypedToleranceAndScaleAreClamped)
{
    // Results "tabellarisch", governing combination detailed: the tolerance
    // field is the last row.
    Type_Field(200, Y_TOLERANCE, "12,5");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.tolerance, 10);
    Type_Field(200, Y_TOLERANCE, "-1");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.tolerance, 0);
    // Text that is no number leaves the value; a negative scale becomes 0.
    rec.tolerance = 2.5;
    Type_Field(200, Y_TOLERANCE, "abc");
    Type_Field(250, Y_GRAPHICS, "-50");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.tolerance, 2.5);
    EXPECT_EQ(rec.scale, 0);
    Type_Field(250, Y_GRAPHICS, "25");
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.scale, 25);
}

namespace {

// The comment dialog over the options (600 x 400 around the screen centre):
// a click into its editor, the text, a click beside the editor that ends
// the editing, and the picture button of the value (1 cancel, 3 confirm).
void Script_Comment(const char *text, int button)
{
    const int left = NPIXEL_X / 2 - 300 + 10, top = NPIXEL_Y / 2 - 200 + 40, w = 580;
    Quorwin_Script_Click(left + 100, top + 200);
    Quorwin_Script_Key(FORM_KEY_END);
    Quorwin_Script_Text(text);
    Quorwin_Script_Click(left + 300, top + 30);
    const int x = button == 1 ? w - 120 : w - 40;
    Quorwin_Script_Click(left + x + 18, top + 33);
}

} // namespace

TEST_F(Options_Fixture, RemarksAreEditedInTheCommentDialog)
{
    // "Vorbemerkungen": the action button left of its caption.
    Quorwin_Script_Click(Area_X(40) - 14, Area_Y(Y_REMARKS) - 2);
    Script_Comment("Hallo Welt", 3);
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    ASSERT_NE(rec.remarks, nullptr);
    EXPECT_NE(std::strstr(rec.remarks, "Hallo Welt"), nullptr);
    const std::string kept = rec.remarks;
    // Cancelled in the comment dialog: the remarks stay.
    Quorwin_Script_Click(Area_X(40) - 14, Area_Y(Y_REMARKS) - 2);
    Script_Comment(" und mehr", 1);
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    ASSERT_NE(rec.remarks, nullptr);
    EXPECT_EQ(kept, rec.remarks);
    // Remarks of four characters or fewer are dropped.
    Axial_Free_Output_Options(&rec);
    Quorwin_Script_Click(Area_X(40) - 14, Area_Y(Y_REMARKS) - 2);
    Script_Comment("abc", 3); // "\nabc"
    Click_Ok();
    Axial_Output_Options_Dialog(&rec);
    EXPECT_EQ(rec.remarks, nullptr);
}

TEST_F(Options_Fixture, TheRemarksButtonCountsEveryLineOfTheRemarks)
{
    struct Case {
        const char *remarks;
        const char *caption;
    };
    const Case cases[] = {
        {nullptr, "Vorbemerkungen (0 Zeilen)"},
        {"Eine Zeile ohne Umbruch", "Vorbemerkungen (1 Zeile)"},
        {"Eins\nZwei", "Vorbemerkungen (2 Zeilen)"},
        {"Eins\nZwei\n", "Vorbemerkungen (2 Zeilen)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        Axial_Free_Output_Options(&rec);
        if (c.remarks) rec.remarks = Util_Strdup(__FILE__, __LINE__, "remarks", c.remarks);
        Quorwin_Record_Draws(1);
        Click_Cancel();
        EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
        Quorwin_Record_Draws(0);
        bool shown = false;
        for (const Quorwin_Draw_Rec &d : Quorwin_Draw_Log())
            shown |= d.kind == QUORWIN_DRAW_TEXT && d.text == c.caption;
        EXPECT_TRUE(shown);
    }
}

TEST_F(Options_Fixture, CancelGivesBackTheRemarksConfirmedInsideTheDialog)
{
    struct Case {
        const char *what;
        const char *before; // the remarks when the dialog opens
        bool ok;            // closed with OK, else "Abbrechen"
    };
    const Case cases[] = {
        {"none, cancel", nullptr, false},
        {"some, cancel", "Alte Bemerkung\n", false},
        {"some, OK", "Alte Bemerkung\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Axial_Free_Output_Options(&rec);
        if (c.before) rec.remarks = Util_Strdup(__FILE__, __LINE__, "remarks", c.before);
        Quorwin_Script_Click(Area_X(40) - 14, Area_Y(Y_REMARKS) - 2);
        Script_Comment(" Neu", 3); // confirmed in the comment dialog
        if (c.ok)
            Click_Ok();
        else
            Click_Cancel();
        EXPECT_EQ(Axial_Output_Options_Dialog(&rec), 0);
        if (c.ok) {
            ASSERT_NE(rec.remarks, nullptr);
            EXPECT_NE(std::strstr(rec.remarks, " Neu"), nullptr) << rec.remarks;
        } else if (c.before) {
            ASSERT_NE(rec.remarks, nullptr);
            EXPECT_STREQ(rec.remarks, c.before);
        } else {
            EXPECT_EQ(rec.remarks, nullptr);
        }
    }
}

TEST_F(Options_Fixture, PrintSettingsCommandOfTheToolbarOpensTheDialogOnTheRecord)
{
    // The defaults take the annex's factors, in the desktop the program has.
    zvtest::Set_Desktop(zvtest::Test_Dir("ausdruck"));
    Axial_Set_Defaults(&axial_main_rec);
    ASSERT_EQ(axial_main_rec.output_options.graphics, 1);
    Click_Box(40, Y_GRAPHICS);
    Click_Box(40, Y_STANDARD);
    Click_Ok();
    EXPECT_EQ(Axial_Serve_Command(1), -1); // the page loop goes on
    EXPECT_EQ(axial_main_rec.output_options.graphics, 0);
    EXPECT_EQ(axial_main_rec.output_options.results, OUTPUT_RESULTS_STANDARD);
    Axial_Reset(&axial_main_rec);
}

TEST_F(Options_Fixture, AnnexCommandOfTheToolbarTakesTheChosenSetsFactors)
{
    zvtest::Set_Desktop(zvtest::Test_Dir("ausdruck"));
    nad_selection_centre = {};
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
    Axial_Set_Defaults(&axial_main_rec);
    ASSERT_NE(axial_main_rec.partial_factors.from_annex, 0);
    Matl_Gamma_Refresh_From_NAD(&axial_main_rec.partial_factors);
    ASSERT_EQ(axial_main_rec.partial_factors.gamma_M1, 1.1); // German annex
    // The selection sheet (290 x 290 around the screen centre): the first
    // row "EC-Standardparameter", then cancel: the German factors stay.
    const int left = NPIXEL_X / 2 - 145, top = NPIXEL_Y / 2 - 145;
    auto row_0 = [&] { Quorwin_Script_Click(left + 110, top + 60 + 15); };
    row_0();
    Quorwin_Script_Click(left + 1 + 50, top + 289 - 34 + 16);
    EXPECT_EQ(Axial_Serve_Command(8), -1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "Deutschland");
    EXPECT_EQ(axial_main_rec.partial_factors.gamma_M1, 1.1);
    // OK: the recommended values, gamma_M1 = 1.0.
    row_0();
    Quorwin_Script_Click(left + 1 + 290 - 50, top + 289 - 34 + 16);
    EXPECT_EQ(Axial_Serve_Command(8), -1);
    EXPECT_STREQ(NAD_Get_Active_Name(), "EC-Standardparameter");
    EXPECT_EQ(axial_main_rec.partial_factors.gamma_M1, 1.0);
    ASSERT_EQ(NAD_Select_By_Name("Deutschland"), 0);
    Axial_Reset(&axial_main_rec);
}
