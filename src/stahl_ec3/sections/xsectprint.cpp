// Printout of a member cross section.
#include "stahl_ec3/sections/xsectprint.h"

#include <cmath>
#include <cstring>
#include <string>

#include "output/datafld.h"
#include "output/einheit.h"
#include "output/nachweis.h"

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/sections/xsectcomp.h"
#include "stahl_ec3/sections/xsectvals.h"

namespace {

// Absolute tolerance of 0.001 in the unit of the arguments, used on dimensions in mm to decide
// whether two values can share one symbol. It is finer than the one decimal printed: 10.000 and
// 10.002 count as different and are printed separately, though both read 10.0. The comparison is
// strict, and a NaN on either side gives false.
bool same(double a, double b) { return std::fabs(a - b) < 0.001; }

// Separates the types whose two flange welds are described as an upper and lower pair from those
// described by the upper weld fields alone. Only the long weld text asks for it; the dimension
// printers reach the same types through their default branch.
bool is_i_like(int type) { return Xsect_Is_In_Class(4, type); }

// Returns only the first half of a word: the format strings append "gefertigt" directly, giving
// "warmgefertigt" or "kaltgefertigt".
const char *made(const Xsect_Rec *s) { return s->hot_formed ? "warm" : "kalt"; }

// Copies a character field that may be blank padded and need not be terminated: strnlen stops at
// size, so nothing beyond the field is read. Only spaces are stripped, and inner ones stay, so "
// IPE 200 " becomes "IPE 200". An empty or all-blank field gives an empty string.
std::string trimmed(const char *text, size_t size)
{
    std::string t(text, strnlen(text, size));
    size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    // The early return guarantees a non-blank character, so find_last_not_of cannot return npos
    // here and the length is at least 1.
    return t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Appends to a dimension line that is already open, hence the leading commas and the missing
// newline. Each radius is tested on its own, so a section with only r2 prints just that. Welded
// sections print nothing here; their joints are described from the weld fields.
void print_radii(FILE *doc, const Xsect_Rec *s)
{
    if (!s->rolled) return;
    if (s->r > 0.1) Doc_Printf(doc, ",  r = %.1lf mm", s->r);
    if (s->r2 > 0.1) Doc_Printf(doc, ",  r╬\\2╬r = %.1lf mm", s->r2);
}

// Continues the open dimension line of a welded I-like section and leaves the final newline to the
// caller. If neither a_o nor a_u exceeds 0.1 mm, nothing is written, not even a separator.
void print_i_welds(FILE *doc, const Xsect_Rec *s, bool flanges_same)
{
    if (!(s->a_o > 0.1 || s->a_u > 0.1)) return;
    if (flanges_same)
        Doc_Printf(doc, "\n%s", doc_message_prefix);
    else
        Doc_Printf(doc, ",  ");
    // Both joints are named as soon as the weld kind or the throat thickness differs. With fillets
    // of a_o = 5 and a_u = 4 the text gives 5.0 mm for "oben" and 4.0 mm for "unten"; with 5 and 5
    // it shrinks to one "Kehlnaht a = 5.0 mm". In the branches below the upper fields can
    // therefore speak for both joints.
    if (s->thru_welded_o != s->thru_welded_u || std::fabs(s->a_o - s->a_u) > 0.001) {
        if (s->thru_welded_o)
            Doc_Printf(doc, "oben durchgeschweißt");
        else
            Doc_Printf(doc, "oben Kehlnaht a╬\\o╬r = %.1lf mm", s->a_o);
        Doc_Printf(doc, ",  ");
        if (s->thru_welded_u)
            Doc_Printf(doc, "unten durchgeschweißt");
        else
            Doc_Printf(doc, "unten Kehlnaht a╬\\u╬r = %.1lf mm", s->a_u);
    } else if (s->thru_welded_o) {
        Doc_Printf(doc, "durchgeschweißt");
    } else {
        Doc_Printf(doc, "Kehlnaht a = %.1lf mm", s->a_o);
    }
}

// The compact dimension line(s). material_follows: the flat bar's line ends
// with ",  " for the material on the same line.
void print_dims_compact(FILE *doc, const Xsect_Rec *s, bool material_follows)
{
    const char *p = doc_message_prefix;
    // Cases that leave by return have already finished their line, or left it open for the
    // material. Cases that leave by break rely on the shared newline after the switch, so a new
    // case must choose one of the two or the output gains or loses a line end.
    switch (s->type) {
    case XSECT_FLAT:
        Doc_Printf(doc, "%sh = %.1lf mm,  t = %.1lf mm%s", p, s->h, s->t_w, material_follows ? ",  " : "\n");
        return;
    case XSECT_ROUND:
        Doc_Printf(doc, "%sd = %.1lf mm\n", p, s->h);
        return;
    case XSECT_ANGLE:
        // Leg 1 is stored as h with thickness t_w, leg 2 as b_fo with thickness t_fo. Equal
        // thicknesses collapse into a single t; unequal ones are indexed so that each stays with
        // its leg.
        if (same(s->t_w, s->t_fo))
            Doc_Printf(doc, "%sl╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t = %.1lf mm", p, s->h, s->b_fo,
                       s->t_w);
        else
            Doc_Printf(doc,
                       "%sl╬\\1╬r = %.1lf mm,  t╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm",
                       p, s->h, s->t_w, s->b_fo, s->t_fo);
        print_radii(doc, s);
        break;
    case XSECT_C:
    case XSECT_U:
        Doc_Printf(doc, "%sh = %.1lf mm,  ", p, s->h);
        if (same(s->t_fo, s->t_w))
            Doc_Printf(doc, "l = %.1lf mm,  t = %.1lf mm", s->b_fo, s->t_w);
        else
            Doc_Printf(doc, "t╬\\w╬r = %.1lf mm,  l = %.1lf mm,  t╬\\f╬r = %.1lf mm", s->t_w, s->b_fo,
                       s->t_fo);
        if (s->rolled && s->r > 0.1) Doc_Printf(doc, ",  r = %.1lf mm", s->r);
        break;
    case XSECT_RHS:
        Doc_Printf(doc, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm,  t╬\\f╬r = %.1lf mm", p, s->h,
                   s->t_w, s->b_fo, s->t_fo);
        print_radii(doc, s);
        Doc_Printf(doc, ",  %sgefertigt", made(s));
        break;
    case XSECT_TUBE:
        Doc_Printf(doc, "%sd = %.1lf mm,  t = %.1lf mm,  %sgefertigt", p, s->h, s->t_w, made(s));
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        Doc_Printf(doc, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p,
                   s->h, s->t_w, s->b_fo, s->t_fo);
        if (s->rolled)
            print_radii(doc, s);
        else if (s->thru_welded_o)
            Doc_Printf(doc, ",  durchgeschweißt");
        else
            Doc_Printf(doc, ",  Kehlnaht a = %.1lf mm", s->a_o);
        break;
    case XSECT_Z:
        Doc_Printf(doc, "%sh = %.1lf mm,  ", p, s->h);
        // For the Z section b_fo holds the overall width across both flanges, which overlap by the
        // web thickness. From b = 2 b_f - t_w follows b_f = (b + t_w) / 2: an overall width of 150
        // with a 10 mm web gives 80 mm per flange, and 80 + 80 - 10 is 150 again.
        if (same(s->t_fo, s->t_w))
            Doc_Printf(doc, "b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t = %.1lf mm", s->b_fo,
                       (s->b_fo + s->t_w) / 2.0, s->t_w);
        else
            Doc_Printf(doc, "t╬\\w╬r = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t╬\\f╬r = %.1lf mm",
                       s->t_w, s->b_fo, (s->b_fo + s->t_w) / 2.0, s->t_fo);
        print_radii(doc, s);
        break;
    case XSECT_BOX:
        Doc_Printf(doc, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm (2x),  ", p, s->h, s->t_w);
        if (same(s->b_fo, s->b_fu))
            Doc_Printf(doc, "b╬\\f╬r = %.1lf mm", s->b_fo);
        else
            Doc_Printf(doc, "b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", s->b_fo, s->b_fu);
        // Thickness and overhang are merged only when both pairs agree. If just the overhangs
        // differ, the thicknesses are still printed separately, on a second line that needs the
        // message prefix again. The flange widths above are merged independently of this.
        if (same(s->t_fo, s->t_fu) && same(s->b_ueo, s->b_ueu))
            Doc_Printf(doc, ",  b╬\\ü╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", s->b_ueo, s->t_fo);
        else
            Doc_Printf(
                doc,
                "\n%sb╬\\üo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm",
                p, s->b_ueo, s->t_fo, s->b_ueu, s->t_fu);
        break;
    case XSECT_TRAPEZ:
        Doc_Printf(doc, "%sh = %.1lf mm,  ", p, s->h);
        if (same(s->t_fo, s->t_w))
            Doc_Printf(doc, "b╬\\f╬r = %.1lf mm,  t = %.1lf mm", s->b_fo, s->t_w);
        else
            Doc_Printf(doc, "t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", s->t_w, s->b_fo,
                       s->t_fo);
        // For this type b_fu carries the foot width and not the width of a second flange, so it is
        // never compared with b_fo.
        Doc_Printf(doc, ",  b = %.1lf mm\n", s->b_fu);
        return;
    default: { // the I-like types
        bool flanges_same = same(s->b_fo, s->b_fu) && same(s->t_fo, s->t_fu);
        Doc_Printf(doc, "%sh = %.1lf mm,  t╬\\w╬r = %.1lf mm,  ", p, s->h, s->t_w);
        if (flanges_same)
            Doc_Printf(doc, "b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", s->b_fo, s->t_fo);
        else
            Doc_Printf(
                doc, "b╬\\fo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm",
                s->b_fo, s->t_fo, s->b_fu, s->t_fu);
        if (!s->rolled)
            print_i_welds(doc, s, flanges_same);
        else if (s->r > 0.1)
            Doc_Printf(doc, ",  r = %.1lf mm", s->r);
        break;
    }
    }
    Doc_Printf(doc, "\n");
}

// Spelled-out counterpart of the compact dimensions, with the same rules for merging equal values.
// Every case closes its own last line, so there is no shared newline after the switch. Radii and
// welds are left to print_details_long, which starts a fresh line for them.
void print_dims_long(FILE *doc, const Xsect_Rec *s)
{
    const char *p = doc_message_prefix;
    switch (s->type) {
    case XSECT_FLAT:
        Doc_Printf(doc, "%sHöhe h = %.1lf mm,  Dicke t = %.1lf mm\n", p, s->h, s->t_w);
        break;
    case XSECT_ROUND:
        Doc_Printf(doc, "%sDurchmesser d = %.1lf mm\n", p, s->h);
        break;
    case XSECT_ANGLE:
        if (same(s->t_w, s->t_fo)) {
            Doc_Printf(
                doc,
                "%sSchenkellängen l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  Schenkeldicke t = %.1lf mm\n", p,
                s->h, s->b_fo, s->t_w);
        } else {
            Doc_Printf(doc, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm,  Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", p,
                       s->h, s->t_w);
            Doc_Printf(doc, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm,  Schenkeldicke 2 t╬\\2╬r = %.1lf mm\n", p,
                       s->b_fo, s->t_fo);
        }
        break;
    case XSECT_C:
    case XSECT_U:
        Doc_Printf(doc, "%sProfilhöhe h = %.1lf mm,  ", p, s->h);
        if (same(s->t_fo, s->t_w)) {
            Doc_Printf(doc, "Schenkellängen l = %.1lf mm,  Profildicke t = %.1lf mm\n", s->b_fo, s->t_w);
        } else {
            Doc_Printf(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", s->t_w);
            Doc_Printf(doc, "%sSchenkellängen l = %.1lf mm,  Schenkeldicken t╬\\f╬r = %.1lf mm\n", p, s->b_fo,
                       s->t_fo);
        }
        break;
    case XSECT_RHS:
        Doc_Printf(doc, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", p, s->h, s->t_w);
        Doc_Printf(doc, "%sGesamtbreite b = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm,  %sgefertigt\n", p,
                   s->b_fo, s->t_fo, made(s));
        break;
    case XSECT_TUBE:
        Doc_Printf(doc, "%sDurchmesser d = %.1lf mm,  Wanddicke t = %.1lf mm,  %sgefertigt\n", p, s->h,
                   s->t_w, made(s));
        break;
    case XSECT_T:
    case XSECT_HALF_I:
        Doc_Printf(doc, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", p, s->h, s->t_w);
        Doc_Printf(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm\n", p, s->b_fo,
                   s->t_fo);
        break;
    case XSECT_Z:
        Doc_Printf(doc, "%sProfilhöhe h = %.1lf mm,  ", p, s->h);
        // The flange width is derived as in the compact form, (b_fo + t_w) / 2, because only the
        // overall width is stored.
        if (same(s->t_fo, s->t_w)) {
            Doc_Printf(doc,
                       "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  Flansch-, Stegdicke t "
                       "= %.1lf mm\n",
                       s->b_fo, (s->b_fo + s->t_w) / 2.0, s->t_w);
        } else {
            Doc_Printf(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", s->t_w);
            Doc_Printf(doc,
                       "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  Flanschdicke "
                       "t╬\\f╬r = %.1lf mm\n",
                       p, s->b_fo, (s->b_fo + s->t_w) / 2.0, s->t_fo);
        }
        break;
    case XSECT_BOX:
        Doc_Printf(doc, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm,  ", p, s->h, s->t_w);
        if (same(s->b_fo, s->b_fu))
            Doc_Printf(doc, "Flanschbreite b╬\\f╬r = %.1lf mm", s->b_fo);
        else
            Doc_Printf(doc, "Flanschbreiten b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", s->b_fo, s->b_fu);
        Doc_Printf(doc, "\n%s", p);
        // Flange thicknesses and overhangs share one line and one test: a difference in either
        // pair prints all four values. The widths were settled by a separate test on the line
        // before.
        if (same(s->t_fo, s->t_fu) && same(s->b_ueo, s->b_ueu))
            Doc_Printf(doc, "Überstand b╬\\ü╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm", s->b_ueo,
                       s->t_fo);
        else
            Doc_Printf(doc,
                       "Flanschdicken t╬\\fo╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  Überstande b╬\\üo╬r = "
                       "%.1lf mm,  b╬\\üu╬r = %.1lf mm",
                       s->t_fo, s->t_fu, s->b_ueo, s->b_ueu);
        Doc_Printf(doc, "\n");
        break;
    case XSECT_TRAPEZ:
        Doc_Printf(doc, "%sProfilhöhe h = %.1lf mm,  ", p, s->h);
        if (same(s->t_fo, s->t_w)) {
            Doc_Printf(doc, "Flanschbreite b╬\\f╬r = %.1lf mm,  Profildicke t = %.1lf mm", s->b_fo, s->t_w);
        } else {
            Doc_Printf(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", s->t_w);
            Doc_Printf(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm", p,
                       s->b_fo, s->t_fo);
        }
        Doc_Printf(doc, ",  Fußbreite b = %.1lf mm\n", s->b_fu);
        break;
    default: // the I-like types
        Doc_Printf(doc, "%sGesamthöhe h = %.1lf mm,  Stegdicke t╬\\w╬r = %.1lf mm\n", p, s->h, s->t_w);
        if (same(s->b_fo, s->b_fu) && same(s->t_fo, s->t_fu)) {
            Doc_Printf(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  Flanschdicke t╬\\f╬r = %.1lf mm\n", p,
                       s->b_fo, s->t_fo);
        } else {
            Doc_Printf(doc,
                       "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm,  Flanschdicke oben t╬\\fo╬r = %.1lf mm\n",
                       p, s->b_fo, s->t_fo);
            Doc_Printf(doc,
                       "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm,  Flanschdicke unten t╬\\fu╬r = %.1lf mm\n",
                       p, s->b_fu, s->t_fu);
        }
        break;
    }
}

// The rolling radii or the welds, long form.
void print_details_long(FILE *doc, const Xsect_Rec *s)
{
    // These types leave before any radius or weld is looked at, even if such fields are set in the
    // record.
    if (s->type == XSECT_FLAT || s->type == XSECT_ROUND || s->type == XSECT_TUBE || s->type == XSECT_TRAPEZ)
        return;
    const char *p = doc_message_prefix;
    if (s->rolled) {
        bool r1 = s->r > 0.1, r2 = s->r2 > 0.1;
        if (!r1 && !r2) return;
        // The case without any radius has already returned, so unequal flags mean exactly one
        // radius and the singular "Ausrundungsradius", while equal flags mean two and the plural
        // "Ausrundungsradien". The comma after r is likewise written only when r2 follows.
        Doc_Printf(doc, "%sgewalztes Profil, Ausrundungsradi%s", p, r1 != r2 ? "us" : "en");
        if (r1) Doc_Printf(doc, " r = %.1lf mm%s", s->r, r2 ? "," : "");
        if (r2) Doc_Printf(doc, " r╬\\2╬r = %.1lf mm", s->r2);
        Doc_Printf(doc, "\n");
        return;
    }
    // A welded section with both throats at or below 0.1 mm gets no weld line at all. The test
    // stands before the heading so that no heading is left without a description.
    if (!(s->a_o > 0.1 || s->a_u > 0.1)) return;
    Doc_Printf(doc, "%sgeschweißtes Profil", p);
    // For the types listed first the wording is fixed and the through-weld flags are not read. The
    // default branch chooses its text from the flags and throat thicknesses.
    switch (s->type) {
    case XSECT_ANGLE:
    case XSECT_C:
    case XSECT_RHS:
    case XSECT_U:
    case XSECT_BOX:
        Doc_Printf(doc, " (durchgeschweißt)");
        break;
    default:
        // Only I-like types can need two descriptions, since the other types reaching this branch
        // are described by thru_welded_o and a_o. The difference test matches the compact form, so
        // both forms name the joints separately for the same sections.
        if (is_i_like(s->type) &&
            (s->thru_welded_o != s->thru_welded_u || std::fabs(s->a_o - s->a_u) > 0.001)) {
            Doc_Printf(doc, ": ");
            if (s->thru_welded_o)
                Doc_Printf(doc, "oben durchgeschweißt (DHV-Naht)");
            else
                Doc_Printf(doc, "oben Kehlnaht a╬\\o╬r = %.1lf mm", s->a_o);
            Doc_Printf(doc, ", ");
            if (s->thru_welded_u)
                Doc_Printf(doc, "unten durchgeschweißt (DHV-Naht)");
            else
                Doc_Printf(doc, "unten Kehlnaht a╬\\u╬r = %.1lf mm", s->a_u);
        } else if (is_i_like(s->type) ? s->thru_welded_u : s->thru_welded_o) {
            Doc_Printf(doc, ", durchgeschweißt (DHV-Naht)");
        } else {
            Doc_Printf(doc, ", Kehlnahtdicke a = %.1lf mm", s->a_o);
        }
        break;
    }
    Doc_Printf(doc, "\n");
}

} // namespace

// Writes the section values as a running list wrapped after five entries, converting from mm based
// units to cm. Values close to zero are left out, so the position of an entry varies between
// sections. The plastic moduli and shear areas appear only in the long form.
void Xsect_Print_Values_Compact(FILE *doc, const Xsect_Rec *s)
{
    Doc_Printf(doc, "%sA = %.2lf cm²,  I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", doc_message_prefix,
               Unit_mm2_To_cm2(s->A), Unit_mm4_To_cm4(s->I_y), Unit_mm4_To_cm4(s->I_z));
    // The area and both second moments are already on the line. The product moment and the angle
    // can raise the count to 5 at most, so those two are appended without a wrap test; everything
    // after them must go through next_item first.
    int items = 3;
    if (std::fabs(s->I_yz) > 0.01) {
        Doc_Printf(doc, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", Unit_mm4_To_cm4(s->I_yz));
        ++items;
    }
    if (std::fabs(s->alpha) > 0.01) {
        Doc_Printf(doc, ",  ║ = %.2lf°", s->alpha);
        ++items;
    }
    // Five items to a line.
    auto next_item = [&] {
        if (items == 5) {
            Doc_Printf(doc, "\n%s", doc_message_prefix);
            items = 1;
        } else {
            Doc_Printf(doc, ",  ");
            ++items;
        }
    };
    if (Unit_mm4_To_cm4(s->I_T) > 0.001) {
        next_item();
        Doc_Printf(doc, "I╬\\T╬r = %.2lf cm╬/4╬r", Unit_mm4_To_cm4(s->I_T));
    }
    if (std::fabs(s->y_s) > 0.01) {
        next_item();
        Doc_Printf(doc, "y╬\\s╬r = %.1lf mm", s->y_s);
    }
    if (std::fabs(s->z_s) > 0.01) {
        next_item();
        Doc_Printf(doc, "z╬\\s╬r = %.1lf mm", s->z_s);
    }
    // Both shear centre coordinates are printed if either differs from zero, because one alone
    // would not fix the point. The pair counts as one entry, so such a line can hold six values.
    if (std::fabs(s->y_M) > 0.01 || std::fabs(s->z_M) > 0.01) {
        next_item();
        Doc_Printf(doc, "y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm", s->y_M, s->z_M);
    }
    Doc_Printf(doc, "\n");
}

// Prints one quantity or pair per labelled line, including the clear plate widths, shear areas and
// plastic moduli that the compact form omits. It reads stored values and computes only the
// principal second moments itself, so the record must have been completed beforehand.
void Xsect_Print_Values_Long(FILE *doc, const Xsect_Rec *s)
{
    const char *p = doc_message_prefix;
    switch (s->type) {
    case XSECT_TRAPEZ:
        Doc_Printf(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  lichte Flanschbreite c╬\\f╬r = %.1lf mm\n",
                   p, s->d_w, s->c_fo);
        break;
    case XSECT_BOX:
        Doc_Printf(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  ", p, s->d_w);
        if (same(s->b_fo, s->b_fu))
            Doc_Printf(doc, "lichte Flanschbreite b╬\\f╬r = %.1lf mm", s->c_fo);
        else
            Doc_Printf(doc, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm", s->c_fo,
                       s->c_fu);
        Doc_Printf(doc, "\n");
        break;
    case XSECT_FLAT:
    case XSECT_ROUND:
    case XSECT_TUBE:
        break;
    default:
        Doc_Printf(doc, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", p, s->d_w);
        // For this type the web height is the only clear dimension printed; leaving here skips the
        // flange outstands.
        if (s->type == XSECT_RHS) break;
        // The clear outstands themselves are compared, not the flange widths, so flanges of equal
        // width still get separate figures when c_fo and c_fu differ.
        if (std::fabs(s->c_fo - s->c_fu) < 0.001)
            Doc_Printf(doc, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n", p,
                       s->c_fo);
        else
            Doc_Printf(doc,
                       "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm,  "
                       "c╬\\fu╬r = %.1lf mm\n",
                       p, s->c_fo, s->c_fu);
        break;
    }
    // The horizontal centroid distance is printed only for these three types. For the others only
    // the distance from the top is given, whereas the compact form prints y_s for any type once it
    // exceeds its threshold.
    if (s->type == XSECT_ANGLE || s->type == XSECT_C || s->type == XSECT_U)
        Doc_Printf(doc, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm\n", p,
                   s->y_s, s->z_s);
    else
        Doc_Printf(doc, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", p, s->z_s);
    if (std::fabs(s->y_M) > 0.01 || std::fabs(s->z_M) > 0.01)
        Doc_Printf(
            doc, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm\n",
            p, s->y_M, s->z_M);
    Doc_Printf(doc, "%sQuerschnittsfläche A = %.2lf cm²", p, Unit_mm2_To_cm2(s->A));
    if (s->U > 0.1) Doc_Printf(doc, ",  Umfang U = %.2lf cm", Unit_mm_To_cm(s->U));
    Doc_Printf(doc, "\n");
    Doc_Printf(doc, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", p,
               Unit_mm4_To_cm4(s->I_y), Unit_mm4_To_cm4(s->I_z));
    if (std::fabs(s->I_yz) > 0.01) Doc_Printf(doc, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", Unit_mm4_To_cm4(s->I_yz));
    // The stored angle decides whether principal values are shown at all, so a section with a
    // product moment but an angle of practically zero keeps just the values about y and z.
    if (std::fabs(s->alpha) > 0.01) {
        double d = s->I_y - s->I_z;
        // phi is twice the principal angle, in radians, and serves only the next line; the printed
        // angle is the stored one. The guard avoids 0/0 when both terms vanish. With equal moments
        // and a product moment present, the division gives infinity and atan returns a quarter
        // turn, which is the correct limit.
        double phi = d != 0.0 || s->I_yz != 0.0 ? std::atan(-2.0 * s->I_yz / d) : 0.0;
        // Mohr's circle: centre plus and minus the rotated half difference. For I_y = 300, I_z =
        // 100 and I_yz = -100, phi is 45°, half is 141.4 and the results are 341.4 and 58.6. Since
        // cos(phi) is not negative, half follows the sign of d: with I_y below I_z the first value
        // printed is the smaller one.
        double mid = (s->I_y + s->I_z) / 2.0, half = d / 2.0 * std::cos(phi) - s->I_yz * std::sin(phi);
        Doc_Printf(doc, "\n%sHauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r", p,
                   Unit_mm4_To_cm4(mid + half), Unit_mm4_To_cm4(mid - half));
        Doc_Printf(doc, ",  Hauptachsendrehwinkel ║ = %.2lf°", s->alpha);
    }
    Doc_Printf(doc, "\n");
    // The moduli are there only if the section was completed with the plastic flag set, as
    // Xsect_Print does. One of them above the threshold is enough to print both.
    if (Unit_mm3_To_cm3(s->W_pl_y) > 0.001 || Unit_mm3_To_cm3(s->W_pl_z) > 0.001)
        Doc_Printf(doc, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·,  W╬\\pl,z╬r = %.2lf cm·\n",
                   p, Unit_mm3_To_cm3(s->W_pl_y), Unit_mm3_To_cm3(s->W_pl_z));
    Doc_Printf(doc, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n", p,
               Unit_mm2_To_cm2(s->A_vy), Unit_mm2_To_cm2(s->A_vz));
    if (Unit_mm4_To_cm4(s->I_T) > 0.001)
        Doc_Printf(doc, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", p, Unit_mm4_To_cm4(s->I_T));
    // Completion clears the warping constant; the line stands for a value
    // that comes from elsewhere.
    if (Unit_mm6_To_cm6(s->I_w) > 0.001)
        Doc_Printf(doc, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n", p, Unit_mm6_To_cm6(s->I_w));
}

// Prints heading, dimensions, optional values and material in that order, with shortcuts for
// imported and library sections. A null record or document is ignored. With with_values set the
// record is completed again, so the call changes the caller's data and is not a pure output step.
void Xsect_Print(Xsect_Rec *rec, FILE *doc, int long_form, int with_values, int matl_flags)
{
    if (!rec || !doc) return;
    if (with_values) {
        // The flag is state outside the record that Xsect_Complete_Values picks up, so it must be
        // set before the call. It is put back to 0 rather than to its previous value, so a caller
        // that had it switched on finds it off afterwards.
        Xsect_Set_Plastic_Moduli_Flag(1);
        Xsect_Complete_Values(rec); // completed and checked before; this adds the plastic moduli
        Xsect_Set_Plastic_Moduli_Flag(0);
    }
    // Bit 1 decides whether the material is printed at all; bits 2 and 4 are merely passed on to
    // Matl_Print. A value of 5 prints the material with flag 4, while 4 alone prints none.
    const bool with_matl = (matl_flags & 1) != 0;
    auto print_matl = [&] {
        if (with_matl) Matl_Print(&rec->matl, doc, matl_flags & 6, with_values, "");
    };
    // For imported sections only the material is printed, without heading, dimensions or values,
    // even when values were requested.
    if (rec->source == XSECT_SOURCE_IMPORTED) {
        print_matl();
        return;
    }
    if (rec->source == XSECT_SOURCE_LIBRARY) {
        // The line stays open with a comma only when the material follows directly. If values are
        // requested, dimensions come in between and the line must end here.
        Doc_Printf(doc, "%sProfil  %s%s", doc_message_prefix, trimmed(rec->name, sizeof rec->name).c_str(),
                   !with_values && with_matl ? ",  " : "\n");
        // Without values a library profile is identified by its name, so dimensions are skipped.
        // This return lies before the indent is changed and has nothing to restore.
        if (!with_values) {
            print_matl();
            return;
        }
    } else {
        // The range test protects the table access; an invalid type yields empty parentheses in
        // the heading and is reported further down. At most ten characters of the table entry are
        // used.
        const char *type_name = rec->type >= 0 && rec->type < XSECT_TYPE_COUNT ? XSECT_TYPE[rec->type] : "";
        Doc_Printf(doc, "%sProfilparameter (%s):\n", doc_message_prefix, trimmed(type_name, 10).c_str());
    }
    // The indent belongs to the document and outlives this call, so every exit from here on must
    // set it back, including the one for an impossible type. A new return added below needs the
    // same line.
    double indent = Doc_Get_Left_Indent();
    Doc_Set_Left_Indent(indent + 0.3);
    if (rec->type <= 0 || rec->type >= XSECT_TYPE_COUNT) {
        Nachweis_Red_Line(doc, NACHWEIS_RED_INPUT, "╬HProfil nicht möglich");
        Doc_Set_Left_Indent(indent);
        return;
    }
    if (long_form) {
        print_dims_long(doc, rec);
        print_details_long(doc, rec);
    } else {
        // The flat bar may leave its line open only if the material is really printed next, which
        // excludes the case where values come in between.
        print_dims_compact(doc, rec, !with_values && with_matl);
    }
    if (with_values) {
        if (long_form)
            Xsect_Print_Values_Long(doc, rec);
        else
            Xsect_Print_Values_Compact(doc, rec);
    }
    print_matl();
    Doc_Set_Left_Indent(indent);
}
