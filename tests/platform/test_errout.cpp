// Messages on standard error: the program's texts in UTF-8, outside texts as they stand.
#include <gtest/gtest.h>

#include "platform/errout.h"

#include <string>

TEST(Errout, TheProgramsTextIsConvertedAndTheArgumentsAreNot)
{
    // "ä" is 0x84 in the program's texts (code page 850), C3 A4 in UTF-8. A
    // path from the command line is UTF-8 already and must not be converted
    // a second time.
    const std::string path = "/pos/M\xC3\xBChle/AB12";
    testing::internal::CaptureStderr();
    Err_Printf("zugverb: Bauteilkennung länger als %d Zeichen: %s\n", 260, path.c_str());
    Err_Line("Die Eingabedaten können nicht gelesen werden!");
    Err_Line(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zugverb: Bauteilkennung l\xC3\xA4nger als 260 Zeichen: /pos/M\xC3\xBChle/AB12\n"
              "Die Eingabedaten k\xC3\xB6nnen nicht gelesen werden!\n"
              "\n");
}
