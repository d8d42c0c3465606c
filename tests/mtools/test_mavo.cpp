// Tools library core and number helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "mtools/mavo.h"
#include "testutil.h"

namespace {

using testutil::Read_File;
using testutil::Stream_Text;
using testutil::Write_File;

// Makes a new folder for a test; the test removes it and its files itself. If none can be made,
// /tmp serves instead.
std::string temp_dir()
{
    std::string d = testutil::Make_Temp_Dir("/tmp/mavo_test_");
    return d.empty() ? "/tmp" : d;
}

} // namespace

TEST(MavoOutput, FprintfWritesOnlyWithAStream)
{
    // A null stream is allowed and counts as nothing written. Otherwise the result is the number
    // of characters, here the 5 of "x=12;".
    EXPECT_EQ(Util_Fprintf(nullptr, "%d", 12), 0);
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Util_Fprintf(f, "x=%d;", 12), 5);
    EXPECT_EQ(Stream_Text(f), "x=12;");
    fclose(f);
}

TEST(MavoOutput, ConsolePrintfFollowsTheSwitch)
{
    // The capture has to start before the first output, or text from the silent phase would go
    // unnoticed. The final comparison shows that "stumm" never reached stdout.
    testing::internal::CaptureStdout();
    Util_Set_Console_Output(0);
    EXPECT_EQ(Util_Console_Printf("stumm"), 0);
    Util_Set_Console_Output(1);
    EXPECT_EQ(Util_Console_Printf("laut %d", 1), 6);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "laut 1");
}

TEST(MavoAllocation, CountsLiveBlocks)
{
    // Block count and extra size are global in the library, so both are set first; the fixed
    // counts below would otherwise depend on the tests that ran before.
    Util_Reset_Block_Count();
    Util_Set_Alloc_Extra(0);
    char *p = static_cast<char *>(Util_Realloc_Counted(nullptr, 16, 1));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Util_Get_Block_Count(), 1);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], 0);
    // Growing keeps the block counted once; the zero flag clears it whole.
    p[0] = 'x';
    // The block may move when it grows, so the result must replace p. Here the 'x' is lost on
    // purpose, because the flag asks for cleared memory.
    p = static_cast<char *>(Util_Realloc_Counted(p, 64, 1));
    EXPECT_EQ(Util_Get_Block_Count(), 1);
    EXPECT_EQ(p[0], 0);
    EXPECT_EQ(p[63], 0);
    // Resizing to nothing releases the block.
    EXPECT_EQ(Util_Realloc_Counted(p, 0, 0), nullptr);
    EXPECT_EQ(Util_Get_Block_Count(), 0);

    char *s = Util_Strdup_Counted("Text");
    EXPECT_STREQ(s, "Text");
    EXPECT_EQ(Util_Get_Block_Count(), 1);
    // Takes the address of the variable, so that it can be set to null after the release and a
    // second call finds nothing to free.
    Util_Free_And_Null(&s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(Util_Get_Block_Count(), 0);
    Util_Free_And_Null(&s); // a null variable is left alone
    EXPECT_EQ(Util_Get_Block_Count(), 0);
    EXPECT_EQ(Util_Strdup_Counted(nullptr), nullptr);
}

TEST(MavoAllocation, ExtraSizeAndEmptyRequests)
{
    Util_Reset_Block_Count();
    Util_Set_Alloc_Extra(-5); // becomes 0
    // With no extra size, a request of 0 bytes gives null and no block.
    EXPECT_EQ(Util_Realloc_Counted(nullptr, 0, 0), nullptr);
    Util_Set_Alloc_Extra(8);
    // With the extra size a request of 0 still gets a block.
    void *p = Util_Realloc_Counted(nullptr, 0, 1);
    EXPECT_NE(p, nullptr);
    EXPECT_EQ(Util_Get_Block_Count(), 1);
    Util_Free_And_Null(&p);
    // Back to 0 before the next request, so that its block cannot be due to the extra size. Later
    // tests also rely on the normal setting.
    Util_Set_Alloc_Extra(0);
    // Unlike Util_Realloc_Counted, this function returns a block even for 0 bytes; it has to be
    // freed like any other.
    void *z = Util_Calloc_Counted(0);
    EXPECT_NE(z, nullptr);
    Util_Free_And_Null(&z);
    EXPECT_EQ(Util_Get_Block_Count(), 0);
}

TEST(MavoAllocation, StoreRealsAndRowTable)
{
    Util_Reset_Block_Count();
    double *arr = nullptr;
    const double v[3] = {1.5, 2.5, 3.5};
    // The function sets arr and returns the same pointer. gtest takes arr by reference and reads
    // it after the call, so the new value is compared and not the initial null.
    EXPECT_EQ(Util_Store_Reals(3, &arr, v), arr);
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(arr[2], 3.5);
    EXPECT_EQ(Util_Get_Block_Count(), 2); // a new array counts 2
    const double w[5] = {9, 8, 7, 6, 5};
    // The array may move when it grows from 3 to 5 values, which is why its address is passed and
    // arr is read again afterwards.
    Util_Store_Reals(5, &arr, w);
    EXPECT_EQ(arr[4], 5.0);
    EXPECT_EQ(Util_Get_Block_Count(), 2); // resized, not new
    Util_Free_And_Null(&arr);

    // Starts the count afresh, so that the 2 below belongs to the row table alone: the row
    // pointers and the block of values.
    Util_Reset_Block_Count();
    double **t = Util_Alloc_Row_Table(nullptr, 3, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(Util_Get_Block_Count(), 2);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) {
            EXPECT_EQ(t[i][j], 0.0);
            // Gives each cell its own value, so that overlapping rows would show: t[2][3] must
            // still be 2 * 10 + 3 = 23 at the end.
            t[i][j] = i * 10 + j;
        }
    EXPECT_EQ(t[1] + 4, t[2]); // rows follow each other in one block
    EXPECT_EQ(t[2][3], 23.0);
    // Asking for 0 rows works as the release, so t must not be used after this line.
    EXPECT_EQ(Util_Alloc_Row_Table(t, 0, 4), nullptr); // frees the old table
    EXPECT_EQ(Util_Alloc_Row_Table(nullptr, 2, 0), nullptr);
}

TEST(MavoAllocationDeathTest, OutOfMemoryEndsWithFailureCode)
{
    // Running out of memory must not look like a normal end (exit code 0).
    EXPECT_EXIT(Util_Check_Alloc(nullptr), testing::ExitedWithCode(3), "Speicher nicht aussreichend!");
    int x = 0;
    // A valid pointer comes back unchanged, so the check can be wrapped around an allocation.
    EXPECT_EQ(Util_Check_Alloc(&x), &x);
}

TEST(MavoNumbers, InterpolateTable)
{
    // The points are out of order on purpose: the function has to find the neighbours by x, not by
    // place in the array.
    const double xs[3] = {3, 1, 2}, ys[3] = {30, 10, 20};
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(3, xs, ys, 1.5), 15.0); // between (1, 10) and (2, 20)
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(3, xs, ys, 4.0), 40.0); // last pair extended: 20 + 10 * 2
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(3, xs, ys, 0.0), 0.0);  // first pair extended: 10 - 10 * 1
    // No points give 0, and a single point gives its y for any x, since there is no slope to
    // extend.
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(0, xs, ys, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(Util_Interpolate_Table(1, xs, ys, 9.0), 30.0);
    // A jump at one x: the step gives +-1e100, equal points give their value.
    const double jx[2] = {1, 1}, jy[2] = {5, 6}, ey[2] = {5, 5};
    EXPECT_EQ(Util_Interpolate_Table(2, jx, jy, 2.0), 1e100);
    EXPECT_EQ(Util_Interpolate_Table(2, jx, jy, -2.0), -1e100);
    EXPECT_EQ(Util_Interpolate_Table(2, jx, ey, 2.0), 5.0);
}

TEST(MavoNumbers, NumberWords)
{
    // This function writes 0 as "keiner" and falls back to digits for larger numbers such as 12.
    EXPECT_STREQ(Util_Get_Number_Word(0), "keiner");
    EXPECT_STREQ(Util_Get_Number_Word(5), "fünf");
    EXPECT_STREQ(Util_Get_Number_Word(12), "12");
    // The last argument chooses the ending of a final one: 1 gives "eins" for a number that stands
    // alone, 0 gives "ein" for one with a word after it. In 321 the one stands before "und", so it
    // is "ein" in any case.
    EXPECT_STREQ(Util_Number_Words_999(321, 0), "dreihunderteinundzwanzig");
    EXPECT_STREQ(Util_Number_Words_99(71, 0), "einundsiebzig");
    EXPECT_STREQ(Util_Number_Words_99(1, 1), "eins");
    EXPECT_STREQ(Util_Number_Words_99(1, 0), "ein");
    EXPECT_STREQ(Util_Number_Words_999(101, 1), "einhunderteins");
    EXPECT_STREQ(Util_Number_Word_Small(16, 0), "sechszehn");
    EXPECT_STREQ(Util_Number_Word_Tens(30), "dreissig");
    EXPECT_STREQ(Util_Number_Words_Thousands(1001, 1), "eintausendeins");
    // The number is split at the thousands: 12500 is 12 and 500, and each part is worded on its
    // own.
    EXPECT_STREQ(Util_Number_Words_Thousands(12500, 0), "zwölftausendfünfhundert");
    EXPECT_STREQ(Util_Number_Words_Millions(1000000, 0), "einemillion");
    EXPECT_STREQ(Util_Number_Words_Millions(2000001, 1), "zweimillioneneins");
    // Above the range of a signed 32-bit int, hence the u on the constant.
    EXPECT_STREQ(Util_Number_Words_Billions(3000000000u, 0), "dreimilliarden");
    EXPECT_STREQ(Util_Number_Words(0, 1), "Null");
    EXPECT_STREQ(Util_Number_Words(1000000000u, 0), "einemilliarde");
    // Out of range.
    EXPECT_STREQ(Util_Number_Words_99(100, 0), "-Fehler-");
    EXPECT_STREQ(Util_Number_Word_Small(0, 0), "-Fehler-");
    EXPECT_STREQ(Util_Number_Word_Tens(25), "-Fehler-");
    EXPECT_STREQ(Util_Number_Words_Thousands(1000000, 0), "-Fehler-");
}

TEST(MavoTexts, ListsJoinTheLastItemWithUnd)
{
    // The list text is kept inside the library and grows with each call, so a new list must start
    // with a reset.
    Util_List_Reset();
    Util_List_Add("a");
    Util_List_Add("b");
    Util_List_Add_Last("c");
    EXPECT_STREQ(Util_List_Get(), "a, b und c");
    Util_List_Reset();
    // A last item that is also the first gets no "und" in front of it.
    Util_List_Add_Last_Int(7);
    EXPECT_STREQ(Util_List_Get(), "7");

    // A run of neighbouring numbers is joined by "bis": 1, 2, 3 becomes "1 bis 3", while 5 and 7
    // stay single. The run counts as one item, so in the next list "und" stands before "8 bis 10".
    const int n1[5] = {1, 2, 3, 5, 7};
    EXPECT_STREQ(Util_Format_Number_List(5, n1), "1 bis 3, 5 und 7");
    const int n2[4] = {4, 8, 9, 10};
    EXPECT_STREQ(Util_Format_Number_List(4, n2), "4 und 8 bis 10");
    const int n3[1] = {6};
    EXPECT_STREQ(Util_Format_Number_List(1, n3), "6");
    EXPECT_STREQ(Util_Format_Number_List(0, n3), "");

    // The list text is bounded: many items are cut, never overrun.
    Util_List_Reset();
    // 200 items of 7 letters make 1400 characters even without the commas, far more than the limit
    // checked below.
    for (int i = 0; i < 200; ++i) Util_List_Add("Element");
    EXPECT_LT(strlen(Util_List_Get()), 300u);
}

TEST(MavoTexts, StripTrailingBlanks)
{
    // Arrays rather than string constants, because the function shortens the text in place. It
    // returns 1 when something was cut, 0 when nothing was, and -1 when the text held nothing but
    // blanks.
    char a[] = "ab \n ";
    EXPECT_EQ(Util_Strip_Trailing_Blanks(a), 1);
    EXPECT_STREQ(a, "ab");
    char b[] = "   ";
    EXPECT_EQ(Util_Strip_Trailing_Blanks(b), -1);
    char c[] = "x\n";
    EXPECT_EQ(Util_Strip_Trailing_Blanks(c), 0);
    EXPECT_STREQ(c, "x\n"); // a line feed is passed over, not removed
}

TEST(MavoTexts, LastWordCodes)
{
    int a = -1, b = -1;
    // Room for four characters and the end mark, just what "beta" needs.
    char tail[5];
    // The blank after the code does not count as a new word, so "3.12.beta" is still the last one.
    Util_Parse_Last_Word_Code("Programm 3.12.beta ", &a, &b, tail);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 12);
    EXPECT_STREQ(tail, "beta");
    Util_Parse_Last_Word_Code("ohne", &a, &b, tail);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_STREQ(tail, "???");
    // A caller interested in one part only may pass null for the others.
    Util_Parse_Last_Word_Code("V 1.2", nullptr, &b, nullptr);
    EXPECT_EQ(b, 2);

    // 3 against 2 in the second number decides, although the first numbers, 1 and 2, point the
    // other way. The first number counts only when the second is equal, then the last part; the
    // words before the code are not compared.
    EXPECT_EQ(Util_Compare_Last_Word_Codes("x 1.3.a ", "x 2.2.a "), 1); // second number first
    EXPECT_EQ(Util_Compare_Last_Word_Codes("x 2.2.a ", "x 1.2.a "), 1);
    EXPECT_EQ(Util_Compare_Last_Word_Codes("x 1.2.a ", "x 1.2.b "), -1);
    EXPECT_EQ(Util_Compare_Last_Word_Codes("x 1.2.a ", "y 1.2.a "), 0);
}

TEST(MavoTexts, ReplaceInTextFile)
{
    std::string dir = temp_dir();
    std::string path = dir + "/text.txt";
    Write_File(path, "alt und alt\nnichts\nalt\n");
    // Counts the replacements and not the lines: two in the first line and one in the third.
    EXPECT_EQ(Util_Replace_In_Text_File(path.c_str(), "alt", "neu"), 3);
    EXPECT_EQ(Read_File(path), "neu und neu\nnichts\nneu\n");
    // The search goes on behind each replacement, so a replacement holding the
    // word is not replaced again.
    EXPECT_EQ(Util_Replace_In_Text_File(path.c_str(), "neu", "neuneu"), 3);
    EXPECT_EQ(Read_File(path), "neuneu und neuneu\nnichts\nneuneu\n");
    // A line longer than any fixed piece is handled whole.
    std::string longline(1000, 'x');
    // The file has no line feed at its end, and the comparison shows that none is added.
    Write_File(path, longline + "WORT" + longline);
    EXPECT_EQ(Util_Replace_In_Text_File(path.c_str(), "WORT", "-"), 1);
    EXPECT_EQ(Read_File(path), longline + "-" + longline);
    EXPECT_EQ(Util_Replace_In_Text_File((dir + "/fehlt.txt").c_str(), "a", "b"), 0);
    // An empty search word would match at every place, so it is refused and counts 0 replacements.
    EXPECT_EQ(Util_Replace_In_Text_File(path.c_str(), "", "b"), 0);
    remove(path.c_str());
    rmdir(dir.c_str());
}

TEST(MavoTiming, MessagesAndTimerRange)
{
    // The timing messages go through the console output, which an earlier test may have switched
    // off.
    Util_Set_Console_Output(1);
    testing::internal::CaptureStdout();
    Util_Set_Timing(0); // was off: no message
    Util_Set_Timing(1);
    Util_Timer_Start(100); // outside 0-99: ignored
    Util_Timer_Stop(100, "x");
    Util_Timer_Start(3);
    Util_Timer_Stop(3, "Test");
    // A stopped timer can be read again; without a label the brackets are left out as well.
    Util_Timer_Stop(3, nullptr);
    Util_Set_Timing(0);
    std::string out = testing::internal::GetCapturedStdout();
    // Position 0 proves that switching off at the start, when timing was already off, printed
    // nothing.
    EXPECT_EQ(out.find("\n>> Rechenzeitmessung aktiviert\n"), 0u);
    // Start and stop follow each other at once, so the time is expected to print as 0.00.
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec (Test)\n"), std::string::npos);
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec\n"), std::string::npos);
    // Neither the start nor the stop of timer 100 may leave a trace in the output.
    EXPECT_EQ(out.find("100"), std::string::npos);
    EXPECT_NE(out.find("\n>> Rechenzeitmessung deaktiviert\n"), std::string::npos);
}

TEST(MavoRound, RoundDecimals)
{
    // A value, the number of decimals and the result. Rounding goes by floor(x * 10^n + 0.5) /
    // 10^n, which is what the sums beside the cases trace.
    struct Case {
        double x;
        int n;
        double expected;
    } cases[] = {
        {1.25, 1, 1.3},  // 12.5 + 0.5 = 13
        {-0.5, 0, 0.0},  // floor(0)
        {-2.5, 0, -2.0}, // a half rounds up also below zero
        // Stored doubles just below the half round down: 2.675 is held as
        // 2.67499999999999982..., 0.0055 as 0.00549999999999999970...; the
        // product is taken in extended precision, where a plain double
        // product of 0.0055 * 1000 would round up to 5.5 exactly.
        {2.675, 2, 2.67},
        {0.0055, 3, 0.005},
        {2.345, 2, 2.35}, // held as 2.34500000000000019...: above the half
        {2.5, 0, 3.0},
        {123.456789, 4, 123.4568},
        {7.0, -1, 7.0}, // a negative count counts as 0
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(Util_Round_Decimals(c.x, c.n), c.expected) << c.x << " " << c.n;
    // 15 decimals go through the printed form: "%.15lf" of 0.1 + 1e-21.
    EXPECT_DOUBLE_EQ(Util_Round_Decimals(0.1, 15), atof("0.100000000000000"));
    EXPECT_DOUBLE_EQ(Util_Round_Decimals(1.0 / 3.0, 15), atof("0.333333333333333"));
    // The table holds the powers of ten by their exponent, and entry 18 must be exact.
    EXPECT_EQ(Util_Round_Decimals_Table[18], 1e18);
}

TEST(MavoNumbers, ExtremesPowerDigits)
{
    const double v[4] = {3, 7, 7, 1};
    // The flag 1 asks for the largest value, 0 for the smallest. Of equal values the first one
    // counts: 7 stands at 1 and 2, and the answer is 1.
    EXPECT_EQ(Util_Index_Of_Extreme(4, v, 1), 1);
    EXPECT_EQ(Util_Index_Of_Extreme(4, v, 0), 3);
    EXPECT_EQ(Util_Index_Of_Extreme(1, v, 1), 0);
    EXPECT_EQ(Util_Max_Of(4, v), 7.0);
    // Util_Max_Of also leaves the smallest value in a global, and Util_Min_Of the largest. Each
    // has to be read before the next call changes it.
    EXPECT_EQ(util_extreme_min, 1.0);
    EXPECT_EQ(Util_Min_Of(4, v), 1.0);
    EXPECT_EQ(util_extreme_max, 7.0);
    // With no values the start values of the search come back, so a caller can recognise an empty
    // list by them.
    EXPECT_EQ(Util_Max_Of(0, v), -1e100);
    EXPECT_EQ(Util_Min_Of(0, v), 1e100);

    // A negative base gives 0 even when the exponent is whole; the square of -2 does not come out
    // as 4.
    EXPECT_EQ(Util_Power(-2, 2), 0.0);
    EXPECT_EQ(Util_Power(3, 2), 9.0);
    EXPECT_DOUBLE_EQ(Util_Power(8, 1.0 / 3.0), 2.0);

    EXPECT_EQ(Util_Count_Digits(0), 1);
    EXPECT_EQ(Util_Count_Digits(10), 2);
    EXPECT_EQ(Util_Count_Digits(999), 3);
    EXPECT_EQ(Util_Count_Digits(1000), 4);
    // The sign is not counted.
    EXPECT_EQ(Util_Count_Digits(-123), 3);

    double a = 1, b = 2;
    Util_Swap_Reals(&a, &b);
    EXPECT_EQ(a, 2.0);
    EXPECT_EQ(b, 1.0);
}

TEST(MavoSort, ComparatorsAreTolerant)
{
    // b lies 0.000005 above a and counts as equal, c lies 0.0001 above and does not.
    double a = 1.0, b = 1.000005, c = 1.0001;
    EXPECT_EQ(Util_Cmp_Real_Asc(&a, &b), 0);
    EXPECT_EQ(Util_Cmp_Real_Desc(&a, &b), 0);
    EXPECT_EQ(Util_Cmp_Real_Asc(&a, &c), -1);
    EXPECT_EQ(Util_Cmp_Real_Desc(&a, &c), 1);
    // The index comparators read the array of the last index sort.
    const double v[2] = {1.0, 1.000005};
    int idx[2];
    Util_Sort_Index_Reals(2, v, idx, 1);
    // The comparators get the addresses of two indices, not of values, and look the values up
    // through them.
    int i0 = 0, i1 = 1;
    EXPECT_EQ(Util_Cmp_Index_Real_Asc(&i0, &i1), 0);
    EXPECT_EQ(Util_Cmp_Index_Real_Desc(&i0, &i1), 0);
}

TEST(MavoSort, IndexSortsAndUniqueReals)
{
    const double v[5] = {3.0, 1.0, 2.0, 1.0, 5.0};
    int idx[5];
    Util_Sort_Index_Ascending(v, idx, 5);
    // The two values of 1.0 keep their original order, index 1 before 3. The descending sort below
    // is tested without such a promise: either of them may come last.
    const int asc[5] = {1, 3, 2, 0, 4};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(idx[i], asc[i]);
    Util_Sort_Index_Reals(5, v, idx, 0);
    EXPECT_EQ(idx[0], 4);
    EXPECT_EQ(idx[4] == 1 || idx[4] == 3, true);

    const int iv[4] = {4, -2, 9, 0};
    int ii[4];
    Util_Sort_Index_Ints(4, iv, ii, 1);
    EXPECT_EQ(ii[0], 1);
    EXPECT_EQ(ii[3], 2);
    Util_Sort_Index_Ints(4, iv, ii, 0);
    EXPECT_EQ(ii[0], 2);

    double r[4] = {2, -1, 8, 0.5};
    Util_Sort_Reals(4, r, 0);
    EXPECT_EQ(r[0], 8.0);
    EXPECT_EQ(r[3], -1.0);

    // 1.004 and 1.0 agree to 2 decimals and count as one value, so two values remain and the
    // result is the new length.
    double u[3] = {2.0, 1.004, 1.0};
    EXPECT_EQ(Util_Sort_Unique_Reals(3, u, 1, 2), 2);
    EXPECT_EQ(u[0], 1.0);
    EXPECT_EQ(u[1], 2.0);
    EXPECT_EQ(Util_Sort_Unique_Reals(0, u, 1, 2), 0);
}

TEST(MavoSort, PairsGroupedByX)
{
    // Each y must move together with its x. The pair with 1.0001 comes out before the one with 1
    // because its y of 1 is smaller than 5, so x alone is not strictly ascending within such a
    // run.
    double x[5] = {2, 1, 2, 1.0001, 3};
    double y[5] = {9, 5, 4, 1, 0};
    // x of 1 and 1.0001 agree to 2 decimals: that run is sorted by y.
    Util_Sort_Pairs(5, x, 1, y, 1, 2);
    const double ex[5] = {1.0001, 1, 2, 2, 3}, ey[5] = {1, 5, 4, 9, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(x[i], ex[i]) << i;
        EXPECT_EQ(y[i], ey[i]) << i;
    }
}

TEST(MavoPolygon, OrientPolygon)
{
    double x[4] = {0, 0, 1, 1}, y[4] = {0, 1, 1, 0}; // clockwise
    Util_Orient_Polygon(4, x, y, 1);
    // Turning the direction reverses the order of the points: the last point (1, 0) becomes the
    // first.
    const double ex[4] = {1, 1, 0, 0}, ey[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(x[i], ex[i]);
        EXPECT_EQ(y[i], ey[i]);
    }
    Util_Orient_Polygon(4, x, y, 1); // already counterclockwise: unchanged
    EXPECT_EQ(x[0], 1.0);
    Util_Orient_Polygon(4, x, y, 0); // bit 0 clear wants clockwise
    EXPECT_EQ(x[0], 0.0);
    EXPECT_EQ(y[1], 1.0);
}

TEST(MavoTable, LookupInRows)
{
    // Rows of (key, value, other); keys ascending.
    const double t[3 * 3] = {0, 10, 7, 10, 30, 7, 20, 20, 7};
    // The last argument decides what happens outside the keys: 0 holds the value of the end row, 1
    // extends the line through the last two rows. The two arguments before it name the key column
    // and the value column.
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, 5, 0, 1, 0), 20.0);  // 10 + 20 * 5/10
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, 15, 0, 1, 0), 25.0); // 30 - 10 * 5/10
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, 30, 0, 1, 0), 20.0); // clamped to the end row
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, 30, 0, 1, 1), 10.0); // 30 - 10 * 20/10
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, -5, 0, 1, 0), 10.0);
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, -5, 0, 1, 1), 0.0); // 10 + 2 * -5
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(t, 3, 3, 15, 0, 2, 0), 7.0); // equal values
    // Descending keys.
    const double d[2 * 2] = {10, 1, 0, 3};
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(d, 2, 2, 2.5, 0, 1, 0), 2.5); // 3 - 2 * 2.5/10
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(d, 2, 2, 12, 0, 1, 0), 1.0);
    // A column number beyond the row gives 0 instead of reading into the next row.
    EXPECT_DOUBLE_EQ(Util_Table_Lookup(d, 2, 2, 1, 0, 5, 0), 0.0); // column outside the row
}

TEST(MavoTable, LookupIn2D)
{
    // Column keys 0 and 10; row keys 0 and 1; values v(r, c) = 10 r + c.
    const double t[3 * 3] = {0, 0, 10, 0, 0, 10, 1, 10, 20};
    EXPECT_DOUBLE_EQ(Util_Table_Lookup_2D(t, 2, 2, 0.5, 5, 0), 10.0); // 10 * 0.5 + 5
    EXPECT_DOUBLE_EQ(Util_Table_Lookup_2D(t, 2, 2, 1, 10, 0), 20.0);
    EXPECT_DOUBLE_EQ(Util_Table_Lookup_2D(t, 2, 2, 0.5, 20, 0), 15.0); // column clamped to 10
    // With the flag set the column key 20 is not cut to 10, and the slope of 1 per unit goes on
    // beyond the table.
    EXPECT_DOUBLE_EQ(Util_Table_Lookup_2D(t, 2, 2, 0.5, 20, 1), 25.0); // extended: 5 + 20
}
