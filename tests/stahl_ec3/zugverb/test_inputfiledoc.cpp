// docs/input-file.md held against the reader and the writer, and the fields
// the window writes from others judged by the reader.
#include "nad/registry.h"
#include "output/datafld.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "zvtest.h"

#include <map>
#include <regex>
#include <set>
#include <sstream>

using zvtest::Edit_Field;
using zvtest::Read_File;
using zvtest::Refusal;
namespace fs = std::filesystem;

namespace {

struct Doc_Row {
    std::string label; // "24", "27+k", "29+n"
    int field = 0;
    std::string name, kind, file_range, check_range, use;
};

std::string Trim(const std::string &s)
{
    const size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The rows of the field tables: "| line | field | name | kind | unit | file | check | use |".
std::vector<Doc_Row> Doc_Rows()
{
    std::istringstream doc(Read_File(ZV_SOURCE_DIR "/docs/input-file.md"));
    const std::regex label(R"(\d+(\+[kn])?)");
    std::vector<Doc_Row> rows;
    for (std::string line; std::getline(doc, line);) {
        if (line.rfind("| ", 0) != 0) continue;
        std::vector<std::string> cells;
        for (size_t at = 1; at < line.size();) {
            const size_t end = line.find(" |", at);
            if (end == std::string::npos) break;
            cells.push_back(Trim(line.substr(at, end - at)));
            at = end + 2;
        }
        if (cells.size() != 8 || !std::regex_match(cells[0], label)) continue;
        rows.push_back({cells[0], std::stoi(cells[1]), cells[2], cells[3], cells[5], cells[6], cells[7]});
    }
    return rows;
}

// The lines of a label in a file of n combinations.
std::vector<int> Lines_Of(const std::string &label, int n)
{
    const int base = std::stoi(label);
    if (label.find("+k") != std::string::npos) {
        std::vector<int> lines;
        for (int k = 1; k <= n; k++) lines.push_back(base + k);
        return lines;
    }
    return {label.find("+n") != std::string::npos ? base + n : base};
}

std::vector<std::string> Words(const std::string &text, int line)
{
    std::istringstream lines(text);
    std::string l;
    for (int i = 1; i <= line && std::getline(lines, l); i++) {
    }
    std::istringstream words(l);
    std::vector<std::string> out;
    for (std::string w; words >> w;) out.push_back(w);
    return out;
}

// The types a use names ("judged for types 0, 1: ..."), all four when none.
std::set<int> Types_Of(const std::string &use)
{
    std::smatch m;
    if (!std::regex_search(use, m, std::regex(R"(^\w+ for types? ([0-9, ]+))"))) return {0, 1, 2, 3};
    std::set<int> types;
    for (char c : m[1].str())
        if (c >= '0' && c <= '3') types.insert(c - '0');
    return types;
}

std::string First_Word(const std::string &use) { return use.substr(0, use.find_first_of(" :")); }

struct InputFileDoc : ::testing::Test {
    Axial_Rec rec{};
    std::vector<Doc_Row> rows = Doc_Rows();
    void SetUp() override
    {
        zvtest::Set_Desktop(zvtest::Test_Dir("inputfiledoc"));
        refresh_mode = 1; // no version box
        import_mode = 0;
        EXPECT_EQ(0, NAD_Select_By_Name("Deutschland"));
        ASSERT_GT(rows.size(), 150u);
    }
    void TearDown() override
    {
        Axial_Free(&rec);
        refresh_mode = 0;
    }
    // The example positions, each with its number of combinations.
    std::vector<std::pair<std::string, int>> Examples()
    {
        std::vector<std::pair<std::string, int>> out;
        for (const auto &entry : fs::directory_iterator(ZV_SOURCE_DIR "/data/beispiel")) {
            if (entry.path().extension() != ".INP") continue;
            const std::string text = Read_File(entry.path());
            EXPECT_EQ(Refusal(text, &rec), "") << entry.path();
            out.push_back({text, rec.load_count});
        }
        EXPECT_EQ(out.size(), 4u);
        return out;
    }
};

} // namespace

TEST_F(InputFileDoc, EveryLineTheWriterWritesHasTheFieldsTheDocumentLists)
{
    for (auto [text, n] : Examples()) {
        ASSERT_EQ(Refusal(text, &rec), "");
        // With remarks, so that their line holds its text as well.
        Axial_Free_Output_Options(&rec.output_options);
        rec.output_options.remarks = Util_Strdup(__FILE__, __LINE__, "test", "Vorbemerkung");
        const std::string written =
            testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Record(f, &rec), 0); });
        std::map<int, std::vector<int>> documented; // line: the fields listed, in order
        for (const Doc_Row &row : rows)
            for (int line : Lines_Of(row.label, n)) documented[line].push_back(row.field);
        const int last = 31 + n;
        EXPECT_EQ(documented.rbegin()->first, last);
        for (int line = 1; line <= last; line++) {
            const std::vector<std::string> words = Words(written, line);
            std::vector<int> expected(words.size());
            for (size_t i = 0; i < words.size(); i++) expected[i] = static_cast<int>(i) + 1;
            EXPECT_EQ(documented[line], expected)
                << "line " << line << " of a file of " << n << " combinations";
        }
        Axial_Free(&rec);
    }
}

TEST_F(InputFileDoc, EverySetOfTheColumnFileIsTheReaders)
{
    // One past either end of a set is a damaged file, named by its line and
    // field; the versions are the block readers' (a newer one is refused as
    // newer, the older ones are read).
    int tried = 0;
    for (const auto &[text, n] : Examples())
        for (const Doc_Row &row : rows) {
            if (row.file_range.empty() || row.kind == "version") continue;
            const size_t dots = row.file_range.find("..");
            ASSERT_NE(dots, std::string::npos) << row.name;
            const double lowest = std::stod(row.file_range.substr(0, dots)),
                         highest = std::stod(row.file_range.substr(dots + 2));
            for (int line : Lines_Of(row.label, n))
                for (double value : {lowest - 1, highest + 1}) {
                    char number[32];
                    std::snprintf(number, sizeof number, "%.10g", value);
                    const std::string reason = Refusal(Edit_Field(text, line, row.field, number), &rec);
                    const std::string at =
                        "Zeile " + std::to_string(line) + ", Wert " + std::to_string(row.field);
                    EXPECT_NE(reason.find(at), std::string::npos)
                        << row.name << " = " << number << ": " << reason;
                    tried++;
                }
        }
    EXPECT_GT(tried, 4 * 2 * 40);
}

TEST_F(InputFileDoc, EveryRangeOfTheColumnCheckIsTheRecordChecks)
{
    const auto text = [](Axial_Range r) {
        char s[64];
        std::snprintf(s, sizeof s, "%.10g..%.10g", r.min, r.max);
        return std::string(s);
    };
    const std::map<std::string, Axial_Range> ranges = {
        {"4:1", AXIAL_RANGE_PARTIAL_FACTOR},   {"4:3", AXIAL_RANGE_PARTIAL_FACTOR},
        {"6:5", AXIAL_RANGE_BETA_W},           {"6:6", AXIAL_RANGE_MODULUS},
        {"6:10", AXIAL_RANGE_STRENGTH},        {"6:11", AXIAL_RANGE_STRENGTH},
        {"6:12", AXIAL_RANGE_STRENGTH},        {"6:13", AXIAL_RANGE_STRENGTH},
        {"6:14", AXIAL_RANGE_STRENGTH},        {"6:15", AXIAL_RANGE_STRENGTH},
        {"9:11", AXIAL_RANGE_STRENGTH},        {"9:12", AXIAL_RANGE_STRENGTH},
        {"9:13", AXIAL_RANGE_BOLT_DIAMETER},   {"15:1", AXIAL_RANGE_PLATE_THICKNESS},
        {"15:2", AXIAL_RANGE_PLATE_WIDTH},     {"15:3", AXIAL_RANGE_PLATE_LENGTH},
        {"20:1", AXIAL_RANGE_PLATE_THICKNESS}, {"20:2", AXIAL_RANGE_PLATE_WIDTH},
        {"24:3", AXIAL_RANGE_DISTANCE},        {"24:4", AXIAL_RANGE_DISTANCE},
        {"24:6", AXIAL_RANGE_DISTANCE},        {"24:7", AXIAL_RANGE_DISTANCE},
        {"24:8", AXIAL_RANGE_DISTANCE},        {"25:1", AXIAL_RANGE_WELD_THROAT},
        {"25:2", AXIAL_RANGE_WELD_LENGTH},     {"27+k:2", AXIAL_RANGE_FORCE},
    };
    std::set<std::string> documented;
    for (const Doc_Row &row : rows) {
        if (row.check_range.empty()) continue;
        const std::string key = row.label + ":" + std::to_string(row.field);
        documented.insert(key);
        const auto found = ranges.find(key);
        ASSERT_NE(found, ranges.end()) << key << " has a range the record check does not have";
        EXPECT_EQ(row.check_range, text(found->second)) << key;
    }
    for (const auto &[key, range] : ranges) EXPECT_TRUE(documented.count(key)) << key << " without its range";
}

TEST_F(InputFileDoc, JudgedFieldsAreRefusedAndIgnoredOnesRead)
{
    // Each field marked "judged" changed in each example whose type it names:
    // a damaged file, named by its line and field; each one marked "ignored"
    // changed: the file is read.
    int judged = 0, ignored = 0;
    for (const auto &[text, n] : Examples()) {
        ASSERT_EQ(Refusal(text, &rec), "");
        const int type = rec.type;
        for (const Doc_Row &row : rows) {
            const std::string use = First_Word(row.use);
            if ((use != "judged" && use != "ignored") || row.kind == "version" ||
                !Types_Of(row.use).count(type))
                continue;
            for (int line : Lines_Of(row.label, n)) {
                const std::vector<std::string> words = Words(text, line);
                ASSERT_LE(row.field, static_cast<int>(words.size())) << row.name;
                const std::string &now = words[static_cast<size_t>(row.field - 1)];
                std::string other = "X";
                // An integer stays in its set, so that the judgement is what refuses it.
                const bool at_top =
                    !row.file_range.empty() && row.file_range.substr(row.file_range.find("..") + 2) == now;
                if (row.kind == "int") other = std::to_string(std::stoi(now) + (at_top ? -1 : 1));
                if (row.kind == "real") other = std::to_string(std::stod(now) + 1000.0);
                const std::string reason = Refusal(Edit_Field(text, line, row.field, other), &rec);
                const std::string where = row.name + " (" + row.label + ":" + std::to_string(row.field) +
                                          ") " + now + " -> " + other + ": " + reason;
                if (use == "ignored") {
                    EXPECT_EQ(reason, "") << where;
                    ignored++;
                } else {
                    EXPECT_NE(reason.find("beschädigt (Zeile " + std::to_string(line) + ", Wert " +
                                          std::to_string(row.field) + ":"),
                              std::string::npos)
                        << where;
                    judged++;
                }
            }
        }
    }
    EXPECT_GT(judged, 4 * 40);
    EXPECT_GT(ignored, 4 * 20);
}

namespace {

// Edits "line:field=value"; line "S" is the steel's line 6 and its copies in
// the plates (17 and 22).
std::string Edited(std::string text, const std::vector<std::string> &edits)
{
    for (const std::string &edit : edits) {
        const size_t colon = edit.find(':'), equals = edit.find('=');
        const std::string line = edit.substr(0, colon), value = edit.substr(equals + 1);
        const int field = std::stoi(edit.substr(colon + 1, equals - colon - 1));
        for (int l : line == "S" ? std::vector<int>{6, 17, 22} : std::vector<int>{std::stoi(line)})
            text = Edit_Field(text, l, field, value);
    }
    return text;
}

} // namespace

TEST_F(InputFileDoc, AFieldTheWindowWritesFromOthersMustHoldWhatItWrites)
{
    // ZT01_01: type 0, S235 (f_y 235, f_u 360 up to 40 mm), M20 10.9 from the
    // tables: d = 20, clearance 2, A = pi 20²/4 = 314.1592654, A_s = 245,
    // f_yb = 900, f_ub = 1000; b1 = 140, two rows at p_z = 70: e_z1 =
    // (140 - 70) / 2 = 35. ZT21_01: type 2, b1 = 140 < b2 = 160.
    const struct {
        const char *position;
        std::vector<std::string> edits;
        const char *reason; // "" read
    } cases[] = {
        {"ZT01_01",
         {"9:13=16"},
         "Schraube beschädigt (Zeile 9, Wert 13: Schraubendurchmesser d 16 statt 20 der Schraubentabelle)"},
        {"ZT01_01", {"9:14=3"}, "(Zeile 9, Wert 14: Lochspiel 3 statt 2 der Schraubentabelle)"},
        {"ZT01_01",
         {"9:16=300"},
         "(Zeile 9, Wert 16: Schaftquerschnitt A 300 statt 314.1592654 der Schraubentabelle)"},
        {"ZT01_01",
         {"9:17=200"},
         "(Zeile 9, Wert 17: Spannungsquerschnitt As 200 statt 245 der Schraubentabelle)"},
        {"ZT01_01",
         {"9:12=800"},
         "(Zeile 9, Wert 12: Zugfestigkeit fub 800 statt 1000 der Festigkeitsklasse)"},
        {"ZT01_01", {"9:1=1"}, "(Zeile 9, Wert 1: Verbindungsmittel 1 statt 0 (Schraube))"},
        // User strengths f_ub = 800: the class nearest to it is 8.8 (index 5).
        {"ZT01_01",
         {"9:9=1", "9:12=800"},
         "(Zeile 9, Wert 2: Festigkeitsklasse 6 statt 5 nach der Zugfestigkeit fub)"},
        {"ZT01_01",
         {"17:10=355"},
         "Blech 1 beschädigt (Zeile 17, Wert 10: Streckgrenze fy (t <= 40 mm) 355 statt 235 des Werkstoffs "
         "der Verbindung)"},
        {"ZT01_01",
         {"22:1=2"},
         "Blech 2 beschädigt (Zeile 22, Wert 1: Stahlsorte 2 statt 0 des Werkstoffs der Verbindung)"},
        {"ZT01_01",
         {"6:11=400"},
         "Werkstoff beschädigt (Zeile 6, Wert 11: Zugfestigkeit fu (t <= 40 mm) 400 statt 360 der "
         "Stahlsorte)"},
        // G = E / 2.6 = 210000 / 2.6 = 80769.23077.
        {"ZT01_01", {"S:8=81000"}, "(Zeile 6, Wert 8: Schubmodul G 81000 statt 80769.23077 aus dem E-Modul)"},
        {"ZT01_01",
         {"24:5=30"},
         "Schraubenbild beschädigt (Zeile 24, Wert 5: Randabstand ez1 30 statt 35 (Schraubenreihen mittig "
         "auf Blech 1))"},
        {"ZT21_01",
         {"25:2=150"},
         "Naht beschädigt (Zeile 25, Wert 2: Nahtlänge lw 150 statt 140 (höchstens die Blechbreite))"},
        // Files a save can have written: read.
        {"ZT01_01",
         {"9:10=1", "9:8=5", "9:13=16", "9:16=201.06193", "9:17=157"},
         ""},                                                               // M16 by its dimensions
        {"ZT01_01", {"9:7=1", "9:13=21", "9:14=0", "9:16=346.360590"}, ""}, // fitted: d + 1, no clearance
        {"ZT01_01",
         {"S:1=2", "S:5=0.9", "S:10=355", "S:11=490", "S:12=335", "S:13=470", "S:14=335", "S:15=470"},
         ""},
        // A 90 mm plate of S235: EN 10025-2 gives 215 and 360 N/mm² for 80 < t <= 100 mm.
        {"ZT21_01", {"20:1=90", "S:14=215", "S:15=360"}, ""},
        {"ZT21_01", {"25:2=100"}, ""},
        {"ZT01_01", {"S:5=0.95"}, ""}, // beta_w of a grade: taken from the grade and the annex
        {"ZT01_01", {"9:15=12", "9:24=99", "9:26=30", "11:1=2"}, ""}, // the fields of rivets and pins
    };
    for (const auto &c : cases) {
        const std::string text =
            Read_File(fs::path(ZV_SOURCE_DIR "/tests/positions") / (std::string(c.position) + ".INP"));
        const std::string reason = Refusal(Edited(text, c.edits), &rec);
        const std::string what = std::string(c.position) + " " + c.edits.front();
        if (!*c.reason)
            EXPECT_EQ(reason, "") << what;
        else
            EXPECT_NE(reason.find(c.reason), std::string::npos) << what << ": " << reason;
    }
}
