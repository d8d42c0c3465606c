// The fields the window writes from others, judged against what it writes.
#include "stahl_ec3/zugverb/axialabgleich.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Equal as far as a value written with six decimals and read again can be.
bool Same(double file, double written)
{
    return std::fabs(file - written) <= 1e-4 + 1e-9 * std::fabs(written);
}

std::string Number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Sets in's reason at the field: "<name> <value> statt <written> <source>".
int Refuse(Util_Fields_Rec *in, int line, int field, const char *name, double value, double written,
           const char *source)
{
    in->line = line;
    in->field = field;
    return Util_Fields_Fail(in, std::string(name) + " " + Number(value) + " statt " + Number(written) + " " +
                                    source);
}

// A steel block as the file holds it: its version, the numbers of its line
// (9 in the first version, 15 after it) and its designation (version 2).
struct Raw_Steel {
    int version = 0;
    int line = 0; // the line of the numbers
    std::vector<double> values;
    std::string designation;
};

// The version that opens the block at `at`, read again.
bool Read_Version(FILE *file, Axial_Block_At at, int *version)
{
    if (at.offset < 0 || std::fseek(file, at.offset, SEEK_SET) != 0) return false;
    Util_Fields_Rec r = Util_Fields_Open(file, 1);
    return Util_Fields_Int(&r, version) == 0;
}

bool Skip_Line(FILE *file)
{
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
    return c == '\n';
}

// Reads the steel block that begins `skip` lines after the block's start
// again, as it stands in the file (it was read whole once, so only a stream
// that cannot go back fails here).
bool Read_Raw_Steel(FILE *file, Axial_Block_At at, int skip, Raw_Steel *steel)
{
    if (at.offset < 0 || std::fseek(file, at.offset, SEEK_SET) != 0) return false;
    for (int i = 0; i < skip; i++)
        if (!Skip_Line(file)) return false;
    Util_Fields_Rec r = Util_Fields_Open(file, 1);
    if (Util_Fields_Int(&r, &steel->version) != 0 || Util_Fields_End_Line(&r) != 0) return false;
    steel->line = at.line + skip + 1;
    steel->values.assign(steel->version <= 0 ? 9 : 15, 0.0);
    for (double &value : steel->values)
        if (Util_Fields_Double(&r, &value) != 0) return false;
    if (steel->version < 2) return true;
    char designation[sizeof(Matl_Rec::designation)] = {};
    if (Util_Fields_End_Line(&r) != 0 || Util_Fields_Text(&r, designation, sizeof designation) != 0)
        return false;
    steel->designation = designation;
    return true;
}

const char *const steel_names[15] = {"Stahlsorte",
                                     "Schalter \"Vorgabe\"",
                                     "Streckgrenze fy",
                                     "Zugfestigkeit fu",
                                     "Korrelationsbeiwert betaw",
                                     "E-Modul E",
                                     "Querdehnzahl nu",
                                     "Schubmodul G",
                                     "Wärmedehnzahl alphaT",
                                     "Streckgrenze fy (t <= 40 mm)",
                                     "Zugfestigkeit fu (t <= 40 mm)",
                                     "Streckgrenze fy (40 < t <= 80 mm)",
                                     "Zugfestigkeit fu (40 < t <= 80 mm)",
                                     "Streckgrenze fy (t > 80 mm)",
                                     "Zugfestigkeit fu (t > 80 mm)"};

// The connection's steel: what the window writes from the grade (its
// strengths for the thicker plate, E, alphaT) and from E (nu, G), and the two
// fields of the first block version that later versions write as 0. The
// correlation factor of a grade follows the national annex, which the file
// names only after the record: it is taken from the grade when computed.
int Judge_Steel(Util_Fields_Rec *in, const Raw_Steel &raw, const Matl_Rec &written)
{
    const char *grade = "der Stahlsorte", *modulus = "aus dem E-Modul", *zero = "(ab Version 1 stets 0)";
    std::vector<std::tuple<int, double, const char *>> derived = {{7, written.nu, modulus},
                                                                  {8, written.G, modulus}};
    if (raw.version >= 1) derived.insert(derived.end(), {{3, 0.0, zero}, {4, 0.0, zero}});
    if (!written.user_values) {
        derived.insert(derived.end(), {{6, written.E, grade}, {9, written.alpha_T, grade}});
        if (raw.version >= 1)
            derived.insert(derived.end(), {{10, written.f_y_40, grade},
                                           {11, written.f_u_40, grade},
                                           {12, written.f_y_80, grade},
                                           {13, written.f_u_80, grade},
                                           {14, written.f_y_over_80, grade},
                                           {15, written.f_u_over_80, grade}});
    }
    std::sort(derived.begin(), derived.end());
    for (const auto &[field, value, source] : derived) {
        const double file = raw.values[static_cast<size_t>(field - 1)];
        if (!Same(file, value))
            return Refuse(in, raw.line, field, steel_names[field - 1], file, value, source);
    }
    return 0;
}

// A plate's steel is the connection's: the window writes that block into
// both plates (the correlation factor of a grade aside, see above).
int Judge_Plate_Steel(Util_Fields_Rec *in, const Raw_Steel &plate, const Raw_Steel &steel, int user_values)
{
    const char *source = "des Werkstoffs der Verbindung";
    if (plate.version != steel.version)
        return Refuse(in, plate.line - 1, 1, "Version", plate.version, steel.version, source);
    for (size_t i = 0; i < plate.values.size(); i++) {
        if (i == 4 && !user_values) continue;
        if (!Same(plate.values[i], steel.values[i]))
            return Refuse(in, plate.line, static_cast<int>(i) + 1, steel_names[i], plate.values[i],
                          steel.values[i], source);
    }
    if (plate.designation != steel.designation) {
        in->line = plate.line + 1;
        in->field = 1;
        return Util_Fields_Fail(in, "Bezeichnung \"" + plate.designation + "\" statt \"" + steel.designation +
                                        "\" " + source);
    }
    return 0;
}

// A field of the bolt's line and where the window takes it from.
struct Bolt_Field {
    int field;
    const char *name;
    double Bolt_Rec::*real;
    int Bolt_Rec::*integer;
};

double Value(const Bolt_Rec &bolt, const Bolt_Field &f)
{
    return f.real ? bolt.*(f.real) : static_cast<double>(bolt.*(f.integer));
}

// The dimensions of a bolt of the table (by its size, fitted or not, HV set
// or not, the washers by its hole and preloading).
constexpr Bolt_Field table_dimensions[] = {
    {13, "Schraubendurchmesser d", &Bolt_Rec::d, nullptr},
    {14, "Lochspiel", &Bolt_Rec::delta_d, nullptr},
    {16, "Schaftquerschnitt A", &Bolt_Rec::area, nullptr},
    {17, "Spannungsquerschnitt As", &Bolt_Rec::area_s, nullptr},
    {18, "Schlüsselweite s", &Bolt_Rec::head_s, nullptr},
    {19, "Eckmaß e", &Bolt_Rec::head_e, nullptr},
    {20, "Scheibendicke", &Bolt_Rec::washer_t, nullptr},
    {21, "Scheibendurchmesser", &Bolt_Rec::washer_d, nullptr},
    {22, "Kopfhöhe k", &Bolt_Rec::head_k, nullptr},
    {23, "Mutterhöhe m", &Bolt_Rec::nut_m, nullptr},
    {34, "Anzahl der Unterlegscheiben", nullptr, &Bolt_Rec::washer_count},
};
// The strengths of a class of the table.
constexpr Bolt_Field table_strengths[] = {
    {11, "Streckgrenze fyb", &Bolt_Rec::f_yb, nullptr},
    {12, "Zugfestigkeit fub", &Bolt_Rec::f_ub, nullptr},
    {32, "Bruchdehnung", &Bolt_Rec::elongation, nullptr},
};
constexpr Bolt_Field nearest_class{2, "Festigkeitsklasse", nullptr, &Bolt_Rec::class_index};
constexpr Bolt_Field nearest_size{8, "Schraubengröße", nullptr, &Bolt_Rec::size_index};
constexpr Bolt_Field fastener_type{1, "Verbindungsmittel", nullptr, &Bolt_Rec::type};

// The fields of a block version that holds them (elongation from 3, the
// washers from 5).
int Bolt_Field_Version(int field) { return field == 34 ? 5 : field == 32 ? 3 : 0; }

int Judge_Bolt(Util_Fields_Rec *in, int line, int version, const Bolt_Rec &file, const Bolt_Rec &written)
{
    // The window's bolt is always a bolt ("Schraube").
    if (file.type != BOLT_TYPE_BOLT)
        return Refuse(in, line, 1, fastener_type.name, file.type, BOLT_TYPE_BOLT, "(Schraube)");
    std::vector<std::pair<Bolt_Field, const char *>> derived;
    if (!written.user_diameter)
        for (const Bolt_Field &f : table_dimensions) derived.push_back({f, "der Schraubentabelle"});
    else
        derived.push_back({nearest_size, "nach dem Durchmesser d"});
    if (!written.user_strengths)
        for (const Bolt_Field &f : table_strengths) derived.push_back({f, "der Festigkeitsklasse"});
    else
        derived.push_back({nearest_class, "nach der Zugfestigkeit fub"});
    std::sort(derived.begin(), derived.end(),
              [](const auto &a, const auto &b) { return a.first.field < b.first.field; });
    for (const auto &[f, source] : derived) {
        if (version < Bolt_Field_Version(f.field)) continue;
        if (!Same(Value(file, f), Value(written, f)))
            return Refuse(in, line, f.field, f.name, Value(file, f), Value(written, f), source);
    }
    return 0;
}

// e_z1 of the bolted types (the rows centred on plate 1) and the weld length
// of the welded ones (cut to the plates' widths), as the window derives them.
int Judge_Layout(Util_Fields_Rec *in, const Axial_Block_Places &at, const Axial_Rec &file,
                 const Axial_Rec &written, const char **block)
{
    if (!Same(file.e_z1, written.e_z1)) {
        *block = "Schraubenbild";
        return Refuse(in, at.layout_line, 5, "Randabstand ez1", file.e_z1, written.e_z1,
                      "(Schraubenreihen mittig auf Blech 1)");
    }
    if (!Same(file.l_w, written.l_w)) {
        *block = "Naht";
        return Refuse(in, at.weld_line, 2, "Nahtlänge lw", file.l_w, written.l_w,
                      "(höchstens die Blechbreite)");
    }
    return 0;
}

} // namespace

int Axial_Judge_Derived_Fields(FILE *file, const Axial_Rec *rec, const Axial_Block_Places &at,
                               Util_Fields_Rec *in, const char **block)
{
    const char *unused = nullptr;
    if (!block) block = &unused;
    *block = "Werkstoff";
    if (!file || !rec || !in) return 1;
    // What the window writes: the record completed as every save completes
    // it (a copy: the load arrays are shared, and completing reads none).
    Axial_Rec written = *rec;
    Axial_Complete(&written);

    Raw_Steel steel, plate_1, plate_2;
    int bolt_version = 0;
    const bool read =
        Read_Version(file, at.bolt, &bolt_version) && Read_Raw_Steel(file, at.steel, 0, &steel) &&
        Read_Raw_Steel(file, at.plate_1, 2, &plate_1) && Read_Raw_Steel(file, at.plate_2, 2, &plate_2);
    (void)std::fseek(file, 0, SEEK_END);
    if (!read) return Util_Fields_Fail(in, "Werkstoffe nicht erneut lesbar");
    if (Judge_Steel(in, steel, written.material) != 0) return 1;
    const int user_values = rec->material.user_values;
    *block = "Blech 1";
    if (Judge_Plate_Steel(in, plate_1, steel, user_values) != 0) return 1;
    *block = "Blech 2";
    if (Judge_Plate_Steel(in, plate_2, steel, user_values) != 0) return 1;
    *block = "Schraube";
    if (Judge_Bolt(in, at.bolt.line + 1, bolt_version, rec->bolt, written.bolt) != 0) return 1;
    return Judge_Layout(in, at, *rec, written, block);
}
