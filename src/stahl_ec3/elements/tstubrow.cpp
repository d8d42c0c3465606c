// Effective lengths of one bolt row: two bolts on a column flange (EN 1993-1-8
// Table 6.4) or an end plate (Table 6.6), four bolts on an end plate.
#include "stahl_ec3/elements/tstubrow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/tstubalpha.h"

namespace {

// Computes the circular (cp) and non-circular (nc) effective lengths of one bolt row from the
// geometry in a Tstub_Row_Rec and stores them in the same record. The three entry points first
// clear the results, then choose a case from the flags individual, next_to and inner. A case fills
// at most one cp/nc pair, and the other pairs stay 0. Some rows beside a flange or stiffener need
// alpha first, and the calculation stops early when alpha is unusable. Calculation and printing
// run together: a helper stores a value and then prints its formula line through the stream chosen
// by Row_Print.
constexpr double kPi = 3.141592653589793;

// Runs before any case is chosen, so a record used again for another row keeps no length from its
// previous use. After an early return, 0 therefore means that no length was determined, not that
// the length is zero.
void Clear_Results(Tstub_Row_Rec *r)
{
    r->alpha = 0.0;
    r->l_nc_i = r->l_cp_i = 0.0;
    r->l_nc_si = r->l_cp_si = 0.0;
    r->l_nc_a = r->l_cp_a = 0.0;
    r->l_nc_sa = r->l_cp_sa = 0.0;
}

// The printing frame of one row: the header at the caller's indent, the
// formula lines 0.3 cm deeper at detail 2 and more, the indent restored when
// the frame ends.
class Row_Print {
public:
    // Below detail 1 the stream becomes null, which turns off printing but not the calculation.
    // The indent is read once here, so base_ must be captured before any header changes it.
    Row_Print(FILE *out, int detail)
        : out_(out && detail >= 1 ? out : nullptr), detail_(detail), base_(Doc_Get_Left_Indent())
    {}
    // Tests the same condition under which header() deepens the indent, so early returns also
    // leave the caller's indent as it was. When header() was never called, this merely sets the
    // indent already in force.
    ~Row_Print()
    {
        if (out_ && detail_ >= 2) Doc_Set_Left_Indent(base_);
    }
    // Not copyable, because a second object would restore the indent a second time, possibly while
    // lines of the row are still being printed.
    Row_Print(const Row_Print &) = delete;
    Row_Print &operator=(const Row_Print &) = delete;

    // Null below detail 1. The formula helpers pass it to Doc_Printf without a check, so they
    // depend on Doc_Printf accepting a null stream.
    FILE *out() const { return out_; }
    bool on() const { return out_ != nullptr; }
    bool full() const { return out_ && detail_ >= 2; }
    // The text is itself a format string and must contain exactly one "%s", which receives the
    // message prefix.
    void header(const char *text)
    {
        if (!out_) return;
        Doc_Printf(out_, text, doc_message_prefix);
        // Set from base_ and not from the current indent, so a repeated call would not push the
        // lines deeper. It follows the print so that the header itself stays at the caller's
        // indent.
        if (detail_ >= 2) Doc_Set_Left_Indent(base_ + 0.3);
    }

private:
    FILE *out_;
    int detail_;
    double base_;
};

// Short names for the two document strings, which nearly every formula line takes as arguments.
// The number and order of P() and X() in a call must match the "%s" fields of its format.
const char *P() { return doc_message_prefix; }
const char *X() { return doc_mult_dot; }

// The formula blocks both two-bolt tables share. `note` closes the lines of
// a row without a free end ("" where the table prints none).
const char kNoEnd[] = "  (e╬\\1╬r = ý)";

// Needs r->alpha to be set already. With m = 30, e = 40, p = 80 and alpha = 6, cp is 94.2 + 80 =
// 174.2 and nc is 40 + 180 - (60 + 25) = 135.
void Group_Inner_Next(Tstub_Row_Rec *r, FILE *o, double m, double e, double p)
{
    r->l_cp_si = kPi * m + p;
    Doc_Printf(o, "%sl╬\\eff,cp,si╬r = ╔%sm+p = %.1lf mm\n", P(), X(), r->l_cp_si);
    r->l_nc_si = 0.5 * p + r->alpha * m - (2.0 * m + 0.625 * e);
    Doc_Printf(o, "%sl╬\\eff,nc,si╬r = 0.5%sp+║%sm-(2%sm+0.625%se) = %.1lf mm\n", P(), X(), X(), X(), X(),
               r->l_nc_si);
}

// Only p counts for an inner row within a group: p = 80 gives cp = 160 and nc = 80, whatever m and
// e are.
void Group_Inner(Tstub_Row_Rec *r, FILE *o, double p)
{
    r->l_cp_i = 2.0 * p;
    Doc_Printf(o, "%sl╬\\eff,cp,i╬r = 2%sp = %.1lf mm\n", P(), X(), r->l_cp_i);
    r->l_nc_i = p;
    Doc_Printf(o, "%sl╬\\eff,nc,i╬r = p = %.1lf mm\n", P(), r->l_nc_i);
}

// An e1 of 0.1 or less means that there is no free end, and the terms with e1 then drop out
// instead of forcing the minimum towards zero. With m = 30, e = 40, p = 80 and e1 = 35, cp is
// min(174.2, 150) = 150 and nc is min(125, 75) = 75; without a free end they are 174.2 and 125.
void Group_Outer(Tstub_Row_Rec *r, FILE *o, double m, double e, double e1, double p, const char *note)
{
    if (e1 > 0.1) {
        r->l_cp_a = std::min(kPi * m + p, 2.0 * e1 + p);
        Doc_Printf(o, "%sl╬\\eff,cp,a╬r = min(╔%sm+p, 2%se╬\\1╬r+p) = %.1lf mm\n", P(), X(), X(), r->l_cp_a);
        r->l_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e1 + 0.5 * p);
        Doc_Printf(o, "%sl╬\\eff,nc,a╬r = min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp) = %.1lf mm\n", P(), X(),
                   X(), X(), X(), r->l_nc_a);
    } else {
        r->l_cp_a = kPi * m + p;
        Doc_Printf(o, "%sl╬\\eff,cp,a╬r = ╔%sm+p = %.1lf mm%s\n", P(), X(), r->l_cp_a, note);
        r->l_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
        Doc_Printf(o, "%sl╬\\eff,nc,a╬r = 2%sm+0.625%se+0.5%sp = %.1lf mm%s\n", P(), X(), X(), X(), r->l_nc_a,
                   note);
    }
}

// Needs r->alpha to be set already. With m = 30 and alpha = 6, cp is 188.5 and nc is 180.
void Single_Inner_Next(Tstub_Row_Rec *r, FILE *o, double m)
{
    r->l_cp_si = 2.0 * kPi * m;
    Doc_Printf(o, "%sl╬\\eff,cp,si╬r = 2%s╔%sm = %.1lf mm\n", P(), X(), X(), r->l_cp_si);
    r->l_nc_si = r->alpha * m;
    Doc_Printf(o, "%sl╬\\eff,nc,si╬r = ║%sm = %.1lf mm\n", P(), X(), r->l_nc_si);
}

// Works without alpha, since the row has neither a stiffener nor a free end beside it. With m = 30
// and e = 40, cp is 188.5 and nc is 120 + 50 = 170.
void Single_Inner(Tstub_Row_Rec *r, FILE *o, double m, double e)
{
    r->l_cp_i = 2.0 * kPi * m;
    Doc_Printf(o, "%sl╬\\eff,cp,i╬r = 2%s╔%sm = %.1lf mm\n", P(), X(), X(), r->l_cp_i);
    r->l_nc_i = 4.0 * m + 1.25 * e;
    Doc_Printf(o, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%se = %.1lf mm\n", P(), X(), X(), r->l_nc_i);
}

// `column`: the column flange table, whose lines without a free end carry
// the note and write "4·m+1.25·e" without blanks.
void Single_Outer(Tstub_Row_Rec *r, FILE *o, double m, double e, double e1, bool column)
{
    // The free end can only shorten the row, as the pattern without it stays in both minima. With
    // m = 30, e = 40 and e1 = 35, cp is min(188.5, 164.2) = 164.2 and nc is min(170, 120) = 120.
    if (e1 > 0.1) {
        r->l_cp_a = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
        Doc_Printf(o, "%sl╬\\eff,cp,a╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", P(), X(), X(), X(),
                   X(), r->l_cp_a);
        r->l_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e1);
        Doc_Printf(o, "%sl╬\\eff,nc,a╬r = min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r) = %.1lf mm\n", P(), X(),
                   X(), X(), X(), r->l_nc_a);
        return;
    }
    const char *note = column ? kNoEnd : "";
    r->l_cp_a = 2.0 * kPi * m;
    Doc_Printf(o, "%sl╬\\eff,cp,a╬r = 2%s╔%sm = %.1lf mm%s\n", P(), X(), X(), r->l_cp_a, note);
    r->l_nc_a = 4.0 * m + 1.25 * e;
    Doc_Printf(o,
               column ? "%sl╬\\eff,nc,a╬r = 4%sm+1.25%se = %.1lf mm%s\n"
                      : "%sl╬\\eff,nc,a╬r = 4%sm + 1.25%se = %.1lf mm%s\n",
               P(), X(), X(), r->l_nc_a, note);
}

} // namespace

// A null record is ignored. Rows beside a stiffener determine alpha before their header, so
// whatever Tstub_Calc_Alpha prints stands above the header at the caller's indent, and an unusable
// alpha leaves no header at all.
void Tstub_Calc_Row_Lengths_Column(Tstub_Row_Rec *r, FILE *out, int detail)
{
    if (!r) return;
    Clear_Results(r);
    Row_Print pr(out, detail);
    FILE *o = pr.out();
    const double m = r->m, e = r->e, e1 = r->e1, p = r->p;
    const bool free_end = e1 > 0.1;
    // Stores alpha in the record, where the *_Next helpers read it, and rejects values below
    // 0.001. It receives the caller's own stream and detail, not the filtered stream, so
    // Tstub_Calc_Alpha decides for itself what to print.
    auto alpha_ok = [&] {
        r->alpha = Tstub_Calc_Alpha(out, detail, m, e, r->m2);
        return r->alpha >= 0.001;
    };

    if (!r->individual) {
        if (r->next_to && r->inner) {
            if (!alpha_ok()) return;
            pr.header("%sinnere Schraubenreihe neben einer Steife\n");
            Group_Inner_Next(r, o, m, e, p);
        } else if (r->next_to) {
            // Alpha is determined and kept in the record even though this case yields no lengths.
            // l_cp_sa and l_nc_sa stay 0, which a reader of the record must take as "not relevant"
            // and not as a governing minimum.
            if (!alpha_ok()) return;
            pr.header("%säußere Schraubenreihe neben einer Steife\n");
            Doc_Printf(o, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", P());
        } else if (r->inner) {
            pr.header("%s(andere) innere Schraubenreihe\n");
            Group_Inner(r, o, p);
        } else {
            pr.header("%s(andere) äußere Schraubenreihe\n");
            Group_Outer(r, o, m, e, e1, p, kNoEnd);
        }
        return;
    }

    if (r->next_to && r->inner) {
        if (!alpha_ok()) return;
        pr.header("%sinnere Schraubenreihe neben einer Steife\n");
        Single_Inner_Next(r, o, m);
    } else if (r->next_to) {
        if (!alpha_ok()) return;
        pr.header("%säußere Schraubenreihe neben einer Steife\n");
        // With m = 30, e = 40, e1 = 35 and alpha = 6, cp is min(188.5, 164.2) = 164.2 and nc is 35
        // + 180 - (60 + 25) = 130.
        if (free_end) {
            r->l_cp_sa = std::min(2.0 * kPi * m, kPi * m + 2.0 * e1);
            Doc_Printf(o, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm, ╔%sm+2%se╬\\1╬r) = %.1lf mm\n", P(), X(), X(),
                       X(), X(), r->l_cp_sa);
            r->l_nc_sa = e1 + r->alpha * m - (2.0 * m + 0.625 * e);
            Doc_Printf(o, "%sl╬\\eff,nc,sa╬r = e╬\\1╬r+║%sm - (2%sm+0.625%se) = %.1lf mm\n", P(), X(), X(),
                       X(), r->l_nc_sa);
        } else {
            r->l_cp_sa = 2.0 * kPi * m;
            Doc_Printf(o, "%sl╬\\eff,cp,sa╬r = 2%s╔%sm = %.1lf mm  (e╬\\1╬r = ý)\n", P(), X(), X(),
                       r->l_cp_sa);
            // Without a free end the non-circular pattern is not shorter than
            // the circular one.
            r->l_nc_sa = r->l_cp_sa;
            Doc_Printf(o, "%sl╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r  (e╬\\1╬r = ý)\n", P());
        }
    } else if (r->inner) {
        pr.header("%s(andere) innere Schraubenreihe\n");
        Single_Inner(r, o, m, e);
    } else {
        pr.header("%s(andere) äußere Schraubenreihe\n");
        Single_Outer(r, o, m, e, e1, true);
    }
}

namespace {

// The extension of an end plate with two bolts (individual, next to the beam
// flange, end row).
void End_Plate_Extension(Tstub_Row_Rec *r, Row_Print &pr, FILE *out, int detail)
{
    // In the extension e1 and m_x take the places that e and m have in the other rows, so neither
    // m nor alpha enters here.
    const double e_x = r->e1, m_x = r->m_x, e = r->e, b_p = r->b_p;
    const bool given_w = r->w_x > 0.1;
    // A w_x of 0.1 or less counts as not given, and the value then follows from the plate width:
    // b_p = 200 and e = 40 give w = 200 - 80 = 120.
    const double w = given_w ? r->w_x : b_p - 2.0 * e;
    // The line of input values appears only from detail 2. It is printed before the header and so
    // stands at the caller's indent. Several calls build it piece by piece, and the separate
    // newline after the branches ends it.
    FILE *full = out && detail >= 2 ? out : nullptr;
    Doc_Printf(full, "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm", P(), e_x,
               m_x);
    if (r->ext_stiffened) {
        Doc_Printf(full, ",  ausgesteift");
    } else {
        if (given_w)
            Doc_Printf(full, ",  w = %.1lf mm,  ", w);
        else
            Doc_Printf(full, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", X(), w);
        Doc_Printf(full, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", b_p, e);
    }
    Doc_Printf(full, "\n");
    pr.header("%säußere Schraubenreihe neben dem Trägerzugflansch\n");
    FILE *o = pr.out();
    // With a stiffened extension the patterns containing w or b_p drop out. For m_x = 30, e_x = 35
    // and e = 40, cp is min(188.5, 174.2) = 174.2 and nc is min(163.75, 121.875) = 121.875.
    if (r->ext_stiffened) {
        r->l_cp_sa = std::min(2.0 * kPi * m_x, kPi * m_x + 2.0 * e);
        Doc_Printf(o, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", P(), X(), X(),
                   X(), X(), r->l_cp_sa);
        r->l_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
        Doc_Printf(
            o, "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
            P(), X(), X(), X(), X(), r->l_nc_sa);
        return;
    }
    // For m_x = 30, e_x = 35, e = 40, b_p = 200 and w = 120, cp is min(188.5, 214.2, 174.2) =
    // 174.2. The nc candidates below are 163.75, 121.875, 100 and 141.875, so half the plate width
    // governs with 100.
    r->l_cp_sa = std::min({2.0 * kPi * m_x, kPi * m_x + w, kPi * m_x + 2.0 * e});
    Doc_Printf(o, "%sl╬\\eff,cp,sa╬r = min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se) = %.1lf mm\n", P(),
               X(), X(), X(), X(), X(), r->l_cp_sa);
    r->l_nc_sa = std::min(
        {4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p, 0.5 * w + 2.0 * m_x + 0.625 * e_x});
    Doc_Printf(o,
               "%sl╬\\eff,nc,sa╬r = min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
               "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r) = %.1lf mm\n",
               P(), X(), X(), X(), X(), X(), X(), X(), X(), r->l_nc_sa);
}

} // namespace

// Ignores a null record. Unlike the column version it prints the header before determining alpha,
// so output from Tstub_Calc_Alpha falls under the header, and the header remains even when an
// unusable alpha ends the row with lengths of 0.
void Tstub_Calc_Row_Lengths_End_Plate(Tstub_Row_Rec *r, FILE *out, int detail)
{
    if (!r) return;
    Clear_Results(r);
    Row_Print pr(out, detail);
    FILE *o = pr.out();
    const double m = r->m, e = r->e, e1 = r->e1, p = r->p;
    auto alpha_ok = [&] {
        r->alpha = Tstub_Calc_Alpha(out, detail, m, e, r->m2);
        return r->alpha >= 0.001;
    };

    if (!r->individual) {
        if (r->next_to && r->inner) {
            pr.header("%sinnere Schraubenreihe neben dem Trägerzugflansch\n");
            if (!alpha_ok()) return;
            Group_Inner_Next(r, o, m, e, p);
        } else if (r->next_to) {
            pr.header("%säußere Schraubenreihe neben dem Trägerzugflansch\n");
            // No alpha is determined for this case, so r->alpha stays 0 along with both lengths.
            Doc_Printf(o, "%sl╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant\n", P());
        } else if (r->inner) {
            pr.header("%s(andere) innere Schraubenreihe\n");
            Group_Inner(r, o, p);
        } else {
            pr.header("%s(andere) äußere Schraubenreihe\n");
            Group_Outer(r, o, m, e, e1, p, "");
        }
        return;
    }

    if (r->next_to && r->inner) {
        pr.header("%sinnere Schraubenreihe neben dem Trägerzugflansch\n");
        if (!alpha_ok()) return;
        Single_Inner_Next(r, o, m);
    } else if (r->next_to) {
        // The only end plate case that works with m_x instead of m. It gets the frame itself
        // because it has to print its input values before the header.
        End_Plate_Extension(r, pr, out, detail);
    } else if (r->inner) {
        pr.header("%s(andere) innere Schraubenreihe\n");
        Single_Inner(r, o, m, e);
    } else {
        pr.header("%s(andere) äußere Schraubenreihe\n");
        Single_Outer(r, o, m, e, e1, false);
    }
}

// ---------------------------------------------------------------- four bolts

namespace {

// One candidate of a minimum: its printed line (with the value's "%.1lf"
// last) and its label in the list of the result line.
struct Candidate {
    // Where the minimum is taken with skip_non_positive, a value of 0 marks a pattern that does
    // not apply to the row.
    double value;
    // Used directly as a format string with the prefix and the value as its only arguments, so it
    // must hold one "%s" and then one "%.1lf". Fmt() brings a formula with further "%s" fields
    // into this form.
    std::string line;
    // Not owned by the candidate; it has to point to text that outlives it, such as the string
    // literals used here.
    const char *label;
};

// Prints the candidate lines, then the result line: label, at detail 2 and
// more the list " = min(...)", and the value. Candidates of value 0 or less
// (other than the first) take no part. Returns the minimum.
double Print_Minimum(FILE *o, bool full, const char *result_label, const Candidate *c, int n,
                     bool skip_non_positive)
{
    // The minimum starts from the first candidate without testing it, so n must be at least 1 and
    // the first entry must be a pattern that applies to the row.
    double min = c[0].value;
    for (int i = 0; i < n; i++) {
        // With skipping on, the values 300, 0 and 250 give 250; without this test the unused 0
        // would win. With skipping off, all values count as they are.
        const bool part = i == 0 || !skip_non_positive || c[i].value > 0.0;
        if (!part) continue;
        if (!skip_non_positive || c[i].value > 0.0) Doc_Printf(o, c[i].line.c_str(), P(), c[i].value);
        if (i > 0) min = std::min(min, c[i].value);
    }
    // The result label is a format string with one "%s" for the prefix, whereas the candidate
    // labels below are printed as plain arguments.
    Doc_Printf(o, result_label, P());
    if (full) {
        Doc_Printf(o, " = min(%s", c[0].label);
        // Repeats the test of the first loop, so the list names just those later candidates that
        // took part in the minimum.
        for (int i = 1; i < n; i++)
            if (!skip_non_positive || c[i].value > 0.0) Doc_Printf(o, ", %s", c[i].label);
        Doc_Printf(o, ")");
    }
    Doc_Printf(o, " = %.1lf mm\n", min);
    return min;
}

std::string Fmt(const char *format)
{
    // The candidate lines carry the multiplication dot in their "%s" after
    // the prefix; they are expanded here so that only prefix and value remain.
    std::string s;
    // The dot text becomes part of a string that is used as a format again, so it must not contain
    // a percent sign.
    const std::string dot = X();
    int seen = 0;
    for (const char *q = format; *q; q++) {
        if (q[0] == '%' && q[1] == 's') {
            // "%sl = 2%sm = %.1lf" keeps its first "%s" for the prefix and gets the dot in place
            // of the second. "%.1lf" passes through unchanged because its percent sign is not
            // followed directly by "s".
            if (seen++ == 0) {
                s += "%s";
            } else {
                s += dot;
            }
            // Steps over the "s"; the loop's own increment only moves past one character.
            q++;
        } else {
            s += *q;
        }
    }
    return s;
}

// The values one row of four bolts is computed from; w2 = w, w3 = e, w1 = b_p - 2 (w2 + w3).
struct Four_Bolts {
    Tstub_Row_Rec *r;
    FILE *out; // the caller's stream and detail, for alpha
    int detail;
    FILE *o; // the stream of the row's lines (null below detail 1)
    bool full;
    double m, w2, w3, e1, m2, p, w1, pm;
};

// alpha of a row next to the flange; false when it cannot be determined.
bool Alpha_Ok(const Four_Bolts &k)
{
    // The edge distance for alpha is measured from the inner bolt axis, hence w2 + w3 and not w3
    // alone: w2 = 50 and w3 = 40 give 90. The call to Tstub_Calc_Alpha below must use the same sum
    // as this line.
    Doc_Printf(k.full ? k.o : nullptr, "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n",
               P(), k.w2 + k.w3);
    k.r->alpha = Tstub_Calc_Alpha(k.out, k.detail, k.m, k.w2 + k.w3, k.m2);
    return k.r->alpha >= 0.001;
}

// Rows as part of a group (formulas with p), by the handbook only.
void Group_Rows(const Four_Bolts &k, Row_Print &pr)
{
    Tstub_Row_Rec *r = k.r;
    FILE *o = k.o;
    const double m = k.m, w2 = k.w2, w3 = k.w3, e1 = k.e1, p = k.p, pm = k.pm;
    // Both inner cases use this pair, while the end row takes only its first entry. With m = 30,
    // w2 = 50, w3 = 40 and p = 80 the values are 448.5 and 354.2, so the second governs.
    const Candidate cp12[2] = {
        {2.0 * pm + 2.0 * w2 + 2.0 * p, Fmt("%sl╬\\eff,cp,1╬r = 2%s╔%sm + 2%sw╬\\2╬r + 2%sp = %.1lf mm\n"),
         "l╬\\eff,cp,1╬r"},
        {pm + 2.0 * (w2 + w3) + p, Fmt("%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n"),
         "l╬\\eff,cp,2╬r"},
    };
    // The three branches cover all combinations but one: an end row beside the flange or stiffener
    // matches none of them, prints nothing and keeps lengths of 0.
    if (r->inner && r->next_to) {
        pr.header("%sandere innere Schraubenreihe neben einer Steife\n");
        r->l_cp_si = Print_Minimum(o, k.full, "%sl╬\\eff,cp,i╬r", cp12, 2, false);
        // The cp length is already stored at this point, so an unusable alpha leaves a record with
        // cp set and nc still 0.
        if (!Alpha_Ok(k)) return;
        r->l_nc_si = r->alpha * m + p;
        Doc_Printf(o, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", P(), X(), r->l_nc_si);
    } else if (!r->inner && !r->next_to) {
        pr.header("%sandere äußere Schraubenreihe\n");
        // With m = 30, w2 = 50, w3 = 40, p = 80 and e1 = 35 the candidates are 448.5, 648.5 and
        // 374.2, so cp is 374.2. The nc length below is 60 + 56.25 + 35 = 151.25.
        const Candidate cp[3] = {
            cp12[0],
            {2.0 * pm + 4.0 * e1 + 4.0 * p,
             Fmt("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 4%se╬\\1╬r + 4%sp = %.1lf mm\n"), "l╬\\eff,cp,2╬r"},
            {pm + 2.0 * e1 + 2.0 * p + w2,
             Fmt("%sl╬\\eff,cp,3╬r = ╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r = %.1lf mm\n"), "l╬\\eff,cp,3╬r"},
        };
        r->l_cp_a = Print_Minimum(o, k.full, "%sl╬\\eff,cp,a╬r", cp, 3, false);
        r->l_nc_a = 2.0 * m + 0.625 * (w2 + w3) + e1;
        Doc_Printf(o, "%sl╬\\eff,nc,a╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r = %.1lf mm\n", P(), X(),
                   X(), r->l_nc_a);
    } else if (r->inner) {
        pr.header("%sandere innere Schraubenreihe\n");
        r->l_cp_i = Print_Minimum(o, k.full, "%sl╬\\eff,cp,i╬r", cp12, 2, false);
        r->l_nc_i = 4.0 * m + 1.25 * (w2 + w3) + p;
        Doc_Printf(o, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p = %.1lf mm\n", P(), X(), X(),
                   r->l_nc_i);
    }
}

// The circular patterns shared by the rows taken alone.
Candidate Cp_4pm(const Four_Bolts &k)
{
    return {4.0 * k.pm, Fmt("%sl╬\\eff,cp,1╬r = 4%s╔%sm = %.1lf mm\n"), "l╬\\eff,cp,1╬r"};
}
// The index only selects the number printed in the line and the label, so that they match the
// candidate's place in the caller's list; 1 gives 1 and anything else gives 2. The value does not
// depend on it: m = 30 and w2 = 50 give 2 (94.2 + 50) = 288.5.
Candidate Cp_2pmw(const Four_Bolts &k, int index)
{
    return {2.0 * (k.pm + k.w2),
            Fmt(index == 1 ? "%sl╬\\eff,cp,1╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"
                           : "%sl╬\\eff,cp,2╬r = 2%s(╔%sm + w╬\\2╬r) = %.1lf mm\n"),
            index == 1 ? "l╬\\eff,cp,1╬r" : "l╬\\eff,cp,2╬r"};
}
// Here too the index affects only the printed number: 2 gives 2, anything else 3. With m = 30, w2
// = 50 and w3 = 40 the value is 94.2 + 180 = 274.2.
Candidate Cp_pmw(const Four_Bolts &k, int index)
{
    return {k.pm + 2.0 * (k.w2 + k.w3),
            Fmt(index == 2 ? "%sl╬\\eff,cp,2╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"
                           : "%sl╬\\eff,cp,3╬r = ╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"),
            index == 2 ? "l╬\\eff,cp,2╬r" : "l╬\\eff,cp,3╬r"};
}
// 4 m + 1.25 (w2 + w3), the non-circular pattern of an inner row.
double Nc_Inner(const Four_Bolts &k) { return 4.0 * k.m + 1.25 * (k.w2 + k.w3); }

// An inner row taken alone, by the handbook.
void Inner_Row(const Four_Bolts &k, Row_Print &pr)
{
    pr.header("%sandere innere Schraubenreihe\n");
    // The index arguments must follow the order of the array, or the printed numbers would not
    // match the list in the result line. With m = 30, w2 = 50 and w3 = 40 the minimum of 377.0,
    // 288.5 and 274.2 is 274.2, and nc is 120 + 112.5 = 232.5.
    const Candidate cp[3] = {Cp_4pm(k), Cp_2pmw(k, 2), Cp_pmw(k, 3)};
    k.r->l_cp_i = Print_Minimum(k.o, k.full, "%sl╬\\eff,cp,i╬r", cp, 3, false);
    k.r->l_nc_i = Nc_Inner(k);
    Doc_Printf(k.o, "%sl╬\\eff,nc,i╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n", P(), X(), X(),
               k.r->l_nc_i);
}

// An end row taken alone, by the handbook.
void End_Row(const Four_Bolts &k, Row_Print &pr)
{
    pr.header("%sandere äußere Schraubenreihe\n");
    const Candidate cp[2] = {Cp_4pm(k),
                             {2.0 * k.pm + 2.0 * k.w2,
                              Fmt("%sl╬\\eff,cp,2╬r = 2%s╔%sm + 2%sw╬\\2╬r = %.1lf mm\n"), "l╬\\eff,cp,2╬r"}};
    k.r->l_cp_a = Print_Minimum(k.o, k.full, "%sl╬\\eff,cp,a╬r", cp, 2, false);
    // The second pattern reaches the free end and replaces half of the inner row's length by e1.
    // With m = 30, w2 = 50, w3 = 40 and e1 = 35, nc is min(232.5, 151.25) = 151.25.
    const Candidate nc[2] = {
        {Nc_Inner(k), Fmt("%sl╬\\eff,nc,1╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"),
         "l╬\\eff,nc,1╬r"},
        {2.0 * k.m + 0.625 * (k.w2 + k.w3) + k.e1,
         Fmt("%sl╬\\eff,nc,2╬r = 2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r = %.1lf mm\n"), "l╬\\eff,nc,2╬r"},
    };
    k.r->l_nc_a = Print_Minimum(k.o, k.full, "%sl╬\\eff,nc,a╬r", nc, 2, false);
}

// The non-circular length of the yield-line pattern of the dissertation for
// an inner row next to the beam flange; left unset when the pattern has no
// geometry.
void Dissertation_Nc(const Four_Bolts &k)
{
    const double m = k.m, m2 = k.m2, w2 = k.w2, w3 = k.w3;
    // Written as a negated comparison so that NaN is rejected as well. Both values are divisors
    // further down.
    if (!(m > 0.0 && m2 > 0.0)) return;
    // With m = 30, m2 = 40, w2 = 50 and w3 = 40, A is 450 and B is 120. This gives sin_b = 0.968,
    // cos_a = 0.484 and sin_g = 0.6, and a length of about 235.1.
    const double A = 4.0 * w3 + 3.0 * m + 4.0 * w2, B = w2 + w3 + m;
    if (!(A > 0.0 && B > 0.0)) return;
    const double sin_b = 0.5 * std::sqrt(A / B);
    const double cos_a = 0.5 * std::sqrt(A * m) / B;
    const double sin_g = std::sin(std::atan(m / m2));
    if (!(sin_b > 0.0 && cos_a > 0.0 && sin_g > 0.0)) return;
    const double c = 2.0 * w2 + 2.0 * w3 + m;
    // The roots turn the sine into its cosine and the cosine into its sine. Algebraically their
    // arguments cannot be negative: they equal (c / (2 B)) squared for cos_a and m / (4 B) for
    // sin_b. The max with 0 therefore only catches rounding, which could otherwise produce NaN.
    k.r->l_nc_si = 0.5 * m *
                   ((1.0 + std::sqrt(std::max(0.0, 1.0 - cos_a * cos_a))) / cos_a +
                    std::sqrt(m * m + m2 * m2) * cos_a / (m * sin_g) + m2 / m + c / m2 +
                    std::sqrt(std::max(0.0, 1.0 - sin_b * sin_b)) / sin_b + c * cos_a / (sin_b * sin_b * m));
    Doc_Printf(k.o, "%sl╬\\eff,nc,si╬r = %.1lf mm", P(), k.r->l_nc_si);
    if (k.full) Doc_Printf(k.o, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", sin_b, cos_a, sin_g);
    Doc_Printf(k.o, "\n");
}

// The inner row next to the beam tension flange or the tension stiffener, by the method.
void Inner_Row_Next_To_Flange(const Four_Bolts &k, Row_Print &pr, int method)
{
    Tstub_Row_Rec *r = k.r;
    FILE *o = k.o;
    pr.header("%sinnere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
    // Methods 0 and 1 have their own branches, and any other value takes the last one. With m =
    // 30, w2 = 50 and w3 = 40, cp is 377.0 for method 0 and 274.2 for the other two branches.
    if (method == 0) {
        r->l_cp_si = 4.0 * k.pm;
        Doc_Printf(o, "%sl╬\\eff,cp,si╬r", P());
        if (k.full) Doc_Printf(o, " = l╬\\eff,cp╬r = 4%s╔%sm", X(), X());
        Doc_Printf(o, " = %.1lf mm\n", r->l_cp_si);
        if (!Alpha_Ok(k)) return;
        r->l_nc_si = r->alpha * k.m;
        Doc_Printf(o, "%sl╬\\eff,nc,si╬r", P());
        if (k.full) Doc_Printf(o, " = l╬\\eff,nc╬r = ║%sm", X());
        Doc_Printf(o, " = %.1lf mm\n", r->l_nc_si);
    } else if (method == 1) {
        const Candidate cp[2] = {Cp_2pmw(k, 1), Cp_pmw(k, 2)};
        r->l_cp_si = Print_Minimum(o, k.full, "%sl╬\\eff,cp,si╬r", cp, 2, false);
        // This branch does not determine alpha, so r->alpha stays 0. The function may also return
        // without setting l_nc_si, while l_cp_si is already stored.
        Dissertation_Nc(k);
    } else {
        const Candidate cp[3] = {Cp_4pm(k), Cp_2pmw(k, 2), Cp_pmw(k, 3)};
        r->l_cp_si = Print_Minimum(o, k.full, "%sl╬\\eff,cp,si╬r", cp, 3, false);
        if (!Alpha_Ok(k)) return;
        // The inner row's pattern caps the alpha value: with m = 30, w2 = 50, w3 = 40 and alpha =
        // 6, nc is min(180, 232.5) = 180, while from alpha = 7.75 upwards it stays at 232.5.
        const Candidate nc[2] = {
            {r->alpha * k.m, Fmt("%sl╬\\eff,nc,1╬r = ║%sm = %.1lf mm\n"), "l╬\\eff,nc,1╬r"},
            {Nc_Inner(k), Fmt("%sl╬\\eff,nc,2╬r = 4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"),
             "l╬\\eff,nc,2╬r"},
        };
        r->l_nc_si = Print_Minimum(o, k.full, "%sl╬\\eff,nc,si╬r", nc, 2, false);
    }
}

// The end row next to the beam tension flange: the row in the extension of
// an extended end plate.
void Extension_Row(const Four_Bolts &k, Row_Print &pr, int method)
{
    Tstub_Row_Rec *r = k.r;
    FILE *o = k.o;
    const double w1 = k.w1, w2 = k.w2, w3 = k.w3;
    // The circular patterns here use m_x, so k.pm, which is based on m, must not be used in this
    // function.
    const double e_x = k.e1, m_x = r->m_x, pmx = kPi * m_x;
    const bool stiff = r->ext_stiffened != 0;
    if (k.full) {
        Doc_Printf(
            o,
            "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  w╬\\2╬r╬S = %.1lf mm",
            P(), e_x, m_x, w3, w2);
        if (stiff)
            Doc_Printf(o, ",  ausgesteift");
        else
            Doc_Printf(
                o,
                ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  b╬\\p╬r╬S = %.1lf mm,  "
                "b╬\\st╬r╬S = %.1lf mm",
                X(), w1, r->b_p, r->b_st);
        Doc_Printf(o, "\n");
    }
    pr.header("%säußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
    // Patterns that contain w1 get the value 0 when the extension is stiffened, and Print_Minimum
    // then leaves them out. The first entry must not depend on the stiffener, because it always
    // takes part. With m_x = 30, w2 = 50, w3 = 40 and w1 = 120 the values are 288.5, 314.2 and
    // 274.2.
    std::vector<Candidate> cp = {
        {2.0 * (pmx + w2), Fmt("%sl╬\\eff,cp,1╬r = 2%s(╔%sm╬\\x╬r + w╬\\2╬r) = %.1lf mm\n"),
         "l╬\\eff,cp,1╬r"},
        {stiff ? 0.0 : pmx + 2.0 * w2 + w1,
         Fmt("%sl╬\\eff,cp,2╬r = ╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r = %.1lf mm\n"), "l╬\\eff,cp,2╬r"},
        {pmx + 2.0 * (w2 + w3), Fmt("%sl╬\\eff,cp,3╬r = ╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r) = %.1lf mm\n"),
         "l╬\\eff,cp,3╬r"},
    };
    // With m_x = 30, e_x = 35, w2 = 50, w3 = 40 and w1 = 120 the values are 213.75, 191.875 and
    // 171.875; a stiffened extension loses the middle one.
    std::vector<Candidate> nc = {
        {4.0 * m_x + 1.25 * e_x + w2,
         Fmt("%sl╬\\eff,nc,1╬r = 4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r = %.1lf mm\n"), "l╬\\eff,nc,1╬r"},
        {stiff ? 0.0 : 2.0 * m_x + 0.625 * e_x + w2 + 0.5 * w1,
         Fmt("%sl╬\\eff,nc,2╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"),
         "l╬\\eff,nc,2╬r"},
        {2.0 * m_x + 0.625 * e_x + w2 + w3,
         Fmt("%sl╬\\eff,nc,3╬r = 2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r = %.1lf mm\n"),
         "l╬\\eff,nc,3╬r"},
    };
    // Method 1 adds three cp patterns and one nc pattern, the other methods one cp and two nc
    // patterns. The lists are vectors because their lengths differ in this way.
    if (method == 1) {
        // The added patterns contain e_x and often govern: with m_x = 30, e_x = 35, w2 = 50, w3 =
        // 40 and w1 = 120 they are 172.1, 192.1 and 214.2, against 274.2 from the shared list.
        cp.push_back({0.5 * pmx + w2 + w3 + e_x,
                      Fmt("%sl╬\\eff,cp,4╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r = %.1lf mm\n"),
                      "l╬\\eff,cp,4╬r"});
        cp.push_back(
            {stiff ? 0.0 : 0.5 * pmx + w2 + 0.5 * w1 + e_x,
             Fmt("%sl╬\\eff,cp,5╬r = 0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r = %.1lf mm\n"),
             "l╬\\eff,cp,5╬r"});
        cp.push_back({pmx + w2 + 2.0 * e_x,
                      Fmt("%sl╬\\eff,cp,6╬r = ╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r = %.1lf mm\n"),
                      "l╬\\eff,cp,6╬r"});
        // The factor 1.1313708498984762 is 0.8 times the square root of 2, as the printed formula
        // shows. With b_p = 300, b_st = 160 and a_st = 5 the value is min(150, 80 + 5.7) = 85.7.
        nc.push_back(
            {stiff ? 0.0 : std::min(0.5 * r->b_p, 0.5 * r->b_st + 1.1313708498984762 * r->a_st),
             Fmt("%sl╬\\eff,nc,4╬r = min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r+0.8%s2╬/1/2╬r%sa╬\\st╬r) = %.1lf mm\n"),
             "l╬\\eff,nc,4╬r"});
    } else {
        cp.push_back({4.0 * pmx, Fmt("%sl╬\\eff,cp,4╬r = 4%s╔%sm╬\\x╬r = %.1lf mm\n"), "l╬\\eff,cp,4╬r"});
        nc.push_back({8.0 * m_x + 2.5 * e_x, Fmt("%sl╬\\eff,nc,4╬r = 8%sm╬\\x╬r + 2.5%se╬\\x╬r = %.1lf mm\n"),
                      "l╬\\eff,nc,4╬r"});
        // Since w1 is b_p - 2 (w2 + w3), this sum always equals half the plate width: 50 + 40 + 60
        // = 150 for b_p = 300.
        nc.push_back({stiff ? 0.0 : w2 + w3 + 0.5 * w1,
                      Fmt("%sl╬\\eff,nc,5╬r = w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r = %.1lf mm\n"),
                      "l╬\\eff,nc,5╬r"});
    }
    // Skipping must be on for both calls. Otherwise the zeros entered for a stiffened extension
    // would become the minimum.
    r->l_cp_sa = Print_Minimum(o, k.full, "%sl╬\\eff,cp,sa╬r", cp.data(), (int)cp.size(), true);
    r->l_nc_sa = Print_Minimum(o, k.full, "%sl╬\\eff,nc,sa╬r", nc.data(), (int)nc.size(), true);
}

} // namespace

// Only method 2 has formulas for rows in a group and for single rows away from the flange. With
// other methods these cases return silently with lengths of 0, which the caller must not read as
// computed lengths. Single rows beside the flange are calculated for every method. A null record
// is ignored.
void Tstub_Calc_Row_Lengths_Four_Bolts(Tstub_Row_Rec *r, int method, FILE *out, int detail)
{
    if (!r) return;
    Clear_Results(r);
    Row_Print pr(out, detail);
    // The initialisers follow the member order of Four_Bolts, so r->w lands in w2 and r->e in w3;
    // reordering the members would silently swap distances. The two zeros at the end are w1 and
    // pm, which are set next and must be ready before any case runs.
    Four_Bolts k{r, out, detail, pr.out(), pr.full(), r->m, r->w, r->e, r->e1, r->m2, r->p, 0.0, 0.0};
    k.w1 = r->b_p - 2.0 * (k.w2 + k.w3);
    k.pm = kPi * k.m;
    if (!r->individual) {
        if (method == 2) Group_Rows(k, pr);
    } else if (r->inner && !r->next_to) {
        if (method == 2) Inner_Row(k, pr);
    } else if (!r->inner && !r->next_to) {
        if (method == 2) End_Row(k, pr);
    } else if (r->inner) {
        Inner_Row_Next_To_Flange(k, pr, method);
    } else {
        Extension_Row(k, pr, method);
    }
}
