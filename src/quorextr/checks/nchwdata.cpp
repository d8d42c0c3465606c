// Typed data block for verification data.
#include "quorextr/checks/nchwdata.h"

#include <cstddef>
#include <cstring>

#include "output/basepath.h"

namespace {

// Offset of the pointer slots behind nd doubles and ni integers: the slots
// hold pointers of the machine's width, so they start on a pointer boundary.
size_t Slot_Offset(int nd, int ni)
{
    // With 8-byte doubles and pointers and 4-byte integers, nd = 1 and ni = 1 end at byte 12, so
    // the slots start at 16 and four padding bytes lie between.
    const size_t end = sizeof(double) * nd + sizeof(int) * ni;
    const size_t a = alignof(void *);
    return (end + a - 1) / a * a;
}

} // namespace

// Makes two allocations: the record, and one zeroed area that data, ints and slots all point into.
// Returns null when either fails. The template is kept as a pointer, so it must outlive the block.
Nchw_Data_Rec *Nchw_Data_New(int kind, int nd, int ni, Nchw_Template_Fct templ)
{
    const Nchw_Template_Rec *t = templ ? templ(kind) : nullptr;
    const int np = t && t->slots > 0 ? t->slots : 0;
    Nchw_Data_Rec *h = (Nchw_Data_Rec *)Util_Malloc(__FILE__, __LINE__, "null", sizeof *h);
    if (!h) return nullptr;
    // Negative counts become 0 before the sizes are formed; in size_t arithmetic they would wrap
    // to huge values.
    if (nd < 0) nd = 0;
    if (ni < 0) ni = 0;
    const size_t slots = Slot_Offset(nd, ni);
    const size_t size = slots + sizeof(void *) * np;
    unsigned char *area = (unsigned char *)Util_Malloc(__FILE__, __LINE__, "null", size);
    // An empty block may get a null area, so null is a failure only when bytes were asked for.
    if (!area && size > 0) {
        Util_Free(__FILE__, __LINE__, "null", h);
        return nullptr;
    }
    h->kind = kind;
    h->nd = nd;
    h->data = (double *)area;
    h->ni = ni;
    h->ints = (int *)(area + sizeof(double) * nd);
    h->slots = (void **)(area + slots);
    h->templ = t;
    h->reserved = 0;
    if (nd >= 1) std::memset(area, 0, sizeof(double) * nd);
    if (ni + np > 0) std::memset(area + sizeof(double) * nd, 0, size - sizeof(double) * nd);
    return h;
}

void Nchw_Data_Free(Nchw_Data_Rec *block)
{
    if (!block) return;
    // data is the start of the shared area, so this releases the integers and slots too; whatever
    // the slots point to stays with the caller.
    Util_Free(__FILE__, __LINE__, "null", block->data);
    Util_Free(__FILE__, __LINE__, "null", block);
}

Nchw_Data_Rec *Nchw_Get_Data(const Nchw_Owner_Rec *owner) { return owner ? owner->data : nullptr; }

const Nchw_Template_Rec *Nchw_Get_Template(const Nchw_Owner_Rec *owner)
{
    return owner && owner->data ? owner->data->templ : nullptr;
}

int Nchw_Get_Kind(const Nchw_Owner_Rec *owner) { return owner && owner->data ? owner->data->kind : 0; }

int Sclass_Norm_Word_Of_Data(const Nchw_Data_Rec *b)
{
    if (!b) return 0;
    int w;
    switch (b->kind) {
    case 211:
        w = 1;
        break;
    case 261:
        w = 2;
        break;
    case 212:
    case 213:
    case 214:
        w = 1 | 0x10000;
        break;
    case 262:
    case 264:
        w = 2 | 0x10000;
        break;
    default:
        return 0;
    }
    if (b->ni <= 0 || !b->ints) return w;
    // Kinds 211 and 261 take bit 16 from the first switch, while the other kinds have it fixed
    // above. Kind 211 with the integers 1, 0, 1 gives 0x50001.
    if ((b->kind == 211 || b->kind == 261) && b->ints[0] != 0) w |= 0x10000;
    if (b->ni >= 2 && b->ints[1] != 0) w |= 0x20000;
    if (b->ni >= 3 && b->ints[2] != 0) w |= 0x40000;
    return w;
}

void Sclass_Norm_Words_Of_Data(const Nchw_Data_Rec *b, int words[2])
{
    if (!words) return;
    words[0] = Sclass_Norm_Word_Of_Data(b);
    words[1] = b && b->kind == 214 ? 0x10000 : 0;
}

int Sclass_Norm_Word_Of_Owner(const Nchw_Owner_Rec *owner)
{
    return Sclass_Norm_Word_Of_Data(Nchw_Get_Data(owner));
}

void Sclass_Norm_Words_Of_Owner(const Nchw_Owner_Rec *owner, int words[2])
{
    Sclass_Norm_Words_Of_Data(Nchw_Get_Data(owner), words);
}
