// Row rules and input check of the equivalent T-stub.
#include "stahl_ec3/elements/tstubcheck.h"

#include <cstdarg>
#include <string>

#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/boltcheck.h"

namespace {

const char *const kDocPrefix = "Äquivalenter T-Stummel: ";

void Show_Box(bool show, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Show_Box(bool show, const char *format, ...)
{
    if (!show) return;
    char text[1024];
    va_list ap;
    va_start(ap, format);
    std::vsnprintf(text, sizeof text, format, ap);
    va_end(ap);
    PrintMessage(text);
}

std::string Box_Prefix(int kind, bool show)
{
    if (!show) return std::string();
    const char *name = kind == 0   ? "Stützenflansch"
                       : kind == 1 ? "Stirnblech (zw. den Flanschen)"
                                   : "Stirnblech (Überstand)";
    return std::string("Äquivalenter T-Stummel - ") + name + ":\n";
}

// The distance rules against d_p: each offending value gets its line, each
// rule one box. 1 when a rule is broken.
[[nodiscard]] int Distances(const Tstub_Rec *r, int kind, double d_p, FILE *out, bool show, const char *box)
{
    const char *P = doc_message_prefix, *D = out ? kDocPrefix : "";
    const double half = d_p / 2.0;
    auto small = [&](double v) { return v < half - 0.001; };
    const bool computed = !r->leff_given;
    int bad = 0;
    if (kind == TSTUB_KIND_EXTENSION) {
        if (small(r->e1) || small(r->m_x)) {
            bad = 1;
            Show_Box(
                show,
                computed
                    ? "%sAbstand der Schraubenachse zum freien Rand oder Flansch überprüfen:\nAbstand e1 < "
                      "dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm"
                    : "%sAbstand der Schraubenachse zum freien Rand oder Flanschanschnitt überprüfen:\n"
                      "Abstand e1 < dp/2  oder  Abstand m1 < dp/2,  dp/2 = %.1lf mm",
                box, half);
            if (small(r->e1))
                Doc_Printf(out,
                           "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = "
                           "%.1lf mm\n",
                           P, D, r->e1, half);
            if (small(r->m_x))
                Doc_Printf(out,
                           "%s%sAbstand der Schraubenachse zum Flanschanschnitt m╬\\1╬r = %.1lf mm < "
                           "d╬\\p╬r/2 = %.1lf mm\n",
                           P, D, r->m_x, half);
        }
    } else {
        if (small(r->e) || small(r->m)) {
            bad = 1;
            Show_Box(show,
                     "%sAbstand der Schraubenachse zum freien Rand oder Steganschnitt überprüfen:\nAbstand e "
                     "< dp/2  "
                     "oder  Abstand m < dp/2,  dp/2 = %.1lf mm",
                     box, half);
            if (small(r->e))
                Doc_Printf(
                    out,
                    "%s%sAbstand der Schraubenachse zum freien Rand e = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n", P,
                    D, r->e, half);
            if (small(r->m))
                Doc_Printf(
                    out,
                    "%s%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                    P, D, r->m, half);
        }
        if (computed) {
            if (r->e1 > 0.001 && small(r->e1)) {
                bad = 1;
                Show_Box(show, "%sAbstand der Schraubenachse zum freien Rand e1 < dp/2 = %.1lf mm", box,
                         half);
                Doc_Printf(out,
                           "%s%sAbstand der Schraubenachse zum freien Rand e╬\\1╬r = %.1lf mm < d╬\\p╬r/2 = "
                           "%.1lf mm\n",
                           P, D, r->e1, half);
            }
            if (r->row_next_to_stiffener && small(r->m2)) {
                bad = 1;
                Show_Box(show, "%sAbstand der Schraubenachse zur Steife m2 < dp/2 = %.1lf mm", box, half);
                Doc_Printf(
                    out,
                    "%s%sAbstand der Schraubenachse zur Steife m╬\\2╬r = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                    P, D, r->m2, half);
            }
            if (r->n_b > 1 && r->p < d_p - 0.001) {
                bad = 1;
                Show_Box(show, "%sAbstand der Schraubenachsen untereinander p < dp = %.1lf mm", box, d_p);
                Doc_Printf(
                    out, "%s%sAbstand der Schraubenachsen untereinander p = %.1lf mm < d╬\\p╬r = %.1lf mm\n",
                    P, D, r->p, d_p);
            }
        }
    }
    if (computed && Tstub_Bolts_Per_Row(r->n_sr) == 4 && small(r->w)) {
        bad = 1;
        Show_Box(show, "%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < dp/2 = %.1lf mm", box,
                 r->w, half);
        Doc_Printf(out, "%s%sAbstand der Schraubenachsen nebeneinander w = %.1lf mm < d╬\\p╬r/2 = %.1lf mm\n",
                   P, D, r->w, half);
    }
    return bad;
}

[[nodiscard]] int Given_Lengths(const Tstub_Rec *r, FILE *out, bool show, const char *box)
{
    if (r->sum_leff_1 >= 0.001 && r->sum_leff_2 >= 0.001) return 0;
    Show_Box(show, "%swirksame Längen ▓leff,1 ¾ 0  oder  ▓leff,2 ¾ 0", box);
    Doc_Printf(out, "%s%swirksame Längen ▓l╬\\eff,1╬r ¾ 0  oder  ▓l╬\\eff,2╬r ¾ 0\n", doc_message_prefix,
               out ? kDocPrefix : "");
    return 1;
}

} // namespace

int Tstub_Check_Distances(const Tstub_Rec *rec, int kind, double d_p)
{
    if (!rec) return 0;
    Tstub_Rec r = *rec;
    r.leff_given = 0;
    Tstub_Normalise_Rows(&r, kind);
    return Distances(&r, kind, d_p, nullptr, false, "");
}

void Tstub_Normalise_Rows(Tstub_Rec *r, int kind)
{
    if (!r) return;
    r->n_sr = Tstub_Bolts_Per_Row(r->n_sr);
    if (kind == TSTUB_KIND_EXTENSION) {
        r->n_b = 1;
        r->row_individual = 1;
        r->row_inner = 0;
        r->row_next_to_stiffener = 1;
    } else if (kind == TSTUB_KIND_END_PLATE) {
        if (!r->row_inner) r->row_next_to_stiffener = 0;
    } else if (kind == TSTUB_KIND_COLUMN_FLANGE) {
        r->n_sr = 2;
    }
}

int Tstub_Check_Rows(Tstub_Rec *r, int kind, double d_p, FILE *out, int show)
{
    if (!r) return 0;
    Tstub_Normalise_Rows(r, kind);
    const std::string box = Box_Prefix(kind, show != 0);
    const char *P = doc_message_prefix, *D = out ? kDocPrefix : "";

    // A row of four bolts where the rules allow none refuses the rows; the
    // given effective lengths are judged after it all the same, so that the
    // report names both.
    int bad = 0;
    if (r->n_sr == 4 && r->method_4 != 2) {
        r->n_b = 1;
        if (kind == TSTUB_KIND_END_PLATE && !r->row_inner) {
            bad = 1;
            Show_Box(show, "%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!",
                     box.c_str());
            Doc_Printf(out,
                       "%s%s4 Schrauben je Schraubenreihe: nur innere Schraubenreihen sind zugelassen!\n", P,
                       D);
        }
        if (!r->row_next_to_stiffener) {
            bad = 1;
            Show_Box(show,
                     "%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!",
                     box.c_str());
            Doc_Printf(
                out,
                "%s%s4 Schrauben je Schraubenreihe: die Schraubenreihe muss neben einer Steife liegen!\n", P,
                D);
        }
    }
    if (r->leff_given && Given_Lengths(r, out, show != 0, box.c_str())) bad = 1;
    if (bad) return 1;
    if (r->edge_check == 0) return 0;
    const bool warnings_only = r->edge_check == 2;
    const int distances = Distances(r, kind, d_p, out, show && !warnings_only, box.c_str());
    return warnings_only ? 0 : distances;
}

int Tstub_Prepare_Input(Tstub_Rec *r)
{
    if (!r) return 0;
    r->flange.b = 0.0;
    r->stiffener.b = 0.0;
    const bool four = Tstub_Bolts_Per_Row(r->n_sr) == 4;
    if (four) {
        if (r->stiffener.l > 0.1) r->b_st = r->stiffener.l;
        if (r->method_4 == 2)
            r->t62_method = 0;
        else if (r->method_4 == 0)
            r->t62_method = 1;
    }
    r->bolt.type = BOLT_TYPE_BOLT;
    r->bolt.kind_of_hole = 0;
    r->bolt.countersunk = 0;
    if (r->leff_given)
        r->kind = four ? TSTUB_KIND_END_PLATE : TSTUB_KIND_COLUMN_FLANGE;
    else if (four && r->kind == TSTUB_KIND_COLUMN_FLANGE)
        Matl_Copy(&r->flange.material, &r->stiffener.material);
    return r->kind;
}

int Tstub_Check_Flange_Dimensions(Tstub_Rec *r, double d_p, FILE *out, int show, const char *box_prefix,
                                  const char *doc_prefix)
{
    if (!r) return 0;
    const char *P = doc_message_prefix;
    const bool four = Tstub_Bolts_Per_Row(r->n_sr) == 4;
    int bad = 0;
    auto dimension_error = [&] {
        bad = 1;
        Show_Box(show, "%sFehler in den Abmessungen des T-Stummelflanschs", box_prefix);
        Doc_Printf(out, "%s%sFehler in den Abmessungen des T-Stummelflanschs\n", P, doc_prefix);
    };
    if (four && r->method_4 == 1) {
        if (r->kind == TSTUB_KIND_EXTENSION) {
            if (r->stiffener.l < 0.1 || r->a_st < 0.1) dimension_error();
        } else if (r->m2 <= 0.001) {
            // The flange part of the dissertation's mode 1 is divided by m_2.
            bad = 1;
            Show_Box(show, "%s4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m2 = %.1lf mm ¾ 0",
                     box_prefix, r->m2);
            Doc_Printf(
                out,
                "%s%s4 Schrauben je Schraubenreihe: Abstand zum Trägerzugflansch m╬\\2╬r = %.1lf mm ¾ 0\n", P,
                doc_prefix, r->m2);
        }
    }
    if (r->flange.t < 0.001) dimension_error();
    if (r->kind == TSTUB_KIND_EXTENSION) {
        const double l_f = r->flange.l;
        if (l_f < 0.001) {
            dimension_error();
        } else if (!four && 2.0 * r->e + d_p > l_f + 0.001) {
            bad = 1;
            Show_Box(show, "%sAbstand 2*e+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", box_prefix,
                     2.0 * r->e + d_p, l_f);
            Doc_Printf(out, "%s%sAbstand 2%se+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", P,
                       doc_prefix, doc_mult_dot, 2.0 * r->e + d_p, l_f);
        } else if (four && 2.0 * (r->e + r->w) + d_p > l_f + 0.001) {
            bad = 1;
            const double need = 2.0 * (r->e + r->w) + d_p;
            Show_Box(show, "%sAbstand 2*(e+w)+dp = %.1lf mm ‗ Flanschlänge lf = %.1lf mm", box_prefix, need,
                     l_f);
            Doc_Printf(out, "%s%sAbstand 2%s(e+w)+d╬\\p╬r = %.1lf mm ‗ Flanschlänge l╬\\f╬r = %.1lf mm\n", P,
                       doc_prefix, doc_mult_dot, need, l_f);
        }
    }
    return bad;
}

int Tstub_Check_Input(Tstub_Rec *r, FILE *out, int show, int own_heading)
{
    if (!r) return 0;
    const int kind = Tstub_Prepare_Input(r);
    const double d_p = r->bolt.washer_d;
    int bad = Tstub_Check_Rows(r, kind, d_p, out, show);
    const char *box_prefix = own_heading ? "Äquivalenter T-Stummel (Zug)\n" : "";
    const char *doc_prefix = own_heading ? "Äquivalenter T-Stummel (Zug): " : "";
    if (Tstub_Check_Flange_Dimensions(r, d_p, out, show, box_prefix, doc_prefix)) bad = 1;
    if (Plate_Check(&r->flange, out, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, doc_prefix)) bad = 1;
    Plate_Complete(&r->flange);
    if (Tstub_Bolts_Per_Row(r->n_sr) == 4 && r->stiffener.t > 0.1) {
        if (Plate_Check(&r->stiffener, out, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, doc_prefix))
            bad = 1;
        Plate_Complete(&r->stiffener);
    }
    if (Bolt_Check(&r->bolt, out, show)) bad = 1;
    Bolt_Complete(&r->bolt);
    if (!own_heading && bad)
        Nachweis_Red_Line(out, NACHWEIS_RED_INPUT,
                          "╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt werden");
    return bad;
}
