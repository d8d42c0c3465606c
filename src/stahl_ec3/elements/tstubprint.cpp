// Four-bolt note and input report of the equivalent T-stub.
#include "stahl_ec3/elements/tstubprint.h"

#include <string>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/elements/boltprint.h"

// Every caller sets the result after "nach", so the phrases start with a dative article and need
// the same form if one is added. The returned pointers are string literals, so nobody frees them.
const char *Tstub_Get_Four_Bolt_Source(int method_4)
{
    switch (method_4) {
    case 0:
        return "dem Schlussbericht des AIF-Projekts 15059";
    case 1:
        return "der Dissertation über Stirnblechverbindungen mit vier Schrauben je Schraubenreihe";
    // Method 2 and every value outside 0 to 2 end here, so the function never returns null and the
    // result can go straight into a %s.
    default:
        return "dem Bemessungshandbuch für typisierte Stirnblechverbindungen, Band 3";
    }
}

// Prints up to three parts in a fixed order: the connection label when ih is 0 or 1, the sentence
// that the code does not cover four bolts per row, and the design source. The detail level only
// affects the description after the label.
void Tstub_Print_Four_Bolt_Note(int method_4, int ih, FILE *out, int detail)
{
    if (!out) return;
    // The tab stop has to be set before the first line that contains a ╬t mark, because both the
    // description and the following sentence are aligned with it.
    const double tab = 12.0;
    Doc_Set_Tabs(2, nullptr, &tab, 1);
    const char *P = doc_message_prefix;
    std::string lead = P;
    if (ih == 1 || ih == 0) {
        Doc_Printf(out, ih == 1 ? "%sIH2-Anschluss: " : "%sIH4-Anschluss: ", P);
        // Above detail 1 the label is followed by the description and a line break, so the next
        // sentence starts a new line. At detail 1 or less no break is printed and that sentence
        // continues directly after the label.
        if (detail > 1) {
            Doc_Printf(out, ih == 1 ? "╬tStirnblechverbindung ohne Überstand mit vier Schrauben in einer "
                                      "Schraubenreihe mit Zugbelastung"
                                    : "╬tStirnblechverbindung mit Überstand mit je vier Schrauben in zwei "
                                      "Schraubenreihen mit Zugbelastung");
            Doc_Printf(out, "\n");
        }
        // With a label the sentence begins with a tab, so it stands in the column of the
        // description instead of under the label. For other values of ih the lead stays the bare
        // prefix.
        lead += "╬t";
    }
    Doc_Printf(out,
               "%sVerbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 ╬_nicht╬r behandelt.\n",
               lead.c_str());
    Doc_Printf(out, "%sDie Bemessung erfolgt nach ", P);
    Doc_Printf(out, "%s", Tstub_Get_Four_Bolt_Source(method_4));
    Doc_Printf(out, ".\n");
    Doc_Add_Space(0.3);
}

namespace {

// The indent of the report's blocks: 0.3 cm in from where the report starts.
struct Report_Block {
    // The indent is read once, when the object is created, so it must be constructed before
    // anything shifts the indent. open() and close() set absolute values and do not accumulate:
    // starting at 1.0, open() gives 1.3 however often it is called, and close() always returns to
    // 1.0.
    double indent = Doc_Get_Left_Indent();
    void open() const { Doc_Set_Left_Indent(indent + 0.3); }
    void close() const { Doc_Set_Left_Indent(indent); }
};

// The flange, its backing plate or, with four bolts, the tension stiffener.
void Print_Plates(const Tstub_Rec *r, FILE *out, int detail, bool four, const Report_Block &block)
{
    const char *P = doc_message_prefix;
    const int kind = r->kind;
    Doc_Printf(out, "%s╬HT-Stummelflansch╬r mit ", P);
    // The flange and the stiffener choose their print option by different conditions, so the two
    // cannot share one value. For kind 1 with four bolts and method 0, the flange gets 65 while
    // the stiffener below gets 81.
    Plate_Print_Dimensions(&r->flange, out, kind == 2 || (four && r->method_4 == 1) ? 81 : 65, detail, "f");
    // A backing plate is reported only for a column flange with two bolts per row. With four bolts
    // this branch is skipped even if backing_plates is set, and the stiffener is printed instead.
    if (!four && kind == 0 && r->backing_plates) {
        block.open();
        Doc_Printf(out, "%sVerstärkungsblech mit ", P);
        Doc_Printf(out, "Dicke t╬\\p╬r = %.1lf mm\n", r->t_bp);
        block.close();
    } else if (four) {
        Doc_Printf(out, "%s╬HZugsteife╬r mit ", P);
        Plate_Print_Dimensions(&r->stiffener, out, kind == 1 || kind == 2 ? 81 : 65, detail, "st");
    }
}

void Print_Fasteners(const Tstub_Rec *r, FILE *out, int detail, const Report_Block &block)
{
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%s╬HVerbindungsmittel\n", P);
    block.open();
    Bolt_Print(&r->bolt, -1, 6, out, detail);
    // A thickness of 0.1 mm or less counts as not given, and the line is left out.
    if (r->t2 > 0.1) Doc_Printf(out, "%sDicke des Anschlussblechs t╬\\2╬r = %.1lf mm\n", P, r->t2);
    block.close();
}

// The tension per bolt of each row.
void Print_Loads(const Tstub_Rec *r, FILE *out, const Report_Block &block)
{
    const char *P = doc_message_prefix;
    Doc_Printf(out, "%s╬HBelastung\n", P);
    block.open();
    // The row count is limited locally because the record is const and may not have passed the
    // calculation's own check of n_b. A count of 0 still prints one load, and a count above
    // TSTUB_MAX_ROWS is cut there, which bounds the index into F_t_Ed.
    const int rows = r->n_b < 1 ? 1 : r->n_b > TSTUB_MAX_ROWS ? TSTUB_MAX_ROWS : r->n_b;
    for (int i = 0; i < rows; i++) {
        Doc_Printf(out, "%sBemessungswert der Zugkraft je Schraube ", P);
        // The row number appears only when there are several rows, and counts from 1 while the
        // array counts from 0.
        if (rows > 1) Doc_Printf(out, "in Reihe %d ", i + 1);
        Doc_Printf(out, "F╬\\t,Ed╬r = %.1lf kN\n", Unit_N_To_kN(r->F_t_Ed[i]));
    }
    block.close();
}

// What is verified, the bolts per row and the method.
void Print_Method(const Tstub_Rec *r, FILE *out, bool four)
{
    const char *P = doc_message_prefix;
    const int kind = r->kind;
    // With given lengths the heading for the verified part is omitted; the lines that then replace
    // the distances do not depend on the kind either.
    if (!r->leff_given) {
        if (kind == 0)
            Doc_Printf(out, "%sNachweis des Stützenflanschs\n", P);
        else if (kind == 1)
            Doc_Printf(out, "%sNachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n", P);
        else
            Doc_Printf(out, "%sNachweis des überstehenden Teils des Anschlussblechs (Stirnblech)\n", P);
    }
    if (four) {
        Doc_Printf(out, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d", P, 4);
        // The connection name is added only for an inner row next to the stiffener; ih2 then
        // decides between the two names.
        if (r->row_inner && r->row_next_to_stiffener)
            Doc_Printf(out, " (%s-Anschluss)", r->ih2 ? "IH2" : "IH4");
        Doc_Printf(out, "\n");
        Doc_Printf(out, "%sBerechnungsmethode nach ", P);
        Doc_Printf(out, "%s", Tstub_Get_Four_Bolt_Source(r->method_4));
        Doc_Printf(out, "\n");
    } else {
        Doc_Printf(out, "%sAnzahl Schrauben je Schraubenreihe n╬\\sr╬r = %d\n", P, 2);
    }
    // t62_method counts from 0 and the report from 1, so a stored 0 prints as "Verfahren 1". With
    // four bolts the choice is reported only for method 1.
    if (!four || r->method_4 == 1) Doc_Printf(out, "%sAnwendung von Verfahren %d\n", P, r->t62_method + 1);
}

// Given effective lengths: the distances they were found with and the lengths.
void Print_Given_Lengths(const Tstub_Rec *r, FILE *out, bool four)
{
    const char *P = doc_message_prefix;
    if (!four) {
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Flanschrand e = %.1lf mm\n", P, r->e);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Steganschnitt m = %.1lf mm\n", P, r->m);
    } else {
        Doc_Printf(out, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", P, r->w);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Stirnblechs e = %.1lf mm\n", P,
                   r->e);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", P, r->m);
        if (r->row_next_to_stiffener)
            Doc_Printf(out,
                       "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n",
                       P, r->m2);
    }
    // Both lengths are printed as stored. When leff_given is set, Tstub_Calc_Effective_Lengths
    // leaves them unchanged and only tests that each is at least 0.001.
    Doc_Printf(out, "%sWirksame Länge des T-Stummels für Modus 1 ▓l╬\\eff,1╬r = %.1lf mm\n", P,
               r->sum_leff_1);
    Doc_Printf(out, "%sWirksame Länge des T-Stummels für Modus 2 ▓l╬\\eff,2╬r = %.1lf mm\n", P,
               r->sum_leff_2);
}

// The distances of a computed T-stub, by its kind: extension, end plate, column flange.
void Print_Distances(const Tstub_Rec *r, FILE *out, bool four)
{
    const char *P = doc_message_prefix;
    const int kind = r->kind;
    const bool next = r->row_next_to_stiffener != 0;
    if (four) {
        if (kind == 2)
            Doc_Printf(out, "%sSchweißnahtdicke am Trägerzugflansch a╬\\st╬r = %.1lf mm\n", P, r->a_st);
        Doc_Printf(out, "%sAbstand der Schraubenachsen voneinander w = %.1lf mm\n", P, r->w);
    }
    if (kind == 2) {
        Doc_Printf(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n",
                   P, r->e);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Zugrand des Anschlussblechs e╬\\1╬r = %.1lf mm\n",
                   P, r->e1);
        // For the extension the distance to the flange is taken from m_x, not from m or m2,
        // although the report labels it m with index 1.
        Doc_Printf(out,
                   "%sAbstand der Schraubenachse zum Anschnitt des Trägerzugflanschs m╬\\1╬r = %.1lf mm\n", P,
                   r->m_x);
    } else if (kind == 1) {
        Doc_Printf(out, "%sAbstand der Schraubenachse zum seitlichen Rand des Anschlussblechs e = %.1lf mm\n",
                   P, r->e);
        // For an end plate between the flanges, e1 is shown only above 0.1 mm, since it concerns
        // an end row alone. The column flange branch prints it in every case.
        if (r->e1 > 0.1)
            Doc_Printf(out,
                       "%sAbstand der Schraubenachse zum freien Ende des Anschlussblechs (Endreihe) "
                       "e╬\\1╬r = %.1lf mm\n",
                       P, r->e1);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Steganschnitt des Trägers m = %.1lf mm\n", P, r->m);
        if (next)
            Doc_Printf(out,
                       "%sAbstand der Schraubenachse zum Flanschanschnitt des Trägers m╬\\2╬r = %.1lf mm\n",
                       P, r->m2);
        if (four) Doc_Printf(out, "%sDicke des T-Stummelstegs t╬\\w╬r = %.1lf mm\n", P, r->t_w);
    } else {
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Flanschrand der Stütze e = %.1lf mm\n", P, r->e);
        Doc_Printf(out,
                   "%sAbstand der Schraubenachse zum freien Ende des Stützenflanschs (Endreihe) e╬\\1╬r "
                   "= %.1lf mm\n",
                   P, r->e1);
        Doc_Printf(out, "%sAbstand der Schraubenachse zum Steganschnitt der Stütze m = %.1lf mm\n", P, r->m);
        if (next)
            Doc_Printf(
                out,
                "%sAbstand der Schraubenachse zum Anschnitt der nächsten Stegsteife m╬\\2╬r = %.1lf mm\n", P,
                r->m2);
        if (four) Doc_Printf(out, "%sStegdicke der Stütze t╬\\w╬r = %.1lf mm\n", P, r->t_w);
    }
}

// The rows of a column flange or an end plate: one alone, or a group.
void Print_Rows(const Tstub_Rec *r, FILE *out)
{
    const char *P = doc_message_prefix;
    const int kind = r->kind;
    const bool next = r->row_next_to_stiffener != 0;
    // A count of 0 or less is described like a single row. The early return keeps the spacing p
    // and the group wording for two rows or more, where they have a meaning.
    if (r->n_b <= 1) {
        Doc_Printf(out, "%sSchraubenreihe (2 Schrauben je Reihe) einzeln betrachtet (n╬\\b╬r = 1)\n", P);
        Doc_Printf(out, r->row_inner ? "%sinnere Schraubenreihe" : "%säußere Schraubenreihe", P);
        if (next) Doc_Printf(out, kind == 1 ? " neben dem Trägerzugflansch" : " neben einer Steife");
        Doc_Printf(out, "\n");
        return;
    }
    if (kind == 1)
        Doc_Printf(out, "%sAnzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = %d\n", P, r->n_b);
    else
        Doc_Printf(out, "%sAnzahl Schraubenreihen (%d Schrauben je Reihe) n╬\\b╬r = %d\n", P,
                   Tstub_Bolts_Per_Row(r->n_sr), r->n_b);
    Doc_Printf(out, "%sAbstand der Schraubenreihen voneinander p = %.1lf mm\n", P, r->p);
    // Several rows can still be rated one by one: row_individual selects the wording here, and in
    // the length calculation it is passed on to each row of the group.
    Doc_Printf(out,
               r->row_individual ? "%sSchraubenreihe einzeln betrachtet\n"
                                 : "%sSchraubenreihe als Teil einer Gruppe von Schraubenreihen betrachtet\n",
               P);
    if (next)
        Doc_Printf(out,
                   kind == 1 ? "%sEine (innere) Schraubenreihe befindet sich neben dem Trägerzugflansch\n"
                             : "%sEine (innere) Schraubenreihe befindet sich neben einer Steife\n",
                   P);
}

} // namespace

// Only reads the record, so it can run before or after the calculation. The indent is shared
// document state, and every path that opens the block also closes it, leaving the caller's indent
// as it was.
void Tstub_Print_Flange_Report(const Tstub_Rec *r, FILE *out, int detail)
{
    if (!r || !out) return;
    const char *P = doc_message_prefix;
    const Report_Block block;
    // Decided once and handed to the helpers, so that all sections agree on which of the two
    // layouts they print.
    const bool four = Tstub_Bolts_Per_Row(r->n_sr) == 4;
    Print_Plates(r, out, detail, four, block);
    Print_Fasteners(r, out, detail, block);
    if (r->with_loads) Print_Loads(r, out, block);

    Doc_Printf(out, "%s╬HNachweisparameter\n", P);
    block.open();
    Print_Method(r, out, four);
    // Given lengths replace both the distances and the row description. Otherwise the row
    // description follows for kinds 0 and 1, while the extension, kind 2, prints distances only.
    if (r->leff_given) {
        Print_Given_Lengths(r, out, four);
    } else {
        Print_Distances(r, out, four);
        if (r->kind == 0 || r->kind == 1) Print_Rows(r, out);
    }
    if (r->l_stub) {
        // A requested L-stub that does not meet the test ends the report here, without the lines
        // below. This exit must therefore write the closing blank line and restore the indent
        // itself.
        if (!Tstub_Is_L_Stub(r)) {
            Doc_Printf(out, "\n");
            block.close();
            return;
        }
        Doc_Printf(out, "%sBerechnung als L-Stummelflansch (reduzierter T-Stummelflansch)\n", P);
    }
    // The single bolt in the extension is mentioned only when loads are part of the report.
    if (r->kind == 2 && !four && r->one_bolt_ext && r->with_loads)
        Doc_Printf(out, "%sNachweis für nur eine Schraube im Überstand\n", P);
    Doc_Printf(out, "\n");
    block.close();
}
