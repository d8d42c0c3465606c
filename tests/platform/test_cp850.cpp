// The code-page-850 table against the C library's own converter, byte by byte.
#include <gtest/gtest.h>

#include "platform/cp850.h"

#include <iconv.h>

#include <string>

TEST(Cp850, EveryByteAsTheLibraryConvertsIt)
{
    iconv_t cd = iconv_open("UTF-8", "CP850");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    for (int b = 1; b < 256; b++) {
        char in[1] = {static_cast<char>(b)};
        char out[8];
        char *ip = in, *op = out;
        size_t il = 1, ol = sizeof out;
        ASSERT_NE(iconv(cd, &ip, &il, &op, &ol), static_cast<size_t>(-1)) << "byte " << b;
        EXPECT_EQ(Cp850_To_Utf8(in, 1), std::string(out, op - out)) << "byte 0x" << std::hex << b;
    }
    iconv_close(cd);
}

TEST(Cp850, TextEndsAtItsLengthOrItsEnd)
{
    // "Maß" is the bytes M a 0xE1; ß is U+00DF, two bytes in UTF-8.
    EXPECT_EQ(Cp850_To_Utf8("Maß", 3), "Ma\xC3\x9F");
    EXPECT_EQ(Cp850_To_Utf8("Maß", 2), "Ma");
    EXPECT_EQ(Cp850_To_Utf8("Ma\0ß", 4), "Ma");
    EXPECT_EQ(Cp850_To_Utf8(nullptr, 4), "");
}
