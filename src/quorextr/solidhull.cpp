// Convex hull of a solid section's strain limits.
#include "quorextr/solidhull.h"

#include "output/basepath.h"

// Releases a hull and the four arrays it owns; a null hull is ignored, and the caller's pointer
// must not be used afterwards.
void Solid_Free_Hull(Solid_Hull_Rec *h)
{
    if (!h) return;
    Util_Free("solidhull", __LINE__, "hull", h->lower);
    Util_Free("solidhull", __LINE__, "hull", h->upper);
    Util_Free("solidhull", __LINE__, "hull", h->lower_slopes);
    Util_Free("solidhull", __LINE__, "hull", h->upper_slopes);
    // Freed last, since the array pointers above are read from h.
    Util_Free("solidhull", __LINE__, "hull", h);
}
int Convex_Hull(Solid_Section_Rec *) { return 0; }
int Solid_Hull_Limit_Plane(Solid_Section_Rec *, const Solid_Strain_Domain_Rec *, Solid_Strain_Plane_Rec *)
{
    return 0;
}
