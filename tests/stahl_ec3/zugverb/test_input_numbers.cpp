// Numbers of a type-2 position that no engineer can have meant: a value that
// is not a finite number makes the input file unreadable, a partial factor
// outside the range of a resistance factor is an input error, and neither
// ever ends in "Nachweis erbracht".
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialout.h"

#include "type2_fixture.h"
#include "zvtest.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Input_Numbers_Test : Type2_Fixture {
    Input_Numbers_Test() : Type2_Fixture("input_numbers") {}

    // The position as the program writes it.
    std::string Written()
    {
        FILE *f = std::tmpfile();
        EXPECT_EQ(Axial_Write_Record(f, &rec), 0);
        std::string text = zvtest::Stream_Text(f);
        std::fclose(f);
        return text;
    }

    // Reads the text back into a fresh record: 0 read, 1 refused.
    int Read_Back(const std::string &text)
    {
        FILE *f = zvtest::Text_Stream(text);
        Axial_Rec back{};
        int result = Axial_Read_Record(f, &back);
        std::fclose(f);
        Axial_Free(&back);
        return result;
    }
};

// Replaces the one place where the writer put marker by value.
std::string Replace_Once(std::string text, const std::string &marker, const std::string &value)
{
    size_t at = text.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    EXPECT_EQ(text.find(marker, at + 1), std::string::npos) << marker << " is not unique";
    if (at != std::string::npos) text.replace(at, marker.size(), value);
    return text;
}

} // namespace

TEST_F(Input_Numbers_Test, ANumberThatIsNotFiniteMakesThePositionUnreadable)
{
    // Marker values the writer prints once each ("%lf"): N_Ed, the plate
    // thicknesses and widths, user strengths of a steel block (the bolt's,
    // which the window writes once; the connection's steel stands in the
    // plates again).
    Set_Loads({123456.789, 200000.0});
    rec.plate_1.t = 21.125;
    rec.plate_2.b = 171.25;
    rec.bolt.material.user_values = 1;
    rec.bolt.material.f_y_40 = 271.5;
    rec.bolt.material.f_u_40 = 433.25;
    const std::string good = Written();
    ASSERT_EQ(Read_Back(good), 0);
    const char *markers[] = {"123456.789000", "21.125000", "171.250000", "271.500000", "433.250000"};
    for (const char *marker : markers) {
        for (const char *value : {"nan", "-nan", "inf", "-inf", "1e400", "0x10"}) {
            EXPECT_EQ(Read_Back(Replace_Once(good, marker, value)), 1) << marker << " -> " << value;
        }
    }
}

TEST_F(Input_Numbers_Test, AUserPartialFactorOutsideTheRangeIsAnInputError)
{
    // gamma_M2 of 0.001 would verify with f2w,d = 0.9 * 360 / 0.001 = 324 000 N/mm².
    Set_Loads({500000.0});
    rec.partial_factors.from_annex = 0;
    struct Case {
        double gamma_M2;
        const char *shown;
    } cases[] = {{0.001, "= 0.001 liegt nicht"},
                 {1e-320, "= 0 liegt nicht"},
                 {0.99, "= 0.99 liegt nicht"},
                 {3.6, "= 3.6 liegt nicht"},
                 {std::nan(""), "= nan liegt nicht"}};
    for (const Case &c : cases) {
        rec.partial_factors.gamma_M2 = c.gamma_M2;
        std::string doc = Document();
        EXPECT_NE(doc.find(std::string("Teilsicherheitsbeiwert └╬\\M2╬r ") + c.shown), std::string::npos)
            << doc;
        EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos) << c.gamma_M2;
        EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos) << c.gamma_M2;
        EXPECT_EQ(rec.calc_error, 1) << c.gamma_M2;
    }
    // The limits themselves are factors that occur.
    for (double ok : {1.0, 3.5}) {
        rec.partial_factors.gamma_M2 = ok;
        Document();
        EXPECT_EQ(rec.calc_error, 0) << ok;
    }
}

TEST_F(Input_Numbers_Test, APlateOfNoThicknessIsAnInputErrorEvenAsNaN)
{
    // NaN passed the old test "t < 1 mm" and gave a stress of 0 ("U_max = 0.000").
    Set_Loads({500000.0});
    for (double t : {std::nan(""), 0.5}) {
        rec.plate_1.t = t;
        std::string doc = Document();
        EXPECT_NE(doc.find("Fehler in den Eingabedaten"), std::string::npos) << t;
        EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos) << t;
        EXPECT_EQ(rec.calc_error, 1) << t;
    }
}

// Every value outside its range, of every type that uses it, below and
// above the range and as no number at all: the report says so first, as the
// record check's "Fehler beim Datencheck (...)" naming the value and its
// range, with no module text before or after it (the module used to refuse
// b1 = -1 alone, "Fehler bei der Querschnittsbeschreibung", without the
// value), closes with "Fehler in den Eingabedaten", writes no number with all its three hundred digits and
// never says "Nachweis erbracht".
TEST_F(Input_Numbers_Test, TheRecordCheckNamesEveryValueOutsideItsRangeFirst)
{
    constexpr int all = 0xF, bolted = 0x3, welded = 0xC;
    struct Field {
        const char *named; // how the record check names the value
        int types;         // bit per connection type
        void (*set)(Axial_Rec &, double);
        double below, above;
    } fields[] = {
        {"Blechdicke t╬\\1╬r", all, [](Axial_Rec &r, double v) { r.plate_1.t = v; }, 0.5, 200.5},
        {"Blechdicke t╬\\2╬r", all, [](Axial_Rec &r, double v) { r.plate_2.t = v; }, -1.0, 1e12},
        {"Blechbreite b╬\\1╬r", all, [](Axial_Rec &r, double v) { r.plate_1.b = v; }, -1.0, 5001.0},
        {"Blechbreite b╬\\2╬r", 0x7, [](Axial_Rec &r, double v) { r.plate_2.b = v; }, 0.0, 1e300},
        {"Blechlänge l╬\\1╬r", 0x2, [](Axial_Rec &r, double v) { r.plate_1.l = v; }, 0.0, 20001.0},
        {"Zugfestigkeit f╬\\u╬r", all,
         [](Axial_Rec &r, double v) {
             r.material.user_values = 1;
             r.material.f_u_40 = r.material.f_u_80 = r.material.f_u_over_80 = v;
         },
         -360.0, 1e300},
        {"E-Modul E", all, [](Axial_Rec &r, double v) { r.material.user_values = 1, r.material.E = v; }, 1.0,
         1e300},
        {"Korrelationsbeiwert ╗╬\\w╬r", welded,
         [](Axial_Rec &r, double v) { r.material.user_values = 1, r.material.beta_w = v; }, 0.0, 1.01},
        {"Schraubendurchmesser d", bolted,
         [](Axial_Rec &r, double v) { r.bolt.user_diameter = 1, r.bolt.d = v; }, -20.0, 1e300},
        {"Streckgrenze der Schraube f╬\\yb╬r", bolted,
         [](Axial_Rec &r, double v) { r.bolt.user_strengths = 1, r.bolt.f_yb = v; }, 0.0, 1500.0015},
        {"Zugfestigkeit der Schraube f╬\\ub╬r", bolted,
         [](Axial_Rec &r, double v) { r.bolt.user_strengths = 1, r.bolt.f_ub = v; }, -1.0, 1e300},
        {"Randabstand e╬\\x,1╬r", bolted, [](Axial_Rec &r, double v) { r.e_x1 = v; }, -40.0, 1e300},
        {"Lochabstand p╬\\z╬r", bolted, [](Axial_Rec &r, double v) { r.p_z = v; }, -70.0, 1e300},
        {"Überlappung l╬\\ü╬r", 0x1, [](Axial_Rec &r, double v) { r.overlap = v; }, -1.0, 1e300},
        {"Spalt s", 0x2, [](Axial_Rec &r, double v) { r.gap = v; }, -5.0, 1e300},
        {"Nahtdicke a╬\\w╬r", 0x8, [](Axial_Rec &r, double v) { r.a_w = v; }, -6.0, 1e300},
        {"Nahtlänge l╬\\w╬r", welded, [](Axial_Rec &r, double v) { r.l_w = v; }, -1.0, 1e300},
        {"Normalkraft N╬\\Ed╬r (Lk 1)", all, [](Axial_Rec &r, double v) { r.loads[0].N_Ed = v; }, -1e300,
         1e300},
        {"Teilsicherheitsbeiwert └╬\\M0╬r", all,
         [](Axial_Rec &r, double v) { r.partial_factors.from_annex = 0, r.partial_factors.gamma_M0 = v; },
         0.0, 1e300},
    };
    for (const Field &f : fields) {
        for (int type = 0; type < AXIAL_TYPE_COUNT; type++) {
            if (!(f.types & (1 << type))) continue;
            for (double value : {f.below, f.above, std::nan("")}) {
                SCOPED_TRACE(testing::Message() << f.named << ", type " << type << ", " << value);
                Axial_Set_Type_Defaults(&rec, type);
                f.set(rec, value);
                const std::string doc = Document();
                // Named on a line of the record check (a plate's strength after its thickness).
                const size_t named = doc.find(zvtest::Page_Named(f.named, type) + " ");
                ASSERT_NE(named, std::string::npos) << doc;
                const size_t line = doc.rfind('\n', named) + 1;
                EXPECT_EQ(doc.find("Fehler beim Datencheck (", line), doc.find("Fehler", line)) << doc;
                EXPECT_LT(doc.find("Fehler beim Datencheck (", line), named) << doc;
                // The first error of the report is the record check's.
                EXPECT_EQ(doc.find("Fehler"), doc.find("Fehler beim Datencheck ("));
                EXPECT_EQ(doc.find("Fehler bei der"), std::string::npos) << doc;
                // The report's closing line of an input that cannot be verified follows.
                const size_t closing = doc.find("╬HFehler in den Eingabedaten ");
                EXPECT_NE(closing, std::string::npos) << doc;
                EXPECT_GT(closing, named);
                EXPECT_EQ(doc.find("Nachweis erbracht"), std::string::npos);
                EXPECT_EQ(doc.find("0000000000000000000"), std::string::npos) << doc;
                EXPECT_EQ(rec.calc_error, 1);
            }
        }
    }
}

// The record check names what was entered, and a number beyond 10^15 is said
// by that bound wherever the report prints it: in the check's lines, in the
// combination lines and table beside them, and in a sketch's scale label.
// The weld length is judged as entered (120 mm, in its range), not as the
// length cut to a plate width of -1 mm.
TEST_F(Input_Numbers_Test, TheReportNamesWhatWasEnteredAndSaysHugeNumbersByTheBound)
{
    struct Case {
        const char *what;
        int type;
        void (*set)(Axial_Rec &);
        std::vector<std::string> said, not_said;
    };
    const std::string bound = "1000000000000000";
    const Case cases[] = {
        {"type 3, b1 = -1, l_w = 120",
         AXIAL_TYPE_FILLET_TEE,
         [](Axial_Rec &r) { r.plate_1.b = -1.0, r.l_w = 120.0; },
         {"Fehler beim Datencheck (Blechbreite b = -1 mm liegt nicht zwischen 1 und 5000 mm)"},
         {"Nahtlänge"}},
        {"type 2, b1 = -1, l_w = 120",
         AXIAL_TYPE_BUTT_WELD,
         [](Axial_Rec &r) { r.plate_1.b = -1.0, r.l_w = 120.0; },
         {"Fehler beim Datencheck (Blechbreite b╬\\1╬r = -1 mm liegt nicht zwischen 1 und 5000 mm)"},
         {"Nahtlänge"}},
        {"one combination of 1e300 N",
         AXIAL_TYPE_BUTT_WELD,
         [](Axial_Rec &r) { r.loads[0].N_Ed = 1e300; },
         {"╬tN╬\\Ed╬r > " + bound + " kN  \n",
          "(Normalkraft N╬\\Ed╬r (Lk 1) > " + bound + " kN liegt nicht zwischen -100000 und 100000 kN)"},
         {"10000000000000000"}},
        {"a table of combinations, -1e300 N in the sixth",
         AXIAL_TYPE_BUTT_WELD,
         [](Axial_Rec &r) {
             Axial_Alloc_Loads(&r, 6);
             for (int i = 0; i < 6; i++) r.loads[i].N_Ed = 100000.0;
             r.loads[5].N_Ed = -1e300;
         },
         {" 6   < -" + bound + " \n", "    100.00 \n"},
         {"10000000000000000"}},
        {"type 0, scale 1e300",
         AXIAL_TYPE_BOLTED_DIRECT,
         [](Axial_Rec &r) { r.output_options.scale = 1e300; },
         {"Maßstab 1:> " + bound},
         {"10000000000000000"}},
        {"type 1, scale 1e300",
         AXIAL_TYPE_BOLTED_COVER,
         [](Axial_Rec &r) { r.output_options.scale = 1e300; },
         {"Maßstab 1:> " + bound},
         {"10000000000000000"}},
        {"type 3, scale 1e300",
         AXIAL_TYPE_FILLET_TEE,
         [](Axial_Rec &r) { r.output_options.scale = 1e300; },
         {"Maßstab 1:> " + bound},
         {"10000000000000000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Axial_Set_Type_Defaults(&rec, c.type);
        Set_Loads({250000.0});
        rec.output_options.graphics = 1;
        c.set(rec);
        const std::string doc = Document();
        for (const std::string &text : c.said)
            EXPECT_NE(doc.find(text), std::string::npos) << text << "\n" << doc;
        for (const std::string &text : c.not_said) EXPECT_EQ(doc.find(text), std::string::npos) << text;
    }
}
