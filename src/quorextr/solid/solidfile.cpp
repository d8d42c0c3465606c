// Solid section text file and dump.
#include "quorextr/solid/solidfile.h"

#include "kivlib/ptrarr.h"
#include "quorextr/solid/solidrc.h"

#include <cmath>
#include <cstring>

namespace {

// Longest name a stress-strain line keeps in the file (the guillemet strings
// of the family's files hold at most 255 characters); longer names fail.
const int solid_name_max = 255;

// Writes a section as text, reads it back, and prints a readable dump that the reader does not
// take. Each object starts with a header of tag, id and number, and objects refer to one another
// by number. A section lists nodes, edges, materials and groups in that order, each list behind
// its count, and the reader needs this order because every reference is looked up among the
// objects already added. Writers and readers stop at the first failure; the readers free what they
// had built by then.
[[nodiscard]] bool Put(int r) { return r >= 0; }

// The scan also accepts words such as nan and inf, so the finite test is what keeps them out of
// the section.
[[nodiscard]] bool Read_Double(FILE *f, double *v)
{
    return std::fscanf(f, " %lf", v) == 1 && std::isfinite(*v);
}
[[nodiscard]] bool Read_Int(FILE *f, int *v) { return std::fscanf(f, " %d", v) == 1; }

// A count of records: not negative.
[[nodiscard]] bool Read_Count(FILE *f, int *n) { return Read_Int(f, n) && *n >= 0; }

[[nodiscard]] int Write_Count(FILE *f, int n) { return Put(std::fprintf(f, "%d\n", n)); }

// The cast holds only for records that have their header as first member; moving it in a node,
// edge or similar record breaks this. Null gives 0 and prints nothing.
int Dump_Header_Of(FILE *f, const void *rec)
{
    return rec ? Solid_Header_Dump(f, static_cast<const Solid_Object_Header_Rec *>(rec)) : 0;
}

} // namespace

// The number, not the id, is what other records use to refer to this object, so it has to be
// unique among its kind for the references to be read back correctly.
int Solid_Header_Write(FILE *f, const Solid_Object_Header_Rec *h)
{
    if (!f || !h || !h->type) return 0;
    return Put(std::fprintf(f, "%s %d %d\n", h->type->tag, h->id, h->number));
}

// Leaves h as it was unless all three fields were read and the tag fits the expected type. The
// caller thus finds out at the header that the file holds a different kind of object.
int Solid_Header_Read(FILE *f, Solid_Object_Header_Rec *h, const Solid_Object_Type_Rec *type)
{
    if (!f || !h || !type) return 0;
    char tag[8] = "";
    int id = 0, number = 0;
    // The tag is one letter: a width of 7 keeps the read inside the buffer and
    // any longer word fails the comparison.
    if (std::fscanf(f, " %7s %d %d", tag, &id, &number) != 3) return 0;
    if (std::strcmp(tag, type->tag) != 0) return 0;
    Solid_Header_Init(h, type, id, 0);
    // The header was set up with number 0; the stored one is put in afterwards so that later
    // references find the object.
    h->number = number;
    return 1;
}

int Solid_Header_Dump(FILE *f, const Solid_Object_Header_Rec *h)
{
    if (!f || !h || !h->type) return 0;
    return Put(std::fprintf(f, " %s %d (%d, R%d)\n", h->type->long_name, h->id, h->number, h->ref_count));
}

// ---------------------------------------------------------------- writing

int Solid_Write_Node(FILE *f, const Solid_Node_Rec *n)
{
    if (!n || !Solid_Header_Write(f, &n->header)) return 0;
    // Six significant digits are kept, so 1234.5678 comes back as 1234.57; a section that was
    // written and read is not exactly equal to the first one.
    return Put(std::fprintf(f, "%.6g %.6g\n", n->y, n->z));
}

int Solid_Write_Edge(FILE *f, const Solid_Edge_Rec *e)
{
    // The nodes are written as numbers, so an edge without both ends cannot be stored.
    if (!e || !e->start || !e->end || !Solid_Header_Write(f, &e->header)) return 0;
    return Put(std::fprintf(f, "%d %d %d %.6g\n", e->type, e->start->header.number, e->end->header.number,
                            e->sagitta));
}

int Solid_Write_Material(FILE *f, const Solid_Material_Rec *m)
{
    if (!m || !Solid_Header_Write(f, &m->header)) return 0;
    // The bit is taken from the pointer and not from the stored kind, because it tells the reader
    // whether the line with weight and number follows. The two must agree, or the reader loses its
    // place.
    const int kind = m->secondary ? (m->kind | solid_kind_secondary) : (m->kind & ~solid_kind_secondary);
    if (!Put(std::fprintf(f, "%d «%s»\n", kind, m->name ? m->name : "???"))) return 0;
    // A predefined line stores its name alone; the reader fetches the parameters by that name, so
    // renaming a predefined line makes older files unreadable.
    if (!(m->kind & solid_kind_predefined)) {
        // Walks ten doubles in a row from betaD on. The order of the members in the record is
        // therefore the file format, and the reader relies on the same layout.
        const double *p = &m->params.betaD;
        for (int i = 0; i < 10; ++i)
            if (!Put(std::fprintf(f, " %.6g", p[i]))) return 0;
        if (!Put(std::fprintf(f, "\n"))) return 0;
    }
    if (m->secondary)
        return Put(std::fprintf(f, " %f %d\n", m->secondary_weight, m->secondary->header.number));
    return 1;
}

// The kind and material number come first because the reader needs both to create the group before
// it reads the items. A null item or one without its node or edge fails the whole write, since the
// count is already in the file.
int Solid_Write_Group(FILE *f, const Solid_Group_Rec *g)
{
    if (!g || !g->material || !Solid_Header_Write(f, &g->header)) return 0;
    if (!Put(std::fprintf(f, "%d %d\n", g->kind, g->material->header.number))) return 0;
    const int n = g->items ? Ptrarr_Get_Count(g->items) : 0;
    switch (g->kind) {
    case solid_group_points:
        if (!Write_Count(f, n)) return 0;
        for (int i = 0; i < n; ++i) {
            auto *p = static_cast<const Solid_Group_Point_Rec *>(Ptrarr_Get(g->items, i));
            if (!p || !p->node || !Put(std::fprintf(f, "%d %.6g\n", p->node->header.number, p->area)))
                return 0;
        }
        return 1;
    case solid_group_polygon:
        if (!Write_Count(f, n)) return 0;
        for (int i = 0; i < n; ++i) {
            auto *e = static_cast<const Solid_Edge_Rec *>(Ptrarr_Get(g->items, i));
            if (!e || !Put(std::fprintf(f, "%d\n", e->header.number))) return 0;
        }
        return 1;
    case solid_group_circle:
        return g->centre && Put(std::fprintf(f, "%d %.6g\n", g->centre->header.number, g->radius));
    case solid_group_lines:
        if (!Write_Count(f, n)) return 0;
        for (int i = 0; i < n; ++i) {
            auto *l = static_cast<const Solid_Group_Line_Rec *>(Ptrarr_Get(g->items, i));
            if (!l || !l->edge || !Put(std::fprintf(f, "%d %.6g\n", l->edge->header.number, l->thickness)))
                return 0;
        }
        return 1;
    default:
        return 0;
    }
}

// A failure leaves the lines written so far in the file, so a result of 0 means the output is
// incomplete and must not be kept as a section.
int Solid_Write_Section(FILE *f, const Solid_Section_Rec *s)
{
    if (!f || !s || !Solid_Header_Write(f, &s->header)) return 0;
    if (!Write_Count(f, Solid_Node_Count(s))) return 0;
    for (int i = 0; i < Solid_Node_Count(s); ++i)
        if (!Solid_Write_Node(f, Solid_Node_At(s, i))) return 0;
    if (!Write_Count(f, Solid_Edge_Count(s))) return 0;
    for (int i = 0; i < Solid_Edge_Count(s); ++i)
        if (!Solid_Write_Edge(f, Solid_Edge_At(s, i))) return 0;
    if (!Write_Count(f, Solid_Material_Count(s))) return 0;
    for (int i = 0; i < Solid_Material_Count(s); ++i)
        if (!Solid_Write_Material(f, Solid_Material_At(s, i))) return 0;
    if (!Write_Count(f, Solid_Group_Count(s))) return 0;
    for (int i = 0; i < Solid_Group_Count(s); ++i)
        if (!Solid_Write_Group(f, Solid_Group_At(s, i))) return 0;
    return 1;
}

// ---------------------------------------------------------------- reading

Solid_Node_Rec *Solid_Read_Node(FILE *f, Solid_Section_Rec *s)
{
    Solid_Object_Header_Rec h{};
    double y = 0, z = 0;
    if (!Solid_Header_Read(f, &h, &solid_type_node) || !Read_Double(f, &y) || !Read_Double(f, &z))
        return nullptr;
    Solid_Node_Rec *n = Solid_New_Node(h.id, y, z);
    if (!n) return nullptr;
    n->header.number = h.number;
    // Without a section the node is returned on its own and belongs to the caller. With one, it is
    // freed here if it cannot be added.
    if (s && !Solid_Add_Node(s, n)) {
        Solid_Free_Node(n);
        return nullptr;
    }
    return n;
}

Solid_Edge_Rec *Solid_Read_Edge(FILE *f, Solid_Section_Rec *s)
{
    Solid_Object_Header_Rec h{};
    int type = 0, a = 0, b = 0;
    double sag = 0;
    if (!s || !Solid_Header_Read(f, &h, &solid_type_edge) || !Read_Int(f, &type) || !Read_Int(f, &a) ||
        !Read_Int(f, &b) || !Read_Double(f, &sag))
        return nullptr;
    // Only nodes already in the section can be found, which is why the node list comes before the
    // edges.
    Solid_Node_Rec *na = Solid_Find_Node_Number(s, a), *nb = Solid_Find_Node_Number(s, b);
    Solid_Edge_Rec *e = Solid_New_Edge(h.id, na, nb, sag); // the type follows the sagitta
    if (!e) return nullptr;
    e->header.number = h.number;
    if (!Solid_Add_Edge(s, e)) {
        Solid_Free_Edge(e);
        return nullptr;
    }
    return e;
}

Solid_Material_Rec *Solid_Read_Material(FILE *f, Solid_Section_Rec *s)
{
    Solid_Object_Header_Rec h{};
    if (!Solid_Header_Read(f, &h, &solid_type_material)) return nullptr;
    int kind = 0;
    char name[solid_name_max + 2] = "";
    // The name up to the closing guillemet, at most one character more than
    // allowed so that an overlong name is seen and rejected.
    if (std::fscanf(f, " %i «%256[^»]»", &kind, name) != 2) return nullptr;
    // A name of 255 bytes passes; one of 256 or more leaves 256 in the buffer and ends here. The
    // length counts bytes, so a character outside ASCII can use up more than one.
    if (static_cast<int>(std::strlen(name)) > solid_name_max) return nullptr;
    Solid_Bilinear_Law_Rec p{};
    // The parameters are copied from the predefined line of that name; an unknown name fails, as
    // the file holds no values to use instead.
    if (kind & solid_kind_predefined) {
        const Solid_Material_Rec *pre = Solid_Find_Predefined_Material_By_Name(name);
        if (!pre) return nullptr;
        p = pre->params;
    } else {
        double *v = &p.betaD;
        for (int i = 0; i < 10; ++i)
            if (!Read_Double(f, &v[i])) return nullptr;
    }
    // The secondary bit is held back at creation, since the link it stands for is made only once
    // weight and number have been read.
    Solid_Material_Rec *m = Solid_New_Material(h.id, kind & ~solid_kind_secondary, name, &p);
    if (!m) return nullptr;
    m->header.number = h.number;
    if (kind & solid_kind_secondary) {
        double w = 0;
        int number = 0;
        // The line is not in the section yet, so every failure from here on has to free it.
        if (!Read_Double(f, &w) || !Read_Int(f, &number)) {
            Solid_Free_Material(m);
            return nullptr;
        }
        Solid_Material_Rec *sec = nullptr;
        // A positive number must belong to a material read earlier, so a secondary line has to
        // stand before the line that uses it. Zero or a negative number means no material and
        // passes null on.
        if (number > 0) {
            sec = Solid_Find_Material_Number(s, number);
            if (!sec) {
                Solid_Free_Material(m);
                return nullptr;
            }
        }
        (void)Solid_Set_Secondary_Material(m, sec, w); // m is the new line: cannot fail
    }
    if (s && !Solid_Add_Material(s, m)) {
        Solid_Free_Material(m);
        return nullptr;
    }
    return m;
}

Solid_Group_Rec *Solid_Read_Group(FILE *f, Solid_Section_Rec *s)
{
    Solid_Object_Header_Rec h{};
    int kind = 0, mnum = 0;
    if (!s || !Solid_Header_Read(f, &h, &solid_type_group) || !Read_Int(f, &kind) || !Read_Int(f, &mnum))
        return nullptr;
    // The group cannot be created without its material, so an unknown number ends the read before
    // anything is allocated.
    Solid_Material_Rec *m = Solid_Find_Material_Number(s, mnum);
    if (!m) return nullptr;
    Solid_Group_Rec *g = nullptr;
    bool ok = true;
    int n = 0;
    switch (kind) {
    case solid_group_points:
        g = Solid_New_Point_Group(h.id, m);
        // From here ok carries the outcome: a loop ends at the first bad item, and the shared exit
        // below frees the group with the items it has so far.
        ok = g && Read_Count(f, &n);
        for (int i = 0; ok && i < n; ++i) {
            int node = 0;
            double area = 0;
            ok = Read_Int(f, &node) && Read_Double(f, &area) &&
                 Solid_Group_Add_Point(g, Solid_Find_Node_Number(s, node), area);
        }
        break;
    case solid_group_polygon:
        g = Solid_New_Polygon_Group(h.id, m);
        ok = g && Read_Count(f, &n);
        for (int i = 0; ok && i < n; ++i) {
            int edge = 0;
            ok = Read_Int(f, &edge) && Solid_Group_Add_Edge(g, Solid_Find_Edge_Number(s, edge));
        }
        break;
    case solid_group_circle: {
        int node = 0;
        double r = 0;
        // The circle is created only after both values were read, as centre and radius are needed
        // at creation; g stays null otherwise.
        if (Read_Int(f, &node) && Read_Double(f, &r))
            g = Solid_New_Circle_Group(h.id, m, Solid_Find_Node_Number(s, node), r);
        ok = g != nullptr;
        break;
    }
    case solid_group_lines:
        g = Solid_New_Line_Group(h.id, m);
        ok = g && Read_Count(f, &n);
        for (int i = 0; ok && i < n; ++i) {
            int edge = 0;
            double t = 0;
            ok = Read_Int(f, &edge) && Read_Double(f, &t) &&
                 Solid_Group_Add_Line(g, Solid_Find_Edge_Number(s, edge), t);
        }
        break;
    default:
        ok = false;
        break;
    }
    // ok implies that g is not null, because each case ties it to the creation of the group.
    if (ok) {
        g->header.number = h.number;
        ok = Solid_Add_Group(s, g);
    }
    if (!ok) {
        // g can be null here, for instance for an unknown kind, so Solid_Free_Group has to accept
        // that.
        Solid_Free_Group(g);
        return nullptr;
    }
    return g;
}

// The caller owns the returned section and everything in it. Nothing partly read is handed out:
// any failure frees the section, including the objects already added to it.
Solid_Section_Rec *Solid_Read_Section(FILE *f)
{
    Solid_Object_Header_Rec h{};
    if (!f || !Solid_Header_Read(f, &h, &solid_type_section)) return nullptr;
    Solid_Section_Rec *s = Solid_New_Section(h.id, 0);
    if (!s) return nullptr;
    s->header.number = h.number;
    // Objects that failed to read were freed by their own reader, so only the section itself is
    // left to release.
    auto fail = [&]() -> Solid_Section_Rec * {
        Solid_Free_Section(s);
        return nullptr;
    };
    int n = 0;
    if (!Read_Count(f, &n)) return fail();
    for (int i = 0; i < n; ++i)
        if (!Solid_Read_Node(f, s)) return fail();
    if (!Read_Count(f, &n)) return fail();
    for (int i = 0; i < n; ++i)
        if (!Solid_Read_Edge(f, s)) return fail();
    if (!Read_Count(f, &n)) return fail();
    for (int i = 0; i < n; ++i)
        if (!Solid_Read_Material(f, s)) return fail();
    if (!Read_Count(f, &n)) return fail();
    for (int i = 0; i < n; ++i)
        if (!Solid_Read_Group(f, s)) return fail();
    return s;
}

// ---------------------------------------------------------------- dump

int Solid_Dump_Node(FILE *f, const Solid_Node_Rec *n)
{
    if (!f || !n || !Solid_Header_Dump(f, &n->header)) return 0;
    return Put(std::fprintf(f, "     y = %.6g, z = %.6g\n", n->y, n->z));
}

int Solid_Dump_Edge(FILE *f, const Solid_Edge_Rec *e)
{
    if (!f || !e || !Solid_Header_Dump(f, &e->header)) return 0;
    // Prints ids here, where the file format uses numbers, and 0 for a missing end instead of
    // failing, so that a damaged edge can still be looked at.
    return Put(std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->type,
                            e->start ? e->start->header.id : 0, e->end ? e->end->header.id : 0, e->sagitta));
}

int Solid_Dump_Material(FILE *f, const Solid_Material_Rec *m)
{
    if (!f || !m || !Solid_Header_Dump(f, &m->header)) return 0;
    const Solid_Bilinear_Law_Rec &p = m->params;
    // The mask after the shift matters for a negative kind, whose sign bit would otherwise be
    // carried down. A kind of 0x03000001 prints fkt = 3. The chain of && stops at the first line
    // that cannot be printed.
    return Put(std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", m->kind & solid_kind_type_mask,
                            (m->kind >> 24) & 0xFF,
                            (m->kind & solid_kind_predefined) ? "extern" : "intern")) &&
           Put(std::fprintf(f, "     name = %s\n", m->name ? m->name : "???")) &&
           Put(std::fprintf(f, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD)) &&
           Put(std::fprintf(f, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ)) &&
           Put(std::fprintf(f, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
                            p.epsD)) &&
           Put(std::fprintf(f, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
                            p.epsZ)) &&
           Put(std::fprintf(f, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu)) &&
           Put(std::fprintf(f, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV)) &&
           Put(std::fprintf(f, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
                            p.exponent)) &&
           Put(std::fprintf(f, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung));
}

// Unlike the writer, it passes over null items and accepts an unknown kind, so incomplete groups
// can be shown. The result covers the group's own header; later prints are not tested.
int Solid_Dump_Group(FILE *f, const Solid_Group_Rec *g)
{
    if (!f || !g || !Solid_Header_Dump(f, &g->header)) return 0;
    if (g->material) Solid_Header_Dump(f, &g->material->header);
    const int n = g->items ? Ptrarr_Get_Count(g->items) : 0;
    switch (g->kind) {
    case solid_group_points:
        std::fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", n);
        for (int i = 0; i < n; ++i) {
            auto *p = static_cast<const Solid_Group_Point_Rec *>(Ptrarr_Get(g->items, i));
            if (!p) continue;
            std::fprintf(f, " Flaeche %.6g bei ", p->area);
            Dump_Header_Of(f, p->node);
        }
        break;
    case solid_group_polygon:
        std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", n);
        for (int i = 0; i < n; ++i) Dump_Header_Of(f, Ptrarr_Get(g->items, i));
        break;
    case solid_group_circle:
        std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->radius);
        Dump_Header_Of(f, g->centre);
        break;
    case solid_group_lines:
        std::fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", n);
        for (int i = 0; i < n; ++i) {
            auto *l = static_cast<const Solid_Group_Line_Rec *>(Ptrarr_Get(g->items, i));
            if (!l) continue;
            std::fprintf(f, " Dicke %.6g bei ", l->thickness);
            Dump_Header_Of(f, l->edge);
        }
        break;
    default:
        break;
    }
    return 1;
}

// Returns 1 once the section's header is out, whatever happens to the lines after it.
int Solid_Dump_Section(FILE *f, const Solid_Section_Rec *s)
{
    if (!f || !s || !Solid_Header_Dump(f, &s->header)) return 0;
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", s->highest_number);
    std::fprintf(f, " *** %d Querschnittsknoten ***\n", Solid_Node_Count(s));
    for (int i = 0; i < Solid_Node_Count(s); ++i) Solid_Dump_Node(f, Solid_Node_At(s, i));
    std::fprintf(f, " *** %d Querschnittskanten ***\n", Solid_Edge_Count(s));
    for (int i = 0; i < Solid_Edge_Count(s); ++i) Solid_Dump_Edge(f, Solid_Edge_At(s, i));
    std::fprintf(f, " *** %d Spannungsdehnungslinien ***\n", Solid_Material_Count(s));
    for (int i = 0; i < Solid_Material_Count(s); ++i) Solid_Dump_Material(f, Solid_Material_At(s, i));
    std::fprintf(f, " *** %d Querschnittsgruppen ***\n", Solid_Group_Count(s));
    for (int i = 0; i < Solid_Group_Count(s); ++i) Solid_Dump_Group(f, Solid_Group_At(s, i));
    return 1;
}
