// Parameter blocks: header and value set, text form and operations.
#include <gtest/gtest.h>

#include "kivlib/kivparam.h"
#include "testutil.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using testutil::Stream_Text;
using testutil::Text_Stream;

// A set of n integers i * 10, m numbers i + 0.5 and k texts "t<i>".
Param_Values Make_Set(int n, int m, int k)
{
    Param_Values v;
    // EXPECT and not ASSERT, since an ASSERT returns without a value and so cannot stand in a
    // function that returns one.
    EXPECT_EQ(Param_Init_Values(&v), 1);
    EXPECT_EQ(Param_Resize_Values(&v, n, m, k), 1);
    for (int i = 0; i < n; ++i) v.ints[i] = i * 10;
    for (int i = 0; i < m; ++i) v.doubles[i] = i + 0.5;
    for (int i = 0; i < k; ++i) {
        std::string t = "t";
        t += std::to_string(i);
        // The texts must come from the malloc family, because they are released with free; a
        // literal stored here would break that.
        v.texts[i] = strdup(t.c_str());
    }
    // The arrays and texts now belong to the caller, who releases them with Param_Free_Values.
    return v;
}

} // namespace

TEST(ParamHeader, WrittenAsOneLineAndReadBack)
{
    Param_Header h;
    ASSERT_EQ(Param_Init_Header(&h), 1);
    ASSERT_EQ(Param_Set_Header(2, 1, 0, "KIVExportObject_Header", &h), 1);
    FILE *f = tmpfile();
    ASSERT_EQ(Param_Write_Header(f, &h), 1);
    // The line holds type, number, name, id and a last figure that is 0 without a comment and 1
    // with one.
    EXPECT_EQ(Stream_Text(f), "0x2 1 «KIVExportObject_Header» 0 0\n");
    Param_Free_Header(&h);

    // Hexadecimal type, a comment with a line break, a negative id.
    ASSERT_EQ(Param_Set_Header(0x1A, -3, -1, "Lastfall", &h), 1);
    Param_Set_Comment(strdup("erste\nzweite Zeile"), &h);
    fclose(f);
    f = tmpfile();
    ASSERT_EQ(Param_Write_Header(f, &h), 1);
    // A line behind the header shows later that the reader takes the comment's end tag and nothing
    // more.
    fputs("next\n", f);
    // The line break inside the comment is stored as the byte 1, so the quoted text stays on one
    // line, and reading turns it back. It counts as one character: 5 + 1 + 12 = 18. In the literal
    // the escape ends only because 'z' is no hexadecimal digit; a letter from a to f there would
    // become part of it.
    EXPECT_EQ(Stream_Text(f), "0x1a -3 «Lastfall» -1 1\nTXB18\n«erste\x01zweite Zeile»\n#EOC\nnext\n");
    rewind(f);
    Param_Header back;
    ASSERT_EQ(Param_Read_Header(f, &back), 1);
    EXPECT_EQ(back.type, 0x1A);
    EXPECT_EQ(back.number, -3);
    EXPECT_EQ(back.id, -1);
    EXPECT_STREQ(back.name, "Lastfall");
    EXPECT_STREQ(back.comment, "erste\nzweite Zeile");
    char rest[8] = {0};
    EXPECT_NE(fgets(rest, sizeof rest, f), nullptr);
    EXPECT_STREQ(rest, "next\n"); // the reader stands behind "#EOC"
    Param_Free_Header(&h);
    Param_Free_Header(&back);
    fclose(f);
}

TEST(ParamHeader, ReadingToleratesDecimalTypesAndAMissingName)
{
    FILE *f = Text_Stream("26 4 Name\n");
    Param_Header h;
    // The base follows the prefix, so 26 without "0x" is read as decimal. Type and number are
    // enough for success; what cannot be read after them stays empty, zero or null.
    ASSERT_EQ(Param_Read_Header(f, &h), 1);
    EXPECT_EQ(h.type, 26);
    EXPECT_EQ(h.number, 4);
    EXPECT_STREQ(h.name, ""); // the 'N' is consumed, "ame" is no number
    EXPECT_EQ(h.id, 0);
    EXPECT_EQ(h.comment, nullptr);
    Param_Free_Header(&h);
    fclose(f);
    f = Text_Stream("0x2\n");
    // A type without a number is refused. Param_Free_Header is still called afterwards, so a
    // failed read must leave the header in a state that can be freed.
    EXPECT_EQ(Param_Read_Header(f, &h), 0);
    Param_Free_Header(&h);
    fclose(f);
}

TEST(ParamValues, WrittenFormAndRoundTrip)
{
    Param_Values v = Make_Set(3, 0, 6);
    free(v.texts[2]);
    // The pointer is set to null after the free, or Param_Free_Values would free the text a second
    // time. A null text is written as "«»", which keeps the texts after it at their index.
    v.texts[2] = nullptr;
    FILE *f = tmpfile();
    ASSERT_EQ(Param_Write_Values(f, &v), 1);
    EXPECT_EQ(Stream_Text(f), "3 0 6\n 0 10 20\n«t0»\n«t1»\n«»\n«t3»\n«t4»\n«t5»\n");
    Param_Free_Values(&v);
    fclose(f);

    // Numbers in exponent form with seven significant digits: 0.1 -> 1.000000e-01.
    v = Make_Set(0, 2, 0);
    v.doubles[0] = 0.1;
    v.doubles[1] = -1234.5678;
    f = tmpfile();
    ASSERT_EQ(Param_Write_Values(f, &v), 1);
    // Only seven significant digits are written, so -1234.5678 becomes -1.234568e+03 and comes
    // back as -1234.568. A round trip is not exact for such values.
    EXPECT_EQ(Stream_Text(f), "0 2 0\n 1.000000e-01 -1.234568e+03\n");
    rewind(f);
    Param_Values back;
    // With 1 as the last argument the counts come from the stream and the three zeros do not limit
    // them: two numbers are read.
    ASSERT_EQ(Param_Read_Values(f, 0, 0, 0, &back, 1), 1);
    EXPECT_EQ(back.double_count, 2);
    EXPECT_DOUBLE_EQ(back.doubles[0], 0.1);
    EXPECT_DOUBLE_EQ(back.doubles[1], -1234.568);
    Param_Free_Values(&back);
    Param_Free_Values(&v);
    fclose(f);
}

TEST(ParamValues, ReadWithFixedCountsDropsOrZeroes)
{
    // Stream has 3 ints, 1 number, 2 texts; the caller wants 2, 2, 1.
    FILE *f = Text_Stream("3 1 2\n 7 8 9\n 2.5\n«a»\n«b»\n");
    Param_Values v;
    // With 0 as the last argument the caller's counts decide. The surplus 9 must still be read
    // over, or it would be taken for the first number. The missing second number becomes 0, and
    // the text "b" is dropped.
    ASSERT_EQ(Param_Read_Values(f, 2, 2, 1, &v, 0), 1);
    ASSERT_EQ(v.int_count, 2);
    EXPECT_EQ(v.ints[0], 7);
    EXPECT_EQ(v.ints[1], 8);
    ASSERT_EQ(v.double_count, 2);
    EXPECT_EQ(v.doubles[0], 2.5);
    EXPECT_EQ(v.doubles[1], 0.0);
    ASSERT_EQ(v.text_count, 1);
    EXPECT_STREQ(v.texts[0], "a");
    Param_Free_Values(&v);
    fclose(f);
}

TEST(ParamValues, DamagedStreamsAreRefused)
{
    const char *cases[] = {
        "1 0 0\n x\n",          // an integer that is none
        "0 2 0\n 1.0\n",        // a number missing
        "0 1 0\n nan\n",        // not finite
        "0 1 0\n 1e999\n",      // beyond a double
        "-1 0 0\n",             // a negative count
        "2000000000 0 0\n 1\n", // a count no block holds
        "1 0\n",                // counts cut short
    };
    for (const char *c : cases) {
        FILE *f = Text_Stream(c);
        Param_Values v;
        // The counts come from the damaged stream itself, so the reader has to check them before
        // it reserves memory: 2000000000 integers of four bytes would be 8 GB.
        EXPECT_EQ(Param_Read_Values(f, 0, 0, 0, &v, 1), 0) << c;
        // The set was never initialised by the test, yet it is freed after a failed read.
        // Param_Read_Values therefore has to put it in order before it can fail.
        Param_Free_Values(&v);
        fclose(f);
    }
    // A text of 120 characters is read back as its first 99.
    FILE *f = Text_Stream("0 0 1\n«" + std::string(120, 'x') + "»\n");
    Param_Values v;
    // A text that is too long is no error: the read succeeds and the last 21 characters are lost
    // without a sign to the caller.
    ASSERT_EQ(Param_Read_Values(f, 0, 0, 0, &v, 1), 1);
    EXPECT_EQ(std::string(v.texts[0]), std::string(99, 'x'));
    Param_Free_Values(&v);
    fclose(f);
}

TEST(ParamValues, ResizeCopyClearAndGetters)
{
    Param_Values v = Make_Set(2, 2, 3);
    // Each count is treated on its own. The integers 0, 10 grow to 0, 10, 0, 0; the negative count
    // empties the numbers and leaves a null pointer; the texts shrink from three to "t0".
    ASSERT_EQ(Param_Resize_Values(&v, 4, -1, 1), 1);
    EXPECT_EQ(v.int_count, 4);
    EXPECT_EQ(v.ints[1], 10);
    EXPECT_EQ(v.ints[3], 0);
    EXPECT_EQ(v.doubles, nullptr);
    EXPECT_EQ(v.double_count, 0);
    EXPECT_EQ(v.text_count, 1);
    EXPECT_STREQ(v.texts[0], "t0");

    Param_Values c;
    ASSERT_EQ(Param_Init_Values(&c), 1);
    ASSERT_EQ(Param_Copy_Values(&c, &v), 1);
    EXPECT_EQ(c.int_count, 4);
    EXPECT_NE(c.texts[0], v.texts[0]); // a copy
    EXPECT_STREQ(c.texts[0], "t0");
    EXPECT_EQ(Param_Has_Values(&c), 1);
    // Clearing sets the contents to zero but keeps the sizes. Param_Has_Values looks at the
    // contents, so it gives 0 although four integers remain.
    Param_Clear_Values(&c);
    EXPECT_EQ(Param_Has_Values(&c), 0);
    EXPECT_EQ(c.int_count, 4);
    // Copying from null empties the target, its counts included.
    ASSERT_EQ(Param_Copy_Values(&c, nullptr), 1);
    EXPECT_EQ(c.int_count + c.double_count + c.text_count, 0);

    EXPECT_EQ(Param_Get_Int(&v, 1), 10);
    // Index 4 is the first one past the four integers. The getters answer 0 or the empty text for
    // an index outside the set and for a null set, so a caller cannot tell a missing value from a
    // stored zero.
    EXPECT_EQ(Param_Get_Int(&v, 4), 0);
    EXPECT_EQ(Param_Get_Double(&v, 0), 0.0);
    EXPECT_STREQ(Param_Get_String(&v, -1), "");
    EXPECT_STREQ(Param_Get_String(nullptr, 0), "");

    int ints[6];
    const int int_defaults[6] = {1, 2, 3, 4, 5, 6};
    double d[2];
    const char *texts[2];
    // The set holds four integers, so entries 4 and 5 come from the defaults, 5 and 6. Without
    // defaults a missing number becomes 0 and a missing text the empty text, not null.
    ASSERT_EQ(Param_Get_Values(&v, ints, int_defaults, 6, d, nullptr, 2, texts, nullptr, 2), 1);
    EXPECT_EQ(ints[1], 10);
    EXPECT_EQ(ints[4], 5);
    EXPECT_EQ(d[1], 0.0);
    EXPECT_STREQ(texts[0], "t0");
    EXPECT_STREQ(texts[1], "");
    Param_Free_Values(&v);
    Param_Free_Values(&c);
}

TEST(ParamValues, SetValuesWithMaps)
{
    Param_Values v;
    ASSERT_EQ(Param_Init_Values(&v), 1);
    const int ints[] = {5, 6, 7};
    const int src_map[] = {2, -1, 0};
    const int dst_map[] = {0, 3, 4};
    const char *texts[] = {"eins", nullptr};
    // ints: source 2 -> target 0, skipped, source 0 -> target 4; the set grows to 5.
    ASSERT_EQ(Param_Set_Values(&v, ints, src_map, 3, dst_map, nullptr, nullptr, 0, nullptr, texts, nullptr, 2,
                               nullptr),
              1);
    // The size follows the highest target used, 4 + 1 = 5. Target 3 belongs to the skipped source,
    // so it keeps the zero it got when the set grew.
    ASSERT_EQ(v.int_count, 5);
    EXPECT_EQ(v.ints[0], 7);
    EXPECT_EQ(v.ints[3], 0);
    EXPECT_EQ(v.ints[4], 5);
    ASSERT_EQ(v.text_count, 2);
    EXPECT_STREQ(v.texts[0], "eins");
    // A null source text still takes its place in the count and stays null.
    EXPECT_EQ(v.texts[1], nullptr);
    // It never shrinks.
    ASSERT_EQ(Param_Set_Values(&v, ints, nullptr, 1, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                               0, nullptr),
              1);
    EXPECT_EQ(v.int_count, 5);
    // Without maps source i goes to target i, so the single value 5 replaces the 7 in entry 0.
    EXPECT_EQ(v.ints[0], 5);
    Param_Free_Values(&v);
}

TEST(TextBlock, ChunkReaderSkipsWhiteSpaceAndStopsAt255)
{
    FILE *f = Text_Stream(" \t\n«abc»x");
    char buffer[256];
    // The result is the length without the guillemets. The buffer of 256 has room for 255
    // characters and the closing zero.
    EXPECT_EQ(Text_Block_Read_Chunk(f, buffer), 3);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(Text_Block_Read_Chunk(f, buffer), -1); // 'x' consumed
    fclose(f);
}
