// The governing parts and the verdicts of the cover-plate splice.
#include "stahl_ec3/anschluss/splice/laschergeb.h"

#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/oliprops.h"

namespace {

// One field of a part with the name the verdict gives it.
struct Named_Field {
    // A pointer to member lets the one loop in Part_Max read a different field for each row of a
    // table.
    double Splice_Part_Result_Rec::*field;
    const char *name;
};

// The parts' fields in scan order: top flange, bottom flange, web, and the
// web of a flat bar, which is the bar itself. The beam's web taken as a
// plate is named by its report heading "Träger", apart from the web plates.
const Named_Field TOP[] = {{&Splice_Part_Result_Rec::u_outer_plates, "Obergurt - Außenlasche"},
                           {&Splice_Part_Result_Rec::u_inner_plates, "Obergurt - Innenlaschen"},
                           {&Splice_Part_Result_Rec::u_bolt_shear, "Obergurt - Schrauben (Abscheren)"},
                           {&Splice_Part_Result_Rec::u_bolt_bearing, "Obergurt - Schrauben (Lochleibung)"},
                           {&Splice_Part_Result_Rec::u_stresses, "Obergurt - Spannungen"}};
// Row order decides ties, because Raise keeps the first of equal values: with 0.80 for both the
// outer plate and bolt shear, the verdict names the "Außenlasche".
const Named_Field BOTTOM[] = {
    {&Splice_Part_Result_Rec::u_outer_plates, "Untergurt - Außenlasche"},
    {&Splice_Part_Result_Rec::u_inner_plates, "Untergurt - Innenlaschen"},
    {&Splice_Part_Result_Rec::u_bolt_shear, "Untergurt - Schrauben (Abscheren)"},
    {&Splice_Part_Result_Rec::u_bolt_bearing, "Untergurt - Schrauben (Lochleibung)"},
    {&Splice_Part_Result_Rec::u_stresses, "Untergurt - Spannungen"}};
// Slip has its own row because Check_Web_Bolt_Shear files slip-resistant bolts under u_bolt_slip;
// the flange check files them under u_bolt_shear, so TOP and BOTTOM have no such row.
const Named_Field WEB[] = {{&Splice_Part_Result_Rec::u_outer_plates, "Steg - Laschen"},
                           {&Splice_Part_Result_Rec::u_beam_web, "Steg - Träger"},
                           {&Splice_Part_Result_Rec::u_bolt_shear, "Steg - Schrauben (Abscheren)"},
                           {&Splice_Part_Result_Rec::u_bolt_bearing, "Steg - Schrauben (Lochleibung)"},
                           {&Splice_Part_Result_Rec::u_stresses, "Steg - Spannungen"},
                           {&Splice_Part_Result_Rec::u_bolt_slip, "Steg - Schrauben (Gleitfestigkeit)"}};
// The four buckling and edge rows get their values from Check_Plates_And_Web, under compression
// without bending. A field without a row here enters neither u_max nor the governing name.
const Named_Field BAR[] = {
    {&Splice_Part_Result_Rec::u_outer_plates, "Laschen"},
    {&Splice_Part_Result_Rec::u_beam_web, "Träger"},
    {&Splice_Part_Result_Rec::u_bolt_shear, "Schrauben (Abscheren)"},
    {&Splice_Part_Result_Rec::u_bolt_bearing, "Schrauben (Lochleibung)"},
    {&Splice_Part_Result_Rec::u_stresses, "Spannungen"},
    {&Splice_Part_Result_Rec::u_bolt_slip, "Schrauben (Gleitfestigkeit)"},
    {&Splice_Part_Result_Rec::u_outer_buckling, "Laschen (Beulen zwischen den Schrauben)"},
    {&Splice_Part_Result_Rec::u_web_buckling, "Träger (Beulen zwischen den Schrauben)"},
    {&Splice_Part_Result_Rec::u_outer_edge, "Laschen (freier Rand)"},
    {&Splice_Part_Result_Rec::u_web_edge, "Träger (freier Rand)"}};

// Raises gov by u: a failed value governs and stays, a larger one replaces
// (the first of equal ones is kept), each with its name.
void Raise(Splice_Governing_Rec &gov, double u, const char *name)
{
    // The name follows the value only when the value changes. From 0.80, another 0.80 keeps the
    // old name, a failed -1 takes over, and a later 0.95 leaves the -1 and its name in place.
    const double before = gov.u;
    gov.u = Nachweis_Max_Case(gov.u, u);
    if (gov.u != before) gov.name = name;
}

// N is deduced from the table, so tables of 5, 6 and 10 rows share this loop. The part is not
// const because its u_max is written here.
template <size_t N>
Splice_Governing_Rec Part_Max(Splice_Part_Result_Rec &part, const Named_Field (&fields)[N])
{
    // Starting from 0 without a name means that a part whose fields are all 0 returns a null name.
    Splice_Governing_Rec gov{0.0, nullptr};
    for (const Named_Field &f : fields) Raise(gov, part.*f.field, f.name);
    part.u_max = gov.u;
    return gov;
}

} // namespace

// Run this once the beam's checks have filled the part records: it writes each u_max and
// u_splice_l, which the case value and the return code of Splice_Verify_Case read afterwards.
Splice_Governing_Rec Splice_Fold_Beam(Joint_Result_Side_Rec *res, int failed, int flat_bar)
{
    Splice_Governing_Rec side{0.0, nullptr};
    if (!res) return side;
    for (const Splice_Governing_Rec &part :
         {Part_Max(res->top_flange, TOP), Part_Max(res->bottom_flange, BOTTOM),
          flat_bar ? Part_Max(res->web, BAR) : Part_Max(res->web, WEB)})
        Raise(side, part.u, part.name);
    // The override follows the fold, so the parts keep their own u_max. It also covers failures
    // that no part field records, such as a force split that could not be made.
    if (failed) side = {-1.0, nullptr};
    res->u_splice_l = side.u;
    return side;
}

// beam is a copy, so u_splice_l stays free of the section checks. A beam at 0.72 from its bolts
// with 0.85 in the section stresses is shown as 0.85, "Querschnitt - Spannungen".
Splice_Governing_Rec Splice_Beam_Verdict_Value(const Joint_Result_Side_Rec *res, Splice_Governing_Rec beam)
{
    if (!res) return beam;
    Raise(beam, res->u_splice_sigma, "Querschnitt - Spannungen");
    Raise(beam, res->u_splice_ct, "Querschnitt - c/t-Wert");
    return beam;
}

void Splice_Print_Beam_Heading(FILE *out, int D, int side, int single)
{
    if (!out) return;
    const char *word = side == 1 ? "rechts" : "links";
    if (single) {
        if (D < 1) return;
        // The head stands on the page of what follows it: room for itself
        // and for the numbered heading after it, which reserves 3 cm.
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 4.0);
        Doc_Add_Space(0.3);
        Doc_Printf(out, "%s╬_Träger %s\n", doc_message_prefix, word);
        return;
    }
    // The caller takes side 1 first, so side 0 follows another beam's block and needs the gap.
    if (side == 0) Doc_Add_Space(0.3);
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading_Bookmark(out, report_heading_level, 16, "Träger %s", word);
    // Raised only after the beam's own heading is printed, so that the headings of its checks fall
    // one level below it.
    report_heading_level++;
    Doc_Add_Space(0.3);
}

void Splice_Close_Beam(FILE *out)
{
    // The same null test as in the heading function keeps the raising and lowering of the level
    // paired; the caller skips this call in single mode, where the level was not raised.
    if (!out) return;
    Doc_End_Paragraph(out);
    OLI_setBookmark(out, 17, nullptr);
    report_heading_level--;
}

void Splice_Print_Beam_Verdict(FILE *out, int D, int side, int single, int computed, Splice_Governing_Rec gov,
                               const char *rule)
{
    if (!out) return;
    const char *P = doc_message_prefix;
    const char *word = single ? "" : side == 1 ? "rechts" : "links";
    if (D >= 1) {
        Doc_End_Paragraph(out);
        OLI_reserveSpaceCM(out, 3.0);
        Oli_Printf_Heading(out, report_heading_level, "Nachweisergebnis");
        Doc_Add_Space(0.3);
    }
    // The heading above is already out, so a beam without a result still shows the reason under
    // it; gov is not read on this path.
    if (!computed) {
        if (rule)
            Doc_Print_Red_Message(out, rule);
        else
            Doc_Print_Calc_Error(out, "");
        return;
    }
    Doc_Printf(out, "%s%sMaximale Ausnutzung╬r:  max U╬\\%s╬r = ", P, D >= 1 ? "" : "╬_╬H", word);
    Nachweis_Print_U(out, gov.u);
    Doc_Printf(out, "\n");
    if (D >= 1 && gov.name) Doc_Printf(out, "%s╬S%s\n", P, Doc_Format_Violet_Message(gov.name));
}

// Works from the stored side values, not from u_case. Sides with 0.64, 0.70, 0.10 and 0.81, 0.55,
// 0.10 give 0.81.
double Splice_Case_Value(const Joint_Result_Rec *result)
{
    if (!result) return 0.0;
    double u = 0.0;
    for (const Joint_Result_Side_Rec &b : result->sides)
        for (double v : {b.u_splice_l, b.u_splice_sigma, b.u_splice_ct}) u = Nachweis_Max_Case(u, v);
    return u;
}

void Splice_Print_Case_Verdict(FILE *out, int D, int case_index, double u_all)
{
    if (!out || case_index < 0 || D < 1) return;
    Doc_End_Paragraph(out);
    OLI_reserveSpaceCM(out, 3.0);
    Oli_Printf_Heading(out, report_heading_level, "Nachweisergebnis gesamt");
    Doc_Add_Space(0.3);
    // Failure is tested first because its marker -1 is also below 0.001 and would otherwise print
    // nothing. A case without any utilisation gets the heading alone.
    if (Nachweis_U_Failed(u_all)) {
        Doc_Print_Calc_Error(out, "");
    } else if (u_all > 0.001) {
        // The printed number is 1-based: case_index 0 appears as Lf1.
        Doc_Printf(out, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = ", doc_message_prefix, case_index + 1);
        Nachweis_Print_U(out, u_all);
        Doc_Printf(out, "\n");
    }
}
