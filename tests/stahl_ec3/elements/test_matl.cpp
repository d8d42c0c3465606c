// Material record: grades, completion and check, data block, report lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "nad/nadset.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/matl.h"
#include "stahl_ec3/elements/matl_doc_capture.h"
#include "testutil.h"

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

// Isotropic elasticity gives G = E / (2·(1 + ν)); with ν = 0.3 the divisor is 2·1.3 = 2.6.
const double kG_steel = 210000.0 / 2.6; // 80769.23 N/mm²

// Switches the German-annex rules of the active annex set for one test.
class De_Rules_Guard {
public:
    // The active annex set is shared by every test in the process, so the guard keeps both the
    // pointer and the old flag. The pointer is fetched once, so the flag is put back into the very
    // set it was taken from. Without a set, nothing is changed.
    explicit De_Rules_Guard(int flag) : ec3_(NAD_Get_EC3_Set())
    {
        if (ec3_) {
            saved_ = ec3_->de_rules;
            ec3_->de_rules = flag;
        }
    }
    // Runs at the end of the scope, also when a failed ASSERT returns early from the test, so
    // later tests do not inherit the switched rules.
    ~De_Rules_Guard()
    {
        if (ec3_) ec3_->de_rules = saved_;
    }
    // The constructor cannot report a missing annex set itself. A test that depends on the switch
    // has to ask here first, otherwise it would run with rules it did not choose.
    bool ok() const { return ec3_ != nullptr; }

private:
    NAD_EC3_Rec *ec3_;
    int saved_ = 0;
};

// Starts from Matl_Init so that every field the tests compare is defined. Only grade and kind are
// chosen here; the strengths stay at 0 until a completing call such as Matl_Check_And_Complete or
// Matl_Complete fills them.
Matl_Rec steel(int grade, int kind = 0)
{
    Matl_Rec m;
    Matl_Init(&m);
    m.grade = grade;
    m.kind = kind;
    return m;
}

// A kind 0 record with the user's own strengths. The pair up to 40 mm is free, while the thicker
// bands are fixed at 335/470 and 315/450. With 355/490 in the first pair, f_y alone tells which
// band a call has picked.
Matl_Rec user_steel(double f_y_40, double f_u_40)
{
    Matl_Rec m = steel(0);
    m.user_values = 1;
    m.f_y_40 = f_y_40;
    m.f_u_40 = f_u_40;
    m.f_y_80 = 335;
    m.f_u_80 = 470;
    m.f_y_over_80 = 315;
    m.f_u_over_80 = 450;
    return m;
}

// The message log outlives a single test, so each test starts from an empty one. Tests that count
// boxes after several calls clear it again in between.
class Matl : public ::testing::Test {
protected:
    // Message boxes are recorded by the headless window back end.
    void SetUp() override { Quorwin_Clear_Message_Log(); }
};

TEST_F(Matl, InitAndDefaultGrade)
{
    Matl_Rec m;
    // The pattern fill makes a field that Matl_Init forgets show up as garbage instead of passing
    // by chance as 0.
    std::memset(&m, 0x55, sizeof m);
    EXPECT_EQ(Matl_Init(&m), 0);
    EXPECT_EQ(m.grade, 0);
    EXPECT_EQ(m.kind, 0);
    EXPECT_EQ(m.user_values, 0);
    EXPECT_STREQ(m.designation, std::string(25, ' ').c_str());
    EXPECT_DOUBLE_EQ(m.f_y, 0.0);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.8);
    EXPECT_DOUBLE_EQ(m.E, 210000.0);
    EXPECT_DOUBLE_EQ(m.G, 80769.23076923077);
    EXPECT_DOUBLE_EQ(m.nu, 0.3);
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);

    // Matl_Set_From_Grade does not look up the grade it finds. Grade 5 comes back as 0, and the
    // 999 gives way to the 235 N/mm² of S235, so it acts as a reset to the default steel.
    m.grade = 5;
    m.f_y = 999;
    Matl_Set_From_Grade(&m);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235.0);
    EXPECT_DOUBLE_EQ(m.f_u, 360.0);
    EXPECT_DOUBLE_EQ(m.f_y_40, 235.0);
    EXPECT_DOUBLE_EQ(m.f_y_80, 215.0);
    EXPECT_DOUBLE_EQ(m.f_y_over_80, 215.0);
    EXPECT_DOUBLE_EQ(m.f_u_over_80, 360.0);
    // The factor is 1 / 2.6, the same relation as kG_steel written as a product.
    EXPECT_DOUBLE_EQ(m.G, 210000.0 * 0.3846153846153846);
    // Null is accepted by both functions: the first must simply return, and Matl_Init still
    // reports success with 0.
    Matl_Set_From_Grade(nullptr);
    EXPECT_EQ(Matl_Init(nullptr), 0);
}

TEST_F(Matl, CompletionFromTheEC3Table)
{
    // S355 (grade 2): t <= 40 mm 355/490, 40 < t <= 80 mm 335/470 (EN 1993-1-1
    // Table 3.1); above 80 mm EN 10025-2: 80-100 mm 315/470, 100-150 mm
    // 295/450. The band above 80 holds the values of a thickness above 80 mm,
    // else the 40-80 values, as the files hold them.
    struct Case {
        // The thicknesses straddle the band limits and show their tolerance. 40.0005 mm still
        // counts as 40 mm and gives 355/490, while 40.01 mm already gives 335/470. In the same way
        // 80.05 mm stays in the band up to 80 mm.
        double t, f_y, f_u, f_y_over_80, f_u_over_80;
    } cases[] = {{10, 355, 490, 335, 470}, {40.0005, 355, 490, 335, 470}, {40.01, 335, 470, 335, 470},
                 {50, 335, 470, 335, 470}, {80.05, 335, 470, 335, 470},   {90, 315, 470, 315, 470},
                 {120, 295, 450, 295, 450}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        Matl_Rec m = steel(2);
        EXPECT_EQ(Matl_Check_And_Complete(&m, c.t, nullptr, 0, "Steg: "), 0);
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u);
        EXPECT_DOUBLE_EQ(m.f_y_40, 355);
        EXPECT_DOUBLE_EQ(m.f_u_40, 490);
        EXPECT_DOUBLE_EQ(m.f_y_80, 335);
        EXPECT_DOUBLE_EQ(m.f_y_over_80, c.f_y_over_80);
        EXPECT_DOUBLE_EQ(m.f_u_over_80, c.f_u_over_80);
        EXPECT_DOUBLE_EQ(m.beta_w, 0.9);
        EXPECT_DOUBLE_EQ(m.E, 210000);
        EXPECT_NEAR(m.G, 80769.23, 0.01);
        EXPECT_DOUBLE_EQ(m.nu, 0.3);
        EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
        EXPECT_EQ(m.table_grade, 2);
    }
}

TEST_F(Matl, GermanAnnexCorrelationFactors)
{
    struct Case {
        // Grades 6, 24, 14 and 3 depend on the annex: with the German rules they get 0.88 or 0.85,
        // without them 1.0. Grades 2 and 0 are the counter-check, since their 0.9 and 0.8 must not
        // move with the flag.
        int grade;
        double beta_de, beta_ec;
    } cases[] = {{6, 0.88, 1.0}, {24, 0.88, 1.0}, {14, 0.85, 1.0},
                 {3, 0.85, 1.0}, {2, 0.9, 0.9},   {0, 0.8, 0.8}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.grade);
        {
            // The inner block ends this guard before the next one is built, so the second guard
            // saves the original flag and not the 1 set here.
            De_Rules_Guard de(1);
            ASSERT_TRUE(de.ok());
            Matl_Rec m = steel(c.grade);
            Matl_Check_And_Complete(&m, 10, nullptr, 0, nullptr);
            EXPECT_DOUBLE_EQ(m.beta_w, c.beta_de);
        }
        // The same grade is completed in a fresh record, so the second factor cannot be a leftover
        // of the first completion.
        De_Rules_Guard ec(0);
        Matl_Rec m = steel(c.grade);
        Matl_Check_And_Complete(&m, 10, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(m.beta_w, c.beta_ec);
    }
}

TEST_F(Matl, NegativeGradeIsAnErrorWithoutMessage)
{
    Matl_Doc_Capture doc;
    Matl_Rec m = steel(-1);
    Matl_Rec before;
    // Copied with memcpy and not by assignment, because the memcmp below compares all bytes,
    // including any padding that an assignment need not carry over.
    std::memcpy(&before, &m, sizeof m);
    EXPECT_EQ(Matl_Check(&m, 10, doc.stream(), 1, "Blech: "), 1);
    // The check judges a copy: the record stays byte for byte as it was.
    EXPECT_EQ(std::memcmp(&before, &m, sizeof m), 0);
    // A stream and the box flag were both passed, so the silence belongs to this fault itself and
    // not to a lack of somewhere to write. The caller learns of it from the return value alone.
    EXPECT_EQ(doc.text(), "");
    EXPECT_TRUE(Quorwin_Message_Log().empty());
    // The completing step corrects the grade to S 235 and takes its values
    // for t = 10 mm (EN 1993-1-1 Table 3.1: f_y = 235, f_u = 360 N/mm²).
    Matl_Complete(&m, 10);
    EXPECT_EQ(m.grade, 0);
    EXPECT_DOUBLE_EQ(m.f_y, 235);
    EXPECT_DOUBLE_EQ(m.f_u, 360);
    EXPECT_DOUBLE_EQ(m.G, kG_steel);
    // The silent completion makes it 0 without an error as well.
    Matl_Rec s = steel(-3, 1);
    Matl_Complete(&s, 10);
    EXPECT_EQ(s.grade, 0);
}

TEST_F(Matl, GradesDefinedOnlyUpTo40mmAreAnInputErrorAbove)
{
    // S275 MH/MLH (grade 22) has no strengths for t > 40 mm in EN 1993-1-1.
    for (int grade : {22, 23, 24, 25}) {
        SCOPED_TRACE(grade);
        Matl_Rec ok = steel(grade);
        // The limit itself is included: at exactly 40.0 mm these grades still have a strength and
        // pass without an error.
        EXPECT_EQ(Matl_Check_And_Complete(&ok, 40.0, nullptr, 0, nullptr), 0);
        EXPECT_GT(ok.f_y, 1.0);

        Matl_Rec m = steel(grade);
        EXPECT_EQ(Matl_Check_And_Complete(&m, 50.0, nullptr, 0, nullptr), 1);
        EXPECT_EQ(m.f_y, 0.0); // nothing invented for the missing band
        // The band above 80 mm is missing for these grades as well, so a thick plate is refused
        // just like one of 50 mm.
        Matl_Rec thick = steel(grade);
        EXPECT_EQ(Matl_Check_And_Complete(&thick, 90.0, nullptr, 0, nullptr), 1);
    }
    Matl_Doc_Capture doc;
    Matl_Rec m = steel(22);
    Quorwin_Clear_Message_Log();
    EXPECT_EQ(Matl_Check_And_Complete(&m, 50.0, doc.stream(), 1, "Flansch: "), 1);
    // The report line and the box carry the same sentence, but the report writes the less-or-equal
    // sign as the character ¾ where the box has "<=". The report also adds two blanks, the verdict
    // and a line end.
    EXPECT_EQ(doc.text(),
              std::string("Flansch: Stahlgüte S275 MH/MLH ist nur für t ¾ 40 mm definiert: t = 50.0 mm, "
                          "Materialparameter vorgeben  ") +
                  Doc_Get_Verdict_Not_Ok() + "\n");
    // ASSERT and not EXPECT, because the lines below index the log and would read past its end if
    // no box had been recorded.
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    ASSERT_EQ(Quorwin_Message_Log()[0].lines.size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines[0],
              "Flansch: Stahlgüte S275 MH/MLH ist nur für t <= 40 mm definiert: t = 50.0 mm, "
              "Materialparameter vorgeben");
}

// Above 80 mm the table grades take EN 10025-2's R_eH and the lower end of
// R_m where it has them (S235, S275, S355: bands 80-100, 100-150, 150-200 mm);
// every other grade, and any plate above 200 mm, has no strength there and
// is an input error that names the band.
TEST_F(Matl, ThickPlatesTakeTheProductStandardsValuesOrAreAnError)
{
    struct Case {
        // The upper end of a band belongs to that band. S235 has 215 N/mm² at 100.0 mm and 195 at
        // 100.5 mm, keeps 195 at 150.0 mm, and still has 185 at 200.0 mm, the last thickness with
        // a value.
        int grade;
        double t, f_y, f_u;
    } cases[] = {
        {0, 100.0, 215, 360}, {0, 100.5, 195, 350}, {0, 150.0, 195, 350}, {0, 200.0, 185, 340},
        {1, 90.0, 235, 410},  {1, 120.0, 225, 400}, {1, 160.0, 215, 380}, {2, 100.0, 315, 470},
        {2, 101.0, 295, 450}, {2, 180.0, 285, 450},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "grade " << c.grade << ", t = " << c.t);
        Matl_Rec m = steel(c.grade);
        EXPECT_EQ(Matl_Check_And_Complete(&m, c.t, nullptr, 0, nullptr), 0);
        EXPECT_DOUBLE_EQ(m.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(m.f_u, c.f_u);
        // A plate of that thickness copied from the record gets the same values.
        Matl_Rec plate;
        Matl_Copy_For_Thickness(&m, &plate, c.t);
        EXPECT_DOUBLE_EQ(plate.f_y, c.f_y);
        EXPECT_DOUBLE_EQ(plate.f_u, c.f_u);
    }

    struct Refused {
        // The two reasons for a refusal give different limits in the text. Grades without product
        // standard values are stopped above 80 mm, while S235, which has them, is stopped only
        // above 200 mm.
        int grade;
        double t;
        const char *text;
    } refused[] = {
        {6, 90.0,
         "Stahlgüte S420 N/NL: für t = 90.0 mm > 80 mm sind keine Festigkeitswerte hinterlegt, "
         "Materialparameter vorgeben"},
        {3, 81.0, "Stahlgüte S450: für t = 81.0 mm > 80 mm sind keine Festigkeitswerte hinterlegt"},
        {13, 100.0, "Stahlgüte S355 W: für t = 100.0 mm > 80 mm"},
        {0, 210.0, "Stahlgüte S235: für t = 210.0 mm > 200 mm sind keine Festigkeitswerte hinterlegt"},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.text);
        Matl_Rec m = steel(r.grade);
        const double f_y_before = m.f_y, f_u_before = m.f_u;
        Matl_Faults faults;
        // Matl_Check_Faults hands the faults back as a list and takes neither a stream nor a box
        // flag, so a caller can inspect them before anything is shown.
        EXPECT_EQ(Matl_Check_Faults(&m, r.t, &faults), 1);
        ASSERT_EQ(faults.count, 1);
        // A search and not a comparison, since some of the expected texts are just the beginning
        // of the sentence that names grade, thickness and limit.
        EXPECT_NE(std::string(faults.item[0].line).find(r.text), std::string::npos) << faults.item[0].line;
        // The check only judges; completed for that thickness, nothing
        // computes with a strength the data does not hold.
        EXPECT_EQ(m.f_y, f_y_before);
        EXPECT_EQ(m.f_u, f_u_before);
        Matl_Complete(&m, r.t);
        EXPECT_EQ(m.f_y, 0.0);
        EXPECT_EQ(m.f_u, 0.0);
    }
    // The same grade up to 80 mm keeps its EN 1993-1-1 values.
    Matl_Rec m = steel(6);
    Matl_Faults faults;
    // 80.0 mm is the inclusive end of the last band this grade has, 10 mm below the thickness
    // refused above.
    EXPECT_EQ(Matl_Check_Faults(&m, 80.0, &faults), 0);
    EXPECT_EQ(faults.count, 0);
    Matl_Complete(&m, 80.0);
    EXPECT_DOUBLE_EQ(m.f_y, 390);
}

TEST_F(Matl, ThicknessHintAbove80mm)
{
    Matl_Doc_Capture doc;
    Matl_Rec m = steel(0);
    // The return value stays 0 although a box appears: a hint does not count as an error, so a
    // caller that looks only at the result goes on.
    EXPECT_EQ(Matl_Check_And_Complete(&m, 90.0, doc.stream(), 1, "Stirnblech: "), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 215); // EN 10025-2, S235, 80 < t <= 100 mm
    EXPECT_EQ(doc.text(), "");    // a hint: box only, no report line
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0),
              "Stirnblech: Stahldicke t = 90.0 mm > 80 mm: Materialparameter überprüfen (ggf. vorgeben)");
    // The hint of the first call is still in the log and would hide whether the second call adds
    // one. At 80.1 mm none may come, although the box flag is set, so a plate this close to 80 mm
    // is not yet treated as thick.
    Quorwin_Clear_Message_Log();
    Matl_Check_And_Complete(&m, 80.1, nullptr, 1, nullptr);
    EXPECT_TRUE(Quorwin_Message_Log().empty());
}

TEST_F(Matl, UserValuesSteel)
{
    // f_u is raised to f_y within 0.001, an error below that.
    Matl_Rec m = user_steel(355, 354.9995);
    EXPECT_EQ(Matl_Check_And_Complete(&m, 20, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_u, 355);

    Matl_Doc_Capture doc;
    Matl_Rec bad = user_steel(355, 354.99);
    EXPECT_EQ(Matl_Check_And_Complete(&bad, 20, doc.stream(), 1, "Steg: "), 1);
    // Both numbers read 355.0 because the text has one decimal while the comparison uses the full
    // values, 354.99 against 355. A message that seems to contradict itself therefore means a
    // difference below the printed precision.
    EXPECT_EQ(
        doc.text(),
        std::string("Steg: Zugfestigkeit f╬\\u╬r = 355.0 N/mm² < Streckgrenze f╬\\y╬r = 355.0 N/mm²  ") +
            Doc_Get_Verdict_Not_Ok() + "\n");
    ASSERT_EQ(Quorwin_Message_Log().size(), 1u);
    EXPECT_EQ(Quorwin_Message_Log()[0].lines.at(0),
              "Steg: Zugfestigkeit fu = 355.0 N/mm² < Streckgrenze fy = 355.0 N/mm²");

    // Bands of user values for kind 0: t <= 40, up to 80.1 the 40-80 pair,
    // above that the > 80 pair; no thickness box for user values.
    struct Case {
        double t, f_y;
    } cases[] = {{40.0, 355}, {60, 335}, {80.05, 335}, {80.2, 315}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        Quorwin_Clear_Message_Log();
        Matl_Rec u = user_steel(355, 490);
        // The box flag is set on purpose: the 80.2 mm case would be the one to raise the thickness
        // hint, and the empty log shows that user values suppress it.
        EXPECT_EQ(Matl_Check_And_Complete(&u, c.t, nullptr, 1, nullptr), 0);
        EXPECT_DOUBLE_EQ(u.f_y, c.f_y);
        EXPECT_TRUE(Quorwin_Message_Log().empty());
    }
    // Kind 1 never takes the > 80 pair; a grade above 25 always the t <= 40 pair.
    Matl_Rec k1 = user_steel(355, 490);
    k1.kind = 1;
    Matl_Check_And_Complete(&k1, 100, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(k1.f_y, 335);
    Matl_Rec g26 = user_steel(355, 490);
    g26.grade = 26;
    Matl_Check_And_Complete(&g26, 60, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(g26.f_y, 355);
}

TEST_F(Matl, UserValuesErrorsInOrder)
{
    Matl_Doc_Capture doc;
    // Three faults at once: f_y = 0.5 is below 1, f_u = 0.2 is below f_y, and E = 0 is below 1.
    // Finding one does not end the check, so all three are reported in this order, yet the return
    // value is 1 and not their number.
    Matl_Rec m = user_steel(0.5, 0.2);
    m.E = 0;
    EXPECT_EQ(Matl_Check_And_Complete(&m, 10, doc.stream(), 0, nullptr), 1);
    const std::string v = Doc_Get_Verdict_Not_Ok();
    EXPECT_EQ(doc.text(), "Streckgrenze f╬\\y╬r = 0.5 N/mm² < 1 N/mm²  " + v + "\n" +
                              "Zugfestigkeit f╬\\u╬r = 0.2 N/mm² < Streckgrenze f╬\\y╬r = 0.5 N/mm²  " + v +
                              "\n" + "E-Modul E = 0.0 N/mm² < 1.0 N/mm²  " + v + "\n");
    // The record is completed in spite of the errors: G is still derived from E and becomes 0 /
    // 2.6 = 0.
    EXPECT_DOUBLE_EQ(m.G, 0.0);
    // Without user values E is never tested: kind 0 sets it.
    Matl_Rec t = steel(1);
    t.E = 0;
    EXPECT_EQ(Matl_Check_And_Complete(&t, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(t.E, 210000);
}

TEST_F(Matl, Aluminium)
{
    // Built-in alloy 42: 6082 T6/T651, t <= 6 mm, f_o 260, f_u 310.
    Matl_Rec a = steel(42, 2);
    EXPECT_EQ(Matl_Check_And_Complete(&a, 5, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(a.f_y, 260);
    // The field for more than 80 mm is filled too, although the plate is 5 mm thick. An alloy
    // entry has its own thickness range and does not use the three steel bands.
    EXPECT_DOUBLE_EQ(a.f_u_over_80, 310);
    EXPECT_DOUBLE_EQ(a.beta_w, 0);
    EXPECT_DOUBLE_EQ(a.E, 70000);
    EXPECT_DOUBLE_EQ(a.G, 70000 * 0.3846153846153846);
    EXPECT_DOUBLE_EQ(a.alpha_T, 2.3);

    Matl_Rec u = steel(0, 2);
    u.user_values = 1;
    // Just the first strength pair is set, and t = 120 mm is far beyond 40 mm. The checks below
    // still work with this pair, so the user's aluminium values hold for every thickness tried
    // here.
    u.f_y_40 = 250;
    u.f_u_40 = 249.5;
    EXPECT_EQ(Matl_Check_And_Complete(&u, 120, nullptr, 0, nullptr), 0);
    // The tolerance is wider than for steel: 249.5 is 0.5 below 250 and is lifted, while the 248
    // tried next is 2 below and is an error.
    EXPECT_DOUBLE_EQ(u.f_u, 250);
    u.f_u_40 = 248;
    Matl_Doc_Capture doc;
    EXPECT_EQ(Matl_Check_And_Complete(&u, 120, doc.stream(), 0, "Al: "), 1);
    EXPECT_EQ(doc.text(), std::string("Al: Zugfestigkeit f╬\\u╬r = 248.0 N/mm² < f╬\\o╬r = 250 N/mm²  ") +
                              Doc_Get_Verdict_Not_Ok() + "\n");
    // f_u is still 248 and so well above 0.5, which leaves the proof stress as the single fault. A
    // second capture is used because the first one still holds the line of the previous check.
    u.f_y_40 = 0.5;
    Matl_Doc_Capture doc2;
    EXPECT_EQ(Matl_Check_And_Complete(&u, 1, doc2.stream(), 0, nullptr), 1);
    EXPECT_EQ(doc2.text(), std::string("0,2%-Dehngrenze f╬\\o╬r = 0.5 N/mm² < 1 N/mm²  ") +
                               Doc_Get_Verdict_Not_Ok() + "\n");
}

TEST_F(Matl, SharedSteelList)
{
    // Position 7 moves to 6 = code 33 "S420 N/NL" of the DIN block:
    // f_y 420 / 390 (limit 40 mm), f_u 520, weld factor 0.6.
    Matl_Rec m = steel(7, 1);
    EXPECT_EQ(Matl_Check_And_Complete(&m, 50, nullptr, 0, nullptr), 0);
    EXPECT_EQ(m.grade, 6);
    EXPECT_EQ(m.table_grade, 6);
    EXPECT_DOUBLE_EQ(m.f_y, 390);
    EXPECT_DOUBLE_EQ(m.f_u, 520);
    EXPECT_DOUBLE_EQ(m.f_y_40, 420);
    EXPECT_DOUBLE_EQ(m.f_y_80, 390);
    EXPECT_DOUBLE_EQ(m.f_y_over_80, 390);
    EXPECT_DOUBLE_EQ(m.f_u_80, 520);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.6);
    // Position 0 = code 5 (DIN S235: 240 up to 40 mm).
    Matl_Rec s = steel(0, 1);
    Matl_Check_And_Complete(&s, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(s.f_y, 240);
    // A position above 10 changes only E and alpha_T.
    Matl_Rec far = steel(12, 1);
    // 123 and 5 are marks that match no real material: the first must survive the completion, and
    // the second must be replaced.
    far.f_y = 123;
    far.E = 5;
    Matl_Check_And_Complete(&far, 10, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(far.f_y, 123);
    EXPECT_DOUBLE_EQ(far.E, 210000);
}

TEST_F(Matl, StainlessGradeKeepsItsValues)
{
    Matl_Rec m = steel(26);
    m.f_y = 210;
    m.f_u = 520;
    m.beta_w = 0.77;
    m.E = 200000;
    m.alpha_T = 1.6;
    EXPECT_EQ(Matl_Check_And_Complete(&m, 10, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(m.f_y, 210);
    EXPECT_DOUBLE_EQ(m.beta_w, 0.77);
    // Not every field is left alone. The expansion coefficient 1.6 is overwritten by the steel
    // value 1.2, while E = 200000 stays and G follows from it.
    EXPECT_DOUBLE_EQ(m.alpha_T, 1.2);
    EXPECT_DOUBLE_EQ(m.G, 200000 / 2.6);
}

TEST_F(Matl, CompareCopyAndCopyForThickness)
{
    Matl_Rec a = steel(2), b = steel(2);
    Matl_Check_And_Complete(&a, 10, nullptr, 0, nullptr);
    Matl_Check_And_Complete(&b, 10, nullptr, 0, nullptr);
    std::snprintf(b.designation, sizeof b.designation, "anders");
    // Matl_Compare returns 1 for equal and 0 for different, the reverse of memcmp. The designation
    // does not take part, so two records with different names still count as the same material.
    EXPECT_EQ(Matl_Compare(&a, &b), 1);
    b.E += 5;
    EXPECT_EQ(Matl_Compare(&a, &b), 1); // E counts only with user values
    a.user_values = b.user_values = 1;
    EXPECT_EQ(Matl_Compare(&a, &b), 0);
    // Numbers are compared with a tolerance: E may be off by 0.009, while the 0.011 added to f_u
    // below makes the records differ.
    b.E = a.E + 0.009;
    EXPECT_EQ(Matl_Compare(&a, &b), 1);
    b.f_u += 0.011;
    EXPECT_EQ(Matl_Compare(&a, &b), 0);
    // A missing record is reported as different, not as an error.
    EXPECT_EQ(Matl_Compare(&a, nullptr), 0);

    Matl_Rec c;
    // Filled with a pattern so that the copy from null has to prove itself: the target must end up
    // byte for byte like a record from Matl_Init and not keep its old contents.
    std::memset(&c, 0x77, sizeof c);
    Matl_Copy(nullptr, &c);
    Matl_Rec d;
    Matl_Init(&d);
    EXPECT_EQ(std::memcmp(&c, &d, sizeof c), 0);
    Matl_Copy(&a, &c);
    EXPECT_EQ(std::memcmp(&a, &c, sizeof c), 0);
    Matl_Copy(&a, nullptr);

    Matl_Rec u = user_steel(355, 490);
    struct Case {
        double t, f_y, f_u;
    } cases[] = {{40.0005, 355, 490}, {80.0005, 335, 470}, {80.5, 315, 450}};
    for (const Case &k : cases) {
        Matl_Rec out;
        // The source was never completed. The strengths are picked from the three bands stored in
        // it, with the same small tolerance as in the check, so 80.0005 mm still takes 335/470.
        Matl_Copy_For_Thickness(&u, &out, k.t);
        EXPECT_DOUBLE_EQ(out.f_y, k.f_y) << k.t;
        EXPECT_DOUBLE_EQ(out.f_u, k.f_u) << k.t;
    }
}

TEST_F(Matl, DataBlockIsWrittenExactly)
{
    Matl_Rec m = steel(0);
    Matl_Set_From_Grade(&m);
    std::snprintf(m.designation, sizeof m.designation, "Träger A");
    Matl_Check_And_Complete(&m, 0, nullptr, 0, nullptr); // pads to 25 characters
    FILE *fp = std::tmpfile();
    EXPECT_EQ(Matl_Write(fp, &m), 0);
    // The leading 2 is the block version. The two zeros after grade and user flag stand where a
    // version 0 block has its one strength pair; the six band strengths follow at the end. Blanks
    // in the designation go out as ~, so that it can be read back as a single token.
    EXPECT_EQ(Stream_Text(fp), " 2\n"
                               " 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000"
                               " 235.000000 360.000000 215.000000 360.000000 215.000000 360.000000\n"
                               " Träger~A~~~~~~~~~~~~~~~~~\n");
    // The record itself keeps its blanks.
    EXPECT_STREQ(m.designation, "Träger A                 ");
    std::fclose(fp);

    // An empty designation still goes out as one token.
    Matl_Rec e = steel(0);
    // This record was not completed, so nothing has padded the name yet. Matl_Write has to produce
    // the 25 characters itself, otherwise the line would be blank and a reader would take the next
    // token of the file as the name.
    e.designation[0] = '\0';
    fp = std::tmpfile();
    EXPECT_EQ(0, Matl_Write(fp, &e));
    EXPECT_NE(Stream_Text(fp).find("\n " + std::string(25, '~') + "\n"), std::string::npos);
    std::fclose(fp);

    EXPECT_EQ(Matl_Write(nullptr, &m), 1);
    EXPECT_EQ(Matl_Write(stdout, nullptr), 1);
    // The C library refuses output to a stream opened for reading, so this tries a failing write
    // with valid arguments. Matl_Write must pass that failure on instead of reporting success.
    FILE *ro = std::fopen("/dev/null", "r");
    ASSERT_NE(ro, nullptr);
    EXPECT_EQ(Matl_Write(ro, &m), 1);
    std::fclose(ro);
}

TEST_F(Matl, DataBlockRoundTrips)
{
    // One record per way the values come about: entered by the user, taken from the EC3 table, and
    // taken from the aluminium alloys. They are written one after the other into one stream, as
    // blocks of a larger file would be.
    Matl_Rec recs[3] = {user_steel(300, 420), steel(17), steel(75, 2)};
    // Leading and trailing blanks must both come back, which a token scan alone would lose.
    std::snprintf(recs[0].designation, sizeof recs[0].designation, "  Sonderstahl 1  ");
    recs[0].beta_w = 0.93;
    recs[0].E = 205000;
    recs[0].alpha_T = 1.15;
    FILE *fp = std::tmpfile();
    for (Matl_Rec &r : recs) {
        Matl_Check_And_Complete(&r, 0, nullptr, 0, nullptr);
        ASSERT_EQ(Matl_Write(fp, &r), 0);
    }
    // A number behind the last block shows where reading ends. If a block took too much or too
    // little, the scan below would not find 4711.
    std::fputs(" 4711\n", fp);
    // Needed for more than the position: C requires a repositioning call or a flush between
    // writing and reading the same stream.
    std::rewind(fp);
    for (Matl_Rec &r : recs) {
        Matl_Rec back;
        Matl_Init(&back);
        back.kind = r.kind; // the owner sets the kind before reading
        // The blocks carry no length or separator, so each read must stop exactly at the end of
        // its own block for the next one to succeed.
        ASSERT_EQ(Matl_Read(fp, &back), 0);
        EXPECT_EQ(Matl_Compare(&r, &back), 1);
        EXPECT_EQ(back.grade, r.grade);
        EXPECT_DOUBLE_EQ(back.f_y_over_80, r.f_y_over_80);
        EXPECT_DOUBLE_EQ(back.beta_w, r.beta_w);
        EXPECT_DOUBLE_EQ(back.E, r.E);
        EXPECT_STREQ(back.designation, r.designation);
    }
    int tail = 0;
    EXPECT_EQ(std::fscanf(fp, "%d", &tail), 1);
    EXPECT_EQ(tail, 4711);
    std::fclose(fp);
}

TEST_F(Matl, OlderAndNewerBlocks)
{
    // Version 0: one strength pair for all three ranges; designation kept.
    FILE *fp = Text_Stream(" 0\n 0 1 240 360 0.8 210000 0.3 80769.2 1.2\n");
    Matl_Rec m = steel(3);
    std::snprintf(m.designation, sizeof m.designation, "alt");
    EXPECT_EQ(Matl_Read(fp, &m), 0);
    EXPECT_DOUBLE_EQ(m.f_y_40, 240);
    EXPECT_DOUBLE_EQ(m.f_y_80, 240);
    EXPECT_DOUBLE_EQ(m.f_y_over_80, 240);
    EXPECT_DOUBLE_EQ(m.f_u_80, 360);
    EXPECT_DOUBLE_EQ(m.f_y, 240);
    // The old name stays, since the block has none, but it is padded with blanks to the fixed
    // width. That is why just the start is compared.
    EXPECT_EQ(std::string(m.designation).substr(0, 4), "alt ");
    std::fclose(fp);

    // Version 1: the six strengths, no designation.
    fp = Text_Stream(" 1\n 2 0 0 0 0.9 210000 0.3 80769.2 1.2 355 490 335 470 335 470\n");
    Matl_Rec v1 = steel(0);
    std::snprintf(v1.designation, sizeof v1.designation, "bleibt");
    EXPECT_EQ(Matl_Read(fp, &v1), 0);
    EXPECT_EQ(v1.grade, 2);
    EXPECT_EQ(std::string(v1.designation).substr(0, 7), "bleibt ");
    std::fclose(fp);

    // A newer block is refused, a short one fails.
    for (const char *text :
         {" 3\n 0 0 0 0 0.8 210000 0.3 80769.2 1.2 1 2 3 4 5 6\n x\n", " 2\n 0 0 0 0 0.8 210000 0.3\n",
          " 2\n 0 0 0 0 0.8 210000 0.3 1 1.2 1 2 3 4 5 6\n", ""}) {
        // The four texts are a version above the known one, a block that breaks off within its
        // numbers, a version 2 block without the designation it requires, and an empty stream. The
        // third would be complete as version 1, so the version decides what counts as missing.
        fp = Text_Stream(text);
        Matl_Rec r = steel(0);
        EXPECT_EQ(Matl_Read(fp, &r), 1) << text;
        std::fclose(fp);
    }
    EXPECT_EQ(Matl_Read(nullptr, &m), 1);
}

TEST_F(Matl, OverlongDesignationTokenIsBounded)
{
    const std::string token(60, 'X');
    std::string text =
        " 2\n 0 0 0 0 0.8 210000 0.3 80769.2 1.2 235 360 215 360 215 360\n " + token + "\n 99\n";
    FILE *fp = Text_Stream(text.c_str());
    Matl_Rec m = steel(0);
    EXPECT_EQ(Matl_Read(fp, &m), 0);
    EXPECT_EQ(std::strlen(m.designation), 25u); // kept 27, then padded/cut to 25
    // The surplus characters must be consumed as well. If they stayed in the stream, this scan
    // would meet an X and every value after the block would be lost.
    int next = 0;
    EXPECT_EQ(std::fscanf(fp, "%d", &next), 1);
    EXPECT_EQ(next, 99);
    std::fclose(fp);
}

TEST_F(Matl, GradeNamesAndRing)
{
    EXPECT_STREQ(Grade_Get_EC3_Name(0, 14), "S460 Q/QL/QL1");
    EXPECT_STREQ(Grade_Get_EC3_Name(0, 0), "S235");
    // The names exist for first argument 0 and grades 0 to 25. Outside that the result is an empty
    // string and not null, so it can be printed directly.
    EXPECT_STREQ(Grade_Get_EC3_Name(1, 14), "");
    EXPECT_STREQ(Grade_Get_EC3_Name(0, 26), "");
    EXPECT_STREQ(Grade_Get_EC3_Name(0, -1), "");
    // The returned text lies in a ring of ten shared buffers. Nine further calls leave the first
    // result intact, so up to ten names can be used together, for example in one formatted write.
    const char *first = Grade_Get_EC3_Name(0, 1);
    for (int i = 0; i < 9; i++) Grade_Get_EC3_Name(0, 2);
    EXPECT_STREQ(first, "S275");
    // The eleventh call reuses the first buffer, and the older pointer now reads "S355 N/NL". A
    // name that is needed for longer has to be copied.
    const char *eleventh = Grade_Get_EC3_Name(0, 5);
    EXPECT_EQ(eleventh, first);
    EXPECT_STREQ(first, "S355 N/NL");
    // "S460 Q/QL/QL1" has 13 characters, but the table stores it padded to 16. Grade_Get_EC3_Name
    // removes the padding, so the two strings must not be compared directly.
    EXPECT_EQ(std::strlen(ec3_grade_table[14].name), 16u);
}

TEST_F(Matl, GradeFamiliesAndLibraryCodes)
{
    const int codes[26] = {5, 6,  7, 32, 8, 10, 33, 12, 9,  11, 34, 13, 5,
                           7, 12, 5, 6,  7, 6,  7,  33, 12, 6,  7,  33, 12};
    for (int i = 0; i < 26; i++) {
        EXPECT_EQ(Grade_Get_Library_Code(i), codes[i]) << i;
        // Each predicate gives 0 or 1, so a sum of exactly 1 means that a grade belongs to one
        // family and is neither missed nor counted twice.
        const int families =
            Grade_Is_S235(i) + Grade_Is_S275(i) + Grade_Is_S355(i) + Grade_Is_S420(i) + Grade_Is_S460(i);
        EXPECT_EQ(families, 1) << i;
        // Each family agrees with the yield strength of its row (S450 counts as S460).
        const double f_y = ec3_grade_table[i].f_y_40;
        const double expected = Grade_Is_S235(i)   ? 235
                                : Grade_Is_S275(i) ? 275
                                : Grade_Is_S355(i) ? 355
                                : Grade_Is_S420(i) ? 420
                                                   : (i == 3 ? 440 : 460);
        EXPECT_EQ(f_y, expected) << i;
    }
    for (int i : {-1, 26, 100}) {
        EXPECT_EQ(Grade_Get_Library_Code(i), -1);
        EXPECT_EQ(Grade_Is_S235(i) + Grade_Is_S355(i) + Grade_Is_S460(i) + Grade_Is_Weathering(i), 0);
    }
    EXPECT_EQ(Grade_Is_Weathering(12), 1);
    EXPECT_EQ(Grade_Is_Weathering(13), 1);
    EXPECT_EQ(Grade_Is_Weathering(0), 0);
    // The way back from a code is tested just for the first twelve grades, whose codes are all
    // different. Later grades share them: grade 12 has code 5 like grade 0, and looking up 5 gives
    // 0.
    for (int i = 0; i <= 11; i++) EXPECT_EQ(Grade_From_Library_Code(codes[i]), i);
    EXPECT_EQ(Grade_From_Library_Code(14), -1);
    // The third argument is the fallback. Grade 25 has a limit of its own, 150, while first
    // argument 1 or a grade beyond the table returns the 7.0 unchanged.
    EXPECT_DOUBLE_EQ(Grade_Get_EC3_Limit(0, 25, 7.0), 150.0);
    EXPECT_DOUBLE_EQ(Grade_Get_EC3_Limit(1, 25, 7.0), 7.0);
    EXPECT_DOUBLE_EQ(Grade_Get_EC3_Limit(0, 26, 7.0), 7.0);

    const Grade_Choice_Name *names = Grade_Build_Shared_List_Names();
    const char *expected[11] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---",
                                "S275 N/NL",   "S355 N/NL",   "S460 N/NL",   "---",
                                "S275 M/ML",   "S355 M/ML",   "S460 M/ML"};
    for (int i = 0; i < 11; i++) EXPECT_STREQ(names[i], expected[i]);
    // A second call returns the same array, so the names lie in shared storage and the caller must
    // not free them.
    EXPECT_EQ(Grade_Build_Shared_List_Names(), names);
}

TEST_F(Matl, DesignStrengths)
{
    // f_yd = 355 / 1.1 = 322.727; shear 235 / (1.0 * sqrt 3) = 135.677.
    EXPECT_NEAR(Matl_Design_Strength(355, 1.1), 322.7273, 1e-4);
    EXPECT_NEAR(Matl_Shear_Design_Strength(235, 1.0), 135.677, 1e-3);
}

// --- report lines ---

TEST_F(Matl, PrintSteelGrade)
{
    Matl_Rec m = steel(2);
    Matl_Check_And_Complete(&m, 10, nullptr, 0, nullptr);
    {
        Matl_Doc_Capture doc;
        // With fourth argument 0 a table grade gets its title line alone, whatever the third
        // argument asks for, because the name already fixes the values.
        Matl_Print(&m, doc.stream(), 0x86, 0, "p");
        EXPECT_EQ(doc.text(), "Stahlgüte S355\n");
    }
    {
        std::snprintf(m.designation, sizeof m.designation, " Lasche ");
        Matl_Doc_Capture doc;
        // The "p" is appended to the subscripts, giving f_yp and f_up, so that the symbols of
        // several parts can be told apart in one report. The designation appears in brackets
        // without its outer blanks.
        Matl_Print(&m, doc.stream(), 0x86, 1, "p");
        EXPECT_EQ(doc.text(), "Stahlgüte S355  (Lasche), Rechenparameter:\n"
                              "char. Streckgrenze f╬\\yp╬r = 355.0 N/mm²\n"
                              "char. Zugfestigkeit f╬\\up╬r = 490.0 N/mm²\n"
                              "Korrelationsbeiwert für Kehlnähte ╗╬\\wp╬r = 0.90\n"
                              "Elastizitätsmodul E╬\\p╬r = 210000.0 N/mm²\n"
                              "Temperaturausdehnungskoeffizient ║╬\\Tp╬r = 1.20╬/.╬r10╬/-5╬r 1/K\n");
        // The parameter lines are indented by 0.3. The indent is global state of the document, so
        // it must be back at 0 afterwards or all following text would be shifted.
        EXPECT_TRUE(doc.has_left_indent(0.3));
        EXPECT_DOUBLE_EQ(Doc_Get_Left_Indent(), 0.0);
    }
    Matl_Print(&m, nullptr, 0x86, 1, "p");
}

TEST_F(Matl, PrintUserValuesAndStainless)
{
    Matl_Rec m = user_steel(300, 420);
    std::snprintf(m.designation, sizeof m.designation, " X ");
    Matl_Check_And_Complete(&m, 10, nullptr, 0, nullptr);
    {
        Matl_Doc_Capture doc;
        // The fourth argument is 0 again, yet the strengths are printed: user values have no grade
        // name that would tell them. The one-letter designation is left out of the title, while
        // "Sonder" below is shown.
        Matl_Print(&m, doc.stream(), 0, 0, "");
        EXPECT_EQ(doc.text(), "Stahlparameter:\n"
                              "char. Streckgrenze f╬\\y╬r = 300.0 N/mm²\n"
                              "char. Zugfestigkeit f╬\\u╬r = 420.0 N/mm²\n");
    }
    std::snprintf(m.designation, sizeof m.designation, "Sonder");
    {
        Matl_Doc_Capture doc;
        Matl_Print(&m, doc.stream(), 0, 0, nullptr);
        EXPECT_EQ(doc.text().substr(0, 24), "Sonder, Stahlparameter:\n");
    }
    Matl_Rec s = steel(26);
    {
        Matl_Doc_Capture doc;
        Matl_Print(&s, doc.stream(), 0, 0, "");
        // Grade 26 lies outside the EC3 table, so its name is empty and nothing stands between the
        // word and the comma.
        EXPECT_EQ(doc.text(), "Stahlgüte , Edelstahl\n");
    }
}

TEST_F(Matl, PrintAluminium)
{
    Matl_Rec a = steel(42, 2);
    Matl_Check_And_Complete(&a, 5, nullptr, 0, nullptr);
    {
        Matl_Doc_Capture doc;
        Matl_Print(&a, doc.stream(), 0x4, 0, "p");
        EXPECT_EQ(doc.text(), "Legierung 6082, T6/T651, t ¾ 6 mm\n");
    }
    Matl_Doc_Capture doc;
    // For aluminium Matl_Print_Bands writes one value per strength instead of three bands, since
    // the thickness range is already part of the alloy's title.
    Matl_Print_Bands(&a, doc.stream(), 0x6, 1, "p");
    EXPECT_EQ(doc.text(), "Legierung 6082, T6/T651, t ¾ 6 mm, Rechenparameter:\n"
                          "char. Wert der 0,2%-Dehngrenze f╬\\o╬r = 260.0 N/mm²\n"
                          "char. Zugfestigkeit f╬\\up╬r = 310.0 N/mm²\n"
                          "Elastizitätsmodul E╬\\p╬r = 70000.0 N/mm²\n");
}

TEST_F(Matl, PrintBands)
{
    // Grade 0 without user values: the table row, whatever the record holds.
    Matl_Rec m = steel(0);
    m.f_y_40 = m.f_y_80 = 1;
    Matl_Doc_Capture doc;
    Matl_Print_Bands(&m, doc.stream(), 0x2, 1, "");
    EXPECT_EQ(doc.text(), "Stahlgüte S235, Rechenparameter:\n"
                          "char. Streckgrenze f╬\\y,t¾40mm╬r = 235.0 N/mm²,  f╬\\y,t¾80mm╬r = 215.0 N/mm²,  "
                          "f╬\\y,t>80mm╬r = 215.0 N/mm²\n"
                          "char. Zugfestigkeit f╬\\u,t¾40mm╬r = 360.0 N/mm²,  f╬\\u,t¾80mm╬r = 360.0 N/mm²,  "
                          "f╬\\u,t>80mm╬r = 360.0 N/mm²\n"
                          "Korrelationsbeiwert für Kehlnähte ╗╬\\w╬r = 0.80\n");

    // Kind 1, position 1 = code 6 (S275 (St44)): 275 / 255 / 255, f_u 410.
    Matl_Rec k = steel(1, 1);
    // For kind 1 the user flag does not switch to the record's own strengths. They are still 0
    // here, because the record was never completed, and the report shows 275 and 255 from the
    // shared list.
    k.user_values = 1;
    Matl_Doc_Capture doc2;
    Matl_Print_Bands(&k, doc2.stream(), 0, 0, "");
    EXPECT_NE(doc2.text().find("f╬\\y,t¾40mm╬r = 275.0 N/mm²,  f╬\\y,t¾80mm╬r = 255.0 N/mm²,  "
                               "f╬\\y,t>80mm╬r = 255.0 N/mm²\n"),
              std::string::npos);
    EXPECT_NE(doc2.text().find("f╬\\u,t>80mm╬r = 410.0 N/mm²\n"), std::string::npos);
}

TEST_F(Matl, PrintBandsSaysAValueBeyondTheBoundByTheBound)
{
    // The user's strengths of a band no plate takes are not judged by the
    // record check: 1e300 is said by the bound of every printed value, not by
    // its 301 digits; within it the value stands as entered.
    Matl_Rec m = steel(0);
    m.user_values = 1;
    m.f_y_40 = 355.0;
    m.f_u_40 = 490.0;
    m.f_y_80 = 1e300;
    m.f_u_80 = -1e300;
    // The bound itself still counts as within: 1e15 is printed with "=" and one decimal, while the
    // two values beyond it appear as "> " or "< " followed by the bound, according to their sign.
    m.f_y_over_80 = 1e15;
    m.f_u_over_80 = 470.0;
    Matl_Doc_Capture doc;
    Matl_Print_Bands(&m, doc.stream(), 0, 1, "");
    EXPECT_EQ(doc.text(),
              "Stahlparameter:\n"
              "char. Streckgrenze f╬\\y,t¾40mm╬r = 355.0 N/mm²,  f╬\\y,t¾80mm╬r > 1000000000000000 N/mm²,  "
              "f╬\\y,t>80mm╬r = 1000000000000000.0 N/mm²\n"
              "char. Zugfestigkeit f╬\\u,t¾40mm╬r = 490.0 N/mm²,  f╬\\u,t¾80mm╬r < -1000000000000000 "
              "N/mm²,  f╬\\u,t>80mm╬r = 470.0 N/mm²\n");
}

} // namespace
