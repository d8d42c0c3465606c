// General solid cross section: records, lists and module globals.
#include "quorextr/solid/solid.h"

#include "kivlib/ptrarr.h"
#include "output/basepath.h"
#include "quorextr/solid/solidhull.h"
#include "quorextr/solid/solidlaw.h"

#include <cstdlib>
#include <cstring>

// Builds, links and frees the records of a cross section. A record starts zeroed, gets its header,
// and joins a section through Add_To, which numbers it; from then on the section owns it, since
// Solid_Destroy_Section frees what its lists hold. Links such as edge to node or group to material
// raise the target's ref_count, but a count that drops to 0 frees nothing. A target must therefore
// outlive the records that point to it, because their free functions still write to its header.
// The flags and factors at module level are shared by all sections.
const Solid_Object_Type_Rec solid_type_material = {"Spannungsdehnungslinie", "M", 0};
const Solid_Object_Type_Rec solid_type_node = {"Querschnittsknoten", "N", 1};
const Solid_Object_Type_Rec solid_type_edge = {"Querschnittskante", "E", 2};
const Solid_Object_Type_Rec solid_type_group = {"Querschnittsgruppe", "G", 3};
const Solid_Object_Type_Rec solid_type_section = {"Querschnitt", "Q", 4};

// Bit 0x10000 is the master switch for initial strains: while it is clear,
// Solid_Initial_Strain_Active and Solid_Has_Initial_Strains give 0 whatever the group or section
// says.
int solid_global_flags = 0;
Solid_Global_Factors_Rec solid_global_factors = {{1.0, 1.0, 1.0, 1.0}, 0};
double solid_pre_strain_scale = 1.0;

namespace {

const char *const src_name = "solid";
// solid_flag_keep is not among the defaults, so Solid_Free_Section really frees a new section
// unless the flag is set later.
const int solid_default_section_flags = 0;

// The zeroed block takes the place of a constructor: the free functions rely on pointers that were
// never set being null. __LINE__ is the line of this helper for every record type, so the label is
// what tells the blocks apart.
template <class T>
T *New_Zeroed(const char *label)
{
    return static_cast<T *>(Util_Calloc(src_name, __LINE__, label, 1, sizeof(T)));
}

void Free_Block(void *p) { Util_Free(src_name, __LINE__, "record", p); }

void Acquire(Solid_Object_Header_Rec *h) { Solid_Ref_Acquire(h); }
void Release(Solid_Object_Header_Rec *h) { Solid_Ref_Release(h); }

// Takes the reference on the material last, after the steps that can fail, so a failed call leaves
// its count as it was. Without items (the circle) the list pointer stays null, which Count_Of
// reads as empty.
Solid_Group_Rec *New_Group(int id, Solid_Material_Rec *m, int kind, bool with_items)
{
    if (!m) return nullptr;
    Solid_Group_Rec *g = New_Zeroed<Solid_Group_Rec>("group");
    if (!g) return nullptr;
    Solid_Header_Init(&g->header, &solid_type_group, id, 0);
    g->kind = kind;
    g->factor = 1.0;
    if (with_items) {
        g->items = Ptrarr_Create(0);
        if (!g->items) {
            Free_Block(g);
            return nullptr;
        }
    }
    g->material = m;
    Acquire(&m->header);
    return g;
}

// Appends an element to a list and numbers it. 1 when stored.
[[nodiscard]] int Add_To(Solid_Section_Rec *s, Ptrarr_Rec *list, Solid_Object_Header_Rec *h)
{
    if (!s || !list || !h) return 0;
    int n = Ptrarr_Get_Count(list);
    Ptrarr_Set(list, n, h);
    // Writing at index n appends. The count is read again to learn whether that worked; if it has
    // not grown, the element is not stored, gets no number and still belongs to the caller.
    if (Ptrarr_Get_Count(list) != n + 1) return 0;
    // With highest_number 7, an element with number 0 becomes 8; one that brings 12 keeps it and
    // raises the highest to 12; one that brings 3 keeps it and changes nothing. Numbers brought
    // along are not compared with those in the lists. The count runs over all four lists, so a
    // node and an edge added in turn get consecutive numbers.
    if (h->number <= 0) {
        h->number = ++s->highest_number;
    } else if (h->number > s->highest_number) {
        s->highest_number = h->number;
    }
    return 1;
}

int Count_Of(const Ptrarr_Rec *list) { return list ? Ptrarr_Get_Count(list) : 0; }

template <class T>
T *At(const Ptrarr_Rec *list, int index)
{
    return list ? static_cast<T *>(Ptrarr_Get(list, index)) : nullptr;
}

// Compares addresses, not ids or numbers, so a clone of a listed element is not found.
int Index_Of(const Ptrarr_Rec *list, const void *e)
{
    if (!list || !e) return -1;
    for (int i = 0; i < Ptrarr_Get_Count(list); ++i)
        if (Ptrarr_Get(list, i) == e) return i;
    return -1;
}

// Linear search that returns the first match in list order; if two elements share an id, the later
// one is reachable only by index or number. T must have its object header as a member named
// header.
template <class T>
T *Find_By(const Ptrarr_Rec *list, int value, bool by_number)
{
    for (int i = 0; i < Count_Of(list); ++i) {
        T *e = At<T>(list, i);
        if (e && (by_number ? e->header.number : e->header.id) == value) return e;
    }
    return nullptr;
}

// Takes the element out of the list and hands it to the caller, who then has to free it.
// highest_number is not lowered, so Add_To does not give the number of a removed last element to
// the next one.
template <class T>
T *Remove_At(Ptrarr_Rec *list, int index)
{
    if (!list || index < 0 || index >= Ptrarr_Get_Count(list)) return nullptr;
    return static_cast<T *>(Ptrarr_Remove(list, index));
}

} // namespace

// ---------------------------------------------------------------- header

Solid_Object_Header_Rec *Solid_Header_Init(Solid_Object_Header_Rec *h, const Solid_Object_Type_Rec *type,
                                           int id, int ref_count)
{
    if (!h) return nullptr;
    h->type = type;
    h->id = id;
    // 0 stands for not numbered yet; Add_To replaces values up to 0 with the next number of the
    // section.
    h->number = 0;
    h->ref_count = ref_count;
    return h;
}

int Solid_Header_Copy(Solid_Object_Header_Rec *dst, const Solid_Object_Header_Rec *src)
{
    if (!dst || !src) return 0;
    *dst = *src;
    return 1;
}

int Solid_Header_Set_Number(Solid_Object_Header_Rec *h, int number)
{
    if (!h) return 0;
    // Does not touch highest_number of a section. A positive number set before the element is
    // added is taken into account by Add_To; one set afterwards is not.
    h->number = number;
    return 1;
}

int Solid_Ref_Acquire(Solid_Object_Header_Rec *h) { return h ? ++h->ref_count : 0; }
// Returns the count that is left. Reaching 0 has no effect on the record, so releasing and
// acquiring the same target in either order is harmless.
int Solid_Ref_Release(Solid_Object_Header_Rec *h) { return h ? --h->ref_count : 0; }
int Solid_Ref_Count(const Solid_Object_Header_Rec *h) { return h ? h->ref_count : 0; }
int Solid_Header_Id(const Solid_Object_Header_Rec *h) { return h ? h->id : 0; }
int Solid_Header_Number(const Solid_Object_Header_Rec *h) { return h ? h->number : 0; }
const Solid_Object_Type_Rec *Solid_Header_Type(const Solid_Object_Header_Rec *h)
{
    return h ? h->type : nullptr;
}

// ---------------------------------------------------------------- constructors

Solid_Material_Rec *Solid_New_Material(int id, int kind, const char *name,
                                       const Solid_Bilinear_Law_Rec *params)
{
    if (!params) return nullptr;
    Solid_Material_Rec *m = New_Zeroed<Solid_Material_Rec>("material");
    if (!m) return nullptr;
    Solid_Header_Init(&m->header, &solid_type_material, id, 0);
    m->kind = kind;
    if (name) {
        m->name = Util_Strdup(src_name, __LINE__, "name", name);
        // A name that cannot be copied fails the whole call; the caller never gets a material that
        // has silently lost its name.
        if (!m->name) {
            Free_Block(m);
            return nullptr;
        }
    }
    m->params = *params;
    m->secondary_weight = -1.0;
    return m;
}

Solid_Node_Rec *Solid_New_Node(int id, double y, double z)
{
    Solid_Node_Rec *n = New_Zeroed<Solid_Node_Rec>("node");
    if (!n) return nullptr;
    Solid_Header_Init(&n->header, &solid_type_node, id, 0);
    // Until other axes are applied, the calculation coordinates equal the input ones.
    n->y = n->yc = y;
    n->z = n->zc = z;
    return n;
}

Solid_Edge_Rec *Solid_New_Edge(int id, Solid_Node_Rec *start, Solid_Node_Rec *end, double sagitta)
{
    // Checked before anything is allocated, so no half-built edge has to be undone. The same node
    // may serve as start and end; it is then counted twice, and Solid_Free_Edge releases it twice.
    if (!start || !end) return nullptr;
    Solid_Edge_Rec *e = New_Zeroed<Solid_Edge_Rec>("edge");
    if (!e) return nullptr;
    Solid_Header_Init(&e->header, &solid_type_edge, id, 0);
    e->start = start;
    e->end = end;
    Acquire(&start->header);
    Acquire(&end->header);
    (void)Solid_Set_Edge_Sagitta(e, sagitta); // e is the new edge: cannot fail
    return e;
}

Solid_Group_Rec *Solid_New_Point_Group(int id, Solid_Material_Rec *m)
{
    return New_Group(id, m, solid_group_points, true);
}
Solid_Group_Rec *Solid_New_Polygon_Group(int id, Solid_Material_Rec *m)
{
    return New_Group(id, m, solid_group_polygon, true);
}
Solid_Group_Rec *Solid_New_Line_Group(int id, Solid_Material_Rec *m)
{
    return New_Group(id, m, solid_group_lines, true);
}

Solid_Group_Rec *Solid_New_Circle_Group(int id, Solid_Material_Rec *m, Solid_Node_Rec *centre, double radius)
{
    // The centre is tested before New_Group runs, since a group made first would already hold a
    // reference on the material.
    if (!m || !centre) return nullptr;
    Solid_Group_Rec *g = New_Group(id, m, solid_group_circle, false);
    if (!g) return nullptr;
    g->centre = centre;
    Acquire(&centre->header);
    g->radius = radius;
    return g;
}

Solid_Section_Rec *Solid_New_Section(int id, int user_size)
{
    if (user_size < 0) return nullptr;
    Solid_Section_Rec *s = New_Zeroed<Solid_Section_Rec>("section");
    if (!s) return nullptr;
    Solid_Header_Init(&s->header, &solid_type_section, id, 0);
    s->flags = solid_default_section_flags;
    s->nodes = Ptrarr_Create(0);
    s->edges = Ptrarr_Create(0);
    s->materials = Ptrarr_Create(0);
    s->groups = Ptrarr_Create(0);
    if (user_size > 0) {
        s->user_data = static_cast<unsigned char *>(Util_Calloc(src_name, __LINE__, "user", 1, user_size));
        s->user_size = user_size;
    }
    // All allocations are tested together. Solid_Destroy_Section copes with the partly built
    // section because Count_Of treats a missing list as empty and only existing lists are
    // destroyed.
    if (!s->nodes || !s->edges || !s->materials || !s->groups || (user_size > 0 && !s->user_data)) {
        s->flags &= ~solid_flag_keep;
        Solid_Destroy_Section(s);
        return nullptr;
    }
    return s;
}

// ---------------------------------------------------------------- destruction

void Solid_Free_Material(Solid_Material_Rec *m)
{
    if (!m) return;
    // Writes to the secondary line's header, so that line must still exist here.
    // Solid_Destroy_Section clears the pointers beforehand for this reason.
    if (m->secondary) Release(&m->secondary->header);
    Util_Free(src_name, __LINE__, "name", m->name);
    Free_Block(m);
}

void Solid_Free_Node(Solid_Node_Rec *n) { Free_Block(n); }

void Solid_Free_Edge(Solid_Edge_Rec *e)
{
    if (!e) return;
    if (e->start) Release(&e->start->header);
    if (e->end) Release(&e->end->header);
    Free_Block(e);
}

// Undoes every reference the group took, then frees the group. The nodes, edges and material
// themselves stay, as they belong to the section.
void Solid_Free_Group(Solid_Group_Rec *g)
{
    if (!g) return;
    for (int i = 0; i < Count_Of(g->items); ++i) {
        void *item = Ptrarr_Get(g->items, i);
        if (!item) continue;
        // The kind decides what an item pointer is: points and lines are small records owned by
        // the group, each holding one reference, and have to be freed here.
        if (g->kind == solid_group_points) {
            auto *p = static_cast<Solid_Group_Point_Rec *>(item);
            if (p->node) Release(&p->node->header);
            Free_Block(p);
        } else if (g->kind == solid_group_lines) {
            auto *l = static_cast<Solid_Group_Line_Rec *>(item);
            if (l->edge) Release(&l->edge->header);
            Free_Block(l);
        } else {
            // A polygon lists the edges themselves, so the reference is given back but the edge is
            // not freed. Circles have no items and never get here.
            Release(&static_cast<Solid_Edge_Rec *>(item)->header);
        }
    }
    if (g->items) Ptrarr_Destroy(g->items);
    if (g->centre) Release(&g->centre->header);
    if (g->material) Release(&g->material->header);
    Free_Block(g);
}

void Solid_Destroy_Section(Solid_Section_Rec *s)
{
    if (!s) return;
    // The order follows the links: groups release materials, edges and nodes, and edges release
    // nodes. Freeing nodes or edges earlier would make these releases write to freed memory.
    // Neither the keep flag nor any ref_count is looked at.
    for (int i = 0; i < Count_Of(s->groups); ++i) Solid_Free_Group(At<Solid_Group_Rec>(s->groups, i));
    // Secondary lines are freed with the list; nothing to release among them.
    for (int i = 0; i < Count_Of(s->materials); ++i) {
        Solid_Material_Rec *m = At<Solid_Material_Rec>(s->materials, i);
        // Without this, a line at index 1 whose secondary is at index 0 would release a record
        // that the next loop has just freed.
        if (m) m->secondary = nullptr;
    }
    for (int i = 0; i < Count_Of(s->materials); ++i)
        Solid_Free_Material(At<Solid_Material_Rec>(s->materials, i));
    for (int i = 0; i < Count_Of(s->edges); ++i) Solid_Free_Edge(At<Solid_Edge_Rec>(s->edges, i));
    for (int i = 0; i < Count_Of(s->nodes); ++i) Solid_Free_Node(At<Solid_Node_Rec>(s->nodes, i));
    if (s->groups) Ptrarr_Destroy(s->groups);
    if (s->materials) Ptrarr_Destroy(s->materials);
    if (s->edges) Ptrarr_Destroy(s->edges);
    if (s->nodes) Ptrarr_Destroy(s->nodes);
    Solid_Free_Hull(s->hull);
    Util_Free(src_name, __LINE__, "user", s->user_data);
    Free_Block(s);
}

// The ordinary way to give up a section: with solid_flag_keep set the call does nothing, and only
// Solid_Destroy_Section frees it.
void Solid_Free_Section(Solid_Section_Rec *s)
{
    if (s && !(s->flags & solid_flag_keep)) Solid_Destroy_Section(s);
}

// ---------------------------------------------------------------- lists

int Solid_Add_Node(Solid_Section_Rec *s, Solid_Node_Rec *e)
{
    // s and e are tested here although Add_To tests its arguments too, because s->nodes and
    // e->header are formed before that call. Adding does not raise ref_count: being in a list is
    // ownership, not a link. The other three add functions work alike.
    return s && e ? Add_To(s, s->nodes, &e->header) : 0;
}
int Solid_Add_Edge(Solid_Section_Rec *s, Solid_Edge_Rec *e)
{
    return s && e ? Add_To(s, s->edges, &e->header) : 0;
}
int Solid_Add_Material(Solid_Section_Rec *s, Solid_Material_Rec *e)
{
    return s && e ? Add_To(s, s->materials, &e->header) : 0;
}
int Solid_Add_Group(Solid_Section_Rec *s, Solid_Group_Rec *e)
{
    return s && e ? Add_To(s, s->groups, &e->header) : 0;
}

// The removed record keeps its number and the references it holds. Its own ref_count is not
// checked; Solid_Ref_Count tells beforehand whether edges, groups or other records still point to
// it.
Solid_Node_Rec *Solid_Remove_Node_At(Solid_Section_Rec *s, int i)
{
    return s ? Remove_At<Solid_Node_Rec>(s->nodes, i) : nullptr;
}
Solid_Edge_Rec *Solid_Remove_Edge_At(Solid_Section_Rec *s, int i)
{
    return s ? Remove_At<Solid_Edge_Rec>(s->edges, i) : nullptr;
}
Solid_Material_Rec *Solid_Remove_Material_At(Solid_Section_Rec *s, int i)
{
    return s ? Remove_At<Solid_Material_Rec>(s->materials, i) : nullptr;
}
Solid_Group_Rec *Solid_Remove_Group_At(Solid_Section_Rec *s, int i)
{
    return s ? Remove_At<Solid_Group_Rec>(s->groups, i) : nullptr;
}

int Solid_Node_Count(const Solid_Section_Rec *s) { return s ? Count_Of(s->nodes) : 0; }
int Solid_Edge_Count(const Solid_Section_Rec *s) { return s ? Count_Of(s->edges) : 0; }
int Solid_Material_Count(const Solid_Section_Rec *s) { return s ? Count_Of(s->materials) : 0; }
int Solid_Group_Count(const Solid_Section_Rec *s) { return s ? Count_Of(s->groups) : 0; }

int Solid_Node_Index(const Solid_Section_Rec *s, const Solid_Node_Rec *e)
{
    return s ? Index_Of(s->nodes, e) : -1;
}
int Solid_Edge_Index(const Solid_Section_Rec *s, const Solid_Edge_Rec *e)
{
    return s ? Index_Of(s->edges, e) : -1;
}
int Solid_Material_Index(const Solid_Section_Rec *s, const Solid_Material_Rec *e)
{
    return s ? Index_Of(s->materials, e) : -1;
}
int Solid_Group_Index(const Solid_Section_Rec *s, const Solid_Group_Rec *e)
{
    return s ? Index_Of(s->groups, e) : -1;
}

Solid_Node_Rec *Solid_Node_At(const Solid_Section_Rec *s, int i)
{
    return s ? At<Solid_Node_Rec>(s->nodes, i) : nullptr;
}
Solid_Edge_Rec *Solid_Edge_At(const Solid_Section_Rec *s, int i)
{
    return s ? At<Solid_Edge_Rec>(s->edges, i) : nullptr;
}
Solid_Material_Rec *Solid_Material_At(const Solid_Section_Rec *s, int i)
{
    return s ? At<Solid_Material_Rec>(s->materials, i) : nullptr;
}
Solid_Group_Rec *Solid_Group_At(const Solid_Section_Rec *s, int i)
{
    return s ? At<Solid_Group_Rec>(s->groups, i) : nullptr;
}

// Looks for the id given at construction; the number versions below look for the section-wide
// number assigned by Add_To.
Solid_Node_Rec *Solid_Find_Node(const Solid_Section_Rec *s, int id)
{
    return s ? Find_By<Solid_Node_Rec>(s->nodes, id, false) : nullptr;
}
Solid_Edge_Rec *Solid_Find_Edge(const Solid_Section_Rec *s, int id)
{
    return s ? Find_By<Solid_Edge_Rec>(s->edges, id, false) : nullptr;
}
Solid_Material_Rec *Solid_Find_Material(const Solid_Section_Rec *s, int id)
{
    return s ? Find_By<Solid_Material_Rec>(s->materials, id, false) : nullptr;
}
Solid_Group_Rec *Solid_Find_Group(const Solid_Section_Rec *s, int id)
{
    return s ? Find_By<Solid_Group_Rec>(s->groups, id, false) : nullptr;
}
Solid_Node_Rec *Solid_Find_Node_Number(const Solid_Section_Rec *s, int number)
{
    return s ? Find_By<Solid_Node_Rec>(s->nodes, number, true) : nullptr;
}
Solid_Edge_Rec *Solid_Find_Edge_Number(const Solid_Section_Rec *s, int number)
{
    return s ? Find_By<Solid_Edge_Rec>(s->edges, number, true) : nullptr;
}
Solid_Material_Rec *Solid_Find_Material_Number(const Solid_Section_Rec *s, int number)
{
    return s ? Find_By<Solid_Material_Rec>(s->materials, number, true) : nullptr;
}
Solid_Group_Rec *Solid_Find_Group_Number(const Solid_Section_Rec *s, int number)
{
    return s ? Find_By<Solid_Group_Rec>(s->groups, number, true) : nullptr;
}

// ---------------------------------------------------------------- accessors

int Solid_Set_Material_Params(Solid_Section_Rec *s, Solid_Material_Rec *m,
                              const Solid_Bilinear_Law_Rec *params)
{
    if (!m || !params) return 0;
    m->params = *params;
    // The flag belongs to the section, not to the material, so with a null s the parameters change
    // while solid_flag_laws stays as it was.
    if (s) s->flags &= ~solid_flag_laws;
    return 1;
}

int Solid_Copy_Material(Solid_Material_Rec *dst, const Solid_Material_Rec *src)
{
    if (!dst || !src) return 0;
    char *name = nullptr;
    if (src->name) {
        // The name is duplicated before dst is touched: a failure leaves dst whole, and copying a
        // material onto itself works because the old name is freed only afterwards. Header, planes
        // and law segments of dst are not replaced.
        name = Util_Strdup(src_name, __LINE__, "name", src->name);
        if (!name) return 0;
    }
    Util_Free(src_name, __LINE__, "name", dst->name);
    dst->name = name;
    dst->kind = src->kind;
    dst->params = src->params;
    if (dst->secondary) Release(&dst->secondary->header);
    dst->secondary = src->secondary;
    if (dst->secondary) Acquire(&dst->secondary->header);
    dst->secondary_weight = src->secondary_weight;
    dst->secondary_number = src->secondary_number;
    return 1;
}

Solid_Material_Rec *Solid_Clone_Material(const Solid_Material_Rec *m)
{
    if (!m) return nullptr;
    Solid_Material_Rec *c = New_Zeroed<Solid_Material_Rec>("material");
    if (!c) return nullptr;
    *c = *m;
    // The struct copy has just shared the name pointer. It is cleared and duplicated so that
    // freeing one material does not take the name from the other.
    c->name = nullptr;
    if (m->name) {
        c->name = Util_Strdup(src_name, __LINE__, "name", m->name);
        if (!c->name) {
            Free_Block(c);
            return nullptr;
        }
    }
    // The secondary line is shared, not cloned, and now has one more record pointing to it.
    if (c->secondary) Acquire(&c->secondary->header);
    return c;
}

int Solid_Set_Secondary_Material(Solid_Material_Rec *m, Solid_Material_Rec *secondary, double weight)
{
    if (!m) return 0;
    if (m->secondary) Release(&m->secondary->header);
    m->secondary = nullptr;
    m->secondary_number = 0;
    m->secondary_weight = weight;
    if (secondary) {
        m->secondary = secondary;
        // The number is a snapshot. A secondary line that has not yet been added to a section
        // gives 0 here, and adding it later does not update this field.
        m->secondary_number = secondary->header.number;
        Acquire(&secondary->header);
    }
    return 1;
}

int Solid_Set_Node(Solid_Node_Rec *n, double y, double z)
{
    if (!n) return 0;
    // Only the input coordinates change; yc and zc keep their values, unlike in Solid_New_Node,
    // which sets both pairs.
    n->y = y;
    n->z = z;
    return 1;
}

int Solid_Set_Edge_Sagitta(Solid_Edge_Rec *e, double sagitta)
{
    if (!e) return 0;
    e->sagitta = sagitta;
    // The type is derived from the sagitta, so writing the field directly would let the two
    // disagree. The comparison is exact: 0.0 gives a straight edge, 0.001 or -0.001 an arc.
    e->type = sagitta != 0.0 ? 1 : 0;
    return 1;
}

int Solid_Group_Set_Material(Solid_Group_Rec *g, Solid_Material_Rec *m)
{
    if (!g || !m) return 0;
    // Passing the material the group already has lowers its count by one and raises it again,
    // which is harmless because a count of 0 frees nothing.
    if (g->material) Release(&g->material->header);
    g->material = m;
    Acquire(&m->header);
    return 1;
}

Solid_Group_Point_Rec *Solid_Group_Add_Point(Solid_Group_Rec *g, Solid_Node_Rec *n, double area)
{
    if (!g || !n || g->kind != solid_group_points || !g->items) return nullptr;
    auto *p = New_Zeroed<Solid_Group_Point_Rec>("point");
    if (!p) return nullptr;
    int count = Ptrarr_Get_Count(g->items);
    Ptrarr_Set(g->items, count, p);
    // If the list did not grow, the point has no owner and is freed at once. The node is linked
    // and counted only after this test, so a failed call leaves its ref_count alone.
    if (Ptrarr_Get_Count(g->items) != count + 1) {
        Free_Block(p);
        return nullptr;
    }
    p->node = n;
    p->area = area;
    Acquire(&n->header);
    return p;
}

int Solid_Group_Add_Edge(Solid_Group_Rec *g, Solid_Edge_Rec *e)
{
    if (!g || !e || g->kind != solid_group_polygon || !g->items) return 0;
    int count = Ptrarr_Get_Count(g->items);
    // Stores the edge itself, in the order of the calls. The edge must stay alive as long as the
    // group, which releases it in Solid_Free_Group.
    Ptrarr_Set(g->items, count, e);
    if (Ptrarr_Get_Count(g->items) != count + 1) return 0;
    Acquire(&e->header);
    return 1;
}

Solid_Group_Line_Rec *Solid_Group_Add_Line(Solid_Group_Rec *g, Solid_Edge_Rec *e, double thickness)
{
    if (!g || !e || g->kind != solid_group_lines || !g->items) return nullptr;
    auto *l = New_Zeroed<Solid_Group_Line_Rec>("line");
    if (!l) return nullptr;
    int count = Ptrarr_Get_Count(g->items);
    Ptrarr_Set(g->items, count, l);
    // Same rule as for points: the edge gets its reference only once the list holds the new line
    // record.
    if (Ptrarr_Get_Count(g->items) != count + 1) {
        Free_Block(l);
        return nullptr;
    }
    l->edge = e;
    l->thickness = thickness;
    Acquire(&e->header);
    return l;
}

int Solid_Group_Point_Count(const Solid_Group_Rec *g)
{
    // The items are untyped pointers, so the count and access functions test the kind first.
    // Asking a line group for points gives 0 or null instead of line records read as points.
    return g && g->kind == solid_group_points ? Count_Of(g->items) : 0;
}
int Solid_Group_Edge_Count(const Solid_Group_Rec *g)
{
    return g && g->kind == solid_group_polygon ? Count_Of(g->items) : 0;
}
int Solid_Group_Line_Count(const Solid_Group_Rec *g)
{
    return g && g->kind == solid_group_lines ? Count_Of(g->items) : 0;
}
Solid_Group_Point_Rec *Solid_Group_Point_At(const Solid_Group_Rec *g, int i)
{
    return g && g->kind == solid_group_points ? At<Solid_Group_Point_Rec>(g->items, i) : nullptr;
}
Solid_Edge_Rec *Solid_Group_Edge_At(const Solid_Group_Rec *g, int i)
{
    return g && g->kind == solid_group_polygon ? At<Solid_Edge_Rec>(g->items, i) : nullptr;
}
Solid_Group_Line_Rec *Solid_Group_Line_At(const Solid_Group_Rec *g, int i)
{
    return g && g->kind == solid_group_lines ? At<Solid_Group_Line_Rec>(g->items, i) : nullptr;
}

// The item type selects the overload: a point takes the value as its area, a line as its
// thickness.
int Solid_Group_Item_Set_Value(Solid_Group_Point_Rec *item, double value)
{
    if (!item) return 0;
    item->area = value;
    return 1;
}

int Solid_Group_Item_Set_Value(Solid_Group_Line_Rec *item, double value)
{
    if (!item) return 0;
    item->thickness = value;
    return 1;
}

int Solid_Set_Circle_Radius(Solid_Group_Rec *g, double radius)
{
    if (!g || g->kind != solid_group_circle) return 0;
    g->radius = radius;
    return 1;
}

int Solid_Group_Get_Options(Solid_Group_Options_Rec *out, const Solid_Group_Rec *g)
{
    if (!out) return 0;
    // out is filled even when the result is 0, with a factor of 1.0 that leaves a product
    // unchanged.
    if (!g) {
        *out = {0, 0, 1.0};
        return 0;
    }
    *out = {g->option, g->option_int, g->factor};
    return 1;
}

int Solid_Group_Swap_Options(Solid_Group_Options_Rec *out, Solid_Group_Rec *g,
                             const Solid_Group_Options_Rec *in)
{
    if (!out) return 0;
    if (!g || !in) {
        *out = {0, 0, 1.0};
        return 0;
    }
    *out = {g->option, g->option_int, g->factor};
    // The old options went to out just before this, so out and in must be different records; with
    // one record for both, the new values would be overwritten before they are read.
    g->option = in->option;
    g->option_int = in->value_int;
    g->factor = in->factor;
    return 1;
}

int Solid_Group_Get_Material_Params(Solid_Bilinear_Law_Rec *out, const Solid_Group_Rec *g)
{
    if (!out) return 0;
    if (!g) {
        // A null group is not an error: the parameters of the predefined material B35 are
        // delivered, with result 1. A group without a material gives 0 and leaves out as it was.
        const Solid_Material_Rec *b35 = Solid_Find_Predefined_Material("B35");
        if (!b35) return 0;
        *out = b35->params;
        return 1;
    }
    if (!g->material) return 0;
    *out = g->material->params;
    return 1;
}

int Solid_Group_Swap_Material_Params(Solid_Bilinear_Law_Rec *out, Solid_Group_Rec *g,
                                     const Solid_Bilinear_Law_Rec *in)
{
    int r = Solid_Group_Get_Material_Params(out, g);
    // Writes into the material itself, so each group that shares it sees the new parameters, and
    // solid_flag_laws is left untouched. With a null g the call only reads the B35 values. As with
    // the options, out and in must be different blocks.
    if (r && g && g->material && in) g->material->params = *in;
    return r;
}

int Solid_Set_Group_Initial_Strain(Solid_Group_Rec *g, const Solid_Initial_Strain_Rec *plane)
{
    if (!g) return 0;
    // Whether the plane counts as active is decided now, including the global bit. With g0 = 0.2
    // and the plane's own flag set but solid_global_flags at 0, the group gets an all-zero plane,
    // and switching the global bit on later does not bring it back.
    if (plane && Solid_Initial_Strain_Active(plane)) {
        g->initial = *plane;
    } else {
        g->initial = Solid_Initial_Strain_Rec{};
    }
    return 1;
}

void *Solid_User_Data(Solid_Section_Rec *s) { return s && s->user_size > 0 ? s->user_data : nullptr; }

int Solid_Set_Hull_Mode(Solid_Section_Rec *s, int on)
{
    if (!s) return 0;
    int was = (s->flags & solid_flag_hull_mode) ? 1 : 0;
    if (on) {
        s->flags |= solid_flag_hull_mode;
    } else {
        s->flags &= ~solid_flag_hull_mode;
    }
    // Cleared even if the mode stays the same. The result is the previous mode rather than a
    // status, so 0 means either that it was off or that s is null.
    s->flags &= ~solid_flag_hull_valid;
    return was;
}

// ---------------------------------------------------------------- module globals

int Solid_Get_Global_Flags(void) { return solid_global_flags; }
// Replaces the whole word and returns the new value; to change one bit, combine it with
// Solid_Get_Global_Flags first.
int Solid_Set_Global_Flags(int flags) { return solid_global_flags = flags; }

int Solid_Set_Global_Factors(const double *factors)
{
    // Null resets the four factors to 1.0 and switches them off. An array of four 1.0 values sets
    // the same numbers but leaves them switched on.
    for (int i = 0; i < 4; ++i) solid_global_factors.f[i] = factors ? factors[i] : 1.0;
    solid_global_factors.on = factors ? 1 : 0;
    return 1;
}

double *Solid_Get_Global_Factors(double *out)
{
    if (!solid_global_factors.on) return nullptr;
    // Without a buffer the caller gets the live array, and writing through it changes the factors
    // for all sections. When they are off, the result is null and a given buffer is not filled.
    if (!out) return solid_global_factors.f;
    for (int i = 0; i < 4; ++i) out[i] = solid_global_factors.f[i];
    return out;
}

int Solid_Initial_Strain_Active(const Solid_Initial_Strain_Rec *p)
{
    if (!p) return 0;
    // Needs the global bit, the plane's own bit and at least one non-zero coefficient; a plane of
    // three zeros counts as inactive even with both bits set.
    return (solid_global_flags & 0x10000) && (p->flags & 0x10000) &&
                   (p->g0 != 0.0 || p->gy != 0.0 || p->gz != 0.0)
               ? 1
               : 0;
}

int Solid_Has_Initial_Strains(const Solid_Section_Rec *s)
{
    // Relies on solid_flag_initial_active and does not look at the groups.
    // Solid_Set_Group_Initial_Strain knows no section and does not update that flag.
    return s && (solid_global_flags & 0x10000) && (s->flags & solid_flag_initial_active) ? 1 : 0;
}
