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

// Whether the rows can be computed: four bolts per row only as the one row
// the source covers, a valid count, distances that pass (unless the check
// only warns).
bool Rows_Admissible(Tstub_Rec *r, int kind, double d_p)
{
    const bool four = r->n_sr == 4;
    if (four && r->method_4 != 2) {
        r->n_b = 1;
        const bool allowed = kind == TSTUB_KIND_END_PLATE ? r->row_inner && r->row_next_to_stiffener
                                                          : r->row_next_to_stiffener != 0;
        if (!allowed) return false;
    }
    if (r->n_b < 1 || r->n_b > TSTUB_MAX_ROWS) return false;
    return !(r->edge_check != 0 && Tstub_Check_Distances(r, kind, d_p) && r->edge_check != 2);
}

void Print_Heading(FILE *out, int detail, int kind)
{
    const char *title = kind == TSTUB_KIND_COLUMN_FLANGE
                            ? "irksame Länge des T-Stummelflanschs (Stützenflansch)"
                            : "irksame Länge des T-Stummelflanschs (Stirnblech)";
    Doc_Printf(out, "%s", doc_message_prefix);
    if (detail == 1)
        Doc_Printf(out, "w%s:", title);
    else
        Doc_Printf(out, "╬HW%s", title);
    Doc_Printf(out, "\n");
}

// The rows of the T-stub: what every row shares, and the lengths of one row
// by its position. The rows print their lines only at detail 2 and more.
struct Rows {
    const Tstub_Rec *r;
    int kind;
    bool four;
    FILE *row_out;
    int row_detail;
    Tstub_Row_Rec base{};

    Rows(const Tstub_Rec *rec, int k, FILE *out, int detail)
        : r(rec), kind(k), four(rec->n_sr == 4), row_out(detail >= 2 ? out : nullptr),
          row_detail(detail >= 2 ? detail : 0)
    {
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
    }
    Tstub_Row_Rec compute(int individual, int inner, int next_to) const
    {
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
    }
};

// The sums of the two modes: mode 1 the least of both patterns, mode 2 the
// non-circular one.
struct Sums {
    double nc = 0.0, cp = 0.0, sum_1 = 0.0, sum_2 = 0.0;
};

// One row alone.
Sums Single_Row(const Tstub_Rec *r, const Rows &rows)
{
    const Tstub_Row_Rec row = rows.compute(r->row_individual, r->row_inner, r->row_next_to_stiffener);
    Sums s;
    if (r->row_inner && r->row_next_to_stiffener)
        s.nc = row.l_nc_si, s.cp = row.l_cp_si;
    else if (r->row_inner)
        s.nc = row.l_nc_i, s.cp = row.l_cp_i;
    else if (r->row_next_to_stiffener)
        s.nc = row.l_nc_sa, s.cp = row.l_cp_sa;
    else
        s.nc = row.l_nc_a, s.cp = row.l_cp_a;
    s.sum_1 = std::min(s.nc, s.cp);
    s.sum_2 = s.nc;
    return s;
}

// A group of rows with two bolts each: every row of the group counts, the
// end row, the row next to the stiffener or flange when there is one, and
// the inner rows. `full` is the stream of the full detail.
Sums Group_Of_Rows(const Tstub_Rec *r, const Rows &rows, FILE *full)
{
    const int n_b = r->n_b;
    const bool next = r->row_next_to_stiffener != 0;
    Doc_Printf(full, "%sGruppe von %d Schraubenreihen:\n", doc_message_prefix, n_b);
    if (r->row_individual)
        Doc_Printf(full,
                   "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den Werten für die "
                   "einzelnen Schraubenreihen ermittelt.\n",
                   doc_message_prefix);
    const Tstub_Row_Rec end_row = rows.compute(r->row_individual, 0, 0);
    const Tstub_Row_Rec second = rows.compute(r->row_individual, 1, next ? 1 : 0);
    Tstub_Row_Rec inner = second;
    if (next && n_b > 2) inner = rows.compute(r->row_individual, 1, 0);
    const int n_inner = next ? n_b - 2 : n_b - 1;
    Sums s;
    s.cp = end_row.l_cp_a + n_inner * inner.l_cp_i;
    s.nc = end_row.l_nc_a + n_inner * inner.l_nc_i;
    if (next) {
        s.cp += second.l_cp_si;
        s.nc += second.l_nc_si;
    }
    if (full) {
        const bool column = rows.kind == TSTUB_KIND_COLUMN_FLANGE;
        if (next)
            Doc_Printf(full,
                       column ? "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich neben einer Steife\n"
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
            Doc_Printf(full, " = %.1lf mm\n", k == 0 ? s.cp : s.nc);
        }
    }
    s.sum_1 = std::min(s.nc, s.cp);
    s.sum_2 = s.nc;
    return s;
}

// The sums of modes 1 and 2: a group sums its rows, one row is its own sum.
void Print_Sums(FILE *o, int detail, const Sums &s, bool group)
{
    const char *P = doc_message_prefix;
    Doc_Printf(
        o,
        group ? "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm"
              : "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) = %.1lf mm",
        P, s.sum_1);
    if (detail == 1)
        Doc_Printf(o, group ? ",  ▓l╬\\eff,cp╬r = %.1lf mm" : ",  l╬\\eff,cp╬r = %.1lf mm", s.cp);
    Doc_Printf(o, "\n");
    Doc_Printf(o,
               group ? "%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n"
                     : "%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = %.1lf mm\n",
               P, s.sum_2);
}

} // namespace

int Tstub_Calc_Effective_Lengths(Tstub_Rec *r, int kind, double d_p, FILE *out, int detail, int no_header)
{
    if (!r) return 1;
    if (r->leff_given) return r->sum_leff_1 >= 0.001 && r->sum_leff_2 >= 0.001 ? 0 : 1;
    r->sum_leff_1 = r->sum_leff_2 = -1.0;
    Tstub_Normalise_Rows(r, kind);
    if (!Rows_Admissible(r, kind, d_p)) return 1;

    const double indent = Doc_Get_Left_Indent();
    const bool heading = out && detail >= 1 && !(no_header && r->n_b == 1);
    if (heading) {
        Print_Heading(out, detail, kind);
        Doc_Set_Left_Indent(indent + 0.3);
    }
    const Rows rows(r, kind, out, detail);
    FILE *o = out && detail >= 1 ? out : nullptr;
    Sums s;
    if (r->n_b == 1) {
        s = Single_Row(r, rows);
        if (!no_header && o) Print_Sums(o, detail, s, false);
    } else if (!rows.four) {
        s = Group_Of_Rows(r, rows, out && detail >= 2 ? out : nullptr);
        if (o) Print_Sums(o, detail, s, true);
    }
    // Several rows with four bolts each have no group lengths: both sums 0.

    if (heading) Doc_Set_Left_Indent(indent);
    r->sum_leff_1 = s.sum_1;
    r->sum_leff_2 = s.sum_2;
    return s.sum_1 >= 0.001 && s.sum_2 >= 0.001 ? 0 : 1;
}
