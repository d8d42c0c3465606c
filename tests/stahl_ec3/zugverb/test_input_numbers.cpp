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
    // thicknesses and widths, the user's strengths of the material.
    Set_Loads({123456.789, 200000.0});
    rec.plate_1.t = 21.125;
    rec.plate_2.b = 171.25;
    rec.plate_1.material.user_values = 1;
    rec.plate_1.material.f_y_40 = 271.5;
    rec.plate_1.material.f_u_40 = 433.25;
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
                 {1e-320, "= 9.99989e-321 liegt nicht"},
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
