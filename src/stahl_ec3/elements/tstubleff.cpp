// Effective lengths of the equivalent T-stub: one row, or a group of rows
// summed from the rows' contributions.
#include "stahl_ec3/elements/tstubleff.h"

#include <algorithm>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/tstubcheck.h"
#include "stahl_ec3/elements/tstubrow.h"

namespace {

// The term of the inner rows of a group sum: none, one, or a count.
void Print_Inner_Term(FILE *o, int count, const char *symbol)
{
    if (count == 1)
        Doc_Printf(o, " + %s", symbol);
    else if (count > 1)
        Doc_Printf(o, " + %d%s%s", count, doc_mult_dot, symbol);
}

} // namespace

int Tstub_Calc_Effective_Lengths(Tstub_Rec *r, int kind, double d_p, FILE *out, int detail, int no_header)
{
    if (!r) return 1;
    if (r->leff_given) return r->sum_leff_1 >= 0.001 && r->sum_leff_2 >= 0.001 ? 0 : 1;
    r->sum_leff_1 = r->sum_leff_2 = -1.0;
    Tstub_Normalise_Rows(r, kind);
    const bool four = r->n_sr == 4;
    if (four && r->method_4 != 2) {
        r->n_b = 1;
        const bool allowed = kind == TSTUB_KIND_END_PLATE ? r->row_inner && r->row_next_to_stiffener
                                                          : r->row_next_to_stiffener != 0;
        if (!allowed) return 1;
    }
    if (r->n_b < 1 || r->n_b > TSTUB_MAX_ROWS) return 1;
    if (r->edge_check != 0 && Tstub_Check_Distances(r, kind, d_p) && r->edge_check != 2) return 1;

    const int n_b = r->n_b;
    const double indent = Doc_Get_Left_Indent();
    const bool heading = out && detail >= 1 && !(no_header && n_b == 1);
    if (heading) {
        const char *title = kind == TSTUB_KIND_COLUMN_FLANGE
                                ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                                : "irksame Länge des T-Stummelflanschs (Stirnblech)";
        Doc_Printf(out, "%s", doc_message_prefix);
        if (detail == 1)
            Doc_Printf(out, "w%s:", title);
        else
            Doc_Printf(out, "╬HW%s", title);
        Doc_Printf(out, "\n");
        Doc_Set_Left_Indent(indent + 0.3);
    }

    // The rows print their lines only at detail 2 and more.
    FILE *row_out = detail >= 2 ? out : nullptr;
    const int row_detail = detail >= 2 ? detail : 0;
    Tstub_Row_Rec base{};
    base.m = r->m;
    base.e = r->e;
    base.e1 = r->e1;
    base.m2 = r->m2;
    base.p = r->p;
    if (four) {
        base.m_x = r->m_x;
        base.b_p = r->b_p;
        base.w = r->w;
        base.b_st = r->b_st;
        base.a_st = r->a_st;
        base.w_x = 0.0;
    } else if (kind != TSTUB_KIND_COLUMN_FLANGE) {
        base.m_x = r->m_x;
        base.b_p = r->b_p;
        base.w_x = r->w_x;
    }
    base.ext_stiffened = 0;
    auto compute = [&](int individual, int inner, int next_to) {
        Tstub_Row_Rec row = base;
        row.individual = individual;
        row.inner = inner;
        row.next_to = next_to;
        if (four)
            Tstub_Calc_Row_Lengths_Four_Bolts(&row, r->method_4, row_out, row_detail);
        else if (kind == TSTUB_KIND_COLUMN_FLANGE)
            Tstub_Calc_Row_Lengths_Column(&row, row_out, row_detail);
        else
            Tstub_Calc_Row_Lengths_End_Plate(&row, row_out, row_detail);
        return row;
    };
    FILE *o = out && detail >= 1 ? out : nullptr;
    double sum_1 = 0.0, sum_2 = 0.0;

    if (n_b == 1) {
        const Tstub_Row_Rec row = compute(r->row_individual, r->row_inner, r->row_next_to_stiffener);
        double nc, cp;
        if (r->row_inner && r->row_next_to_stiffener)
            nc = row.l_nc_si, cp = row.l_cp_si;
        else if (r->row_inner)
            nc = row.l_nc_i, cp = row.l_cp_i;
        else if (r->row_next_to_stiffener)
            nc = row.l_nc_sa, cp = row.l_cp_sa;
        else
            nc = row.l_nc_a, cp = row.l_cp_a;
        sum_1 = std::min(nc, cp);
        sum_2 = nc;
        if (!no_header && o) {
            Doc_Printf(
                o, "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm",
                doc_message_prefix, sum_1);
            if (detail == 1) Doc_Printf(o, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
            Doc_Printf(o, "\n");
            Doc_Printf(o, "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n",
                       doc_message_prefix, sum_2);
        }
    } else if (!four) {
        const bool next = r->row_next_to_stiffener != 0;
        FILE *full = out && detail >= 2 ? out : nullptr;
        Doc_Printf(full, "%sGruppe von %d Schraubenreihen:\n", doc_message_prefix, n_b);
        if (r->row_individual)
            Doc_Printf(full,
                       "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                       "einzelnen Schraubenreihen ermittelt.\n",
                       doc_message_prefix);
        const Tstub_Row_Rec end_row = compute(r->row_individual, 0, 0);
        const Tstub_Row_Rec second = compute(r->row_individual, 1, next ? 1 : 0);
        Tstub_Row_Rec inner = second;
        if (next && n_b > 2) inner = compute(r->row_individual, 1, 0);
        // Every row of the group counts: the end row, the row next to the
        // stiffener or flange when there is one, and the inner rows.
        const int n_inner = next ? n_b - 2 : n_b - 1;
        double sum_cp = end_row.l_cp_a + n_inner * inner.l_cp_i;
        double sum_nc = end_row.l_nc_a + n_inner * inner.l_nc_i;
        if (next) {
            sum_cp += second.l_cp_si;
            sum_nc += second.l_nc_si;
        }
        if (full) {
            const bool column = kind == TSTUB_KIND_COLUMN_FLANGE;
            if (next)
                Doc_Printf(full,
                           column
                               ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
                               : "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben dem "
                                 "Trägerzugflansch\n",
                           doc_message_prefix);
            const char *names[2][3] = {{"l╬\\eff,cp,a╬r", "l╬\\eff,cp,si╬r", "l╬\\eff,cp,i╬r"},
                                       {"l╬\\eff,nc,a╬r", "l╬\\eff,nc,si╬r", "l╬\\eff,nc,i╬r"}};
            for (int k = 0; k < 2; k++) {
                Doc_Printf(full, k == 0 ? "%s ê  ▓l╬\\eff,cp╬r = %s" : "%s ê  ▓l╬\\eff,nc╬r = %s",
                           doc_message_prefix, names[k][0]);
                if (column && next) Doc_Printf(full, " + %s", names[k][1]);
                Print_Inner_Term(full, n_inner, names[k][2]);
                if (!column && next) Doc_Printf(full, " + %s", names[k][1]);
                Doc_Printf(full, " = %.1lf mm\n", k == 0 ? sum_cp : sum_nc);
            }
        }
        sum_1 = std::min(sum_nc, sum_cp);
        sum_2 = sum_nc;
        if (o) {
            Doc_Printf(o, "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm",
                       doc_message_prefix, sum_1);
            if (detail == 1) Doc_Printf(o, ",  ▓l╬\\eff,cp╬r = %.1lf mm", sum_cp);
            Doc_Printf(o, "\n");
            Doc_Printf(o, "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n", doc_message_prefix,
                       sum_2);
        }
    }
    // Several rows with four bolts each have no group lengths: both sums 0.

    if (heading) Doc_Set_Left_Indent(indent);
    r->sum_leff_1 = sum_1;
    r->sum_leff_2 = sum_2;
    return sum_1 >= 0.001 && sum_2 >= 0.001 ? 0 : 1;
}
