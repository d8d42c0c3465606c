// profgen: builds the profile database ProfilData.bin and the older profile
// file PROFIL from the standard dimension tables (tables/*.csv, mm), with
// every section value computed by the thin-walled engine.
//
//   profgen [--tables DIR] [--out DIR]   writes DIR/ProfilData.bin and DIR/PROFIL
//   profgen [--tables DIR] --show NAME   prints one profile's values
//
// Value slots of a database record (cm units; f6 and f7 in the frame of the
// profile's line model: y from 0 at the left edge, z from 0 at the bottom):
//   f0 h   f1 b   f2 t_w   f3 t_f   f4 A   f5 mass per length kg/m (7.85 t/m³)
//   f6 z_s   f7 y_s   f8 tan α   f9 0
//   f10 I_y   f11 I_z   f12 i_y, f13 i_z (stored in mm; the reader scales by 0.1)
//   f14 I_ξ   f15 W_ξ at the lower fibre   f16 W_ξ at the upper fibre
//   f17 W_pl,y   f18 i_ξ
//   f19 I_η   f20 W_η at the left fibre   f21 W_η at the right fibre
//   f22 W_pl,z   f23 i_η   f24 I_T   f25 I_w
//   f26 r1 (root, RHS outer corner)   f27 r2 (toe, RHS inner corner)   f28 r3
//   f29 y_M   f30 z_M   f31-f36 0 (f36 of a tube is set by the reader)
//   f37 flange slope p %   f38 web slope q %
// Section moduli are stored as magnitudes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "output/basepath.h"
#include "profmodel.h"
#include "quorextr/profiles/profdb.h"
#include "quorextr/profiles/profil.h"

namespace {

std::vector<std::string> Split(const std::string &line, char sep)
{
    std::vector<std::string> parts;
    std::stringstream ss(line);
    for (std::string part; std::getline(ss, part, sep);) parts.push_back(part);
    return parts;
}

std::string Upper(std::string s)
{
    for (char &c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Rows of a table as column name -> text; false when the file cannot be read.
bool Read_Table(const std::string &path, std::vector<std::map<std::string, std::string>> &rows)
{
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    if (!std::getline(in, line)) return false;
    std::vector<std::string> head = Split(line, ',');
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> cells = Split(line, ',');
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < head.size() && i < cells.size(); i++) row[head[i]] = cells[i];
        rows.push_back(row);
    }
    return true;
}

// A dimension in mm from the table, in cm; false when it is not a finite number.
bool Dimension(const std::map<std::string, std::string> &row, const char *column, double *cm)
{
    auto it = row.find(column);
    if (it == row.end()) return false;
    char *end = nullptr;
    double mm = std::strtod(it->second.c_str(), &end);
    if (end == it->second.c_str() || *end || !std::isfinite(mm) || mm < 0) return false;
    *cm = mm / 10;
    return true;
}

struct Family_Rec {
    const char *file;
    char kind;
};

bool Bad_Name(const std::string &file, const std::string &name)
{
    std::fprintf(stderr, "profgen: %s: the name %s does not give the profile's dimensions\n", file.c_str(),
                 name.c_str());
    return false;
}

// One table row into a shape; false (with a message) when a dimension is missing.
bool Make_Shape(const std::string &file, const std::map<std::string, std::string> &row, Profgen_Shape_Rec *s)
{
    *s = Profgen_Shape_Rec{};
    std::string name = row.count("name") ? row.at("name") : "";
    bool ok = true;
    auto dim = [&](const char *column, double *v) { ok = Dimension(row, column, v) && ok; };
    if (file == "i_sections.csv") {
        static const std::map<std::string, int> codes = {{"IPE", 1}, {"HEA", 2}, {"HEB", 3}, {"HEM", 4}};
        std::string series = row.at("series");
        s->kind = 'D';
        s->series = codes.count(series) ? codes.at(series) : 5;
        s->name1 = Upper(name);
        // "HE200A" beside "HEA200"; IPE keeps its one name.
        s->name2 = series == "IPE" ? s->name1 : "HE" + s->name1.substr(3) + series.substr(2);
        s->profil_name = s->name1;
        dim("h", &s->h), dim("b", &s->b), dim("tw", &s->t_w), dim("tf", &s->t_f), dim("r", &s->r1);
    } else if (file == "channels.csv") {
        s->kind = 'U';
        s->series = 17;
        s->name1 = Upper(name);
        s->name2 = "UPN" + s->name1.substr(3);
        s->profil_name = s->name1;
        dim("h", &s->h), dim("b", &s->b), dim("tw", &s->t_w), dim("tf", &s->t_f), dim("r1", &s->r1);
        dim("r2", &s->r2);
        double p_mm = 0;
        ok = Dimension(row, "slope_pct", &p_mm) && ok;
        s->p = p_mm * 10;
    } else if (file == "angles.csv") {
        // "LNP 100x100x10": the designation L100X100X10, beside it the
        // older file's name L100X10 of an equal angle or the name
        // "L 150 X 100 X 10" of an unequal one (the member section default).
        std::vector<std::string> legs = Split(Upper(name.substr(name.find(' ') + 1)), 'X');
        if (legs.size() != 3) return Bad_Name(file, name);
        bool equal = row.at("series") == "equal";
        s->kind = 'L';
        s->series = equal ? 32 : 33;
        s->name1 = "L" + legs[0] + "X" + legs[1] + "X" + legs[2];
        s->name2 = equal ? "L" + legs[0] + "X" + legs[2] : "L " + legs[0] + " X " + legs[1] + " X " + legs[2];
        s->profil_name = equal ? s->name2 : s->name1;
        dim("h", &s->h), dim("b", &s->b), dim("t", &s->t_w), dim("r1", &s->r1), dim("r2", &s->r2);
        s->t_f = s->t_w;
    } else if (file == "rhs.csv" || file == "shs.csv" || file == "rhs_cf.csv" || file == "shs_cf.csv") {
        bool square = file[0] == 's', cold = file.find("_cf") != std::string::npos;
        s->kind = 'R';
        s->series = 26 + (square ? 1 : 0) + (cold ? 2 : 0);
        // "SHS100x5" and "RHS200x100x8": the designations SHS100X100X5 and
        // RHS200X100X8 (cold-formed: SHSCF..., RHSCF...), beside them the
        // older file's names QR100X5 and RR200X100X8 (QRK..., RRK...): its
        // type rule reads RR and QR as rectangular hollow sections.
        std::string prefix = Upper(name.substr(0, cold ? 5 : 3)), dims = Upper(name.substr(cold ? 5 : 3));
        std::vector<std::string> d = Split(dims, 'X');
        if (d.size() != (square ? 2u : 3u)) return Bad_Name(file, name);
        s->name1 = prefix + (square ? d[0] + "X" + dims : dims);
        s->name2 = std::string(square ? "QR" : "RR") + (cold ? "K" : "") + dims;
        s->profil_name = s->name2;
        dim("h", &s->h), dim("b", &s->b), dim("t", &s->t_w), dim("ro", &s->r1), dim("ri", &s->r2);
        s->t_f = s->t_w;
    } else if (file == "chs.csv") {
        s->kind = 'K';
        s->series = 24;
        dim("d", &s->h), dim("t", &s->t_w);
        s->b = s->h;
        s->t_f = s->t_w;
        s->name1 = Upper(name.substr(0, 3) + name.substr(4));
        char tube[32];
        std::snprintf(tube, sizeof tube, "R%.1fX%.1f", s->h * 10, s->t_w * 10);
        s->name2 = tube;
        s->profil_name = tube;
    } else if (file == "strips.csv") {
        s->kind = 'F';
        s->series = 30;
        s->name1 = "FL" + Upper(name);
        std::vector<std::string> d = Split(Upper(name), 'X');
        s->name2 = d.size() == 2 ? "FL " + d[0] + " X " + d[1] : s->name1;
        s->profil_name = s->name1;
        dim("t", &s->h), dim("b", &s->b);
        s->t_w = s->t_f = s->h;
    } else if (file == "tsections.csv") {
        s->kind = 'T';
        s->series = 19;
        s->name1 = s->name2 = s->profil_name = Upper(name);
        dim("h", &s->h), dim("b", &s->b), dim("t", &s->t_w), dim("r1", &s->r1), dim("r2", &s->r2);
        dim("r3", &s->r3);
        s->t_f = s->t_w;
        // EN 10055: flange and web taper by 2 %.
        s->p = s->q = 2;
    } else {
        return false;
    }
    if (!ok)
        std::fprintf(stderr, "profgen: %s: a dimension of %s is missing or not a number\n", file.c_str(),
                     name.c_str());
    return ok;
}

bool Read_Shapes(const std::string &folder, std::vector<Profgen_Shape_Rec> &shapes)
{
    static const char *const files[] = {"i_sections.csv", "channels.csv", "angles.csv", "rhs.csv",
                                        "shs.csv",        "rhs_cf.csv",   "shs_cf.csv", "chs.csv",
                                        "strips.csv",     "tsections.csv"};
    for (const char *file : files) {
        std::vector<std::map<std::string, std::string>> rows;
        if (!Read_Table(folder + "/" + file, rows)) {
            std::fprintf(stderr, "profgen: cannot read %s/%s\n", folder.c_str(), file);
            return false;
        }
        for (const auto &row : rows) {
            Profgen_Shape_Rec s;
            if (!Make_Shape(file, row, &s)) return false;
            shapes.push_back(s);
        }
    }
    return true;
}

// The values f0 ... f38 of a shape as the database reader hands them out
// (f12 and f13 in cm).
void Fill_Values(const Profgen_Shape_Rec &s, const Profgen_Values_Rec &v, float f[PROF_DB_VALUES])
{
    std::fill(f, f + PROF_DB_VALUES, 0.0f);
    auto put = [&](int i, double x) { f[i] = static_cast<float>(x); };
    auto radius = [&](double I) { return v.A > 0 && I > 0 ? std::sqrt(I / v.A) : 0.0; };
    put(0, s.h), put(1, s.b), put(2, s.t_w), put(3, s.t_f);
    put(4, v.A), put(5, v.A * 0.785);
    put(6, v.z_s), put(7, v.y_s), put(8, std::tan(v.alpha));
    put(10, v.I_y), put(11, v.I_z), put(12, radius(v.I_y)), put(13, radius(v.I_z));
    put(14, v.I_xi), put(15, std::fabs(v.W_xi_min)), put(16, std::fabs(v.W_xi_max));
    put(17, v.W_pl_y), put(18, radius(v.I_xi));
    put(19, v.I_eta), put(20, std::fabs(v.W_eta_min)), put(21, std::fabs(v.W_eta_max));
    put(22, v.W_pl_z), put(23, radius(v.I_eta));
    put(24, v.I_T), put(25, v.I_w);
    put(26, s.r1), put(27, s.r2), put(28, s.r3);
    put(29, v.y_M), put(30, v.z_M);
    put(37, s.p), put(38, s.q);
}

struct Entry_Rec {
    Profgen_Shape_Rec shape;
    float f[PROF_DB_VALUES]; // values as the reader hands them out
    Prof_Db_Rec rec;         // the record as read back from its encoding
};

// Encodes one database record and reads it back through the library's reader,
// so that the file holds exactly what the library will see.
bool Encode(Entry_Rec &e, int parameter, unsigned char bytes[PROF_DB_RECORD_SIZE])
{
    const float *f = e.f;
    Prof_Db_Rec stored{};
    stored.name1 = const_cast<char *>(e.shape.name1.c_str());
    stored.name2 = const_cast<char *>(e.shape.name2.c_str());
    stored.type = e.shape.kind;
    stored.series = e.shape.series;
    std::copy(f, f + PROF_DB_VALUES, stored.values);
    // The reader scales f12 and f13 by 0.1.
    stored.values[12] = f[12] * 10.0f;
    stored.values[13] = f[13] * 10.0f;
    if (e.shape.kind == 'K') stored.values[36] = 0; // set by the reader
    if (!Prof_Encode_Database_Record(&stored, parameter, bytes)) return false;
    FILE *mem = fmemopen(bytes, PROF_DB_RECORD_SIZE, "rb");
    if (!mem) return false;
    std::free(e.rec.name1);
    std::free(e.rec.name2);
    bool ok = Prof_Read_Database_Record(mem, &e.rec) == 1;
    std::fclose(mem);
    return ok && e.rec.name1 && e.shape.name1 == e.rec.name1;
}

bool Write_File(const std::string &path, const std::vector<unsigned char> &bytes)
{
    Util_Atomic_Rec atomic;
    FILE *f = Util_Open_Atomic(path.c_str(), "wb", &atomic);
    if (!f) return false;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    return Util_Commit_Atomic(&atomic) == 0;
}

bool Compute(std::vector<Profgen_Shape_Rec> &shapes, std::vector<Entry_Rec> &entries)
{
    for (const Profgen_Shape_Rec &s : shapes) {
        Profgen_Values_Rec v{};
        std::string error;
        if (!Profgen_Section_Values(s, &v, &error)) {
            std::fprintf(stderr, "profgen: %s: %s\n", s.name1.c_str(), error.c_str());
            return false;
        }
        Entry_Rec e{s, {}, {}};
        Fill_Values(s, v, e.f);
        entries.push_back(e);
    }
    return true;
}

int Generate(const std::string &tables, const std::string &out)
{
    std::vector<Profgen_Shape_Rec> shapes;
    if (!Read_Shapes(tables, shapes)) return 1;
    std::vector<Entry_Rec> entries;
    if (!Compute(shapes, entries)) return 1;

    // The lookup answers the first record with a matching first or second
    // name, so every name, compared without regard to case, belongs to one
    // profile only.
    std::map<std::string, std::string> owner;
    for (const Entry_Rec &e : entries) {
        for (const std::string &name : {e.shape.name1, e.shape.name2}) {
            auto [it, added] = owner.emplace(Upper(name), e.shape.name1);
            if (!added && it->second != e.shape.name1) {
                std::fprintf(stderr, "profgen: the name %s stands for %s and %s\n", name.c_str(),
                             it->second.c_str(), e.shape.name1.c_str());
                return 1;
            }
        }
    }

    // The database, sorted by the first name without regard to case.
    std::sort(entries.begin(), entries.end(), [](const Entry_Rec &a, const Entry_Rec &b) {
        return Prof_Db_Compare_Names(a.shape.name1.c_str(), b.shape.name1.c_str()) < 0;
    });
    std::vector<unsigned char> db;
    for (size_t i = 0; i < entries.size(); i++) {
        unsigned char bytes[PROF_DB_RECORD_SIZE];
        if (!Encode(entries[i], static_cast<int>(i % 16), bytes)) {
            std::fprintf(stderr, "profgen: %s: the record cannot be encoded\n",
                         entries[i].shape.name1.c_str());
            return 1;
        }
        db.insert(db.end(), bytes, bytes + PROF_DB_RECORD_SIZE);
    }

    // The older file, sorted by its capitalised names; its values are the
    // lookup values of the database record.
    std::sort(entries.begin(), entries.end(), [](const Entry_Rec &a, const Entry_Rec &b) {
        return Prof_Db_Compare_Names(a.shape.profil_name.c_str(), b.shape.profil_name.c_str()) < 0;
    });
    std::vector<unsigned char> profil;
    for (size_t i = 0; i < entries.size(); i++) {
        const std::string &name = entries[i].shape.profil_name;
        if (i > 0 && Prof_Db_Compare_Names(entries[i - 1].shape.profil_name.c_str(), name.c_str()) == 0) {
            std::fprintf(stderr, "profgen: the name %s stands twice in PROFIL\n", name.c_str());
            return 1;
        }
        float values[PROFIL_VALUES];
        Prof_Db_Lookup_Vector(&entries[i].rec, values);
        const char code[4] = {' ', ' ', ' ', entries[i].shape.kind};
        unsigned char bytes[PROFIL_RECORD_SIZE];
        if (!Prof_Profil_Encode_Record(Upper(name).c_str(), values, code, bytes)) {
            std::fprintf(stderr, "profgen: the name %s does not fit PROFIL\n", name.c_str());
            return 1;
        }
        profil.insert(profil.end(), bytes, bytes + PROFIL_RECORD_SIZE);
    }
    for (Entry_Rec &e : entries) {
        std::free(e.rec.name1);
        std::free(e.rec.name2);
    }
    if (!Write_File(out + "/ProfilData.bin", db) || !Write_File(out + "/PROFIL", profil)) {
        std::fprintf(stderr, "profgen: cannot write into %s\n", out.c_str());
        return 1;
    }
    std::printf("written: %s/ProfilData.bin, %s/PROFIL (%zu profiles)\n", out.c_str(), out.c_str(),
                entries.size());
    return 0;
}

int Show(const std::string &tables, const std::string &name)
{
    std::vector<Profgen_Shape_Rec> shapes;
    if (!Read_Shapes(tables, shapes)) return 1;
    for (const Profgen_Shape_Rec &s : shapes) {
        if (Prof_Db_Compare_Names(s.name1.c_str(), name.c_str()) != 0 &&
            Prof_Db_Compare_Names(s.name2.c_str(), name.c_str()) != 0 &&
            Prof_Db_Compare_Names(s.profil_name.c_str(), name.c_str()) != 0)
            continue;
        Profgen_Values_Rec v{};
        std::string error;
        if (!Profgen_Section_Values(s, &v, &error)) {
            std::fprintf(stderr, "profgen: %s: %s\n", s.name1.c_str(), error.c_str());
            return 1;
        }
        float f[PROF_DB_VALUES];
        Fill_Values(s, v, f);
        static const char *const labels[PROF_DB_VALUES] = {"h cm",
                                                           "b cm",
                                                           "t_w cm",
                                                           "t_f cm",
                                                           "A cm2",
                                                           "G kg/m",
                                                           "z_s cm",
                                                           "y_s cm",
                                                           "tan alpha",
                                                           "-",
                                                           "I_y cm4",
                                                           "I_z cm4",
                                                           "i_y cm",
                                                           "i_z cm",
                                                           "I_xi cm4",
                                                           "W_xi,lower cm3",
                                                           "W_xi,upper cm3",
                                                           "W_pl,y cm3",
                                                           "i_xi cm",
                                                           "I_eta cm4",
                                                           "W_eta,left cm3",
                                                           "W_eta,right cm3",
                                                           "W_pl,z cm3",
                                                           "i_eta cm",
                                                           "I_T cm4",
                                                           "I_w cm6",
                                                           "r1 cm",
                                                           "r2 cm",
                                                           "r3 cm",
                                                           "y_M cm",
                                                           "z_M cm",
                                                           "-",
                                                           "-",
                                                           "-",
                                                           "-",
                                                           "-",
                                                           "-",
                                                           "p %",
                                                           "q %"};
        std::printf("%s (%s), kind %c, series %d, PROFIL %s\n", s.name1.c_str(), s.name2.c_str(), s.kind,
                    s.series, s.profil_name.c_str());
        for (int i = 0; i < PROF_DB_VALUES; i++) std::printf("  f%-2d %-16s %.6g\n", i, labels[i], f[i]);
        return 0;
    }
    std::fprintf(stderr, "profgen: %s not found\n", name.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::string tables = PROFGEN_TABLES, out = PROFGEN_DATA, show;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        if ((arg == "--tables" || arg == "--out" || arg == "--show") && i + 1 < argc) {
            (arg == "--tables" ? tables : arg == "--out" ? out : show) = argv[++i];
        } else {
            std::fprintf(stderr, "usage: profgen [--tables DIR] [--out DIR] | [--tables DIR] --show NAME\n");
            return 2;
        }
    }
    return show.empty() ? Generate(tables, out) : Show(tables, show);
}
