// zugverb_beispiel FOLDER: writes the example project into FOLDER, one
// position of each connection type (ZV01_01 to ZV01_04: input file and title
// file), with the program's own input-file writer. The shipped data/beispiel
// is made with it; a test keeps both equal.
#include "mtools/oliframe.h"
#include "nad/nadset.h"
#include "output/basepath.h"
#include "output/einheit.h"
#include "stahl_ec3/zugverb/axialfile.h"
#include "stahl_ec3/zugverb/axialrec.h"
#include "stahl_ec3/zugverb/zugverb.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Load {
    const char *name;
    double N_Ed_kN;
};

// A bolt pattern of its own; a position without one keeps the program's
// example connection (M20 10.9, shank in the shear plane, 3 x 2 bolts).
struct Bolting {
    int size_index;  // of the list M5..M36 (5: M16)
    int class_index; // of the list 4.6..10.9 (5: 8.8)
    int thread_in_shear_plane;
    int along, across;
    double e_x1, p_x, p_z;
    double overlap; // type 0
};

// A tie of two flat bars 20 x 160 lapped once, with four M16 8.8 (d0 = 18)
// at e1 = 40, p1 = 70, e2 = 40, p2 = 80: the overlap 40 + 70 + 40.
const Bolting lap_bolting{5, 5, 1, 2, 2, 40.0, 70.0, 80.0, 150.0};

struct Position {
    int id;
    const char *title;
    int type;
    int grade;         // index of the EN 1993-1-1 grade list
    double t1, b1, l1; // plate 1
    double t2, b2;     // plate 2
    double a_w, l_w;
    const char *remarks;
    std::vector<Load> loads;
    const Bolting *bolting = nullptr;
};

const Position positions[] = {
    {1,
     "Zugstab, geschraubter Stoß",
     0,
     2,
     20,
     160,
     475,
     20,
     160,
     6,
     140,
     "Einschnittiger Stoß, die Exzentrizität ist berücksichtigt.",
     {{"LK 1 ständig", 90.0}, {"LK 2 ständig + Wind", 140.0}, {"LK 3 Wind Sog", -60.0}},
     &lap_bolting},
    {2,
     "Zugband, Laschenstoß",
     1,
     2,
     15,
     140,
     475,
     20,
     140,
     6,
     140,
     "Stoß des Zugbands in Achse B, Laschen beidseitig.",
     {{"LK 1 ständig", 300.0},
      {"LK 2 Schnee", 420.0},
      {"LK 3 Wind", 360.0},
      {"LK 4 Schnee + Wind", 510.0},
      {"LK 5 Montage", 150.0},
      {"LK 6 außergewöhnlich", 580.0}}},
    {3,
     "Zugstab, Stumpfstoß",
     2,
     0,
     20,
     140,
     0,
     20,
     160,
     6,
     140,
     nullptr,
     {{"LK 1 ständig + Schnee", 520.0}, {"LK 2 Wind Sog", -180.0}}},
    {4,
     "Hänger an Kopfplatte",
     3,
     2,
     15,
     120,
     0,
     25,
     200,
     6,
     120,
     nullptr,
     {{"LK 1 ständig", 180.0},
      {"LK 2 Verkehr", 260.0},
      {"LK 3 Verkehr + Wind", 310.0},
      {"LK 4 Montage", 0.0},
      {"LK 5 Anprall", 390.0}}},
};

[[nodiscard]] bool Write_Title_File(const std::string &path, const Position &p)
{
    Util_Atomic_Rec atomic;
    FILE *f = Util_Open_Atomic(path.c_str(), "w", &atomic);
    if (!f) return false;
    std::fprintf(f, "Projekt Beispiel\n%d\n%s\n", p.id, p.title);
    return Util_Commit_Atomic(&atomic) == 0;
}

[[nodiscard]] bool Write_Position(const std::string &folder, const Position &p)
{
    std::string key = folder + "/ZV01";
    if (!Util_Set_Base_Path(key.c_str())) return false;
    Axial_Build_File_Names(key.c_str(), p.id, p.id);

    Axial_Rec rec{};
    Axial_Set_Defaults(&rec);
    rec.type = p.type;
    rec.material.grade = p.grade; // completed for the plates by the consistency step
    rec.plate_1.t = p.t1;
    rec.plate_1.b = p.b1;
    rec.plate_1.l = p.l1;
    rec.plate_2.t = p.t2;
    rec.plate_2.b = p.b2;
    rec.a_w = p.a_w;
    rec.l_w = p.l_w;
    if (const Bolting *b = p.bolting) {
        rec.bolt.size_index = b->size_index;
        rec.bolt.class_index = b->class_index;
        rec.thread_in_shear_plane = b->thread_in_shear_plane;
        rec.bolts_along = b->along;
        rec.bolts_across = b->across;
        rec.e_x1 = b->e_x1;
        rec.p_x = b->p_x;
        rec.p_z = b->p_z;
        rec.overlap = b->overlap;
    }
    if (p.remarks) rec.output_options.remarks = Util_Strdup(__FILE__, __LINE__, "remarks", p.remarks);
    Axial_Alloc_Loads(&rec, static_cast<int>(p.loads.size()));
    for (size_t i = 0; i < p.loads.size(); i++) {
        Axial_Set_Load_Name(&rec.loads[i], p.loads[i].name);
        rec.loads[i].N_Ed = Unit_kN_To_N(p.loads[i].N_Ed_kN);
    }
    // An example position must be consistent: its report shows the checks.
    if (Axial_Check_Consistency(&rec, nullptr, 0) != 0) {
        Axial_Free(&rec);
        return false;
    }
    Axial_Complete(&rec);

    // Saved, then read and saved again as the program does from one session to
    // the next: the file then holds what the reader completes (the strengths of
    // the bolt's own material), so that reading and writing it changes nothing.
    bool ok = Axial_Save_Input_File(&rec) == 0 && Axial_Read_Input_File() == 0 &&
              Axial_Save_Input_File(&axial_main_rec) == 0 &&
              Write_Title_File(folder + "/ZV01" + position_file_name, p);
    Axial_Free(&rec);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argc > 0 ? argv[0] : "zugverb_beispiel");
        return 2;
    }
    for (const Position &p : positions) {
        if (!Write_Position(argv[1], p)) {
            std::fprintf(stderr, "%s: position %d cannot be written into %s\n", argv[0], p.id, argv[1]);
            return 1;
        }
    }
    return 0;
}
