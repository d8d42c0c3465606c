// DizaVoru drawing file: header and tables, selections, layers, the close,
// the position's plot files, and a sketch written into both the graphics
// stream and a drawing file, read back and compared.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "mtools/moliplot.h"
#include "test_moliplot_capture.h"
#include "testutil.h"

namespace {

const double pi = 3.141592653589793;

// Base for the DizaVoru tests. The library keeps its drawing state in the globals dizavoru_file
// and plot_window, so that state is reset before and after a test; otherwise a pen or an open file
// would carry over into the next one.
class DizaVoruTest : public ::testing::Test {
protected:
    Plot_Capture file;
    void SetUp() override { Plot_Reset_State_For_Test(); }
    void TearDown() override
    {
        // Cleared by hand instead of through Plot_Close_DizaVoru, because the close would also
        // close the stream that belongs to the capture.
        dizavoru_file = nullptr;
        Plot_Reset_State_For_Test();
    }
};

// Builds the 42 pen lines as the header must print them. Pen number = 7 * colour + place of the
// width, so colour 2 with width index 3 gives " 17  0.500000 2". The filling lines of the header
// refer to these numbers.
std::string expected_pens()
{
    // Seven pens per colour 0 .. 5 with the widths of the pen table.
    const char *widths[7] = {"0.180000", "0.200000", "0.350000", "0.500000",
                             "0.750000", "1.000000", "0.020000"};
    std::string s;
    char line[64];
    for (int c = 0; c <= 5; c++)
        for (int k = 0; k < 7; k++) {
            snprintf(line, sizeof line, " %d  %s %d\n", 7 * c + k, widths[k], c);
            s += line;
        }
    return s;
}

TEST_F(DizaVoruTest, HeaderOfAWindowAtScaleFive)
{
    // The title goes through a printf format. The 2 x 1 window at scale 5 gives the 10 x 5 sheet
    // of the third line, and the same scale gives the 1:20 of the coordinate system (100 / 5).
    Plot_Open_DizaVoru(file.stream, 0.0, 0.0, 2.0, 1.0, 5.0, 0.0, "%s: %s", "1", "Träger");
    // Fillings come in threes per colour c: 3c and 3c + 1 are hatchings drawn with the thinnest
    // pen, 7c + 6, and 3c + 2 uses the first pen, 7c. For colour 2 these are fillings 6 and 7 with
    // pen 20 and filling 8 with pen 14. A change to the pen table therefore has to be carried
    // through here too.
    std::string expected =
        "quor-DizaVoru (1.0)A\n1: Träger\n10.000000 5.000000\n0\n\n"
        "*TABLES\n"
        "-colors 5\n 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n 5  255 255 0\n"
        "-pens 42\n" +
        expected_pens() +
        "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n 3 1 0 1.0 2.0\n"
        "-fonts 12\n"
        " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
        " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
        " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
        " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
        " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
        " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
        " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
        " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
        " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
        " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
        " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
        "-fillings 18\n"
        " 0 -45.000000 1   0 1.000000 6 0\n"
        " 1 45.000000 2   0 1.000000 6 0    1 1.000000 6 1 \n"
        " 2 0.000000 1   0 0.010000 0 0\n"
        " 3 -45.000000 1   0 1.000000 13 0\n"
        " 4 45.000000 2   0 1.000000 13 0    1 1.000000 13 1 \n"
        " 5 0.000000 1   0 0.010000 7 0\n"
        " 6 -45.000000 1   0 1.000000 20 0\n"
        " 7 45.000000 2   0 1.000000 20 0    1 1.000000 20 1 \n"
        " 8 0.000000 1   0 0.010000 14 0\n"
        " 9 -45.000000 1   0 1.000000 27 0\n"
        " 10 45.000000 2   0 1.000000 27 0    1 1.000000 27 1 \n"
        " 11 0.000000 1   0 0.010000 21 0\n"
        " 12 -45.000000 1   0 1.000000 34 0\n"
        " 13 45.000000 2   0 1.000000 34 0    1 1.000000 34 1 \n"
        " 14 0.000000 1   0 0.010000 28 0\n"
        " 15 -45.000000 1   0 1.000000 41 0\n"
        " 16 45.000000 2   0 1.000000 41 0    1 1.000000 41 1 \n"
        " 17 0.000000 1   0 0.010000 35 0\n"
        "-coordinates 1\n"
        // The zero origin is written negated, with its minus sign.
        " 0 «1:20» 20 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n"
        "-layers 5\n 0 «Folie 1» 1 1 «Schnitt»\n 1 «Folie 2» 1 1 «Bewehrung»\n"
        " 2 «Folie 3» 1 1 «Vermaßung»\n 3 «Folie 4» 1 1 «Schraffur»\n 4 «Folie 5» 1 1 «Texte»\n"
        "*EOT\n\n"
        "*ENTITIES\n-setcoorsys 0\n-setlayer 0\n";
    // The whole text is compared, so a single changed blank or decimal place in the header fails
    // the test.
    EXPECT_EQ(file.text(), expected);
    EXPECT_EQ(dizavoru_file, file.stream);
    // Points and entities are numbered from 1 in each drawing; the header itself uses up no
    // number.
    EXPECT_EQ(plot_window.pv_next_point, 1);
    EXPECT_EQ(plot_window.pv_next_entity, 1);
}

TEST_F(DizaVoruTest, HeaderSizeAndOriginFollowTheExtentOfTheWindow)
{
    // One window with the start of the file and the coordinate line it must give. The name appears
    // in the failure message through SCOPED_TRACE.
    struct Case {
        const char *name;
        double x1, y1, x2, y2, rotation;
        const char *title;
        const char *head;   // the start of the file up to its tables
        const char *origin; // the coordinate system line
    };
    const Case cases[] = {
        // Corners (-1, -2) and (3, 4) at scale 1: 4 x 6, the origin (1, 2) on paper.
        {"negative corners give a positive origin", -1.0, -2.0, 3.0, 4.0, 0.0, "T",
         "quor-DizaVoru (1.0)A\nT\n4.000000 6.000000\n0\n\n*TABLES\n",
         " 0 «1:100» 100 0 1.000000 2.000000 0 0.0 0.0 0 0.0 0.0\n"},
        // Turned by -90 degrees: x 0 .. 1, y -2 .. 0; origin (0, 2) on paper at scale 1.
        {"turned window uses the extent of its turned corners", 0.0, 0.0, 2.0, 1.0, pi / 2.0, "R",
         "quor-DizaVoru (1.0)A\nR\n1.000000 2.000000\n0\n\n*TABLES\n",
         " 0 «1:100» 100 0 -0.000000 2.000000 0 0.0 0.0 0 0.0 0.0\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The loop opens several drawings within one test, so it repeats by hand what TearDown and
        // SetUp do between tests, and also empties the capture.
        dizavoru_file = nullptr;
        Plot_Reset_State_For_Test();
        file.clear();
        Plot_Open_DizaVoru(file.stream, c.x1, c.y1, c.x2, c.y2, 1.0, c.rotation, "%s", c.title);
        std::string text = file.text();
        // rfind with start position 0 can only match at the very beginning, so this is a prefix
        // test. The coordinate line below may stand anywhere after it.
        EXPECT_EQ(text.rfind(c.head, 0), 0u);
        EXPECT_NE(text.find(c.origin), std::string::npos);
    }
}

TEST_F(DizaVoruTest, OpeningResetsSelectionsAndNumbering)
{
    // Values other than the defaults go in first; without them the checks below would also pass if
    // the opening reset nothing.
    plot_window.pv_pen = 7, plot_window.pv_filling = -1, plot_window.pv_font = 3;
    plot_window.pv_line_type = 2, plot_window.pv_next_point = 40;
    Plot_Open_DizaVoru(file.stream, 0, 0, 1, 1, 1.0, 0.0, "%s", "");
    EXPECT_EQ(plot_window.pv_pen, 0);
    EXPECT_EQ(plot_window.pv_filling, 0);
    EXPECT_EQ(plot_window.pv_font, 0);
    EXPECT_EQ(plot_window.pv_line_type, 0);
    EXPECT_EQ(plot_window.pv_next_point, 1);
    EXPECT_EQ(plot_window.pv_scale, 1.0);
}

TEST_F(DizaVoruTest, NullFileLeavesTheLibraryClosed)
{
    // The window data are taken over even when there is no file: the scale of 2.5 is stored while
    // dizavoru_file stays null.
    Plot_Open_DizaVoru(nullptr, 0, 0, 1, 1, 2.5, 0.0, "%s", "x");
    EXPECT_EQ(dizavoru_file, nullptr);
    EXPECT_EQ(plot_window.pv_scale, 2.5);
    Plot_Set_Layer(3); // needs an open file: writes nothing
    // Closing with no open file must be harmless, since a caller may close after an opening that
    // got no file.
    Plot_Close_DizaVoru();
    EXPECT_EQ(dizavoru_file, nullptr);
}

TEST_F(DizaVoruTest, GreyHeaderDiffersInColoursPensLineTypesFontsAndFillings)
{
    // The grey header has a pen, a line type and a spacing of its own, but only 8 fillings: 43
    // pens with the extra pen 42, 5 line types with the extra type 4. Numbers valid in one header
    // therefore need not exist in the other.
    Plot_Open_DizaVoru_Grey(file.stream, 0.0, 0.0, 2.0, 1.0, 5.0, 0.0, "%s", "G");
    std::string text = file.text();
    // Pieces of the header around the places that differ. Their blanks are uneven and must be kept
    // as they are. Each piece is searched on its own, so their order in the file is not tested,
    // and the last one stops before the origin.
    const char *parts[] = {
        "*TABLES\n-colors 5\n 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n"
        " 4  198 198 198\n 5  230 230 230\n-pens 43\n 0  0.180000 0\n",
        " 41  0.020000 5\n 42  0.0001 5\n\n-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n"
        "2 2 0 3.0 1.0 0.5 1.0\n3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n-fonts 12\n"
        "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n",
        "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
        " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
        " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n"
        "-fillings 8\n 0 00.0 1 0 0.20000 2 0\n",
        " 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"
        " 7 0.000000 1   0 10000.000000 1 4\n-coordinates 1\n 0 «1:20» 20 0 ",
    };
    for (const char *p : parts) EXPECT_NE(text.find(p), std::string::npos) << p;
}

TEST_F(DizaVoruTest, HeaderWriterOfTheCaller)
{
    // Static so that the lambda can reach it without a capture; only a lambda without captures
    // converts to a plain function pointer.
    static std::string seen;
    auto writer = [](FILE *f, const char *title, double ox, double oy, double w, double h) {
        char line[128];
        snprintf(line, sizeof line, "%s %g %g %g %g", title, ox, oy, w, h);
        seen = line;
        fputs("HEADER\n", f);
    };
    // The caller's writer replaces the header and the tables, while the library still adds the
    // start of the entities. The writer gets the size in paper units, 2 x 1 times scale 2 = 4 x 2,
    // but the origin as the negated corner (-1, -1), without the scale.
    Plot_Open_DizaVoru_With_Header(file.stream, 1.0, 1.0, 3.0, 2.0, 2.0, 0.0, "%d", writer);
    EXPECT_EQ(seen, "%d -1 -1 4 2"); // the title is not a format
    EXPECT_EQ(file.text(), "HEADER\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
}

TEST_F(DizaVoruTest, SelectionsAreClampedToTheTables)
{
    // Pairs a select function with the global field it sets, so that one loop can test all four
    // kinds of selection.
    struct Case {
        void (*select)(int);
        int *field;
        int given, stored;
    };
    // The upper limits are the last entries of the coloured header's tables: pen 41, filling 17,
    // line type 3, font 11. The lower limit is 0 except for fillings, where -1 is kept as a value
    // of its own and turns the area off. No file is open here, so selecting does not depend on
    // one.
    const Case cases[] = {
        {Plot_Select_Pen, &plot_window.pv_pen, 100, 41},
        {Plot_Select_Pen, &plot_window.pv_pen, -3, 0},
        {Plot_Select_Pen, &plot_window.pv_pen, 17, 17},
        {Plot_Select_Filling, &plot_window.pv_filling, -1, -1},
        {Plot_Select_Filling, &plot_window.pv_filling, 100, 17},
        {Plot_Select_Filling, &plot_window.pv_filling, 3, 3},
        {Plot_Select_Line_Type, &plot_window.pv_line_type, -1, 0},
        {Plot_Select_Line_Type, &plot_window.pv_line_type, 4, 3},
        {Plot_Select_Line_Type, &plot_window.pv_line_type, 2, 2},
        {Plot_Select_Font, &plot_window.pv_font, 12, 11},
        {Plot_Select_Font, &plot_window.pv_font, -1, 0},
        {Plot_Select_Font, &plot_window.pv_font, 5, 5},
    };
    for (const Case &c : cases) {
        c.select(c.given);
        EXPECT_EQ(*c.field, c.stored) << c.given;
    }
}

TEST_F(DizaVoruTest, LayersAreClampedAndTheCloseWritesOnce)
{
    Plot_Open_DizaVoru(file.stream, 0, 0, 1, 1, 1.0, 0.0, "%s", "");
    // Drops the header, so that only the layer lines are left to compare.
    file.clear();
    // The header lists five layers, 0 to 4: 7 is cut to 4 and -2 is raised to 0, and a line is
    // written for the clamped number too.
    Plot_Set_Layer(7);
    Plot_Set_Layer(-2);
    Plot_Set_Layer(2);
    EXPECT_EQ(file.text(), "-setlayer 4\n-setlayer 0\n-setlayer 2\n");
    // The close would close our capture stream: hand it a file of its own.
    char path[] = "/tmp/zv_dizavoru_XXXXXX";
    // mkstemp creates the file and puts its real name into path. Only the name is needed, so the
    // descriptor is closed and the file is opened again as a stream.
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    close(fd);
    dizavoru_file = fopen(path, "w");
    Plot_Close_DizaVoru();
    // The first close sets dizavoru_file to null, so the second finds nothing to end. The single
    // *EOI in the file proves it.
    Plot_Close_DizaVoru();
    EXPECT_EQ(dizavoru_file, nullptr);
    EXPECT_EQ(testutil::Read_File(path), "*EOI\n\n");
    remove(path);
}

// Position plot files.

using testutil::Read_File;

// The number fills four places. A letter takes the last of them, so 5 gives "0005" and 5 with 'a'
// gives "005a", but a four-digit number keeps all its digits and grows to "1234c".
TEST_F(DizaVoruTest, PlotFileNamesHoldTheWholeBasePath)
{
    char name[PLOT_FILE_NAME_SIZE];
    EXPECT_EQ(Plot_Build_File_Name(name, sizeof name, "K", 5, 0), 1);
    EXPECT_STREQ(name, "K0005.SPF");
    EXPECT_EQ(Plot_Build_File_Name(name, sizeof name, "K", 5, 'a'), 1);
    EXPECT_STREQ(name, "K005a.SPF");
    // 260 characters of path plus "1234c.SPF" and the end mark need 270 bytes, which
    // PLOT_FILE_NAME_SIZE has to cover.
    std::string base(260, 'p');
    EXPECT_EQ(Plot_Build_File_Name(name, sizeof name, base.c_str(), 1234, 'c'), 1);
    EXPECT_EQ(std::string(name), base + "1234c.SPF");
    // A buffer that is too small gives no cut name at all.
    char small[20];
    // The result 0 and the empty name belong together: a cut name could point to some other file.
    EXPECT_EQ(Plot_Build_File_Name(small, sizeof small, base.c_str(), 5, 0), 0);
    EXPECT_STREQ(small, "");
}

// Adds a folder of its own with an older drawing already at the target path, so that the tests can
// see when, and whether, that drawing is replaced.
class DizaVoruPlotFileTest : public DizaVoruTest {
protected:
    std::string dir, path;
    void SetUp() override
    {
        DizaVoruTest::SetUp();
        dir = testutil::Make_Temp_Dir("/tmp/zv_plotfile_");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with an empty
        // folder name.
        ASSERT_FALSE(dir.empty());
        path = dir + "/POS0005.SPF";
        // The unnamed stream is closed at the end of the statement, so the old drawing is on disk
        // before the test starts.
        std::ofstream(path) << "alte Zeichnung\n";
    }
    void TearDown() override
    {
        // The file has to go first, because rmdir removes only an empty folder.
        remove(path.c_str());
        rmdir(dir.c_str());
        DizaVoruTest::TearDown();
    }
};

TEST_F(DizaVoruPlotFileTest, CreatedFileReplacesTheOldOneOnlyAtTheClose)
{
    FILE *f = Plot_Create_DizaVoru_File(path.c_str());
    ASSERT_NE(f, nullptr);
    // The window gets no graphics stream, so the line below goes into the drawing file alone.
    Plot_Begin_Window(nullptr, 0, 0, 1, 1, 1, 1, 0, nullptr);
    Plot_Open_DizaVoru(f, 0, 0, 1, 1, 1.0, 0.0, "%s: %s", "5", "Stoß");
    Plot_Draw_Line(0, 0, 1, 1);
    // Forces the entities out of the buffer. Without it the old text could still be there merely
    // because nothing had been written yet.
    fflush(f);
    EXPECT_EQ(Read_File(path), "alte Zeichnung\n");
    Plot_Close_DizaVoru();
    std::string text = Read_File(path);
    EXPECT_EQ(text.rfind("quor-DizaVoru (1.0)A\n5: Stoß\n", 0), 0u);
    // The first line after opening takes entity 1 and the points 1 and 2: the start point stands
    // in the line itself, the end point is named by #2.
    EXPECT_NE(text.find("-line @1 ( @1 0.000000 0.000000 ) #2 0 0 1 0.0\n"), std::string::npos);
    // "*EOI\n\n" has 6 characters, so this tests that the end mark is the last thing in the file.
    EXPECT_EQ(text.substr(text.size() - 6), "*EOI\n\n");
}

TEST_F(DizaVoruPlotFileTest, DiscardedFileKeepsTheOldOne)
{
    FILE *f = Plot_Create_DizaVoru_File(path.c_str());
    ASSERT_NE(f, nullptr);
    Plot_Open_DizaVoru(f, 0, 0, 1, 1, 1.0, 0.0, "%s", "x");
    // Discarding takes the place of the close: the library lets go of the file, and the path keeps
    // what it held before.
    Plot_Discard_DizaVoru_File(f);
    EXPECT_EQ(dizavoru_file, nullptr);
    EXPECT_EQ(Read_File(path), "alte Zeichnung\n");
    // With no folder to write into, the creation already reports null, before anything has been
    // drawn.
    EXPECT_EQ(Plot_Create_DizaVoru_File((dir + "/fehlt/POS0005.SPF").c_str()), nullptr);
}

TEST_F(DizaVoruPlotFileTest, AFailedCloseIsShownAndLosesNothingElse)
{
    // The target turns into a folder with a file in it while the drawing is
    // written: the rename at the close fails, and the user is told.
    FILE *f = Plot_Create_DizaVoru_File(path.c_str());
    ASSERT_NE(f, nullptr);
    Plot_Open_DizaVoru(f, 0, 0, 1, 1, 1.0, 0.0, "%s", "x");
    ASSERT_EQ(remove(path.c_str()), 0);
    // A folder at the target path makes the rename fail whatever the user's rights are, which
    // withdrawn write rights would not do for root.
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    const std::string inside = path + "/bleibt";
    std::ofstream(inside) << "x\n";
    // Empties the log, so that the one message expected below can only come from the close.
    Quorwin_Clear_Message_Log();
    Plot_Close_DizaVoru();
    EXPECT_EQ(dizavoru_file, nullptr);
    EXPECT_EQ(testutil::Take_Message_Boxes(), std::vector<std::string>{"Schreibfehler !!!"});
    EXPECT_EQ(Read_File(inside), "x\n");
    // Cleared away here because the folder at path still holds a file, and the remove in TearDown
    // would fail on it.
    remove(inside.c_str());
    rmdir(path.c_str());
}

// The same sketch in the graphics stream and in a drawing file.

struct Segment {
    double x1, y1, x2, y2;
};
struct Text_Item {
    std::string text;
    double x, y;
};
struct Circle_Item {
    double x, y, r;
};
// Common form of a sketch for both readers: drawing units, with the order of drawing kept within
// each list. That order lets the test compare entry by entry.
struct Sketch_Content {
    std::vector<Segment> segments;
    std::vector<std::vector<std::pair<double, double>>> polygons; // filled straight outlines
    std::vector<Circle_Item> circles;
    std::vector<Text_Item> texts;
};

// Takes the text from the first « to the last », so guillemets inside the text stay part of it. A
// line without either comes back whole, since npos + 1 wraps to 0.
std::string between_guillemets(const std::string &line)
{
    size_t open = line.find("«"), close = line.rfind("»");
    return line.substr(open + 1, close - open - 1);
}

// Graphics records in paper centimetres, brought back to drawing units.
Sketch_Content read_records(const std::string &text, double sx, double sy)
{
    Sketch_Content c;
    for (const std::string &l : Plot_Lines(text)) {
        std::istringstream in(l);
        int record;
        // Lines that do not begin with a number are no records for this reader.
        if (!(in >> record)) continue;
        if (record == 1) {
            Segment s;
            in >> s.x1 >> s.y1 >> s.x2 >> s.y2;
            c.segments.push_back({s.x1 / sx, s.y1 / sy, s.x2 / sx, s.y2 / sy});
        } else if (record == 24) {
            double l1, t, r, b;
            in >> l1 >> t >> r >> b;
            // The record holds only two opposite corners; the other two are made from them. The
            // corner at which the outline starts does not matter, since expect_same_points sorts
            // the points.
            c.polygons.push_back({{l1 / sx, t / sy}, {l1 / sx, b / sy}, {r / sx, b / sy}, {r / sx, t / sy}});
        } else if (record == 18) {
            int n;
            in >> n;
            std::vector<std::pair<double, double>> pts(n);
            for (auto &p : pts) {
                in >> p.first >> p.second;
                p.first /= sx, p.second /= sy;
            }
            // A polygon of exactly 32 points is taken for a circle. Evenly spread points have the
            // centre as their mean, and the distance of the first point from it is the radius. A
            // sketch tested here must therefore hold no real outline with 32 corners.
            if (n == 32) {
                double mx = 0, my = 0;
                for (auto &p : pts) mx += p.first / 32, my += p.second / 32;
                c.circles.push_back({mx, my, std::hypot(pts[0].first - mx, pts[0].second - my)});
            } else {
                c.polygons.push_back(pts);
            }
        } else if (record == 2 || record == 3 || record == 9 || record == 10) {
            double x, y;
            in >> x >> y;
            // The text is cut from the whole line and not read from the stream, which would stop
            // at the blank in "Blech 10".
            c.texts.push_back({between_guillemets(l), x / sx, y / sy});
        }
    }
    return c;
}

// Drawing-file entities in drawing units, mirrored back when y runs downward.
Sketch_Content read_drawing_file(const std::string &text, double flip_sum, bool mirrored)
{
    Sketch_Content c;
    auto y_of = [&](double y) { return mirrored ? flip_sum - y : y; };
    std::vector<std::string> lines = Plot_Lines(text);
    std::vector<std::pair<double, double>> loop;
    std::vector<double> radii;
    int loop_count = 0;
    // Ends an area once all its corners are there. Two corners with a radius above 0 are a circle
    // made of two arcs: the corners lie opposite each other, so (11, 10) and (19, 10) give the
    // centre (15, 10). Anything else is kept as an outline. Both lists are emptied for the next
    // area.
    auto finish_loop = [&]() {
        if (radii.size() == 2 && radii[0] > 0.0) {
            double mx = (loop[0].first + loop[1].first) / 2, my = (loop[0].second + loop[1].second) / 2;
            c.circles.push_back({mx, my, radii[0]});
        } else {
            c.polygons.push_back(loop);
        }
        loop.clear();
        radii.clear();
    };
    for (size_t i = 0; i < lines.size(); i++) {
        const std::string &l = lines[i];
        int e, p, q, pen, lt, count, k;
        double x, y, x2, y2, r;
        // The pattern is recognised by the number of values read: sscanf must deliver all 7, and
        // fewer mean another kind of entity.
        if (sscanf(l.c_str(), "-line @%d ( @%d %lf %lf ) #%d %d %d", &e, &p, &x, &y, &q, &pen, &lt) == 7) {
            if (i + 1 >= lines.size()) {
                ADD_FAILURE() << "line without its second point";
                break;
            }
            int p2;
            // The end point stands in the next line and must carry the number that the line entity
            // named. The index is not moved on, because a -point line matches none of the branches
            // and is passed over.
            EXPECT_EQ(sscanf(lines[i + 1].c_str(), "-point @%d %lf %lf", &p2, &x2, &y2), 3);
            EXPECT_EQ(p2, q);
            c.segments.push_back({x, y_of(y), x2, y_of(y2)});
        } else if (sscanf(l.c_str(), " %d 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d %lf )", &count, &e, &p, &x, &y,
                          &q, &pen, &k, &r) == 9) {
            // The first line of an area carries the number of corners, the following ones begin
            // with 0. The corners gathered so far wait in loop until that number is reached.
            loop_count = count;
            loop = {{x, y_of(y)}};
            radii = {r};
            if (loop_count == 1) finish_loop();
        } else if (sscanf(l.c_str(), " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 %d %lf )", &e, &p, &x, &y, &q, &pen,
                          &k, &r) == 8) {
            loop.push_back({x, y_of(y)});
            radii.push_back(r);
            if ((int)loop.size() == loop_count) finish_loop();
        } else if (l.compare(0, 8, "-text / ") == 0) {
            int len, font, align;
            // The entity gives length, font, alignment and place; the text itself follows in the
            // next line, so that line must exist.
            if (sscanf(l.c_str(), "-text / 1 %d %d 2 1 %d %lf %lf", &len, &font, &align, &x, &y) != 5 ||
                i + 1 >= lines.size()) {
                ADD_FAILURE() << "bad text entity: " << l;
                break;
            }
            std::string t = between_guillemets(lines[i + 1]);
            // The stored length is one more than the number of characters: "M16" is written with
            // 4.
            EXPECT_EQ(len, (int)t.size() + 1);
            c.texts.push_back({t, x, y_of(y)});
        }
    }
    return c;
}

// Compares two lists of points after sorting them, within the printed precision.
void expect_same_points(std::vector<std::pair<double, double>> a, std::vector<std::pair<double, double>> b,
                        const char *what)
{
    // Sorts by thousandths, so that noise in the last printed places cannot change the order: x
    // values of 5.00001 and 5.0 both become 5000, and then y decides. The values compared below
    // are the unrounded ones.
    auto key = [](std::pair<double, double> p) {
        return std::make_pair(std::round(p.first * 1000.0), std::round(p.second * 1000.0));
    };
    auto less = [&](auto u, auto v) { return key(u) < key(v); };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    // Guards the indexing below. A failing ASSERT leaves only this function, so the calling test
    // goes on.
    ASSERT_EQ(a.size(), b.size()) << what;
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-4) << what << " " << i;
        EXPECT_NEAR(a[i].second, b[i].second, 1e-4) << what << " " << i;
    }
}

TEST_F(DizaVoruTest, SketchInTheDocumentAndInTheDrawingFileAgree)
{
    Plot_Capture doc;
    // A plate with a bolt hole, a weld, a dimension and labels in a window
    // whose y axis runs downward, at 0.5 cm per unit.
    const double sx = 0.5, sy = 0.5;
    // Both outputs get the same window, with y from 40 at the bottom to 0 at the top. The drawing
    // file takes a single scale, so sx and sy have to be equal for the two to agree.
    Plot_Begin_Window(doc.stream, 0.0, 40.0, 60.0, 0.0, sx, sy, 0.0, nullptr);
    Plot_Open_DizaVoru(file.stream, 0.0, 40.0, 60.0, 0.0, sx, 0.0, "%s", "Abgleich");
    Plot_Set_Dimension_End_Flags(8);
    Plot_Begin_Element();
    Plot_Select_Filling(2);
    Plot_Set_Filling(2);
    Plot_Draw_Box(5, 5, 25, 15);
    Plot_Draw_Rectangle(5, 5, 25, 15);
    const double wx[3] = {25, 28, 25}, wy[3] = {15, 15, 12};
    Plot_Fill_Polygon(3, wx, wy);
    Plot_Fill_Circle(15, 10, 4);
    Plot_Draw_Arc(15, 10, 4, 0, 360);
    // Filling -1 keeps the next circle's area out of the drawing file, while the graphics stream
    // still receives it.
    Plot_Select_Filling(-1);
    Plot_Fill_Circle(40, 10, 2); // no area in the file: left out of both below
    Plot_Select_Filling(2);
    Plot_End_Element();
    Plot_Draw_Dimension(5, 20, 25, 20, 0.1, 0);
    Plot_Printf(5, 30, 0, 3, "Blech %d", 10);
    Plot_Draw_Text_Centred(15, 35, "M16");
    std::string records = doc.text();
    std::string entities = file.text();

    Sketch_Content a = read_records(records, sx, sy);
    Sketch_Content b = read_drawing_file(entities, 40.0, true);
    // The circle drawn without a file area is the only difference.
    ASSERT_FALSE(a.circles.empty());
    // Found by its centre at x = 40, so no other circle of the sketch may be placed there.
    a.circles.erase(std::remove_if(a.circles.begin(), a.circles.end(),
                                   [](const Circle_Item &c) { return std::fabs(c.x - 40.0) < 1e-6; }),
                    a.circles.end());

    ASSERT_EQ(a.segments.size(), b.segments.size());
    std::vector<std::pair<double, double>> ea, eb;
    // Puts both ends of each line into one list, so the first comparison does not depend on the
    // order or direction of the lines. The loop further down then checks those too, through the
    // start x and the end y.
    for (const Segment &s : a.segments) ea.push_back({s.x1, s.y1}), ea.push_back({s.x2, s.y2});
    for (const Segment &s : b.segments) eb.push_back({s.x1, s.y1}), eb.push_back({s.x2, s.y2});
    expect_same_points(ea, eb, "line ends");
    for (size_t i = 0; i < a.segments.size(); i++) { // same order of drawing
        EXPECT_NEAR(a.segments[i].x1, b.segments[i].x1, 1e-4) << i;
        EXPECT_NEAR(a.segments[i].y2, b.segments[i].y2, 1e-4) << i;
    }

    ASSERT_EQ(a.polygons.size(), b.polygons.size());
    // Areas must come in the same order in both outputs, but their corners may start at a
    // different point or run the other way round.
    for (size_t i = 0; i < a.polygons.size(); i++) expect_same_points(a.polygons[i], b.polygons[i], "area");

    ASSERT_EQ(a.circles.size(), b.circles.size());
    for (size_t i = 0; i < a.circles.size(); i++) {
        EXPECT_NEAR(a.circles[i].x, b.circles[i].x, 1e-4);
        EXPECT_NEAR(a.circles[i].y, b.circles[i].y, 1e-4);
        EXPECT_NEAR(a.circles[i].r, b.circles[i].r, 1e-4);
    }

    ASSERT_EQ(a.texts.size(), b.texts.size());
    for (size_t i = 0; i < a.texts.size(); i++) {
        EXPECT_EQ(a.texts[i].text, b.texts[i].text);
        EXPECT_NEAR(a.texts[i].x, b.texts[i].x, 1e-4) << a.texts[i].text;
        EXPECT_NEAR(a.texts[i].y, b.texts[i].y, 1e-4) << a.texts[i].text;
    }
    // What the sketch holds: the plate box and the weld, the hole and the two
    // dimension dots, the dimension's value with its raised digit and two labels.
    EXPECT_EQ(a.polygons.size(), 2u);
    EXPECT_EQ(a.circles.size(), 3u);
    ASSERT_EQ(a.texts.size(), 4u);
    // The dimension runs from x = 5 to x = 25, hence "20". Its raised digit is entry 1, so the
    // first label is entry 2.
    EXPECT_EQ(a.texts[0].text, "20");
    EXPECT_EQ(a.texts[2].text, "Blech 10");
    dizavoru_file = nullptr;
}

} // namespace
