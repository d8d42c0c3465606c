// Section file of the frame programs, written from the imported sections.
#include "quorextr/exchange/qskarn.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "output/basepath.h"
#include "platform/quorwin.h"
#include "quorextr/exchange/qimport.h"

namespace {

// Turns the list of imported sections into the section file of the frame programs.
// Qimport_Write_Frame_Section_File walks the list once and hands a thin-walled record to
// Write_Nodes_And_Lines and a thick-walled one to Write_Polygons. Both place the text cursor with
// a keyword search and then pull line after line, so the order of the calls decides what is read.
// A number that is not finite raises bad_number while the writing goes on, and the flag is judged
// before the file is put in place.
char frame_file_name[QIMPORT_FILE_NAME_CHARS + 1] = "SKARN.EIN";

// Set when a number of an exchange text is not finite: the file is then not written.
bool bad_number = false;

// Raises the flag without clearing it, so one bad number spoils the whole file, whichever section
// it came from. It is needed because sscanf accepts "nan" and "inf" for %lf.
void Check_Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) bad_number = true;
}

// Reads the count after a keyword; " -1" is written when the section is missing.
bool Section_Count(const Qimport_Section_Rec *rec, const char *keyword, int *count)
{
    *count = 0;
    // A hit also moves the cursor to the first data line, so the callers can go straight on with
    // Bounded and Qimport_Next_Line.
    return Qimport_Find_Keyword(rec, keyword, count) == 1;
}

// A count read from the text, bounded by the lines the text still holds; a
// negative one counts as 0.
int Bounded(int n)
{
    // The limit depends on where the cursor stands, so this must follow the search or the read of
    // the count. With 12 lines left, 500 becomes 12 and -3 becomes 0.
    int left = Qimport_Lines_Left();
    return n < 0 ? 0 : n > left ? left : n;
}

void Write_Nodes_And_Lines(FILE *f, const Qimport_Section_Rec *rec, int presence)
{
    int n;
    // Without NODES the block ends at this " -1"; LINES and the later parts are not looked for.
    if (!Section_Count(rec, "NODES", &n)) {
        std::fprintf(f, " -1\n");
        return;
    }
    n = Bounded(n);
    std::fprintf(f, " %d /\n", n);
    for (int i = 0; i < n; i++) {
        // Set anew for each record: a line that is missing or breaks off leaves zeros, and the
        // number of records still agrees with the count written above.
        int id = 0;
        double y = 0, z = 0;
        if (const char *line = Qimport_Next_Line()) std::sscanf(line, "%d%lf%lf", &id, &y, &z);
        Check_Finite({y, z});
        std::fprintf(f, " %d %f %f /\n", id, y, z);
    }
    int m;
    if (!Section_Count(rec, "LINES", &m)) {
        std::fprintf(f, " -1\n");
        return;
    }
    m = Bounded(m);
    std::fprintf(f, " %d /\n", m);
    for (int i = 0; i < m; i++) {
        int id = 0, a = 0, b = 0;
        double t = 0;
        if (const char *line = Qimport_Next_Line()) std::sscanf(line, "%d%d%d%lf", &id, &a, &b, &t);
        Check_Finite({t});
        std::fprintf(f, " %d %d %d %f /\n", id, a, b, t);
    }
    // A zero presence ends the block here. The same number stands in the section's header.
    if (!presence) return;

    // Pi / 180: the text holds the end angles in degrees, the frame file gets radians, so 90
    // becomes 1.570796.
    const double to_radians = 0.017453292519943295;
    // NEWLINES carries no count of its own; the bounded m of LINES serves for both.
    if (!Qimport_Find_Keyword(rec, "NEWLINES", nullptr)) {
        std::fprintf(f, " -1\n");
    } else {
        std::fprintf(f, " %d /\n", m);
        for (int i = 0; i < m; i++) {
            int id = 0, a = 0, b = 0, kind = 0;
            double t_a = 0, t_b = 0, rise = 0, r1a = 0, r2a = 0, r1b = 0, r2b = 0, angle_a = 0, angle_b = 0;
            if (const char *line = Qimport_Next_Line())
                std::sscanf(line, "%d%d%d%*d%*d%lf%lf%lf%d%lf%lf%lf%lf%*d%lf%lf%*d", &id, &a, &b, &t_a, &t_b,
                            &rise, &kind, &r1a, &r2a, &r1b, &r2b, &angle_a, &angle_b);
            Check_Finite({t_a, t_b, rise, r1a, r2a, r1b, r2b, angle_a, angle_b});
            // The kind is ninth in the exchange line but comes first here.
            std::fprintf(f, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", kind, id, a, b, t_a, t_b, rise,
                         r1a, r2a, r1b, r2b, angle_a * to_radians, angle_b * to_radians);
        }
    }
    int code = 0;
    double v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (Qimport_Find_Keyword(rec, "FEMVALUES", nullptr)) {
        int w = 0;
        double a[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        const char *line = Qimport_Next_Line();
        int read = line ? std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &w, &a[0], &a[1], &a[2],
                                      &a[3], &a[4], &a[5], &a[6], &a[7], &a[8], &a[9])
                        : 0;
        // The 11 items are the count and its ten values. "10 1 2 3 4 5 6 7 8 9 10" gives code 44
        // with 1 2 5 6 7 8 9 10, while "10 1 2 3" is too short for that and falls to code 12 with
        // 1 2.
        if (read == 11 && w > 9) {
            code = 44;
            const double pick[8] = {a[0], a[1], a[4], a[5], a[6], a[7], a[8], a[9]};
            for (int i = 0; i < 8; i++) v[i] = pick[i];
        } else if (read >= 3 && w > 1) {
            code = 12;
            v[0] = a[0];
            v[1] = a[1];
        } else if (read >= 2 && w > 0) {
            code = 4;
            v[0] = a[0];
        }
    }
    Check_Finite({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    // Written even without FEMVALUES, then as code 0 and eight zeros, so the record keeps its nine
    // fields.
    std::fprintf(f, " %d %f %f %f %f %f %f %f %f /\n", code, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void Write_Polygons(FILE *f, const Qimport_Section_Rec *rec)
{
    int n;
    if (!Section_Count(rec, "POLYS", &n)) {
        std::fprintf(f, " -1\n");
        return;
    }
    n = Bounded(n);
    std::fprintf(f, " %d /\n", n);
    for (int p = 0; p <= n; p++) {
        int k = 0;
        if (const char *line = Qimport_Next_Line()) std::sscanf(line, "%d", &k);
        // Bounded after its own line has been read, since the points begin on the line after it.
        k = Bounded(k);
        std::fprintf(f, " %d /\n", k);
        for (int i = 0; i < k; i++) {
            int id = 0;
            double y = 0, z = 0, bulge = 0;
            if (const char *line = Qimport_Next_Line()) std::sscanf(line, "%d%lf%lf%lf", &id, &y, &z, &bulge);
            Check_Finite({y, z, bulge});
            std::fprintf(f, " %d %f %f %f /\n", id, y, z, bulge);
        }
    }
}

} // namespace

void Qimport_Set_Frame_File_Name(const char *name)
{
    // A null name keeps the current one; a longer name is cut to 100 characters.
    if (name) std::snprintf(frame_file_name, sizeof frame_file_name, "%s", name);
}

FILE *Qimport_Open_Frame_File(const char *mode) { return Util_Open_Base_File(frame_file_name, mode); }

void Qimport_Write_Frame_Section_File(void)
{
    Util_Atomic_Rec atomic;
    FILE *f = Util_Open_Base_Atomic(frame_file_name, "w", &atomic);
    // Cleared for each run, or a bad number of an earlier run would block this one.
    bad_number = false;
    if (f) {
        int presence = Qimport_Test_Program();
        int c = 1;
        // The number is the place in the list, counted from 1 for records of each type: the third
        // becomes "#Q000003". A record of type 0 gets its header and no data.
        for (const Qimport_Section_Rec *r = qimport_sections.first; r; r = r->next, c++) {
            std::fprintf(f, "\n#Q%06d\n", c);
            std::fprintf(f, " %d %d /\n", r->type, presence);
            std::fprintf(f, " '%s' /\n", r->name);
            if (r->type == 1)
                Write_Nodes_And_Lines(f, r, presence);
            else if (r->type == 2)
                Write_Polygons(f, r);
        }
        // A number that is not finite never reaches the frame programs; the
        // file that stood before stays.
        if (bad_number)
            Util_Abort_Atomic(&atomic);
        else if (Util_Commit_Atomic(&atomic) == 0)
            return;
    }
    // Reached when the file cannot be opened, holds a bad number or cannot be put in place;
    // success has returned above.
    Init_Message();
    Fill_Message("Dateieröffnungsfehler:");
    Fill_Message("");
    Fill_Message("Die Querschnittsdatei kann");
    Fill_Message("nicht erzeugt werden!");
    Draw_Message();
}
