// The fields the window writes from others, and the notes of what their
// completion replaced.
#include "stahl_ec3/zugverb/axialabgleich.h"

#include "output/diagnose.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "output/textfmt.h"
#include "stahl_ec3/elements/bolttab.h"
#include "stahl_ec3/zugverb/axialtyp.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

// The element of the record a row belongs to.
enum { STEEL, PLATE_1, PLATE_2, BOLT, LAYOUT };
// How a row's value is said: a number with its unit, or one of a set by its
// name (a grade, a class, a size, a switch), or a text.
enum { REAL, GRADE, BOLT_CLASS, BOLT_SIZE, INTEGER, TEXT };

struct Row {
    Axial_Completed_Field doc{};
    int block = STEEL;
    int shown = REAL;
    const char *unit = "";
    // The field in the record: one of these.
    double Matl_Rec::*steel_real = nullptr;
    int Matl_Rec::*steel_int = nullptr;
    double Bolt_Rec::*bolt_real = nullptr;
    int Bolt_Rec::*bolt_int = nullptr;
    double Axial_Rec::*rec_real = nullptr;
    int from_version = 0; // the bolt block version from which on the block holds the field
    // Where the completion took the value from, said of the completed record; or of the record
    // as stored and as completed, where the stored one tells why.
    std::string (*source)(const Axial_Rec &completed) = nullptr;
    std::string (*source_of)(const Axial_Rec &stored, const Axial_Rec &completed) = nullptr;
    // Whether the calculation completes and uses the field for the record
    // (null: always): a hint names only a field the calculation uses, so
    // the welded types name none of the bolt's and user strengths none of
    // alpha_T.
    bool (*used_for)(const Axial_Rec &rec) = nullptr;
};

const Matl_Rec &Steel_Of(const Axial_Rec &rec, int block)
{
    return block == PLATE_1 ? rec.plate_1.material : block == PLATE_2 ? rec.plate_2.material : rec.material;
}

double Value(const Row &row, const Axial_Rec &rec)
{
    const Matl_Rec &steel = Steel_Of(rec, row.block);
    if (row.steel_real) return steel.*(row.steel_real);
    if (row.steel_int) return steel.*(row.steel_int);
    if (row.bolt_real) return rec.bolt.*(row.bolt_real);
    if (row.bolt_int) return rec.bolt.*(row.bolt_int);
    if (row.rec_real) return rec.*(row.rec_real);
    return 0.0;
}

// The designation without the blanks the writer pads it with.
std::string Designation(const Matl_Rec &steel)
{
    std::string text(steel.designation, strnlen(steel.designation, sizeof steel.designation));
    const size_t begin = text.find_first_not_of(' '), end = text.find_last_not_of(' ');
    return begin == std::string::npos ? "" : text.substr(begin, end - begin + 1);
}

// Equal as far as a value written with six decimals and read again can be.
bool Same(double file, double used) { return std::fabs(file - used) <= 1e-4 + 1e-9 * std::fabs(used); }

// A number as the hint says it: two decimals from 1 on, below that two
// significant digits at least ("0.000012", up to 12 decimals), trailing
// zeros removed; beyond the report's bound the bound with its side, as every
// report number (Util_Format_Bounded).
std::string Number(double value)
{
    int decimals = 2;
    if (value != 0.0 && std::fabs(value) < 1.0)
        decimals = std::min(12, 2 - static_cast<int>(std::floor(std::log10(std::fabs(value)))));
    char text[UTIL_FIXED_MAX];
    (void)Util_Format_Bounded(text, value, decimals);
    std::string number = text;
    if (number.find('.') != std::string::npos) {
        while (number.back() == '0') number.pop_back();
        if (number.back() == '.') number.pop_back();
    }
    return number == "-0" ? "0" : number;
}

std::string Grade_Name(int grade)
{
    std::string name = Grade_Get_EC3_Name(0, grade);
    const size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? "" : name.substr(0, end + 1);
}

// A value of a set by its name.
std::string Shown(const Row &row, double value)
{
    const int index = static_cast<int>(value);
    if (row.shown == GRADE) {
        const std::string name = Grade_Name(index);
        return name.empty() ? std::to_string(index) : name;
    }
    if (row.shown == BOLT_CLASS) return Bolt_Get_Class_Name(index);
    if (row.shown == BOLT_SIZE) return Bolt_Get_Size_Name(index);
    if (row.shown == INTEGER) return std::to_string(index);
    return Number(value);
}

std::string Steel_Words(const Axial_Rec &c)
{
    const std::string name = Grade_Name(c.material.grade);
    return name.empty() ? "Stahl" : "Stahlsorte " + name;
}
std::string Grade_Strength(const Axial_Rec &c) { return Steel_Words(c) + " nach EN 1993-1-1 Tabelle 3.1"; }
// The band above 80 mm: the product standard's for a plate thicker than
// 80 mm, else the 40-80 mm values.
std::string Over_80_Strength(const Axial_Rec &c)
{
    const double t = std::max(c.plate_1.t, c.plate_2.t);
    double from = 0.0, to = 0.0;
    if (Matl_Thick_Band(c.material.grade, t, &from, &to))
        return Steel_Words(c) + " nach EN 10025-2 für " + Number(from) + " < t <= " + Number(to) + " mm";
    if (t > 80.1) return Steel_Words(c) + " ohne Werte für t = " + Number(t) + " mm";
    return Steel_Words(c) + " wie für 40 < t <= 80 mm";
}
std::string Steel(const Axial_Rec &c) { return Steel_Words(c); }
std::string Shear_Modulus(const Axial_Rec &) { return "E/2.6"; }
std::string Poisson(const Axial_Rec &) { return "Stahl"; }
std::string Connection_Steel(const Axial_Rec &) { return "Werkstoff der Verbindung"; }

std::string Bolt_Table(const Axial_Rec &c)
{
    std::string words = Bolt_Get_Size_Name(c.bolt.size_index);
    if (c.bolt.fitted) words += " Passschraube";
    if (c.bolt.hv_set) words += " HV";
    return words + " der Schraubentabelle";
}
// EN 1993-1-8 Table 3.1 holds the carbon steel classes; the stainless ones
// are the product standard's.
std::string Bolt_Class(const Axial_Rec &c)
{
    const int k = c.bolt.class_index;
    return std::string("Festigkeitsklasse ") + Bolt_Get_Class_Name(k) +
           (k >= 7 ? " nach EN ISO 3506-1" : " nach EN 1993-1-8 Tabelle 3.1");
}
// The elongation A of the class: EN ISO 898-1 gives it (machined test
// pieces) for 4.6, 5.6, 8.8 and 10.9; for 4.8, 5.8 and 6.8 it gives none, and
// the value is the bolt table's.
std::string Elongation_Source(const Axial_Rec &c)
{
    const int k = c.bolt.class_index;
    const std::string name = std::string("Festigkeitsklasse ") + Bolt_Get_Class_Name(k);
    if (k == 0 || k == 2 || k == 5 || k == 6) return name + ", Mindestbruchdehnung nach EN ISO 898-1";
    return name + " der Schraubentabelle (EN ISO 898-1 nennt A nur für 4.6, 5.6, 8.8, 10.9)";
}

// "Klassen 4.6, 5.6, 6.8, 8.8, 10.9" or "nichtrostenden Klassen 50, 70, 80".
std::string Family_Words(int class_index)
{
    const Bolt_Class_Family family = Bolt_Get_Class_Family(class_index);
    std::string words = class_index >= 7 ? "nichtrostenden Klassen " : "Klassen ";
    for (int i = 0; i < family.count; i++)
        words += std::string(i ? ", " : "") + Bolt_Get_Class_Name(family.classes[i]);
    return words;
}

// The class user strengths take is the nearest by f_ub in the family of the
// class the file holds (carbon steel or stainless); where the other family
// has a class nearer to f_ub, the hint names it, so that no reader takes the
// class for the nearest of all.
std::string Nearest_Class(const Axial_Rec &c)
{
    const int taken = c.bolt.class_index;
    const double f_ub = c.bolt.f_ub;
    std::string words = "nächste zu fub = " + Number(f_ub) + " N/mm² unter den " + Family_Words(taken) +
                        ", der Familie der Klasse der Datei";
    const int other = Bolt_Get_Nearest_Class(taken >= 7 ? 0 : 7, f_ub);
    const double off = std::fabs(Bolt_Get_Class_Fub(taken, f_ub) - f_ub),
                 other_off = std::fabs(Bolt_Get_Class_Fub(other, f_ub) - f_ub);
    if (other_off < off)
        words += std::string("; ") + Bolt_Get_Class_Name(other) + " der " + Family_Words(other) +
                 (Same(other_off, 0.0) ? " hat fub = " : " läge mit fub = ") +
                 Number(Bolt_Get_Class_Fub(other, f_ub)) + " N/mm²" +
                 (Same(other_off, 0.0) ? " genau" : " näher");
    return words;
}
std::string Nearest_Size(const Axial_Rec &c) { return "nächste zu d = " + Number(c.bolt.d) + " mm"; }
std::string Washers(const Axial_Rec &) { return "nach Lochart und Vorspannung"; }
std::string Slip(const Axial_Rec &) { return "ohne Vorspannung nicht gleitfest"; }
// Whether the completion took the stored hole as the larger class of its shape
// (Bolt_Take_Hole_Class): a round normal hole as the oversized hole, a short slot of a
// slip-resistant bolt as its long slot. No other completion makes these kinds of those.
bool Took_Larger_Class(const Bolt_Rec &stored, const Bolt_Rec &completed)
{
    if (stored.kind_of_hole == 0) return completed.kind_of_hole == 1;
    return (stored.kind_of_hole == 2 || stored.kind_of_hole == 3) && completed.slip_resistant &&
           completed.kind_of_hole == stored.kind_of_hole + 2;
}

// "kurzes Langloch 32 mm > d + 6 mm = 26 mm: großes Langloch, EN 1090-2 Tabelle 11": the size
// of the hole as its stored kind (with the completed bolt's d and Δd) against that kind's
// limit, then the class it is.
std::string Larger_Class_Words(const Bolt_Rec &stored, const Bolt_Rec &completed)
{
    Bolt_Rec as_stored = completed;
    as_stored.kind_of_hole = stored.kind_of_hole;
    if (stored.kind_of_hole == 0) as_stored.delta_d = completed.extra_clearance;
    const std::vector<Bolt_Hole_Limit_Rec> sizes = Bolt_Judge_Hole_Size(&as_stored);
    if (sizes.empty()) return "";
    const Bolt_Hole_Limit_Rec &hole = sizes.back();
    const bool round = stored.kind_of_hole == 0;
    return std::string(round ? "normales Loch " : "kurzes Langloch ") + Number(hole.size) + " mm > d + " +
           Number(hole.allowance) + " mm = " + Number(hole.limit) +
           " mm: " + (round ? "übergroßes Loch" : "großes Langloch") + ", EN 1090-2 Tabelle 11";
}

// A hole no larger than a normal one is the normal hole, a hole larger than its kind the larger
// class that holds it; every other kind the completion replaces follows from the bolt's
// switches.
std::string Hole_Kind(const Axial_Rec &stored, const Axial_Rec &completed)
{
    const Bolt_Rec &b = stored.bolt;
    if (!Bolt_Hole_Is_Normal_Size(&b)) {
        if (Took_Larger_Class(b, completed.bolt)) return Larger_Class_Words(b, completed.bolt);
        return "nach Passschraube, Senkschraube und Gleitfestigkeit";
    }
    if (b.kind_of_hole > 1) {
        // A bolt in bearing names its long slots as its slots of the axes, as the completion does.
        Bolt_Rec named = b;
        if (!named.slip_resistant && named.kind_of_hole >= 4) named.kind_of_hole -= 2;
        return std::string(Bolt_Get_Hole_Kind_Name(&named)) + " ohne Überlänge: normales Loch";
    }
    return "übergroßes Loch mit Lochspiel " + Number(b.extra_clearance) + " mm <= Nennlochspiel " +
           Number(Bolt_Get_Normal_Clearance(&b)) + " mm: normales Loch";
}
// A normal hole taken as the oversized hole keeps its size as its large clearance; Δd is the
// normal clearance of EN 1090-2 Table 11, named last, as the value after it is that clearance.
// Every other Δd is the bolt table's.
std::string Hole_Clearance(const Axial_Rec &stored, const Axial_Rec &completed)
{
    if (stored.bolt.kind_of_hole == 0 && Took_Larger_Class(stored.bolt, completed.bolt))
        return "das Lochspiel der Datei als großes Lochspiel, Nennlochspiel nach EN 1090-2 Tabelle 11";
    return Bolt_Table(completed);
}
std::string Hv_Set(const Axial_Rec &) { return "Senkschraube ohne Vorspannung"; }
std::string Fitted(const Axial_Rec &) { return "mit vorgegebenen Abmessungen keine Passschraube"; }
std::string Countersunk(const Axial_Rec &) { return "nichtrostende Schraube ohne Senkkopf"; }
std::string Countersink_Bearing(const Axial_Rec &) { return "(s + e)/2"; }
std::string Edge_Distance(const Axial_Rec &) { return "(b1 - (nz - 1) x pz)/2"; }
std::string Weld_Length(const Axial_Rec &c)
{
    const Axial_Type_Rec *type = Axial_Type(c.type);
    return type && type->weld_length_bound ? type->weld_length_bound : "";
}

bool User_Values(const Axial_Rec &rec) { return rec.material.user_values != 0; }
bool Table_Grade(const Axial_Rec &rec) { return rec.material.user_values == 0; }
bool Bolted(const Axial_Rec &rec)
{
    const Axial_Type_Rec *type = Axial_Type(rec.type);
    return type && type->bolted;
}

Row Base_Row(int block, int line, int field, const char *name, const char *doc, int shown, const char *unit,
             std::string (*source)(const Axial_Rec &))
{
    Row row;
    row.doc = {line, field, name, doc};
    row.block = block;
    row.shown = shown;
    row.unit = unit;
    row.source = source;
    return row;
}

Row Steel_Row(int block, int line, int field, const char *name, const char *doc, int shown, const char *unit,
              double Matl_Rec::*real, int Matl_Rec::*integer, std::string (*source)(const Axial_Rec &),
              bool (*used_for)(const Axial_Rec &) = nullptr)
{
    Row row = Base_Row(block, line, field, name, doc, shown, unit, source);
    row.steel_real = real;
    row.steel_int = integer;
    row.used_for = used_for;
    return row;
}

Row Bolt_Row(int field, const char *name, const char *doc, int shown, const char *unit,
             double Bolt_Rec::*real, int Bolt_Rec::*integer, std::string (*source)(const Axial_Rec &),
             int from_version = 0)
{
    Row row = Base_Row(BOLT, AXIAL_BOLT_FILE_LINE, field, name, doc, shown, unit, source);
    row.bolt_real = real;
    row.bolt_int = integer;
    row.from_version = from_version;
    row.used_for = Bolted;
    return row;
}

Row Layout_Row(int line, int field, const char *name, const char *doc, double Axial_Rec::*value,
               std::string (*source)(const Axial_Rec &))
{
    Row row = Base_Row(LAYOUT, line, field, name, doc, REAL, "mm", source);
    row.rec_real = value;
    return row;
}

// The steel's strengths and moduli, in the connection's block and in each
// plate's copy of it.
void Add_Steel_Rows(std::vector<Row> &rows, int block, int line)
{
    const bool plate = block != STEEL;
    const char *grade = plate ? ": the connection's steel (line 6)" : " for a grade of the table: its value";
    const auto source = [plate](std::string (*own)(const Axial_Rec &)) {
        return plate ? Connection_Steel : own;
    };
    if (plate) {
        rows.push_back(Steel_Row(block, line, 1, "Stahlsorte", grade, GRADE, "", nullptr, &Matl_Rec::grade,
                                 Connection_Steel));
        rows.push_back(Steel_Row(block, line, 2, "Schalter \"Vorgabe\"", grade, INTEGER, "", nullptr,
                                 &Matl_Rec::user_values, Connection_Steel));
        rows.push_back(Steel_Row(block, line, 5, "Korrelationsbeiwert betaw",
                                 " with user strengths: the connection's steel (line 6)", REAL, "",
                                 &Matl_Rec::beta_w, nullptr, Connection_Steel, User_Values));
    }
    rows.push_back(Steel_Row(block, line, 6, "E-Modul E", plate ? grade : " for a grade of the table: 210000",
                             REAL, "N/mm²", &Matl_Rec::E, nullptr, source(Steel)));
    rows.push_back(Steel_Row(block, line, 7, "Querdehnzahl nu", plate ? grade : ": 0.3", REAL, "",
                             &Matl_Rec::nu, nullptr, source(Poisson)));
    rows.push_back(Steel_Row(block, line, 8, "Schubmodul G", plate ? grade : ": E / 2.6", REAL, "N/mm²",
                             &Matl_Rec::G, nullptr, source(Shear_Modulus)));
    // alpha_T is the grade's; with the user's own strengths it is ignored,
    // in the plates' copies too.
    rows.push_back(Steel_Row(block, line, 9, "Wärmedehnzahl alphaT",
                             plate ? " for a grade of the table: the connection's steel (line 6)"
                                   : " for a grade of the table: 1.2",
                             REAL, "10^-5/K", &Matl_Rec::alpha_T, nullptr, source(Steel), Table_Grade));
    const struct {
        int field;
        const char *name;
        double Matl_Rec::*value;
    } bands[] = {{10, "Streckgrenze fy (t <= 40 mm)", &Matl_Rec::f_y_40},
                 {11, "Zugfestigkeit fu (t <= 40 mm)", &Matl_Rec::f_u_40},
                 {12, "Streckgrenze fy (40 < t <= 80 mm)", &Matl_Rec::f_y_80},
                 {13, "Zugfestigkeit fu (40 < t <= 80 mm)", &Matl_Rec::f_u_80},
                 {14, "Streckgrenze fy (t > 80 mm)", &Matl_Rec::f_y_over_80},
                 {15, "Zugfestigkeit fu (t > 80 mm)", &Matl_Rec::f_u_over_80}};
    for (const auto &b : bands) {
        const bool over_80 = b.field >= 14;
        const char *doc =
            plate     ? grade
            : over_80 ? " for a grade of the table: the product standard's value (EN 10025-2) for the "
                        "thicker plate above 80 mm, 0 where the grade has none, else the 40-80 mm value"
                      : " for a grade of the table: its value";
        rows.push_back(Steel_Row(block, line, b.field, b.name, doc, REAL, "N/mm²", b.value, nullptr,
                                 source(over_80 ? Over_80_Strength : Grade_Strength)));
    }
    if (plate)
        rows.push_back(Steel_Row(block, line + 1, 1, "Bezeichnung", ": the connection's steel (line 7)", TEXT,
                                 "", nullptr, nullptr, Connection_Steel));
}

std::vector<Row> Build_Rows()
{
    std::vector<Row> rows;
    Add_Steel_Rows(rows, STEEL, 6);
    // The welded types keep the bolt in the file and use none of its fields.
    const char *table_size = " for types 0, 1 and a size of the table: its value";
    const char *table_class = " for types 0, 1 and a class of the table: its value";
    rows.push_back(
        Bolt_Row(2, "Festigkeitsklasse",
                 " with user strengths: the class nearest to f_ub in the family of the stored class",
                 BOLT_CLASS, "", nullptr, &Bolt_Rec::class_index, Nearest_Class));
    rows.push_back(Bolt_Row(3, "Schalter \"gleitfest\"", ": 0 for a bolt that cannot be preloaded", INTEGER,
                            "", nullptr, &Bolt_Rec::slip_resistant, Slip));
    Row &kind = rows.emplace_back(Bolt_Row(4, "Lochart",
                                           ": 0 for a fitted or countersunk bolt and for a hole no larger "
                                           "than a normal one (kind 1 with a clearance of at most the normal "
                                           "one, a slot with no extra length); slotted holes 4, 5 of a bolt "
                                           "not slip-resistant as 2, 3; a hole larger than its kind as the "
                                           "larger class of its shape that holds it (0 as 1, 2 as 4, 3 as 5 "
                                           "of a slip-resistant bolt)",
                                           INTEGER, "", nullptr, &Bolt_Rec::kind_of_hole, nullptr));
    kind.source_of = Hole_Kind;
    rows.push_back(Bolt_Row(6, "Schalter \"HV-Garnitur\"",
                            ": 0 for a countersunk bolt that would be preloaded", INTEGER, "", nullptr,
                            &Bolt_Rec::hv_set, Hv_Set));
    rows.push_back(Bolt_Row(7, "Schalter \"Passschraube\"", ": 0 with user dimensions", INTEGER, "", nullptr,
                            &Bolt_Rec::fitted, Fitted));
    rows.push_back(Bolt_Row(8, "Schraubengröße", " with user dimensions: the size nearest to d", BOLT_SIZE,
                            "", nullptr, &Bolt_Rec::size_index, Nearest_Size));
    rows.push_back(
        Bolt_Row(11, "Streckgrenze fyb", table_class, REAL, "N/mm²", &Bolt_Rec::f_yb, nullptr, Bolt_Class));
    rows.push_back(
        Bolt_Row(12, "Zugfestigkeit fub", table_class, REAL, "N/mm²", &Bolt_Rec::f_ub, nullptr, Bolt_Class));
    rows.push_back(Bolt_Row(13, "Schraubendurchmesser d",
                            " for types 0, 1 and a size of the table: its value (fitted: d + 1 mm)", REAL,
                            "mm", &Bolt_Rec::d, nullptr, Bolt_Table));
    Row &clearance = rows.emplace_back(
        Bolt_Row(14, "Lochspiel",
                 " for types 0, 1 and a size of the table: its value (fitted: 0); for a round hole of kind 0 "
                 "larger than a normal one that an oversized hole holds: the normal clearance of EN 1090-2 "
                 "Table 11 (the file's value becomes field 25)",
                 REAL, "mm", &Bolt_Rec::delta_d, nullptr, nullptr));
    clearance.source_of = Hole_Clearance;
    rows.push_back(Bolt_Row(16, "Schaftquerschnitt A", " for types 0, 1 and a size of the table: pi d^2 / 4",
                            REAL, "mm²", &Bolt_Rec::area, nullptr, Bolt_Table));
    const struct {
        int field;
        const char *name, *unit;
        double Bolt_Rec::*value;
    } dimensions[] = {{17, "Spannungsquerschnitt As", "mm²", &Bolt_Rec::area_s},
                      {18, "Schlüsselweite s", "mm", &Bolt_Rec::head_s},
                      {19, "Eckmaß e", "mm", &Bolt_Rec::head_e},
                      {20, "Scheibendicke", "mm", &Bolt_Rec::washer_t},
                      {21, "Scheibendurchmesser", "mm", &Bolt_Rec::washer_d},
                      {22, "Kopfhöhe k", "mm", &Bolt_Rec::head_k},
                      {23, "Mutterhöhe m", "mm", &Bolt_Rec::nut_m}};
    for (const auto &d : dimensions)
        rows.push_back(Bolt_Row(d.field, d.name, table_size, REAL, d.unit, d.value, nullptr, Bolt_Table));
    rows.push_back(Bolt_Row(29, "Schalter \"Senkschraube\"", ": 0 for a stainless class of the table",
                            INTEGER, "", nullptr, &Bolt_Rec::countersunk, Countersunk, 2));
    rows.push_back(Bolt_Row(31, "Auflagerdurchmesser der Senkung",
                            ": (s + e) / 2 where it is below the hole of a countersunk bolt", REAL, "mm",
                            &Bolt_Rec::countersink_diameter, nullptr, Countersink_Bearing, 2));
    rows.push_back(Bolt_Row(32, "Bruchdehnung", table_class, REAL, "%", &Bolt_Rec::elongation, nullptr,
                            Elongation_Source, 3));
    rows.push_back(Bolt_Row(34, "Anzahl der Unterlegscheiben",
                            " for types 0, 1 and a size of the table: by hole kind and preloading", INTEGER,
                            "", nullptr, &Bolt_Rec::washer_count, Washers, 5));
    Add_Steel_Rows(rows, PLATE_1, 17);
    Add_Steel_Rows(rows, PLATE_2, 22);
    rows.push_back(
        Layout_Row(24, 5, "Randabstand ez1",
                   " for types 0, 1: (b1 - (bolts_across - 1) p_z) / 2, the rows centred on plate 1",
                   &Axial_Rec::e_z1, Edge_Distance));
    rows.push_back(Layout_Row(25, 2, "Nahtlänge lw",
                              " for types 2, 3: at most the plate widths (type 2: min(b1, b2); type 3 with "
                              "welds on both sides: b1)",
                              &Axial_Rec::l_w, Weld_Length));
    return rows;
}

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = Build_Rows();
    return rows;
}

// "<name> = <file> <unit> der Datei ersetzt durch <source> = <used> <unit>"
// for a number, "<name> <file> der Datei ersetzt durch <used> (<source>)" for
// a value of a set or a text; a plate's field begins with the plate.
std::string Note_Text(const Row &row, const std::string &file, const std::string &used,
                      const Axial_Rec &stored, const Axial_Rec &completed)
{
    const std::string source = row.source_of ? row.source_of(stored, completed) : row.source(completed);
    std::string text = row.block == PLATE_1 ? "Blech 1: " : row.block == PLATE_2 ? "Blech 2: " : "";
    const std::string unit = *row.unit ? std::string(" ") + row.unit : "";
    if (row.shown == REAL)
        return text + row.doc.name + " = " + file + unit + " der Datei ersetzt durch " + source + " = " +
               used + unit;
    return text + row.doc.name + " " + file + " der Datei ersetzt durch " + used + " (" + source + ")";
}

} // namespace

const std::vector<Axial_Completed_Field> &Axial_Completed_Fields()
{
    static const std::vector<Axial_Completed_Field> fields = [] {
        std::vector<Axial_Completed_Field> out;
        for (const Row &row : Rows()) out.push_back(row.doc);
        return out;
    }();
    return fields;
}

std::vector<Axial_File_Note> Axial_Note_Completed_Fields(const Axial_Rec &stored, int bolt_version)
{
    // The record as every calculation completes it (a copy: the load arrays
    // are shared, and completing reads none).
    Axial_Rec completed = stored;
    completed.file_notes = nullptr; // the stored record's
    Axial_Complete(&completed);
    std::vector<Axial_File_Note> notes;
    const std::vector<Row> &rows = Rows();
    for (size_t i = 0; i < rows.size(); i++) {
        const Row &row = rows[i];
        if (row.block == BOLT && bolt_version < row.from_version) continue;
        if (row.used_for && !row.used_for(stored)) continue;
        const bool plate = row.block == PLATE_1 || row.block == PLATE_2;
        if (row.shown == TEXT) {
            // A plate's designation: the connection's.
            const std::string file = Designation(Steel_Of(stored, row.block)),
                              used = Designation(Steel_Of(completed, row.block));
            if (file == used || file == Designation(stored.material)) continue;
            notes.push_back({static_cast<int>(i), 0.0,
                             Note_Text(row, "\"" + file + "\"", "\"" + used + "\"", stored, completed)});
            continue;
        }
        const double file = Value(row, stored), used = Value(row, completed);
        if (Same(file, used)) continue;
        // A plate's copy that holds what the connection's block holds is
        // said by the note of the connection's block.
        if (plate) {
            Row connection = row;
            connection.block = STEEL;
            if (Same(file, Value(connection, stored))) continue;
        }
        notes.push_back({static_cast<int>(i), used,
                         Note_Text(row, Shown(row, file), Shown(row, used), stored, completed)});
    }
    return notes;
}

void Axial_Drop_File_Notes(Axial_Rec *rec)
{
    if (!rec) return;
    delete rec->file_notes;
    rec->file_notes = nullptr;
}

void Axial_Print_File_Notes(const Axial_Rec *rec, FILE *doc)
{
    if (!rec || !rec->file_notes) return;
    const std::vector<Row> &rows = Rows();
    Nachweis_Outcome_List list;
    for (const Axial_File_Note &note : *rec->file_notes) {
        if (note.row < 0 || static_cast<size_t>(note.row) >= rows.size()) continue;
        const Row &row = rows[static_cast<size_t>(note.row)];
        if (row.shown != TEXT && !Same(Value(row, *rec), note.used)) continue;
        // A type changed since the read (a welded one now) uses the field no more.
        if (row.used_for && !row.used_for(*rec)) continue;
        Nachweis_Outcome_Rec &o = Nachweis_Add_Outcome(
            list, NACHWEIS_OUTCOME_HINT, 0, doc_message_prefix + note.text + " ", NACHWEIS_MARK_VIOLET);
        Nachweis_Outcome_Texts(o, DIAG_HINT, nullptr);
    }
    if (list.empty()) return;
    Nachweis_Report_Outcomes(doc, list, 0, 0);
    if (doc) Doc_End_Paragraph(doc);
}
