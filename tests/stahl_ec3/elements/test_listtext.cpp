// Report text put together from pieces: the same bytes in the document as the
// formatted writes it stands for.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "matl_doc_capture.h"
#include "output/olidoc.h"
#include "stahl_ec3/elements/listtext.h"

namespace {

// The document of two writes to the same paragraph settings, one with a
// setting in between (so a switch follows) and an empty text at the switch.
template <class Write_First, class Write_Empty, class Write_Second>
std::string Document(Write_First first, Write_Empty empty, Write_Second second)
{
    Matl_Doc_Capture doc;
    first(doc.stream());
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
    empty(doc.stream());
    Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    second(doc.stream());
    return doc.raw();
}

} // namespace

TEST(List_Text, SameBytesAsTheFormattedWrites)
{
    const std::string long_text(700, 'x'); // longer than one piece holds
    const double nan = std::nan("");
    const std::string printed = Document(
        [&](FILE *f) {
            Doc_Printf(f, "%sDicke t╬\\%s╬r = %.1lf mm", "» ", "1", 13.25);
            Doc_Printf(f, ",  %.2lf / %.0lf / %.3lf\n", 0.125, -0.4, -0.0);
            Doc_Printf(f, "%s%s = %.2lf\n", "", long_text.c_str(), 2.675);
        },
        [](FILE *f) { Doc_Printf(f, "%s", ""); },
        [&](FILE *f) { Doc_Printf(f, "Lk 7: %.1lf kN  %.2lf\n%s", 1e300, nan, "Ende\n"); });
    const std::string pieces = Document(
        [&](FILE *f) {
            List_Text t(f);
            t << "» "
              << "Dicke t╬\\"
              << "1"
              << "╬r = " << List_Fixed{13.25, 1} << " mm";
            t << ",  " << List_Fixed{0.125, 2} << " / " << List_Fixed{-0.4, 0} << " / " << List_Fixed{-0.0, 3}
              << "\n";
            t << "" << long_text.c_str() << " = " << List_Fixed{2.675, 2} << "\n";
        },
        [](FILE *f) { List_Text(f) << ""; },
        [&](FILE *f) {
            List_Text(f) << "Lk 7: " << List_Fixed{1e300, 1} << " kN  " << List_Fixed{nan, 2} << "\n"
                         << "Ende\n";
        });
    EXPECT_EQ(pieces, printed);
    // What the cases are about: ties of the binary values, a negative zero
    // and one piece carried over into the next write.
    EXPECT_NE(printed.find("13.2 mm,  0.12 / -0 / -0.000\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find(long_text + " = 2.67\n"), std::string::npos);
    EXPECT_NE(printed.find(" kN  nan\n Ende\n"), std::string::npos) << printed;
}

TEST(List_Text, NullStreamWritesNothing)
{
    List_Text t(nullptr);
    t << "text" << List_Fixed{1.5, 1} << "\n";
    t.End();
    SUCCEED();
}
