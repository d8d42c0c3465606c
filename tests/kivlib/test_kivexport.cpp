// Export blocks: objects in their text form, header and closing objects,
// sections and search.
#include <gtest/gtest.h>

#include "kivlib/kivexport.h"
#include "platform/kiv.h"
#include "testutil.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using testutil::Env_Guard;
using testutil::Stream_Text;
using testutil::Text_Stream;

// The text KXP_Write_Object produces for one object. The EXPECT inside the lambda reports a failed
// write but lets the test go on, so the caller still compares whatever reached the stream. The
// qualified call is needed, because this function hides the helper of the same name.
std::string Written(const KXP_Object *o)
{
    return testutil::Written([&](FILE *f) { EXPECT_EQ(KXP_Write_Object(f, o), 1); });
}

} // namespace

TEST(KxpObject, KindZeroWithoutTextHasNoEndTags)
{
    // Type 7, number 2, id 5. The written header line has another order, with the name between
    // number and id: "0x7 2 «Plain» 5 0".
    KXP_Object *o = KXP_New_Object(7, 2, 5, "Plain", 0, nullptr);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(Param_Resize_Values(&o->values, 1, 0, 0), 1);
    o->values.ints[0] = 9;
    const std::string s = Written(o);
    // After the header come the kind line "0", the counts "1 0 0" and the one integer. No end tag
    // closes the object, so a reader finds its end from the counts alone.
    EXPECT_EQ(s, "\n0x7 2 «Plain» 5 0\n0\n1 0 0\n 9\n");
    FILE *f = Text_Stream(s);
    KXP_Object *back = KXP_Read_Object(f);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ops, nullptr);
    EXPECT_EQ(back->header.type, 7);
    EXPECT_EQ(back->header.id, 5);
    EXPECT_EQ(Param_Get_Int(&back->values, 0), 9);
    KXP_Free_Object(back);
    KXP_Free_Object(o);
    fclose(f);
}

TEST(KxpObject, TextAndUserDataRoundTrip)
{
    KXP_Object *o = KXP_New_Object(3, 1, 12, "Ergebnis", 1, nullptr);
    ASSERT_NE(o, nullptr);
    // Kind 1 attaches these operations. The cast of data below holds only for them, hence an
    // ASSERT and not an EXPECT.
    ASSERT_EQ(o->ops, &kxp_data_ops);
    auto *data = static_cast<KXP_Data_Rec *>(o->data);
    data->flags = 1;
    ASSERT_EQ(Param_Resize_Values(&data->values, 0, 1, 1), 1);
    data->values.doubles[0] = -250000.0;
    data->values.texts[0] = strdup("N_Ed");
    ASSERT_EQ(KXP_Set_Object_Text(o, "Zeile"), 1);
    // TXB5 gives the length of "Zeile". The user data stand between #KXP_OBJECT_EOC and
    // #KXP_OBJECT_EOD: the flags 1, the counts "0 1 1", then the number and the text. The text bit
    // in the kind line is 2^28 = 268435456.
    const std::string s = Written(o);
    // Kind 1 plus the text bit: 268435457.
    EXPECT_EQ(s, "\n0x3 1 «Ergebnis» 12 0\n268435457\n0 0 0\nTXB5\n«Zeile»\n#KXP_OBJECT_EOC\n"
                 "1\n0 1 1\n -2.500000e+05\n«N_Ed»\n\n#KXP_OBJECT_EOD\n");
    // A closing object follows directly, so that the second read fails if the first one stops
    // short of its end tag or runs past it.
    FILE *f = Text_Stream(s + "\n0x1 0 «End_Of_KIVExportBlock» -1 0\n0\n0 0 0\n");
    KXP_Object *back = KXP_Read_Object(f);
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(KXP_Get_Object_Text(back), "Zeile");
    ASSERT_EQ(back->ops, &kxp_data_ops);
    auto *bd = static_cast<KXP_Data_Rec *>(back->data);
    EXPECT_EQ(bd->flags, 1);
    // An exact comparison works here because -2.500000e+05 holds every digit of the value; a
    // number with more than seven significant digits would come back rounded.
    EXPECT_EQ(Param_Get_Double(&bd->values, 0), -250000.0);
    EXPECT_STREQ(Param_Get_String(&bd->values, 0), "N_Ed");
    // The stream stands behind the end tag: the next object follows.
    KXP_Object *end = KXP_Read_Object(f);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->header.type, KXP_TYPE_END);
    KXP_Free_Object(end);
    KXP_Free_Object(back);
    KXP_Free_Object(o);
    fclose(f);

    // The empty text is a text; kind 0 with it gives 268435456.
    KXP_Object *e = KXP_New_Object(4, 0, 0, nullptr, 0, nullptr);
    ASSERT_EQ(KXP_Set_Object_Text(e, ""), 1);
    EXPECT_EQ(Written(e), "\n0x4 0 «» 0 0\n268435456\n0 0 0\nTXB0\n#KXP_OBJECT_EOC\n");
    // Null takes the text away, unlike the empty text above, which is still written as a TXB0
    // block with its end tag.
    ASSERT_EQ(KXP_Set_Object_Text(e, nullptr), 1);
    EXPECT_EQ(KXP_Get_Object_Text(e), nullptr);
    KXP_Free_Object(e);
}

TEST(KxpObject, UnknownKindIsSkippedToItsEndTag)
{
    // No operations belong to kind 5, so its user data cannot be parsed, only passed over up to
    // #KXP_OBJECT_EOD. The object itself still comes back, with ops and data null, and the header
    // object behind it shows where the stream stands.
    FILE *f = Text_Stream("\n0x3 1 «X» 1 0\n5\n0 0 0\nirgendwas 1 2 3\n«q»\n#KXP_OBJECT_EOD\n"
                          "\n0x2 1 «KIVExportObject_Header» 0 0\n0\n0 0 0\n");
    KXP_Object *o = KXP_Read_Object(f);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->ops, nullptr);
    EXPECT_EQ(o->data, nullptr);
    KXP_Free_Object(o);
    // The stream gives the counts 0 0 0, but the header reader brings the set to its full size, so
    // the header's entries exist even when the block was written without them.
    KXP_Object *h = KXP_Read_Header_Object(f);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->values.int_count, 3); // resized to 3, 0, 6
    EXPECT_EQ(h->values.text_count, 6);
    KXP_Free_Object(h);
    fclose(f);
}

TEST(KxpObject, DamagedObjectsGiveNull)
{
    const char *cases[] = {
        "",                                              // nothing
        "0x3 1 «X» 1 0\n",                               // no kind line
        "0x3 1 «X» 1 0\n0\n0 1 0\n nan\n",               // a number that is none
        "0x3 1 «X» 1 0\n1\n0 0 0\nx\n#KXP_OBJECT_EOD\n", // user data without flags
        "0x3 1 «X» 1 0\n1\n0 0 0\n1\n0 1\n",             // user data cut short
    };
    for (const char *c : cases) {
        FILE *f = Text_Stream(c);
        // A damaged object gives a null pointer and no partly filled object, so there is nothing
        // to free here.
        EXPECT_EQ(KXP_Read_Object(f), nullptr) << c;
        fclose(f);
    }
}

TEST(KxpHeader, FilledFromTheCurrentObject)
{
    // Each guard needs a name: an unnamed one would restore its variable at the end of the
    // statement, before the header is written. The null value removes KIV_SUFFIXNAME, so a value
    // from the tester's own environment cannot replace the expected "«»".
    Env_Guard a("KIV_FILERNAME", "Filer"), b("KIV_BASICNAME", "ZT01"), c("KIV_SUFFIXNAME", nullptr),
        d("KIV_PROGRAMNAME", "Zugverb"), e("KIV_PROGRAMSTRING", "Normalkraft"), g("KIV_VERSION", "1.0"),
        h("KIV_OBJECT_ID", "44");
    FILE *f = tmpfile();
    ASSERT_EQ(KXP_Write_Header_Object(f, nullptr), 1);
    // The integers are 1, the application number and the 44 of KIV_OBJECT_ID. The application
    // number is taken from its constant, so the expected text follows a change of it.
    std::string expected = "\n0x2 1 «KIVExportObject_Header» 0 0\n0\n3 0 6\n 1 ";
    expected += std::to_string(KIV_APPLICATION_NUMBER);
    expected += " 44\n«Filer»\n«ZT01»\n«»\n«Zugverb»\n«Normalkraft»\n«1.0»\n";
    EXPECT_EQ(Stream_Text(f), expected);
    // Stream_Text leaves the stream at its end; without the rewind the reader would find nothing.
    rewind(f);
    KXP_Object *o = KXP_Read_Header_Object(f);
    ASSERT_NE(o, nullptr);
    EXPECT_STREQ(Param_Get_String(&o->values, 1), "ZT01");
    KXP_Free_Object(o);
    EXPECT_EQ(KXP_Write_Header_Object(nullptr, nullptr), 0);
    fclose(f);

    // A closing object is no header object.
    f = tmpfile();
    // The 3 becomes the number field behind the type 0x1; the id is -1.
    ASSERT_EQ(KXP_Write_End_Object(f, 3), 1);
    EXPECT_EQ(Stream_Text(f), "\n0x1 3 «End_Of_KIVExportBlock» -1 0\n0\n0 0 0\n");
    rewind(f);
    EXPECT_EQ(KXP_Read_Header_Object(f), nullptr);
    fclose(f);
}

TEST(KxpSection, TagsAndSeek)
{
    EXPECT_STREQ(KXP_Section_Name(1), "#KXP_HEADER");
    EXPECT_STREQ(KXP_Section_Name(2), "#KXP_EINWNCHW");
    EXPECT_STREQ(KXP_Section_Name(3), "#KXP_OBJECTS");
    EXPECT_STREQ(KXP_Section_Name(4), "#KXP_PARAM");
    // Numbers just outside 1 to 4 give a placeholder, not null, so the result can be printed
    // without a check.
    for (int n : {0, -1, 5}) EXPECT_STREQ(KXP_Section_Name(n), "#KXP_??????");
    FILE *f = tmpfile();
    ASSERT_EQ(KXP_Write_Section(f, 3), 1);
    fputs("42\n", f);
    EXPECT_EQ(Stream_Text(f), "\n#KXP_OBJECTS\n42\n");
    // The stream stands at its end after Stream_Text, so this search has to go back to find the
    // tag. It then leaves the stream behind the tag line, where the 42 is read.
    EXPECT_EQ(KXP_Seek_Section(f, 3, 1), 1);
    int n = 0;
    EXPECT_EQ(fscanf(f, "%d", &n), 1);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(KXP_Seek_Section(f, 4, 1), 0);
    fclose(f);
}

TEST(KxpSearch, FindsByTypeAndId)
{
    Ptrarr_Rec list;
    ASSERT_EQ(Ptrarr_Init(&list, 4), 1);
    // Objects a and b share the id 1, b and c the type 4. A search that looked at only one of the
    // two fields could return the wrong neighbour.
    KXP_Object *a = KXP_New_Object(3, 0, 1, "a", 0, nullptr);
    KXP_Object *b = KXP_New_Object(4, 0, 1, "b", 0, nullptr);
    KXP_Object *c = KXP_New_Object(4, 0, 2, "c", 0, nullptr);
    Ptrarr_Set(&list, 0, a);
    Ptrarr_Set(&list, 1, b);
    Ptrarr_Set(&list, 2, c);
    const int key[2] = {1, 4}; // id 1, type 4
    EXPECT_EQ(Find_KIVExportParam_Obj(key, &list), b);
    // Here the type comes before the id, the reverse of the key array above.
    EXPECT_EQ(KXP_Find_By_Type_Id(4, 2, &list), c);
    // An unsuccessful search prints a message, so the capture has to start before the call. The
    // message names the type first, though the key {9, 3} starts with the id.
    testing::internal::CaptureStdout();
    const int none[2] = {9, 3};
    EXPECT_EQ(Find_KIVExportParam_Obj(none, &list), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_KIVExportParam_Obj: (type=3, ID=9) nicht gefunden\n");
    // The list only refers to the objects; they are freed one by one, and Ptrarr_Clear releases
    // just the list.
    KXP_Free_Object(a);
    KXP_Free_Object(b);
    KXP_Free_Object(c);
    Ptrarr_Clear(&list);
}
