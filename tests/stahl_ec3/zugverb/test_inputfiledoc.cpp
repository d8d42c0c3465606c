// docs/input-file.md held against the reader and the writer, and the fields
// the window writes from others completed by the reader, each replaced value
// noted.
#include "mtools/moliwrt.h"
#include "nad/registry.h"
#include "output/datafld.h"
#include "output/diagnose.h"
#include "output/olimark.h"
#include "stahl_ec3/zugverb/axialabgleich.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialmod.h"
#include "stahl_ec3/zugverb/axialtyp.h"
#include "stahl_ec3/zugverb/zugverb.h"
#include "zvtest.h"

#include <algorithm>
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
        {"4:1", AXIAL_RANGE_PARTIAL_FACTOR},   {"4:2", AXIAL_RANGE_PARTIAL_FACTOR},
        {"4:3", AXIAL_RANGE_PARTIAL_FACTOR},   {"6:5", AXIAL_RANGE_BETA_W},
        {"6:6", AXIAL_RANGE_MODULUS},          {"6:10", AXIAL_RANGE_STRENGTH},
        {"6:11", AXIAL_RANGE_STRENGTH},        {"6:12", AXIAL_RANGE_STRENGTH},
        {"6:13", AXIAL_RANGE_STRENGTH},        {"6:14", AXIAL_RANGE_STRENGTH},
        {"6:15", AXIAL_RANGE_STRENGTH},        {"9:11", AXIAL_RANGE_STRENGTH},
        {"9:12", AXIAL_RANGE_STRENGTH},        {"9:13", AXIAL_RANGE_BOLT_DIAMETER},
        {"15:1", AXIAL_RANGE_PLATE_THICKNESS}, {"15:2", AXIAL_RANGE_PLATE_WIDTH},
        {"15:3", AXIAL_RANGE_PLATE_LENGTH},    {"20:1", AXIAL_RANGE_PLATE_THICKNESS},
        {"20:2", AXIAL_RANGE_PLATE_WIDTH},     {"24:3", AXIAL_RANGE_DISTANCE},
        {"24:4", AXIAL_RANGE_DISTANCE},        {"24:6", AXIAL_RANGE_DISTANCE},
        {"24:7", AXIAL_RANGE_DISTANCE},        {"24:8", AXIAL_RANGE_DISTANCE},
        {"25:1", AXIAL_RANGE_WELD_THROAT},     {"25:2", AXIAL_RANGE_WELD_LENGTH},
        {"27+k:2", AXIAL_RANGE_FORCE},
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

// The notes of the record read last, one text a line.
std::string Notes_Of(const Axial_Rec &rec)
{
    std::string all;
    if (rec.file_notes)
        for (const Axial_File_Note &note : *rec.file_notes) all += note.text + "\n";
    return all;
}

TEST_F(InputFileDoc, TheCompletedFieldsAreTheCompletionsTable)
{
    // A field is "completed" in the document exactly where the completion's
    // table has a row, and the document says what the table says.
    std::map<std::string, const Axial_Completed_Field *> table;
    for (const Axial_Completed_Field &f : Axial_Completed_Fields())
        EXPECT_TRUE(table.emplace(std::to_string(f.line) + ":" + std::to_string(f.field), &f).second)
            << f.line << ":" << f.field << " twice";
    std::set<std::string> documented;
    for (const Doc_Row &row : rows) {
        const std::string key = row.label + ":" + std::to_string(row.field);
        const auto found = table.find(key);
        if (row.use.find("completed") == std::string::npos) {
            EXPECT_EQ(found, table.end()) << key << " is completed but documented as \"" << row.use << "\"";
            continue;
        }
        documented.insert(key);
        ASSERT_NE(found, table.end()) << key << " is documented as completed: " << row.use;
        EXPECT_NE(row.use.find(std::string("completed") + found->second->doc), std::string::npos)
            << key << ": \"" << row.use << "\" without \"completed" << found->second->doc << "\"";
    }
    for (const auto &[key, field] : table) EXPECT_TRUE(documented.count(key)) << key << " undocumented";
}

TEST_F(InputFileDoc, CompletedFieldsAreNotedAndIgnoredOnesRead)
{
    // Each field whose use begins with "completed", changed in each example
    // whose type it names: read, and a note names it; each one marked
    // "ignored" changed: read without a note. The examples have none.
    std::map<std::string, std::string> names;
    for (const Axial_Completed_Field &f : Axial_Completed_Fields())
        names[std::to_string(f.line) + ":" + std::to_string(f.field)] = f.name;
    int completed = 0, ignored = 0;
    for (const auto &[text, n] : Examples()) {
        ASSERT_EQ(Refusal(text, &rec), "");
        EXPECT_EQ(Notes_Of(rec), "");
        const int type = rec.type;
        for (const Doc_Row &row : rows) {
            const std::string use = First_Word(row.use);
            if ((use != "completed" && use != "ignored") || row.kind == "version" ||
                !Types_Of(row.use).count(type))
                continue;
            for (int line : Lines_Of(row.label, n)) {
                const std::vector<std::string> words = Words(text, line);
                ASSERT_LE(row.field, static_cast<int>(words.size())) << row.name;
                const std::string &now = words[static_cast<size_t>(row.field - 1)];
                std::string other = "X";
                // An integer stays in its set, so that the file is read.
                const bool at_top =
                    !row.file_range.empty() && row.file_range.substr(row.file_range.find("..") + 2) == now;
                if (row.kind == "int") other = std::to_string(std::stoi(now) + (at_top ? -1 : 1));
                if (row.kind == "real") other = std::to_string(std::stod(now) + 1000.0);
                const std::string reason = Refusal(Edit_Field(text, line, row.field, other), &rec);
                const std::string key = row.label + ":" + std::to_string(row.field);
                const std::string where = row.name + " (" + key + ") " + now + " -> " + other;
                EXPECT_EQ(reason, "") << where;
                if (use == "ignored") {
                    EXPECT_EQ(Notes_Of(rec), "") << where;
                    ignored++;
                } else {
                    const std::string plate = line == 17 || line == 18   ? "Blech 1: "
                                              : line == 22 || line == 23 ? "Blech 2: "
                                                                         : "";
                    EXPECT_EQ(Notes_Of(rec).rfind(plate + names[key], 0), 0u)
                        << where << ": " << Notes_Of(rec);
                    completed++;
                }
            }
        }
    }
    EXPECT_GT(completed, 4 * 40);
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

// A reviewed position, or an example (ZV...).
std::string Position_Text(const std::string &position)
{
    const char *folder =
        position.rfind("ZV", 0) == 0 ? ZV_SOURCE_DIR "/data/beispiel" : ZV_SOURCE_DIR "/tests/positions";
    return Read_File(fs::path(folder) / (position + ".INP"));
}

// The report of the record, its sections numbered from the first.
std::string Fresh_Report(Axial_Rec *rec)
{
    for (int level = 1; level <= 6; level++) Oli_Set_Heading_Number(level, 0);
    return zvtest::Report(rec);
}

// The record as the window saves it: completed, written and read again.
std::string Saved(Axial_Rec *rec)
{
    Axial_Complete(rec);
    return testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Record(f, rec), 0); });
}

} // namespace

TEST_F(InputFileDoc, EveryCompletedFieldThatDiffersIsComputedAndNotedWithTheValueUsed)
{
    // ZT01_01: type 0, S235 (EN 1993-1-1 Table 3.1: f_y 235 / f_u 360 up to
    // 40 mm, 215 / 360 up to 80 mm), E 210000, G = 210000 / 2.6 =
    // 80769.23, M20 10.9 HV preloaded: EN 1993-1-8 Table 3.1 f_yb 900,
    // f_ub 1000; d 20, clearance 2, A = pi 20²/4 = 314.16, A_s 245, the HV
    // set s 32, e 35.03, washer 4 x 37, k 12.5, m 16, two washers; b1 = 140,
    // two rows at p_z = 70: e_z1 = (140 - 70) / 2 = 35. ZT21_01: type 2,
    // b1 = 140 < b2 = 160. ZV01_01: S355, plates of 20 mm.
    struct Case {
        std::string key; // the table's row "line:field"
        std::string position;
        std::vector<std::string> edits;
        std::string note;
    };
    std::vector<Case> cases = {
        {"6:6",
         "ZT01_01",
         {"S:6=200000"},
         "E-Modul E = 200000 N/mm² der Datei ersetzt durch Stahlsorte S235 = 210000 N/mm²"},
        {"6:7", "ZT01_01", {"S:7=0.28"}, "Querdehnzahl nu = 0.28 der Datei ersetzt durch Stahl = 0.3"},
        {"6:8",
         "ZT01_01",
         {"S:8=81000"},
         "Schubmodul G = 81000 N/mm² der Datei ersetzt durch E/2.6 = 80769.23 N/mm²"},
        {"6:9",
         "ZT01_01",
         {"S:9=0.000012"},
         "Wärmedehnzahl alphaT = 0.000012 10^-5/K der Datei ersetzt durch Stahlsorte S235 = 1.2 10^-5/K"},
        {"6:10",
         "ZT01_01",
         {"S:10=240"},
         "Streckgrenze fy (t <= 40 mm) = 240 N/mm² der Datei ersetzt durch Stahlsorte S235 nach EN 1993-1-1 "
         "Tabelle 3.1 = 235 N/mm²"},
        {"6:11",
         "ZT01_01",
         {"S:11=370"},
         "Zugfestigkeit fu (t <= 40 mm) = 370 N/mm² der Datei ersetzt durch "
         "Stahlsorte S235 nach EN 1993-1-1 Tabelle 3.1 = 360 N/mm²"},
        {"6:12",
         "ZT01_01",
         {"S:12=225"},
         "Streckgrenze fy (40 < t <= 80 mm) = 225 N/mm² der Datei ersetzt "
         "durch Stahlsorte S235 nach EN 1993-1-1 Tabelle 3.1 = 215 N/mm²"},
        {"6:13",
         "ZT01_01",
         {"S:13=340"},
         "Zugfestigkeit fu (40 < t <= 80 mm) = 340 N/mm² der Datei ersetzt "
         "durch Stahlsorte S235 nach EN 1993-1-1 Tabelle 3.1 = 360 N/mm²"},
        // A 90 mm plate: EN 10025-2 gives S355 315 / 470 and S235 215 / 360
        // N/mm² for 80 < t <= 100 mm; the file holds the 40-80 mm values.
        {"6:14",
         "ZV01_01",
         {"15:1=90"},
         "Streckgrenze fy (t > 80 mm) = 335 N/mm² der Datei ersetzt durch Stahlsorte S355 nach EN 10025-2 "
         "für "
         "80 < t <= 100 mm = 315 N/mm²"},
        {"6:15",
         "ZT21_01",
         {"20:1=90", "S:14=215", "S:15=340"},
         "Zugfestigkeit fu (t > 80 mm) = 340 N/mm² der Datei ersetzt durch Stahlsorte S235 nach EN 10025-2 "
         "für "
         "80 < t <= 100 mm = 360 N/mm²"},
        // No plate above 80 mm: the band holds the 40-80 mm values.
        {"6:14",
         "ZT01_01",
         {"S:14=300"},
         "Streckgrenze fy (t > 80 mm) = 300 N/mm² der Datei ersetzt durch Stahlsorte S235 wie für 40 < t <= "
         "80 "
         "mm = 215 N/mm²"},
        // User strengths f_ub 800: the class nearest to it is 8.8.
        {"9:2",
         "ZT01_01",
         {"9:9=1", "9:11=640", "9:12=800"},
         "Festigkeitsklasse 10.9 der Datei ersetzt durch 8.8 (nächste zu fub = 800 N/mm² unter den Klassen "
         "4.6, 5.6, 6.8, 8.8, 10.9, der Familie der Klasse der Datei)"},
        {"9:3",
         "ZT01_01",
         {"9:6=0", "9:3=1"},
         "Schalter \"gleitfest\" 1 der Datei ersetzt durch 0 (ohne Vorspannung nicht gleitfest)"},
        // A long slot 30 mm long of a bolt in bearing is its slot of the axes.
        {"9:4", "ZT01_01", {"9:25=8", "9:4=4"}, "Lochart 4 der Datei ersetzt durch 2 ("},
        {"9:6",
         "ZT01_01",
         {"9:29=1"},
         "Schalter \"HV-Garnitur\" 1 der Datei ersetzt durch 0 (Senkschraube ohne "
         "Vorspannung)"},
        {"9:7",
         "ZT01_01",
         {"9:10=1", "9:7=1"},
         "Schalter \"Passschraube\" 1 der Datei ersetzt durch 0 (mit vorgegebenen Abmessungen keine "
         "Passschraube)"},
        {"9:8",
         "ZT01_01",
         {"9:10=1", "9:13=16", "9:16=201.06193", "9:17=157"},
         "Schraubengröße M20 der Datei ersetzt durch M16 (nächste zu d = 16 mm)"},
        {"9:11",
         "ZT01_01",
         {"9:11=0"},
         "Streckgrenze fyb = 0 N/mm² der Datei ersetzt durch Festigkeitsklasse 10.9 "
         "nach EN 1993-1-8 Tabelle 3.1 = 900 N/mm²"},
        {"9:12",
         "ZT01_01",
         {"9:12=800"},
         "Zugfestigkeit fub = 800 N/mm² der Datei ersetzt durch "
         "Festigkeitsklasse 10.9 nach EN 1993-1-8 Tabelle 3.1 = 1000 N/mm²"},
        {"9:13",
         "ZT01_01",
         {"9:13=18"},
         "Schraubendurchmesser d = 18 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 20 mm"},
        {"9:14",
         "ZT01_01",
         {"9:14=3"},
         "Lochspiel = 3 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 2 mm"},
        {"9:16",
         "ZT01_01",
         {"9:16=300"},
         "Schaftquerschnitt A = 300 mm² der Datei ersetzt durch M20 HV der Schraubentabelle = 314.16 mm²"},
        {"9:17",
         "ZT01_01",
         {"9:17=200"},
         "Spannungsquerschnitt As = 200 mm² der Datei ersetzt durch M20 HV der Schraubentabelle = 245 mm²"},
        {"9:18",
         "ZT01_01",
         {"9:18=30"},
         "Schlüsselweite s = 30 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 32 mm"},
        {"9:19",
         "ZT01_01",
         {"9:19=33"},
         "Eckmaß e = 33 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 35.03 mm"},
        {"9:20",
         "ZT01_01",
         {"9:20=3"},
         "Scheibendicke = 3 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 4 mm"},
        {"9:21",
         "ZT01_01",
         {"9:21=36"},
         "Scheibendurchmesser = 36 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 37 mm"},
        {"9:22",
         "ZT01_01",
         {"9:22=13"},
         "Kopfhöhe k = 13 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 12.5 mm"},
        {"9:23",
         "ZT01_01",
         {"9:23=18"},
         "Mutterhöhe m = 18 mm der Datei ersetzt durch M20 HV der Schraubentabelle = 16 mm"},
        // An oversized hole no larger than a normal one (M20: 2 mm), a slot with no extra length.
        {"9:4",
         "ZT01_01",
         {"9:4=1", "9:25=1"},
         "Lochart 1 der Datei ersetzt durch 0 (übergroßes Loch mit Lochspiel 1 mm <= Nennlochspiel 2 mm: "
         "normales Loch)"},
        {"9:4",
         "ZT01_01",
         {"9:4=3", "9:25=0"},
         "Lochart 3 der Datei ersetzt durch 0 (Langloch vertikal ohne Überlänge: normales Loch)"},
        // A stainless class (50) has no countersunk head.
        {"9:29",
         "ZT01_01",
         {"9:2=7", "9:6=0", "9:29=1"},
         "Schalter \"Senkschraube\" 1 der Datei ersetzt durch 0 (nichtrostende Schraube ohne Senkkopf)"},
        // A countersunk M20 without the HV set: the bearing diameter
        // (s + e) / 2 = (30 + 32.95) / 2 = 31.475 mm.
        {"9:31",
         "ZT01_01",
         {"9:6=0", "9:29=1"},
         "Auflagerdurchmesser der Senkung = 0 mm der Datei ersetzt durch (s + e)/2 = 31.4"},
        {"9:32",
         "ZT01_01",
         {"9:32=12"},
         "Bruchdehnung = 12 % der Datei ersetzt durch Festigkeitsklasse 10.9, Mindestbruchdehnung nach "
         "EN ISO 898-1 = 9 %"},
        {"9:34",
         "ZT01_01",
         {"9:34=1"},
         "Anzahl der Unterlegscheiben 1 der Datei ersetzt durch 2 (nach Lochart und Vorspannung)"},
        {"24:5",
         "ZT01_01",
         {"24:5=30"},
         "Randabstand ez1 = 30 mm der Datei ersetzt durch (b1 - (nz - 1) x pz)/2 = 35 mm"},
        {"25:2",
         "ZT21_01",
         {"25:2=150"},
         "Nahtlänge lw = 150 mm der Datei ersetzt durch min(b1, b2) = 140 mm"},
    };
    // Each plate's copy of the steel: the connection's S235.
    for (const auto &[plate, line] : {std::pair<std::string, int>{"Blech 1: ", 17}, {"Blech 2: ", 22}}) {
        const std::string l = std::to_string(line) + ":";
        const struct {
            int field;
            std::string value, note;
        } copies[] = {
            {1, "2", "Stahlsorte S355 der Datei ersetzt durch S235 (Werkstoff der Verbindung)"},
            {2, "1", "Schalter \"Vorgabe\" 1 der Datei ersetzt durch 0 (Werkstoff der Verbindung)"},
            {6, "200000",
             "E-Modul E = 200000 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = 210000 N/mm²"},
            {7, "0.28", "Querdehnzahl nu = 0.28 der Datei ersetzt durch Werkstoff der Verbindung = 0.3"},
            {8, "81000",
             "Schubmodul G = 81000 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = 80769.23 N/mm²"},
            {9, "1.1",
             "Wärmedehnzahl alphaT = 1.1 10^-5/K der Datei ersetzt durch Werkstoff der Verbindung = 1.2 "
             "10^-5/K"},
            {10, "240",
             "Streckgrenze fy (t <= 40 mm) = 240 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = "
             "235 N/mm²"},
            {11, "370",
             "Zugfestigkeit fu (t <= 40 mm) = 370 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = "
             "360 N/mm²"},
            {12, "225",
             "Streckgrenze fy (40 < t <= 80 mm) = 225 N/mm² der Datei ersetzt durch Werkstoff der Verbindung "
             "= 215 N/mm²"},
            {13, "370",
             "Zugfestigkeit fu (40 < t <= 80 mm) = 370 N/mm² der Datei ersetzt durch Werkstoff der "
             "Verbindung = 360 N/mm²"},
            {14, "225",
             "Streckgrenze fy (t > 80 mm) = 225 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = 215 "
             "N/mm²"},
            {15, "370",
             "Zugfestigkeit fu (t > 80 mm) = 370 N/mm² der Datei ersetzt durch Werkstoff der Verbindung = "
             "360 N/mm²"},
        };
        for (const auto &c : copies)
            cases.push_back({l + std::to_string(c.field),
                             "ZT01_01",
                             {l + std::to_string(c.field) + "=" + c.value},
                             plate + c.note});
        // The correlation factor of user strengths is the connection's.
        cases.push_back(
            {l + "5",
             "ZT01_01",
             {"S:2=1", l + "5=0.9"},
             plate +
                 "Korrelationsbeiwert betaw = 0.9 der Datei ersetzt durch Werkstoff der Verbindung = 0.8"});
        cases.push_back(
            {std::to_string(line + 1) + ":1",
             "ZT01_01",
             {std::to_string(line + 1) + ":1=Blech"},
             plate + "Bezeichnung \"Blech\" der Datei ersetzt durch \"\" (Werkstoff der Verbindung)"});
    }
    // G of the grade table and alpha_T in 1/K, as another writer writes them.
    cases.push_back(
        {"6:8",
         "ZV01_01",
         {"S:8=81000", "S:9=0.000012"},
         "Schubmodul G = 81000 N/mm² der Datei ersetzt durch E/2.6 = 80769.23 N/mm²\nWärmedehnzahl alphaT = "
         "0.000012 10^-5/K der Datei ersetzt durch Stahlsorte S355 = 1.2 10^-5/K"});

    std::set<std::string> covered;
    Axial_Rec saved{};
    for (const Case &c : cases) {
        const std::string what = c.position + " " + c.edits.back();
        const std::string text = Edited(Position_Text(c.position), c.edits);
        ASSERT_EQ(Refusal(text, &rec), "") << what;
        covered.insert(c.key);
        EXPECT_NE(Notes_Of(rec).find(c.note), std::string::npos) << what << ":\n" << Notes_Of(rec);
        // Computed as the window's save of it, which has no note: the same
        // report but the notes.
        ASSERT_EQ(Refusal(Saved(&rec), &saved), "") << what;
        EXPECT_EQ(Notes_Of(saved), "") << what;
        ASSERT_EQ(Refusal(text, &rec), "");
        delete rec.file_notes;
        rec.file_notes = nullptr;
        EXPECT_EQ(Fresh_Report(&rec), Fresh_Report(&saved)) << what;
        Axial_Free(&saved);
    }
    for (const Axial_Completed_Field &f : Axial_Completed_Fields())
        EXPECT_TRUE(covered.count(std::to_string(f.line) + ":" + std::to_string(f.field)))
            << f.line << ":" << f.field << " " << f.name << " without a case";
}

TEST_F(InputFileDoc, TheReportSaysTheReplacedValuesAndThePlateTakesTheProductStandardsStrength)
{
    // ZV01_01 with plate 1 made 90 mm thick: S355 above 80 mm is the product
    // standard's, EN 10025-2 f_y = 315 N/mm² for 80 < t <= 100 mm (the
    // file holds the 40-80 mm value 335, f_u 470 in both).
    ASSERT_EQ(Refusal(Edited(Read_File(ZV_SOURCE_DIR "/data/beispiel/ZV01_01.INP"), {"15:1=90"}), &rec), "");
    ASSERT_TRUE(rec.file_notes);
    ASSERT_EQ(rec.file_notes->size(), 1u) << Notes_Of(rec);
    Diag_List diagnostics;
    std::string report;
    {
        Diag_Scope scope(&diagnostics);
        report = zvtest::Report(&rec);
    }
    EXPECT_EQ(rec.material.f_y_over_80, 315.0);
    EXPECT_EQ(rec.plate_1.material.f_y_over_80, 315.0);
    const std::string note =
        "Streckgrenze fy (t > 80 mm) = 335 N/mm² der Datei ersetzt durch Stahlsorte S355 "
        "nach EN 10025-2 für 80 < t <= 100 mm = 315 N/mm²";
    EXPECT_NE(report.find(note + " " + Doc_Get_Mark_Violet()), std::string::npos) << report;
    EXPECT_EQ(report.find("Fehler in den Eingabedaten"), std::string::npos);
    // Plate 1's tension: N_pl,Rd = A f_y / gamma_M0 = 90 x 160 x 315 / 1.0 = 4536 kN (with the
    // file's 335 it would be 4824 kN).
    EXPECT_NE(report.find("= 4536.00 kN"), std::string::npos);
    // The window's page lists it among the hints of the calculation.
    bool hinted = false;
    for (const Diag_Rec &d : diagnostics.records) hinted = hinted || (d.kind == DIAG_HINT && d.text == note);
    EXPECT_TRUE(hinted);
    // A note whose value the user changed since says nothing: a 20 mm plate
    // again takes the 40-80 mm value that the file held.
    rec.plate_1.t = 20.0;
    EXPECT_EQ(zvtest::Report(&rec).find("der Datei ersetzt"), std::string::npos);
}

// The document says which plate of the file is which for type 1, and how
// the bar's end distance follows: the splice module is handed plate 1 as its
// two cover plates and plate 2 as the bar, page 1 names them "Lasche" (t_la)
// and "Blech" (t_p), e_x1 is the cover plates' end distance, and the bar's
// e11 at the gap comes from their length. ZV01_02 by hand: cover plates
// 15 × 140 × 475, bar 20 × 140, gap 5, 3 rows p_x = 80, e_x1 = 40:
// e11 = (475 - 5)/2 - 40 - 2·80 = 35 mm (the document's words compared in
// ASCII: the source is compiled to code page 850, the document is UTF-8).
TEST_F(InputFileDoc, TypeOnesCoverPlatesArePlate1AndItsBarIsPlate2)
{
    std::string doc = Read_File(ZV_SOURCE_DIR "/docs/input-file.md");
    std::replace(doc.begin(), doc.end(), '\n', ' ');
    for (const char *said :
         {"plate 1 (lines 14 to 18) is the two cover plates", "plate 2 (lines 19 to 23) the bar",
          "e_x1 is their end distance", "bar's end distance at the gap, e11", "e11 = (l1 "})
        EXPECT_NE(doc.find(said), std::string::npos) << said;

    ASSERT_EQ(Refusal(Read_File(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP"), &rec), "");
    ASSERT_EQ(rec.type, AXIAL_TYPE_BOLTED_COVER);
    ASSERT_EQ(0, Axial_Run_Module(&rec, 0));
    const Joint_Geom_Rec &g = axial_joint_rec.geom;
    const Splice_Plate_Group_Rec &cover = g.plate_group[1];
    EXPECT_EQ(1, cover.has_outer_plates);
    EXPECT_EQ(15.0, cover.outer_plate.t);
    EXPECT_EQ(140.0, cover.outer_plate.b);
    EXPECT_EQ(475.0, cover.outer_plate.l);
    EXPECT_EQ(20.0, g.side[0].section.t_w); // the bar
    EXPECT_EQ(140.0, g.side[0].section.h);
    EXPECT_EQ(40.0, cover.bolts_left.e1);
    EXPECT_NEAR(35.0, cover.bolts_left.e11, 1e-9);
    const Axial_Type_Rec *type = Axial_Type(AXIAL_TYPE_BOLTED_COVER);
    ASSERT_NE(type, nullptr);
    EXPECT_STREQ("Lasche", type->plate_1.caption);
    EXPECT_STREQ("la", type->plate_1.subscript);
    EXPECT_STREQ("Blech", type->plate_2.caption);
    EXPECT_STREQ("p", type->plate_2.subscript);
}

// The remarks are the position's own text, in its input file: a position
// started from a copy of an example holds the example's remarks, prints them
// under "Vorbemerkungen" and writes them back unchanged, as the README says.
TEST_F(InputFileDoc, TheRemarksAreThePositionsOwnText)
{
    const std::string readme = Read_File(ZV_SOURCE_DIR "/README.md");
    EXPECT_NE(readme.find("keeps the example's remarks"), std::string::npos);
    EXPECT_NE(readme.find("in Achse B, Laschen beidseitig."), std::string::npos);
    const std::string text = Read_File(ZV_SOURCE_DIR "/data/beispiel/ZV01_02.INP");
    ASSERT_EQ(Refusal(text, &rec), "");
    ASSERT_NE(rec.output_options.remarks, nullptr);
    EXPECT_STREQ(rec.output_options.remarks, "Stoß des Zugbands in Achse B, Laschen beidseitig.");
    EXPECT_NE(zvtest::Report(&rec).find("Stoß des Zugbands in Achse B, Laschen beidseitig."),
              std::string::npos);
    const std::string written =
        testutil::Written([&](FILE *f) { EXPECT_EQ(Axial_Write_Record(f, &rec), 0); });
    EXPECT_NE(written.find(" 49 Stoß~des~Zugbands~in~Achse~B,~Laschen~beidseitig.\n"), std::string::npos);
}

TEST_F(InputFileDoc, SlipResistantBoltsAreComputedWithFrictionClassA)
{
    // No field holds the friction surface class. ZT17_01 (type 1, M20 10.9
    // HV, A_s = 245, two friction surfaces, normal holes, gamma_M3 = 1.25):
    // class A, mu = 0.5 (EN 1993-1-8 Table 3.7), F_p,C = 0.7 x 1000 x 245 =
    // 171.5 kN, F_s,Rd = 1.0 x 2 x 0.5 x 171.5 / 1.25 = 137.20 kN.
    bool documented = false;
    for (const Doc_Row &row : rows)
        if (row.label == "9" && row.field == 3)
            documented = row.use.find("No field holds the friction surface class") != std::string::npos &&
                         row.use.find(testutil::U(u8"class A (μ = 0.5")) != std::string::npos;
    EXPECT_TRUE(documented);
    ASSERT_EQ(Refusal(Position_Text("ZT17_01"), &rec), "");
    const std::string report = Fresh_Report(&rec);
    EXPECT_NE(report.find("Schraubenkategorie C (Gleitflächenklasse A, ã = 0.50):"), std::string::npos);
    EXPECT_NE(report.find("╬r) / └╬\\M3╬r = 137.20 kN,  k╬\\s╬r = 1.00,  n = 2"), std::string::npos)
        << report;
}

TEST_F(InputFileDoc, EachWeldedTypeCutsItsWeldLengthToTheBoundItsRowNames)
{
    // ZV01_03: butt weld, plates 140 and 160 wide: min(b1, b2) = 140 mm;
    // ZV01_04: fillets on both faces of the flat bar 120 wide: b1 = 120 mm.
    const struct {
        const char *position;
        const char *bound;
        double cut;
    } cases[] = {{"ZV01_03", "min(b1, b2)", 140.0}, {"ZV01_04", "b1", 120.0}};
    for (const auto &c : cases) {
        ASSERT_EQ(Refusal(Edited(Position_Text(c.position), {"25:2=10000"}), &rec), "") << c.position;
        const Axial_Type_Rec *type = Axial_Type(rec.type);
        ASSERT_TRUE(type && type->weld_length_bound) << c.position;
        EXPECT_STREQ(type->weld_length_bound, c.bound);
        char note[96];
        std::snprintf(note, sizeof note, "Nahtlänge lw = 10000 mm der Datei ersetzt durch %s = %g mm",
                      c.bound, c.cut);
        EXPECT_EQ(Notes_Of(rec), std::string(note) + "\n") << c.position;
        Axial_Free(&rec);
    }
    for (int t = 0; t < AXIAL_TYPE_COUNT; t++)
        EXPECT_EQ(Axial_Type(t)->weld_length_bound == nullptr, Axial_Type(t)->bolted) << t;
}

namespace {

// A report without its sketches: every "#SHOWGRAFIC" block up to the next
// command line left out.
std::string Without_Sketches(const std::string &report)
{
    std::istringstream lines(report);
    std::string out;
    bool sketch = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("#", 0) == 0) sketch = line.rfind("#SHOWGRAFIC", 0) == 0;
        if (!sketch) out += line + "\n";
    }
    return out;
}

} // namespace

TEST_F(InputFileDoc, TheButtWeldsSwitchBothFacesChangesOnlyItsSketch)
{
    // ZV01_03 is welded from both faces ("beidseitig", 1); from one face (0)
    // the sketch of the weld preparation changes and nothing else.
    bool documented = false;
    for (const Doc_Row &row : rows)
        if (row.label == "25" && row.field == 3)
            documented = row.use.find("\"beidseitig\"") != std::string::npos &&
                         row.use.find("changes only the sketch, not the calculation") != std::string::npos;
    EXPECT_TRUE(documented);
    const std::string text = Position_Text("ZV01_03");
    ASSERT_EQ(Refusal(text, &rec), "");
    ASSERT_EQ(rec.weld_two_sided, 1);
    rec.output_options.graphics = 1;
    const std::string both = Fresh_Report(&rec);
    const double u = rec.max_utilisation;
    Axial_Free(&rec);
    ASSERT_EQ(Refusal(Edited(text, {"25:3=0"}), &rec), "");
    rec.output_options.graphics = 1;
    const std::string one = Fresh_Report(&rec);
    EXPECT_NE(one, both);
    EXPECT_EQ(Without_Sketches(one), Without_Sketches(both));
    EXPECT_EQ(rec.max_utilisation, u);
    // 520 kN on 20 x 140 mm: 185.71 N/mm² against f_y / gamma_M0 = 235: U = 0.790.
    EXPECT_NEAR(u, 520000.0 / (20.0 * 140.0) / 235.0, 1e-9);
}

TEST_F(InputFileDoc, AHintNamesOnlyAFieldTheCalculationUsesAndSaysWhereItsValueIsFrom)
{
    // ZT01_01: type 0, M20 10.9 (f_yb 900, f_ub 1000, elongation 9 %), S235.
    // ZT21_01 (type 2) and ZT31_01 (type 3) keep the same bolt block in the
    // file, which the welded types do not use.
    struct Case {
        std::string position;
        std::vector<std::string> edits;
        std::string note; // empty: no note at all
    };
    const std::vector<std::string> bolt_edits = {"9:11=0", "9:12=800", "9:32=12", "9:34=1", "9:17=200"};
    const Case cases[] = {
        // The same bolt fields in a welded type: nothing of the bolt is named.
        {"ZT21_01", bolt_edits, ""},
        {"ZT31_01", bolt_edits, ""},
        // User strengths: alpha_T is ignored, in the plates' copies too.
        {"ZT01_01", {"S:2=1", "17:9=1.1", "22:9=0.9"}, ""},
        // Class 50 with f_ub 1000: the stainless classes give 500, 700, 800,
        // so 80 (|800 - 1000| = 200); 10.9 of the carbon steel classes has
        // 1000 exactly, and the hint says so.
        {"ZT01_01",
         {"9:2=7", "9:9=1", "9:11=640", "9:12=1000"},
         "Festigkeitsklasse 50 der Datei ersetzt durch 80 (nächste zu fub = 1000 N/mm² unter den "
         "nichtrostenden Klassen 50, 70, 80, der Familie der Klasse der Datei; 10.9 der Klassen 4.6, 5.6, "
         "6.8, "
         "8.8, 10.9 hat fub = 1000 N/mm² genau)"},
        // f_ub 950: 80 is 150 off, 10.9 50 off.
        {"ZT01_01",
         {"9:2=8", "9:9=1", "9:11=640", "9:12=950"},
         "Festigkeitsklasse 70 der Datei ersetzt durch 80 (nächste zu fub = 950 N/mm² unter den "
         "nichtrostenden "
         "Klassen 50, 70, 80, der Familie der Klasse der Datei; 10.9 der Klassen 4.6, 5.6, 6.8, 8.8, 10.9 "
         "läge "
         "mit fub = 1000 N/mm² näher)"},
        // Class 4.8: EN ISO 898-1 gives no elongation A for it; the table's 22 %.
        {"ZT01_01",
         {"9:2=1", "9:32=12"},
         "Bruchdehnung = 12 % der Datei ersetzt durch Festigkeitsklasse 4.8 der Schraubentabelle "
         "(EN ISO 898-1 nennt A nur für 4.6, 5.6, 8.8, 10.9) = 22 %"},
        // Class 70 is stainless: f_ub 700 of EN ISO 3506-1, not of EN 1993-1-8 Table 3.1.
        {"ZT01_01",
         {"9:2=8", "9:12=800"},
         "Zugfestigkeit fub = 800 N/mm² der Datei ersetzt durch Festigkeitsklasse 70 nach EN ISO 3506-1 = "
         "700 N/mm²"},
    };
    for (const Case &c : cases) {
        const std::string what = c.position + " " + c.edits.back();
        ASSERT_EQ(Refusal(Edited(Position_Text(c.position), c.edits), &rec), "") << what;
        if (c.note.empty())
            EXPECT_EQ(Notes_Of(rec), "") << what;
        else
            EXPECT_NE(Notes_Of(rec).find(c.note + "\n"), std::string::npos) << what << ":\n" << Notes_Of(rec);
        const std::string report = zvtest::Report(&rec);
        EXPECT_EQ(report.find("der Datei ersetzt") == std::string::npos, c.note.empty()) << what;
        Axial_Free(&rec);
    }
    // A bolted position whose bolt notes were read, made a welded one in the
    // window: its report names the bolt no more.
    ASSERT_EQ(Refusal(Edited(Position_Text("ZT01_01"), {"9:12=800"}), &rec), "");
    ASSERT_NE(Notes_Of(rec), "");
    EXPECT_NE(zvtest::Report(&rec).find("Zugfestigkeit fub = 800 N/mm² der Datei ersetzt"),
              std::string::npos);
    rec.type = AXIAL_TYPE_FILLET_TEE;
    EXPECT_EQ(zvtest::Report(&rec).find("der Datei ersetzt"), std::string::npos);
}
