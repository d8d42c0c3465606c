// Fastener tables, their accessors and the bolt preload.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "stahl_ec3/elements/bolt.h"
#include "stahl_ec3/elements/boltpre.h"
#include "stahl_ec3/elements/bolttab.h"
#include "test_bolt_util.h"

// An index from 0 up picks the name. The first index past each table's end gives an empty string
// rather than a null pointer, and so does -1 for a size.
TEST(BoltTables, NamesOfSizesClassesAndMaterials)
{
    EXPECT_STREQ(Bolt_Get_Size_Name(6), "M20");
    EXPECT_STREQ(Bolt_Get_Size_Name(0), "M5");
    EXPECT_STREQ(Bolt_Get_Size_Name(11), "M36");
    EXPECT_STREQ(Bolt_Get_Size_Name(12), "");
    EXPECT_STREQ(Bolt_Get_Size_Name(-1), "");
    EXPECT_STREQ(Bolt_Get_Class_Name(0), "4.6");
    EXPECT_STREQ(Bolt_Get_Class_Name(6), "10.9");
    EXPECT_STREQ(Bolt_Get_Class_Name(8), "70");
    EXPECT_STREQ(Bolt_Get_Class_Name(10), "");
    EXPECT_STREQ(Bolt_Get_Rivet_Material_Name(0), "USt 36");
    EXPECT_STREQ(Bolt_Get_Rivet_Material_Name(2), "");
    EXPECT_STREQ(Bolt_Get_Pin_Material_Name(0), "Festigkeitsklasse 4.8");
    // The second pin name fills its 22-character slot with blanks.
    EXPECT_STREQ(Bolt_Get_Pin_Material_Name(1), "S235J2 + C450         ");
    // The name itself has 13 characters, so 9 trailing blanks belong to the result; an accessor
    // that trimmed them would fail here.
    EXPECT_EQ(std::strlen(Bolt_Get_Pin_Material_Name(1)), 22u);
    EXPECT_STREQ(Bolt_Get_Pin_Material_Name(2), "");
}

TEST(BoltTables, ValueAccessorsAndFallbacks)
{
    // The argument -1 is the fallback. It cannot be a real strength, area or length, so a -1
    // coming back shows that the index was refused.
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Fyb(5, -1), 640);
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Fub(6, -1), 1000);
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Fub(10, -1), -1);
    // The d and L passed here would give 6 % by the stainless formula below, so 12 shows that
    // class 5 does not go through it.
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Elongation(5, 20, 100, -1), 12);
    // Stainless 80: 0.3 * d / L * 100 = 0.3 * 20 / 100 * 100 = 6 %.
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Elongation(9, 20, 100, -1), 6.0);
    // The class index is valid, but L = 0 would divide by zero, so the fallback is returned
    // instead.
    EXPECT_DOUBLE_EQ(Bolt_Get_Class_Elongation(9, 20, 0, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Get_Rivet_Fy(1, -1), 330);
    EXPECT_DOUBLE_EQ(Bolt_Get_Rivet_Fu(1, -1), 370);
    EXPECT_DOUBLE_EQ(Bolt_Get_Rivet_Fy(0, -1), 205);
    EXPECT_DOUBLE_EQ(Bolt_Get_Rivet_Fu(0, -1), 225);
    EXPECT_DOUBLE_EQ(Bolt_Get_Pin_Fu(1, -1), 450);
    EXPECT_DOUBLE_EQ(Bolt_Get_Pin_Fy(2, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Get_Stress_Area(6, -1), 245.0);
    EXPECT_DOUBLE_EQ(Bolt_Get_Stress_Area(12, -1), -1);
    EXPECT_DOUBLE_EQ(Bolt_Get_Diameter(6, -1, 0), 20);
    EXPECT_DOUBLE_EQ(Bolt_Get_Diameter(6, -1, 1), 21); // fitted: d + 1 mm
    // A fallback other than -1 shows that the caller's own value is handed through.
    EXPECT_DOUBLE_EQ(Bolt_Get_Diameter(-3, 7, 0), 7);
    // Gross area of a fitted M20: pi/4 * 21² = 346.36 mm².
    EXPECT_NEAR(Bolt_Get_Gross_Area(6, -1, 1), M_PI / 4 * 21 * 21, 1e-9);
    // Clearance and diameter change together: a normal M20 has 20 + 2 = 22 mm, a fitted one 21 + 0
    // = 21 mm.
    EXPECT_DOUBLE_EQ(Bolt_Get_Hole_Clearance(6, -1, 0), 2);
    EXPECT_DOUBLE_EQ(Bolt_Get_Hole_Clearance(6, -1, 1), 0);
    // HV set only from M12 on.
    EXPECT_DOUBLE_EQ(Bolt_Get_Width_Across_Flats(3, -1, 1), 16);
    // The last argument asks for the HV set: M12 then has 22 instead of 18. The size below it
    // still returns a width with the flag set, not the fallback.
    EXPECT_DOUBLE_EQ(Bolt_Get_Width_Across_Flats(4, -1, 1), 22);
    EXPECT_DOUBLE_EQ(Bolt_Get_Width_Across_Flats(4, -1, 0), 18);
    EXPECT_DOUBLE_EQ(Bolt_Get_Width_Across_Corners(6, -1, 1), 35.03);
    EXPECT_DOUBLE_EQ(Bolt_Get_Washer_Thickness(6, -1, 0), 3.0);
    EXPECT_DOUBLE_EQ(Bolt_Get_Washer_Diameter(11, -1, 1), 66);
    EXPECT_DOUBLE_EQ(Bolt_Get_Head_Height(8, -1, 1), 15);
    EXPECT_DOUBLE_EQ(Bolt_Get_Nut_Height(8, -1, 1), 20);
    EXPECT_DOUBLE_EQ(Bolt_Get_Nut_Height(8, -1, 0), 22.3);
    EXPECT_DOUBLE_EQ(Bolt_Get_Nut_Height(12, -1, 0), -1);
}

TEST(BoltPreload, ValuesAndFormulaFragments)
{
    // F_p,Cd = 0.7 * 1000 * 245 / 1.1 = 155909.1 N.
    {
        // Each block has its own Bolt_Doc, so the text compared is that of a single call. Values
        // are returned in N but printed in kN.
        Bolt_Doc doc;
        EXPECT_NEAR(Bolt_Calc_Preload(1000, 245, 1.1, doc.f(), 2), 0.7 * 1000 * 245 / 1.1, 1e-6);
        EXPECT_EQ(
            doc.text(),
            "F╬\\p,Cd╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r / └╬\\M7╬r = 155.9 kN,  f╬\\ub╬r = 1000.0 N/mm²,  "
            "A╬\\s╬r = 245.0 mm²\n");
    }
    // gamma_M7 of 0 or 0.001 divides by nothing: F_p,C = 0.7 * 1000 * 245 = 171500 N.
    for (double g : {0.0, 0.001}) {
        // Dividing by 0.001 would give 171.5 million N, so such a factor counts as not set. The
        // text then drops the divisor, and the symbol is F_p,C rather than F_p,Cd.
        Bolt_Doc doc;
        EXPECT_NEAR(Bolt_Calc_Preload(1000, 245, g, doc.f(), 1), 171500.0, 1e-6);
        EXPECT_EQ(doc.text(), "F╬\\p,C╬r = 0.7╬/.╬rf╬\\ub╬r╬/.╬rA╬\\s╬r = 171.5 kN\n");
    }
    // F_p,C* = 0.7 * 640 * 245 = 109760 N; the loosening value is half of it.
    {
        Bolt_Doc doc;
        EXPECT_NEAR(Bolt_Calc_Regular_Preload(640, 245, doc.f(), 0), 109760.0, 1e-6);
        EXPECT_EQ(doc.text(), "F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n");
    }
    {
        Bolt_Doc doc;
        // Half of 109760 N is 54880 N; at this level of detail the line for the full preload
        // follows as its derivation.
        EXPECT_NEAR(Bolt_Calc_Preload_Against_Loosening(640, 245, doc.f(), 1), 54880.0, 1e-6);
        EXPECT_EQ(doc.text(),
                  "0.5╬/.╬rF╬\\p,C╬r* = 54.9 kN\n  F╬\\p,C╬r* = 0.7╬/.╬rf╬\\yb╬r╬/.╬rA╬\\s╬r = 109.8 kN\n");
    }
    // Silent: the same values.
    EXPECT_NEAR(Bolt_Calc_Preload_Yield(640, 245, nullptr, 2), 109760.0, 1e-6);
    EXPECT_NEAR(Bolt_Calc_Preload_Loosening(640, 245, nullptr, 2), 54880.0, 1e-6);
}
