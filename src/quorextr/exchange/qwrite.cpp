// Writers of the exchange file.
#include "quorextr/exchange/qwrite.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "output/basepath.h"
#include "output/datafld.h"
#include "platform/kiv.h"
#include "quorextr/exchange/qimport.h"

namespace {

// Builds the exchange text of a thin-walled section from the caller's nodes and plates and turns
// it into a new record of the list. Write_Exchange is the common frame: it opens the file, lets a
// body write it, puts it in place and loads it into the record. A body that answers false, after a
// failed callback or a number that is not finite, drops the file before a record exists. The array
// writer wraps its descriptor in the standard callbacks and takes the path of the full writer.
bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// The head: "OBJECT", the numbers and the name of 24 characters in « ».
void Write_Head(FILE *file, const char *name, int object)
{
    // An object number of 0 becomes 1001, and the line reads "1 1000 1001".
    if (object <= 0) object = 1001;
    std::fprintf(file, "\nOBJECT\n%d %d %d\n", 1, object - 1, object);
    if (!name) name = CurOb_Basicname();
    if (!name) name = "QImport";
    char field[QIMPORT_NAME_CHARS + 1];
    // Pads and cuts in one step: "IPE" gets 21 blanks, a name of 30 characters loses its last 6.
    // The result fills the array exactly, with its terminator.
    std::snprintf(field, sizeof field, "%-24.24s", name);
    Util_Write_Quoted(file, field);
    std::fputs("\n", file);
}

// Opens the exchange file; the writer's body fills it; then it is put in
// place and read back into a new record of the list.
template <typename Body>
Qimport_Section_Rec *Write_Exchange(Body body)
{
    Util_Atomic_Rec atomic;
    FILE *file = Util_Open_Atomic(Qimport_Exchange_Path(), "w", &atomic);
    if (!file) return nullptr;
    if (!body(file)) {
        Util_Abort_Atomic(&atomic);
        return nullptr;
    }
    // The commit must come before the read, which takes no path and relies on the exchange file
    // being in place.
    if (Util_Commit_Atomic(&atomic) != 0) return nullptr;
    Qimport_Section_Rec *rec = Qimport_New_Section();
    if (rec) Qimport_Read_Exchange_File(rec);
    // A file that does not read back (a name holding the closing quote cuts
    // the head) gives no section rather than an empty one.
    if (rec && !rec->text) {
        Qimport_Delete_Section(rec);
        return nullptr;
    }
    return rec;
}

} // namespace

Qimport_Section_Rec *Qimport_Write_Object_Lines(const Qimport_Lines_Desc_Rec *d)
{
    // Refused before the exchange file is opened, so an empty section does not disturb it.
    if (!d || d->node_count <= 0 || d->line_count <= 0 || !d->node || !d->line) return nullptr;
    // The body runs before this call returns, so the descriptor and its user data need to live no
    // longer than that.
    return Write_Exchange([d](FILE *file) {
        Write_Head(file, d->name, d->object);
        std::fprintf(file, "\nNODES %d\n", d->node_count);
        for (int i = 0; i < d->node_count; i++) {
            int id;
            double y, z;
            // The callback stands first because id, y and z are unset until it succeeds; on
            // success it must have filled all three. The numbers go out with six significant
            // digits: 12.345678 becomes 12.3457.
            if (!d->node(i, &id, &y, &z, d->user) || !Finite({y, z})) return false;
            std::fprintf(file, "%d %.6lg %.6lg\n", id, y, z);
        }
        std::fprintf(file, "\nLINES %d\n", d->line_count);
        for (int i = 0; i < d->line_count; i++) {
            int id, a, b;
            double t;
            if (!d->line(i, &id, &a, &b, &t, d->user) || !Finite({t})) return false;
            std::fprintf(file, "%d %d %d %.6lg\n", id, a, b, t);
        }
        return true;
    });
}

Qimport_Section_Rec *Qimport_Write_Object_Newlines(const Qimport_Newlines_Desc_Rec *d)
{
    if (!d || d->node_count <= 0 || d->line_count <= 0 || !d->node || !d->line) return nullptr;
    return Write_Exchange([d](FILE *file) {
        Write_Head(file, d->name, d->object);
        std::fprintf(file, "\nNODES %d\n", d->node_count);
        for (int i = 0; i < d->node_count; i++) {
            // Starts from zeros, so a field the callback leaves alone is written as 0.
            Qimport_Node_Item n{};
            if (!d->node(i, &n, d->user) || !Finite({n.y, n.z})) return false;
            std::fprintf(file, "%d %.6lg %.6lg\n", n.id, n.y, n.z);
        }
        std::fprintf(file, "\nLINES %d\n", d->line_count);
        for (int i = 0; i < d->line_count; i++) {
            Qimport_Line_Item l{};
            if (!d->line(i, &l, d->user)) return false;
            // LINES has room for one thickness, so the mean is written: 1.0 and 1.4 give 1.2. The
            // ends are tested in the next loop, which drops the whole file if one is not finite.
            std::fprintf(file, "%d %d %d %.6lg\n", l.id, l.a, l.b, (l.t_a + l.t_b) / 2);
        }
        std::fputs("\nNEWLINES\n", file);
        for (int i = 0; i < d->line_count; i++) {
            Qimport_Line_Item l{};
            // Each line is asked for a second time here, so the callback must give the same answer
            // for the same index.
            if (!d->line(i, &l, d->user) ||
                !Finite({l.t_a, l.t_b, l.rise, l.angle_a, l.angle_b, l.r1a, l.r2a, l.r1b, l.r2b}))
                return false;
            // The field order is the one Write_Nodes_And_Lines scans; it skips the fixed 0 0, 1
            // and 0, but they must stay to keep the other fields in place.
            std::fprintf(file, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n",
                         l.id, l.a, l.b, l.t_a, l.t_b, l.rise, l.kind, l.r1a, l.r2a, l.r1b, l.r2b, l.angle_a,
                         l.angle_b);
        }
        std::fputs(" -1\n", file);
        if (d->values) {
            Qimport_Values_Item v{};
            if (!d->values(&v, d->user)) return false;
            std::fprintf(file, "%d", v.count);
            // The limit of 10 keeps the loop inside the array when a callback reports a larger
            // count.
            for (int k = 0; k < v.count && k < 10; k++) {
                if (!Finite({v.values[k]})) return false;
                std::fprintf(file, " %.6lg", v.values[k]);
            }
            std::fputs("\n", file);
        }
        return true;
    });
}

int Qimport_Get_Node_Item(int index, Qimport_Node_Item *out, void *user)
{
    const auto *d = static_cast<const Qimport_Arrays_Desc_Rec *>(user);
    // Here user must be the array descriptor. A 0 makes the writer give up the whole section, so a
    // missing array ends in a null record.
    if (!d || !out || !d->nodes || index < 0 || index >= d->node_count) return 0;
    *out = d->nodes[index];
    return 1;
}

int Qimport_Get_Line_Item(int index, Qimport_Line_Item *out, void *user)
{
    const auto *d = static_cast<const Qimport_Arrays_Desc_Rec *>(user);
    if (!d || !out || !d->lines || index < 0 || index >= d->line_count) return 0;
    *out = d->lines[index];
    return 1;
}

int Qimport_Copy_Values(Qimport_Values_Item *out, void *user)
{
    const auto *d = static_cast<const Qimport_Arrays_Desc_Rec *>(user);
    if (!d || !out || !d->values) return 0;
    *out = *d->values;
    // Makes the count agree with what can follow it: a count of 12 is written as 10 with ten
    // values.
    if (out->count > 10) out->count = 10;
    return 1;
}

Qimport_Section_Rec *Qimport_Write_Object_From_Arrays(const Qimport_Arrays_Desc_Rec *d)
{
    if (!d) return nullptr;
    // Filled by position, so the order must match the members of Qimport_Newlines_Desc_Rec. Values
    // with a count of 0 are passed as none. The const_cast just fits the void pointer; the
    // callbacks turn it back to const and read from it.
    Qimport_Newlines_Desc_Rec full{d->name,
                                   d->object,
                                   d->node_count,
                                   d->line_count,
                                   Qimport_Get_Node_Item,
                                   Qimport_Get_Line_Item,
                                   d->values && d->values->count > 0 ? Qimport_Copy_Values : nullptr,
                                   const_cast<Qimport_Arrays_Desc_Rec *>(d)};
    return Qimport_Write_Object_Newlines(&full);
}
