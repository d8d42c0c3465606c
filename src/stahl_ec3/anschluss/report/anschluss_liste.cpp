// The geometric part of the input echo of the moment joint.
#include "stahl_ec3/anschluss/report/anschluss_liste.h"

#include <algorithm>

#include "output/einheit.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/anschluss/input/datencheck.h"
#include "stahl_ec3/anschluss/input/korrektur.h"
#include "stahl_ec3/anschluss/model/geometrie.h"
#include "stahl_ec3/elements/boltprint.h"
#include "stahl_ec3/elements/plate.h"
#include "stahl_ec3/elements/weldprint.h"
#include "stahl_ec3/sections/xsectdef.h"
#include "stahl_ec3/sections/xsectprint.h"

namespace {

// Base of the flag word for Plate_Print_Dimensions. Callers clear 0x10 (0x60) when the plate has
// no length and 0x20 (0x50) when it has no width. The low bits stay zero here so that the value of
// Material_Flag can simply be added.
constexpr int T_B_L = 0x70;

// Raises the left indent by 0.3 cm for its lifetime.
struct Indent {
    // The left indent is state of the document output, not of the listing. Constructor and
    // destructor change it by the same amount, so nested objects add up (two give 0.6 cm) and an
    // early return still restores it.
    Indent() { Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3); }
    ~Indent() { Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3); }
    // A copy would lower the indent a second time when it is destroyed, so copying is ruled out.
    Indent(const Indent &) = delete;
    Indent &operator=(const Indent &) = delete;
};

// Writes the input echo of one joint line by line to f. Joint_Print_Input drives it: Column_Block
// first, then for a side the bolts, Members and Connection_Block. The methods share the joint by
// reference, the output switches and the refused mark. Several print half a line and leave its end
// to the next call, so the order of the calls is part of the layout.
struct Listing {
    // A reference to the caller's record, not a copy: Members hands its side to the input
    // correction, so what is changed there stays in the caller's joint.
    Joint_Geom_Rec &g;
    FILE *f;
    int extra_info;
    // Section kinds the check accepts, ended by -1. The array has to outlive the listing, as just
    // the pointer is kept.
    const int *allowed;
    // Goes from 0 to 1 with the first refused section and is not reset, so one bad section marks
    // the whole joint while the listing carries on.
    int refused = 0;

    // Bits that make a plate print its own material. With one material common to the joint they
    // are dropped, because repeating it at the plates would say nothing new.
    int Material_Flag(int add) const { return g.common_material ? 0 : add; }

    // The last argument plays the part that Material_Flag has for plates: 0 under a common
    // material, otherwise 7 to add the section's own.
    void Section(Xsect_Rec &s) { Xsect_Print(&s, f, 1, extra_info, g.common_material ? 0 : 7); }

    void Check(Xsect_Rec &s)
    {
        // The check gets the stream as well, so its place among the calls decides where its
        // message can appear in the listing.
        if (Joint_Check_Allowed_Kinds(&s, allowed, f, 0, "")) refused = 1;
    }

    // Details of one bolt pattern, without the count, which Pattern_Block has already printed.
    // Spacings are printed just where they exist: p1 needs a second row and p2 a second bolt in
    // the row.
    void Pattern_Lines(const Splice_Bolt_Pattern_Rec &p)
    {
        Doc_Printf(f, "%s%s in der Scherfuge\n", doc_message_prefix,
                   p.thread_in_shear_plane ? "Gewinde" : "Schaft");
        // A bolt common to the joint is not repeated here. The -1 stands where Bolt_Block passes
        // the thread flag; the line above has already said whether thread or shank lies in the
        // shear plane.
        if (!g.common_bolt) Bolt_Print(&p.bolt, -1, 2, f, extra_info);
        // The pattern's bolts go through the cover plates and the beam: both take their holes.
        Bolt_Print_Hole_Plates(&p.bolt, "Laschen und Träger", f);
        Doc_Printf(f,
                   "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf mm\n",
                   doc_message_prefix, p.e2, p.e22);
        Doc_Printf(f, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n",
                   doc_message_prefix, p.e1, p.e11);
        if (p.rows > 1)
            Doc_Printf(f, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n",
                       doc_message_prefix, p.p1);
        if (p.per_row > 1)
            Doc_Printf(f, "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n",
                       doc_message_prefix, p.p2);
    }

    // The bolts of both beams: once when the patterns agree, else per beam.
    void Pattern_Block(const Splice_Plate_Group_Rec &grp, const char *count_line)
    {
        Doc_Printf(f, "%s", doc_message_prefix);
        const Splice_Bolt_Pattern_Rec &l = grp.bolts_left, &r = grp.bolts_right;
        // Equal patterns are printed once without a side word. The left one is taken, but either
        // would do.
        if (Splice_Compare_Bolt_Pattern(&l, &r)) {
            Doc_Printf(f, count_line, l.rows, l.per_row);
            Pattern_Lines(l);
            return;
        }
        Doc_Printf(f, "links: ");
        Doc_Printf(f, count_line, l.rows, l.per_row);
        {
            // The inner scope ends the indent before the heading of the right beam, which has to
            // stand at the same level as that of the left one.
            Indent in;
            Pattern_Lines(l);
        }
        Doc_Printf(f, "%s", doc_message_prefix);
        Doc_Printf(f, "rechts: ");
        Doc_Printf(f, count_line, r.rows, r.per_row);
        Indent in;
        Pattern_Lines(r);
    }

    // The label gets no line end, because Plate_Print_Dimensions continues the line and closes it.
    void Plate(const char *label, const Plate_Rec &p)
    {
        Doc_Printf(f, "%s%s", doc_message_prefix, label);
        Plate_Print_Dimensions(&p, f, T_B_L + Material_Flag(1), extra_info, "");
    }

    // Plates and bolts at one flange. where is the front part of a compound word and is followed
    // directly by "gurt", so "Ober- und Unter" becomes "Ober- und Untergurt" when one block covers
    // both flanges.
    void Flange_Group(const Splice_Plate_Group_Rec &grp, const char *where)
    {
        Doc_Printf(f, "%sLaschen am %sgurt:\n", doc_message_prefix, where);
        Indent in;
        Plate("Außenlasche: ", grp.outer_plate);
        if (grp.has_inner_plates) Plate("Innenlasche: ", grp.inner_plate);
        const Splice_Bolt_Pattern_Rec &l = grp.bolts_left, &r = grp.bolts_right;
        // Without bolts in both beams there is no pattern to describe. The plates stay listed,
        // while the bolt heading and the middle spacings w1 and w2 are left out.
        if (l.rows < 1 || l.per_row < 1 || r.rows < 1 || r.per_row < 1) return;
        Doc_Printf(f, "%sSchrauben im %sgurt:\n", doc_message_prefix, where);
        Indent bolts;
        Pattern_Block(grp, "%d x %d Schrauben je Gurthälfte\n");
        Doc_Printf(f, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                   doc_message_prefix, grp.w1);
        Doc_Printf(f, "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf mm\n",
                   doc_message_prefix, grp.w2);
    }

    // Plates at the web, or at the whole member when the beam is a flat, which has no web to name.
    // In a beam splice side 0 is the left beam, unlike the two-sided column joint, where side 0 is
    // the right one.
    void Web_Group(const Splice_Plate_Group_Rec &grp)
    {
        const Xsect_Rec &left = g.side[0].section;
        const char *member = left.type == XSECT_FLAT ? "Träger" : "Steg";
        Doc_Printf(f, "%sLaschen am %s:\n", doc_message_prefix, member);
        Indent in;
        Plate("2 Laschen: ", grp.outer_plate);
        // The plate is placed by its centre, at z_s plus the offset below the top edge, so half
        // its width is taken off to reach its upper edge. With z_s = 150, offset 10 and b = 200
        // the line shows 150 + 10 - 100 = 60 mm. The line end follows after the optional centring
        // remark.
        Doc_Printf(f, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm",
                   doc_message_prefix, left.z_s + g.splice_plate_offset - 0.5 * grp.outer_plate.b);
        if (g.splice_plate_centring == 1)
            Doc_Printf(f, " (Laschen mittig bzgl. der Systemlinie)");
        else if (g.splice_plate_centring == 2)
            Doc_Printf(f, " (Laschen mittig bzgl. des %s)",
                       Xsect_Is_In_Class(4, left.type) ? "Stegs" : "Trägers");
        Doc_Printf(f, "\n");
        if (grp.web_plate_ignores_corners)
            Doc_Printf(f, "%sLaschenkanten ggf. profilfolgend abgefast\n", doc_message_prefix);
        const Splice_Bolt_Pattern_Rec &l = grp.bolts_left, &r = grp.bolts_right;
        if (l.rows < 1 || r.rows < 1) return;
        Doc_Printf(f, "%sSchrauben im %s:\n", doc_message_prefix, member);
        Indent bolts;
        Pattern_Block(grp, "%d x %d Schrauben\n");
        Doc_Printf(f, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                   doc_message_prefix, grp.w1);
    }

    // Describes the splice as a whole, both beams and the plate groups 0 (top flange), 1 (web) and
    // 2 (bottom flange). It therefore takes no side number.
    void Cover_Plate_Block()
    {
        const Splice_Plate_Group_Rec &top = g.plate_group[0], &web = g.plate_group[1],
                                     &bottom = g.plate_group[2];
        // Equal flange groups share one block printed from the top group. With extra_info they are
        // listed separately even when they agree.
        const bool combined = Splice_Compare_Plate_Group(&top, &bottom) && !extra_info;
        Doc_Printf(f, "%sgeschraubter Laschenanschluss:\n", doc_message_prefix);
        if (g.splice_gap > 0.1)
            Doc_Printf(f, "%sSpalt zwischen den Trägern ús = %.1lf mm\n", doc_message_prefix, g.splice_gap);
        // Difference in height of the two top edges, found from the offset of the axes and the
        // distance z_s of either beam. With offset 10, left z_s = 150 and right z_s = 140 it is 20
        // mm.
        const double dz = g.splice_axis_offset + g.side[0].section.z_s - g.side[1].section.z_s;
        if (dz > 0.1)
            Doc_Printf(f, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n", doc_message_prefix,
                       dz);
        if (g.splice_contact) Doc_Printf(f, "%sDruckkraftübertragung über Kontakt\n", doc_message_prefix);
        if (top.has_outer_plates) Flange_Group(top, combined ? "Ober- und Unter" : "Ober");
        // Skipped when combined, since the block of the top flange has then already spoken for the
        // bottom one.
        if (bottom.has_outer_plates && !combined) Flange_Group(bottom, "Unter");
        if (web.has_outer_plates) Web_Group(web);
    }

    // The edge words: top and bottom of the beam, or left and right of a
    // lying beam (which = 0 the upper, 1 the lower edge).
    const char *Edge(int which) const
    {
        if (Lying()) return which == 0 ? "links (oben)" : "rechts (unten)";
        return which == 0 ? "oben" : "unten";
    }

    // The plates that go with a welded connection. Corner variants 1 and 2 show the tension plate,
    // variant 3 and the beam splice the intermediate plate if it has a length. Any other welded
    // joint gets the heading and, at a column, perhaps the edge distance.
    void Welded_Block(int k)
    {
        const Joint_Side_Rec &s = g.side[k];
        const int v = Corner_Variant();
        Doc_Printf(f, "%sgeschweißter Anschluss%s:\n", doc_message_prefix, Lying() ? " (liegend)" : "");
        if (g.state == JOINT_FRAME_CORNER && (v == 1 || v == 2)) {
            int exists = 0;
            double a_f = 0.0, a_w = 0.0;
            Plate_Rec p;
            // The plate starts from a defined state before Joint_Get_Tension_Plate fills it in, so
            // that the dimensions printed below do not come from uninitialised memory.
            Plate_Init(&p);
            Joint_Get_Tension_Plate(&g, k, 0, &exists, nullptr, &a_f, &a_w, &p);
            Doc_Printf(f, "%sZugblech: ", doc_message_prefix);
            Plate_Print_Dimensions(&p, f, 0x60 + Material_Flag(3), extra_info, "z");
            // The dimensions end their own line; the welds get one of theirs.
            if (a_f > 0.1 || a_w > 0.1)
                Doc_Printf(f, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm\n",
                           doc_message_prefix, g.head_plate_a_f, g.head_plate_a_w);
        } else if ((v == 3 || g.state == JOINT_BEAM_SPLICE) && g.inter_plate.l > 0.1) {
            Doc_Printf(f, "%sZwischenblech: ", doc_message_prefix);
            Plate_Print_Dimensions(&g.inter_plate, f, T_B_L, extra_info, "zw");
            Indent in;
            // Left without a line end, because a corner of variant 3 adds the inclination to the
            // same line; the line end after it serves both cases.
            Doc_Printf(f, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm", doc_message_prefix,
                       g.inter_plate_h_o, g.inter_plate_h_u);
            if (v == 3)
                Doc_Printf(f, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                           90.0 - s.derived_angle);
            Doc_Printf(f, "\n");
        }
        // The column's free edge matters just where a beam meets a column; a value near zero means
        // that no such edge was given.
        if (g.state == JOINT_BEAM_TO_COLUMN && s.e_1_col > 0.001)
            Doc_Printf(
                f,
                "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n",
                doc_message_prefix, s.e_1_col);
    }

    // The end plate with its projections and, if there is one, the separation layer behind it. The
    // words "links" and "rechts" are added for corner variant 2, where the plate lies and its
    // upper and lower ends become left and right.
    void End_Plate_Head(const Joint_Side_Rec &s)
    {
        const int v = Corner_Variant();
        Doc_Printf(f, "%sgeschraubter Stirnblechanschluss%s:\n", doc_message_prefix,
                   Lying() ? " (liegend)" : "");
        // The plate is named just when a second plate, the layer, follows; alone, the heading
        // already says what the dimensions belong to.
        Doc_Printf(f, "%s%s", doc_message_prefix, s.separation_layer ? "Stirnblech:  " : "");
        Plate_Print_Dimensions(&s.end_plate, f, T_B_L + Material_Flag(7), extra_info, "p");
        Doc_Printf(f, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s", doc_message_prefix,
                   s.end_plate_h_o, v == 2 ? " (links)" : "", s.end_plate_h_u, v == 2 ? " (rechts)" : "");
        if (v == 3)
            Doc_Printf(f, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°", 90.0 - s.derived_angle);
        Doc_Printf(f, "\n");
        if (!s.separation_layer) return;
        Doc_Printf(f, "%sthermische Trennschicht (Modell: bewehrtes Elastomerlager):\n", doc_message_prefix);
        Doc_Printf(f, "%s", doc_message_prefix);
        Plate_Print_Dimensions(&s.layer, f, T_B_L, extra_info, "e");
        Doc_Printf(f, "%sRandabstand ü╬\\e╬r = %.1lf mm,  Materialsicherheit └╬\\e╬r = %.2lf",
                   doc_message_prefix, s.layer_edge, s.layer_gamma);
        if (s.side_value_b > 0.1) Doc_Printf(f, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²", s.side_value_b);
        // The last remark depends on how the bolt forces are found. Option 0 announces them from
        // the bending resistance and suppresses the preload. Otherwise the preload is shown,
        // converted from N to kN, for an HV set that is not slip resistant; in the remaining cases
        // nothing is added.
        if (s.side_option_a == 0)
            Doc_Printf(f, ",  Schraubenkräfte aus Biegetragfähigkeit");
        else if (s.bolt.hv_set && !s.bolt.slip_resistant)
            Doc_Printf(f, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN",
                       Unit_N_To_kN_Div(s.layer_preload));
        Doc_Printf(f, "\n");
    }

    void Cleat_Head(const Joint_Side_Rec &s)
    {
        Doc_Printf(f, "%sgeschraubter Anschluss mit Flanschwinkeln:\n", doc_message_prefix);
        // Xsect_Print gets a copy because the side is const here; the joint's own section2 cannot
        // be changed by the printing.
        Xsect_Rec cleat = s.section2;
        Xsect_Print(&cleat, f, 1, extra_info, g.common_material ? 0 : 5);
        Doc_Printf(f, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n", doc_message_prefix, s.cleat_length);
        Doc_Printf(f, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n", doc_message_prefix,
                   s.cleat_gap);
    }

    // The bolt rows of an end plate; with four bolts per row each row's
    // bolts, four rows on the first line and three on each further one.
    void End_Plate_Rows(const Joint_Side_Rec &s)
    {
        // The cap keeps the reads of row_bolts and row_kind inside their arrays, whatever row
        // count was entered.
        const int n = std::min(s.rows, static_cast<int>(JOINT_MAX_ROWS)), m = s.bolts_per_row;
        bool all_four = true;
        for (int i = 0; i < n; i++) all_four = all_four && s.row_bolts[i] == 4;
        // "(maximal)" tells the reader that 4 is the largest count and that some row has fewer. It
        // is left out when all rows are full, and also for other bolt counts, which get no list of
        // rows.
        const char *closing = m == 4 && n >= 1 && !all_four ? " (maximal):" : "";
        Doc_Printf(f, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", doc_message_prefix, n,
                   n >= 2 ? "n" : "", m, closing);
        if (m != 4) return;
        const char *lead = doc_message_prefix;
        for (int i = 1; i <= n; i++) {
            int count = s.row_bolts[i - 1];
            const int kind = s.row_kind[i - 1];
            const char *word = "Außens";
            // A full row needs no position word, and neither does a row of kind 2, which is shown
            // with 0 bolts below. Otherwise kind 1 means inner bolts and anything else outer ones,
            // so count 2 with kind 1 reads "2 Innenschrauben".
            if (count == 4 || kind == 2)
                word = "S";
            else if (kind == 1)
                word = "Innens";
            if (kind == 2) count = 0;
            Doc_Printf(f, "%sReihe %d: %d %schrauben", lead, i, count, word);
            // Breaks come after rows 4, 7, 10 and so on. The test i < n avoids an empty line when
            // the last row falls on a break, because the line end after the loop closes that one.
            // With 7 rows there is one break, after row 4.
            const bool break_line = i < n && i >= 4 && (i - 4) % 3 == 0;
            if (break_line) Doc_Printf(f, "\n");
            // A row that opens a line needs the message prefix, one that continues it the
            // separator. lead carries this choice into the next pass.
            lead = break_line ? doc_message_prefix : ",  ";
        }
        Doc_Printf(f, "\n");
    }

    // Which rows carry the tension at either edge and which the shear; the
    // rows are numbered from the top, so tension at the bottom takes the
    // last rows and leaves the shear to the first.
    void Bolt_Groups(const Joint_Side_Rec &s)
    {
        const int n = s.rows, t_o = s.tension_rows, t_u = s.tension_rows_bottom;
        const int s_o = s.shear_rows, s_u = s.shear_rows_bottom;
        const char *up = Edge(0), *low = Edge(1);
        if (!g.tension_zone_rows_only) {
            if (t_o == 1)
                Doc_Printf(f, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe 1)\n",
                           doc_message_prefix, up);
            else if (t_o > 1)
                Doc_Printf(f, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen 1-%d)\n",
                           doc_message_prefix, t_o, up, t_o);
            // Shear rows that go with tension at the top are counted from the bottom: 2 of 6 rows
            // are rows 5-6. For tension at the bottom the call further down starts at row 1
            // instead.
            Shear_Rows(s_o, up, n - s_o + 1, n);
            if (t_u == 1)
                Doc_Printf(f, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe %d)\n",
                           doc_message_prefix, low, n);
            else if (t_u > 1)
                Doc_Printf(f, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen %d-%d)\n",
                           doc_message_prefix, t_u, low, n - t_u + 1, n);
            Shear_Rows(s_u, low, 1, s_u);
        } else {
            // With tension_zone_rows_only set, the rows are reported as considered one by one, and
            // the tension counts now give the size of the bolt groups. All rows then count for
            // shear, so the shear counts are not printed.
            Doc_Printf(f, "%salle Schraubenreihen einzeln betrachtet\n", doc_message_prefix);
            if (!g.auto_bolt_groups) {
                Doc_Printf(f, "%sZugrand %s: ", doc_message_prefix, up);
                // One row alone forms no group, so counts below 2 read as "keine Schraubengruppe".
                // This part is skipped when the groups are formed automatically, since entered
                // sizes would mean nothing then.
                if (t_o < 2)
                    Doc_Printf(f, "keine Schraubengruppe");
                else
                    Doc_Printf(f, "Schraubengruppe mit %d Reihen (1-%d)", t_o, t_o);
                Doc_Printf(f, "\n%sZugrand %s: ", doc_message_prefix, low);
                if (t_u < 2)
                    Doc_Printf(f, "keine Schraubengruppe");
                else
                    Doc_Printf(f, "Schraubengruppe mit %d Reihen (%d-%d)", t_u, n - t_u + 1, n);
                Doc_Printf(f, "\n");
            }
            Doc_Printf(f, "%salle Schraubenreihen zur Querkraftübertragung (Reihen 1-%d)\n",
                       doc_message_prefix, n);
        }
        // Automatic grouping is mentioned for two bolts per row and not for other counts, although
        // the flag belongs to the whole joint.
        if (g.auto_bolt_groups && s.bolts_per_row == 2)
            Doc_Printf(f, "%sSchraubengruppen automatisch bilden, Berücks. %s\n", doc_message_prefix,
                       g.group_consideration == 0 ? "der maßgebenden Gruppe" : "aller Gruppen bzgl. Reihe 1");
        if (g.mnv_interaction)
            Doc_Printf(
                f,
                "%sNachweis mit der Komponentenmethode: MNV-Interaktion nach Jaspart/Weynand (ECCS 2016)\n",
                doc_message_prefix);
    }

    // Prints nothing for a count of 0. For one row just first is used, which fits both callers:
    // with count 1 their ranges begin and end at the same row.
    void Shear_Rows(int count, const char *edge, int first, int last)
    {
        if (count == 1)
            Doc_Printf(f, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n",
                       doc_message_prefix, edge, first);
        else if (count > 1)
            Doc_Printf(f, "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n",
                       doc_message_prefix, count, edge, first, last);
    }

    // Receives the connections that are neither welded nor made with cover plates. End plate and
    // flange cleats have their own heading and rows; for another type just the general bolt
    // distances remain, with "Anschlussblech" as the plate's name.
    void Bolted_Block(const Joint_Side_Rec &s)
    {
        static const char *const four_bolt_sources[] = {"Forschungsbericht", "Dissertation",
                                                        "DSTV/DASt-Typisierte Anschlüsse"};
        const int type = s.conn_type, n = s.rows, m = s.bolts_per_row;
        if (type == JOINT_CONN_END_PLATE) End_Plate_Head(s);
        if (type == JOINT_CONN_CLEATS) Cleat_Head(s);
        Doc_Printf(f, "%sSchrauben im Anschluss:\n", doc_message_prefix);
        Indent in;
        if (type == JOINT_CONN_END_PLATE) {
            End_Plate_Rows(s);
            Bolt_Groups(s);
        }
        if (type == JOINT_CONN_CLEATS)
            Doc_Printf(f, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n", doc_message_prefix, m);
        const char *plate = type == JOINT_CONN_END_PLATE ? "des Stirnblechs"
                            : type == JOINT_CONN_CLEATS  ? "des Winkelprofils"
                                                         : "des Anschlussblechs";
        // More than two bolts in a row bring a second transverse spacing w2. The calculation
        // method for such rows is named for a beam splice and not for joints at a column.
        if (m > 2) {
            if (g.state == JOINT_BEAM_SPLICE) {
                Doc_Printf(f, "%sBerechnungsmethode (4 Schrauben je Reihe) nach ", doc_message_prefix);
                // The method is an index into the three names above, so a value outside 0 to 2
                // leaves the name blank instead of reading past the table.
                if (g.four_bolt_method >= 0 && g.four_bolt_method <= 2)
                    Doc_Printf(f, "%s", four_bolt_sources[g.four_bolt_method]);
                Doc_Printf(f, "\n");
            }
            Doc_Printf(f, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n",
                       doc_message_prefix, s.w_2);
        }
        Doc_Printf(f, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n",
                   doc_message_prefix, plate, s.e_2);
        if (type == JOINT_CONN_END_PLATE) {
            Doc_Printf(
                f, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n",
                doc_message_prefix, Lying() ? "linken (oberen)" : "oberen", plate, s.e_o);
            Doc_Printf(
                f, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n",
                doc_message_prefix, Lying() ? "rechten (unteren)" : "unteren", plate, s.e_u);
        } else if (type == JOINT_CONN_CLEATS) {
            // Cleats have a single bolt row at the column flange, so e_o serves as its edge
            // distance e1 and e_u is not printed.
            Doc_Printf(
                f,
                "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand %s e╬\\1╬r = "
                "%.1lf mm\n",
                doc_message_prefix, plate, s.e_o);
        }
        if (g.state != JOINT_BEAM_SPLICE && s.e_1_col > 0.001)
            Doc_Printf(f,
                       "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) "
                       "e╬\\1╬r' = %.1lf "
                       "mm\n",
                       doc_message_prefix, s.e_1_col);
        if (type == JOINT_CONN_END_PLATE && n >= 2) {
            // n rows have n - 1 spacings, and the cap keeps the index inside row_pitch. Entry i -
            // 1 is the distance from row i to row i + 1.
            const int gaps = std::min(n, static_cast<int>(JOINT_MAX_ROWS)) - 1;
            Doc_Printf(f, "%sAchsabstand der Schraubenreihen voneinander", doc_message_prefix);
            for (int i = 1; i <= gaps; i++) {
                Doc_Printf(f, "  p╬\\%d-%d╬r = %.1lf mm", i, i + 1, s.row_pitch[i - 1]);
                if (i == gaps) break;
                // Line breaks come after spacing 3, 9, 15 and so on, so the first line holds three
                // and later lines six. The last spacing leaves the loop before this test and gets
                // neither comma nor break.
                if (i % 6 == 3)
                    Doc_Printf(f, "\n%s", doc_message_prefix);
                else if (n > 2)
                    Doc_Printf(f, ",");
            }
            Doc_Printf(f, "\n");
        }
        if (type == JOINT_CONN_CLEATS) {
            Doc_Printf(f, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n", doc_message_prefix,
                       s.cleat_rows, m);
            // Edge distance and pitch at the beam flange are listed just for two or more rows; a
            // single row has no pitch.
            if (s.cleat_rows > 1) {
                Doc_Printf(
                    f,
                    "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels e╬\\t╬r = "
                    "%.1lf mm\n",
                    doc_message_prefix, s.cleat_e_t);
                Doc_Printf(
                    f, "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = %.1lf mm\n",
                    doc_message_prefix, s.cleat_p_t);
            }
        }
    }

    // The three welds of a welded or end-plate connection.
    void Connection_Welds(const Joint_Side_Rec &s)
    {
        // Weld kinds handed to Weld_Print. They stay -1 unless the joint itself fixes the kind: a
        // welded beam splice sets the web to 0 and the flanges to 0 or 1 depending on
        // weld_both_sides, and a welded corner of variant 3 sets both to 0. The two cases exclude
        // each other, as Corner_Variant is 0 for a splice.
        int flange_kind = -1, web_kind = -1;
        if (s.conn_type == JOINT_CONN_WELDED && g.state == JOINT_BEAM_SPLICE) {
            web_kind = 0;
            flange_kind = s.weld_both_sides == 2 ? 0 : 1;
        }
        if (s.conn_type == JOINT_CONN_WELDED && Corner_Variant() == 3) flange_kind = web_kind = 0;
        // In a lying joint the beam runs through and the column is the member that is welded on,
        // so the flanges and the web are named after the column.
        const char *member = Lying() ? "Stützen" : "Träger";
        Doc_Printf(f, "%sSchweißnähte im Anschluss:\n", doc_message_prefix);
        Indent in;
        Doc_Printf(f, "%s%sflansch %s:  ", doc_message_prefix, member, Edge(0));
        // The order in the weld array is fixed: 0 upper flange, 1 web, 2 lower flange. In a lying
        // joint the first and the last become left and right through Edge.
        Weld_Print(&s.weld[0], flange_kind, s.filler_plate, f, 2);
        Doc_Printf(f, "%s%ssteg:  ", doc_message_prefix, member);
        Weld_Print(&s.weld[1], web_kind, s.filler_plate, f, 2);
        Doc_Printf(f, "%s%sflansch %s:  ", doc_message_prefix, member, Edge(1));
        Weld_Print(&s.weld[2], flange_kind, s.filler_plate, f, 2);
        // The contact share is stated if at least one of the three welds has a thickness. It is
        // stored as a fraction, so 0.25 is printed as 25%.
        const bool welded = s.weld[0].a > 0.001 || s.weld[1].a > 0.001 || s.weld[2].a > 0.001;
        if (welded && s.contact_share > 0.001)
            Doc_Printf(f, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n", doc_message_prefix,
                       s.contact_share * 100.0);
    }

    void Triangular_Rib(const Joint_Side_Rec &s)
    {
        // A beam-to-column joint has ribs at both flanges and needs the plural, while the other
        // joints have one at the bottom. The plate data below are the same for both.
        Doc_Printf(f, "%sDreieckrippe%s im Anschluss:\n", doc_message_prefix,
                   g.state == JOINT_BEAM_TO_COLUMN ? "n (symmetrisch)" : " (unten)");
        Indent in;
        Doc_Printf(f, "%s", doc_message_prefix);
        // A rib without a width of its own is printed without one, by leaving 0x20 out of the flag
        // word.
        Plate_Print_Dimensions(&s.tri_rib, f, (s.tri_rib.b > 0.001 ? T_B_L : 0x50) + Material_Flag(3),
                               extra_info, "R");
        if (s.tri_rib_cut > 0.1)
            Doc_Printf(f, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", doc_message_prefix,
                       s.tri_rib_cut);
        if (s.tri_rib_a > 0.1)
            Doc_Printf(f, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", doc_message_prefix, s.tri_rib_a);
    }

    // The bolted splice in the beam of a welded frame corner. Its layout is fixed at two rows of
    // two bolts, so the side gives just distances and no counts. The bolt itself comes from
    // Bolt_Block, which Splice_Bolts switches on for this case.
    void Beam_End_Plate_Splice(const Joint_Side_Rec &s)
    {
        // haunch_length serves here as the distance L_p of the splice; Members prints the same
        // field as the length of a haunch.
        Doc_Printf(f, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n", doc_message_prefix,
                   s.haunch_length);
        Indent in;
        Doc_Printf(f, "%s", doc_message_prefix);
        Plate_Print_Dimensions(&s.beam_end_plate, f, T_B_L + Material_Flag(7), extra_info, "p");
        Doc_Printf(f, "%s2 Schraubenreihen mit je 2 Schrauben:\n", doc_message_prefix);
        Doc_Printf(f, "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = %.1lf mm\n",
                   doc_message_prefix, s.beam_splice_e_2);
        Doc_Printf(
            f, "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = %.1lf mm\n",
            doc_message_prefix, s.beam_splice_e_o);
        Doc_Printf(f, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", doc_message_prefix,
                   s.beam_splice_p);
    }

    // The verification parameters of a side's connection.
    void Connection_Block(int k)
    {
        const Joint_Side_Rec &s = g.side[k];
        Doc_Printf(f, "%s╬HNachweisparameter\n", doc_message_prefix);
        // Returns early because the cover plates are described for both beams at once, and the
        // weld, rib and beam splice lines below do not apply to them.
        if (s.conn_type == JOINT_CONN_COVER_PLATES) {
            Cover_Plate_Block();
            return;
        }
        if (s.conn_type == JOINT_CONN_WELDED)
            Welded_Block(k);
        else
            Bolted_Block(s);
        if (s.conn_type == JOINT_CONN_WELDED || s.conn_type == JOINT_CONN_END_PLATE) Connection_Welds(s);
        if (s.rib_plate) Triangular_Rib(s);
        if (s.conn_type == JOINT_CONN_WELDED && g.state == JOINT_FRAME_CORNER && s.beam_end_plate_splice)
            Beam_End_Plate_Splice(s);
    }

    // Defaults the calculation takes for a transverse stiffener of the
    // section: width the flange outstand, length the clear web height,
    // cut-out 1.5 a·√2 (welded) or 1.5 r (rolled).
    void Stiffener_Defaults(const Xsect_Rec &s, const Plate_Rec &p, double cut, Plate_Rec &out,
                            double &c) const
    {
        // The defaults go into a copy, so the entered zeros stay in the joint and the calculation
        // can still tell that nothing was entered. With h = 300 and flanges of 15 the length
        // becomes 270 mm.
        Plate_Copy(&p, &out);
        if (out.b < 0.1) out.b = Joint_Calc_Flange_Outstand(&s);
        if (out.l < 0.1) out.l = s.h - s.t_fo - s.t_fu;
        c = cut;
        // The long factor is 1.5 times the square root of 2. A welded section with a_u = 5 gets a
        // cut-out of 10.6 mm, a rolled one with r = 15 gets 22.5 mm.
        if (c < 0.1) c = s.rolled ? 1.5 * s.r : 2.121320343559643 * s.a_u;
    }

    void Web_Plates(const Xsect_Rec &s, int count, const Plate_Rec &plate, double a)
    {
        Doc_Printf(f, "%sVerstärkung des Profils durch %d Stegblech(e):\n", doc_message_prefix, count);
        Indent in;
        Plate_Rec p;
        Plate_Copy(&plate, &p);
        // The thickness has to be settled before the width, because the clear web height is worked
        // out with p.t. A missing thickness is taken from the web of the section.
        if (p.t < 0.1) p.t = s.t_w;
        if (p.b < 0.1) p.b = Joint_Calc_Web_Clear_Height(&s, a, p.t);
        Doc_Printf(f, "%s", doc_message_prefix);
        // The length has no default here; if it is missing, the flag word leaves it out.
        Plate_Print_Dimensions(&p, f, (p.l > 0.1 ? T_B_L : 0x60) + Material_Flag(3), extra_info, "s");
        if (a > 0.1) Doc_Printf(f, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", doc_message_prefix, a);
    }

    // Shared by the stiffeners of the column and of the beam. What is printed are the values after
    // Stiffener_Defaults, so a blank entry appears with the size that replaces it.
    void Stiffener_Lines(const Xsect_Rec &s, const Plate_Rec &plate, double cut, double a_f, double a_w)
    {
        Plate_Rec p;
        double c = 0.0;
        Stiffener_Defaults(s, plate, cut, p, c);
        Doc_Printf(f, "%s", doc_message_prefix);
        Plate_Print_Dimensions(&p, f, T_B_L + Material_Flag(3), extra_info, "st");
        if (c > 0.1)
            Doc_Printf(f, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", doc_message_prefix, c);
        Doc_Printf(f, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n", doc_message_prefix,
                   a_f, a_w);
    }

    // The column with its reinforcements: web plates, transverse stiffeners, diagonal stiffeners,
    // intermediate stiffeners and head plate. Diagonal stiffeners are listed just together with
    // transverse ones, as they refer back to their welds, width and cut-out.
    void Column_Block()
    {
        Xsect_Rec &col = g.column;
        Doc_Printf(f, "%s╬HParameter der Stütze\n", doc_message_prefix);
        Section(col);
        if (g.col_web_plates >= 1) Web_Plates(col, g.col_web_plates, g.col_web_plate, g.col_web_plate_a);
        if (g.col_stiffeners >= 1) {
            Doc_Printf(f, "%sVerstärkung des Profils durch Quersteifen", doc_message_prefix);
            if (g.col_stiffener_dist > 0.1) {
                // With beams on both sides the stiffeners are set to the larger tension and
                // compression flanges, and more of them may stand at the inner flanges, with the
                // distances d_sto and d_stu. With one beam a single distance is enough.
                if (g.sides == 2) {
                    Doc_Printf(
                        f,
                        " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm",
                        g.col_stiffener_dist);
                    if (g.col_stiffener_d_u > 0.1 || g.col_stiffener_d_o > 0.1) {
                        Doc_Printf(f, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche",
                                   doc_message_prefix);
                        if (g.col_stiffener_d_o != 0.0)
                            Doc_Printf(f, ", d╬\\sto╬r = %.1lf mm", g.col_stiffener_d_o);
                        if (g.col_stiffener_d_u != 0.0)
                            Doc_Printf(f, ", d╬\\stu╬r = %.1lf mm", g.col_stiffener_d_u);
                    }
                    Doc_Printf(f, ")");
                } else {
                    Doc_Printf(f,
                               " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)",
                               g.col_stiffener_dist);
                }
            }
            // Closes the heading that was opened without a line end, whether or not the distances
            // in brackets were added.
            Doc_Printf(f, ":\n");
            {
                Indent in;
                Stiffener_Lines(col, g.col_stiffener, g.col_stiffener_cut, g.col_stiffener_a_f,
                                g.col_stiffener_a_w);
            }
            if (g.col_diag_present) {
                Plate_Rec p;
                double c = 0.0;
                // Worked out again just to choose the words below: width and cut-out are referred
                // to the transverse stiffeners if they have a value once the defaults are in.
                Stiffener_Defaults(col, g.col_stiffener, g.col_stiffener_cut, p, c);
                Doc_Printf(f,
                           "%sVerstärkung des Profils durch Diagonalsteifen (Neigung gegen die Horizontale "
                           "║╬\\d╬r = %.2lf°):\n",
                           doc_message_prefix, g.col_diag_angle);
                Indent in;
                Doc_Printf(f, "%s", doc_message_prefix);
                Plate_Print_Dimensions(&g.col_diag_stiffener, f, 0x40 + Material_Flag(3), extra_info,
                                       "st,diag");
                Doc_Printf(f, "%sSchweißnähte%s%s s. Quersteifen\n", doc_message_prefix,
                           p.b > 0.1 ? ", Breite" : "", c > 0.1 ? ", Aussparung an den Steifen" : "");
            }
        }
        Check(col);
        Intermediate_Stiffeners();
        // In variant 1 the head plate closes the column and is listed with it. For a frame corner
        // of variant 2 it belongs to the beam, and Members prints it with the subscript "pk".
        if ((g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 1) Head_Plate("pz");
        if (g.state == JOINT_T_JOINT)
            Doc_Printf(f, "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n",
                       doc_message_prefix, Joint_Calc_Column_Head_Angle(&g, 0) * 57.29577951308232);
    }

    // The head plate of the column (subscript "pz") or of the lying beam
    // ("pk"): one thickness, its static role and its welds.
    void Head_Plate(const char *sub)
    {
        // Written as a negated comparison so that a thickness that is not a number also ends here,
        // as well as zero or a missing plate.
        if (!(g.head_plate_t > 0.1)) return;
        Doc_Printf(f, "%sKopfplatte t╬\\%s╬r = %.1lf mm", doc_message_prefix, sub, g.head_plate_t);
        if (!g.head_plate_effective) {
            Doc_Printf(f, " (statisch nicht wirksam)");
        } else {
            Doc_Printf(f, " (statisch wirksam)");
            if (g.head_plate_a_f > 0.1 || g.head_plate_a_w > 0.1)
                Doc_Printf(f, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm", g.head_plate_a_f,
                           g.head_plate_a_w);
        }
        Doc_Printf(f, "\n");
    }

    // The bolts of a side with an end plate, flange cleats or the bolts of
    // the beam's end-plate splice: the bolt, its slip class, the filler.
    void Bolt_Block(const Joint_Side_Rec &s)
    {
        // Both tables are indexed by slip_class, 0 to 3, and must stay in step: class 1 gives
        // letter B and friction 0.40. The range test below protects the access, and the class is
        // left out for bolts that are not slip resistant.
        static const char *const letters[] = {"A", "B", "C", "D"};
        static const double mu[] = {0.5, 0.4, 0.3, 0.2};
        Doc_Printf(f, "%s╬HSchrauben\n", doc_message_prefix);
        Bolt_Print(&s.bolt, s.thread_in_shear_plane, 2, f, extra_info);
        if (s.bolt.slip_resistant && s.slip_class >= 0 && s.slip_class <= 3)
            Doc_Printf(f, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", doc_message_prefix,
                       letters[s.slip_class], mu[s.slip_class]);
        if (s.filler_plate) {
            // The dimensions end their own line.
            Doc_Printf(f, "%sFutterblech (Flanschverstärkung): ", doc_message_prefix);
            Plate_Print_Dimensions(&s.filler, f, T_B_L + Material_Flag(1), extra_info, "bp");
        }
    }

    // The transverse stiffeners of a beam; the distance only when asked.
    void Beam_Stiffeners(const Joint_Side_Rec &s, bool with_distance)
    {
        Doc_Printf(f, "%sVerstärkung des Profils durch Quersteifen", doc_message_prefix);
        if (with_distance && s.side_value_a > 0.1)
            Doc_Printf(f, " (Abstand d╬\\st╬r = %.1lf mm)", s.side_value_a);
        Doc_Printf(f, ":\n");
        Indent in;
        Stiffener_Lines(s.section, s.rib, s.rib_cut, s.rib_a_f, s.rib_a_w);
    }

    void Intermediate_Stiffeners()
    {
        // sides = 0 means just side 0, 1 just side 1 and 2 both. A flag left on an unused side is
        // thereby ignored, as in the loop of Joint_Print_Input.
        const bool use[2] = {g.sides != 1 && g.side[0].inter_stiffeners != 0,
                             g.sides != 0 && g.side[1].inter_stiffeners != 0};
        const int n = (use[0] ? 1 : 0) + (use[1] ? 1 : 0);
        if (n == 0) return;
        Doc_Printf(f, "%sAnordnung von Zwischensteifen", doc_message_prefix);
        // With two entries each gets its own line under a raised indent; a single one continues
        // the heading. The indent is set by hand because an Indent object would end with this
        // branch, and the matching step back after the loop must use the same condition.
        if (n == 2) {
            Doc_Printf(f, "\n%s", doc_message_prefix);
            Doc_Set_Left_Indent(Doc_Get_Left_Indent() + 0.3);
        } else {
            Doc_Printf(f, " ");
        }
        for (int k = 0; k < 2; k++) {
            if (!use[k]) continue;
            const Joint_Side_Rec &s = g.side[k];
            Plate_Rec p;
            double c = 0.0;
            // The entries refer to the column's transverse stiffeners, so their final sizes are
            // needed to know which words apply.
            Stiffener_Defaults(g.column, g.col_stiffener, g.col_stiffener_cut, p, c);
            if (g.sides == 2) Doc_Printf(f, "%s", k == 0 ? "rechts" : "links");
            Doc_Printf(f, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n", s.inter_stiffener_d);
            // Lists what is taken over from the transverse stiffeners. Thickness and length appear
            // here just when the side has no value of its own; otherwise that value follows on the
            // same line. With an own thickness of 12 the line ends in "Dicke ... = 12.0 mm"
            // instead.
            Doc_Printf(f, "%sSchweißnähte%s%s%s%s s. Quersteifen", doc_message_prefix,
                       p.b > 0.1 ? ", Breite" : "", s.inter_stiffener_t < 0.1 && p.t > 0.1 ? ", Dicke" : "",
                       s.inter_stiffener_l < 0.1 && p.l > 0.1 ? ", Länge" : "",
                       c > 0.1 ? ", Aussparung an den Steifen" : "");
            if (s.inter_stiffener_t > 0.1)
                Doc_Printf(f, ", Dicke t╬\\st,z╬r = %.1lf mm", s.inter_stiffener_t);
            if (s.inter_stiffener_l > 0.1)
                Doc_Printf(f, ", Länge l╬\\st,z╬r = %.1lf mm", s.inter_stiffener_l);
            Doc_Printf(f, "\n");
        }
        if (n == 2) Doc_Set_Left_Indent(Doc_Get_Left_Indent() - 0.3);
    }

    // The members of one side.
    void Members(int k)
    {
        Joint_Side_Rec &s = g.side[k];
        if (g.state == JOINT_BEAM_SPLICE && s.conn_type == JOINT_CONN_COVER_PLATES) {
            Doc_Printf(f, "%s╬HTräger\n", doc_message_prefix);
            Xsect_Rec &left = g.side[0].section, &right = g.side[1].section;
            // Equal beams are printed and checked once, through the right one. The left beam needs
            // its own lines and its own check just when the sections differ.
            if (!Xsect_Equal(&left, &right)) {
                Doc_Printf(f, "%slinks: ", doc_message_prefix);
                Section(left);
                Doc_Printf(f, "%srechts: ", doc_message_prefix);
                Check(left);
            }
            Section(right);
            Check(right);
        } else {
            // Works on the side itself and comes before the beam is printed, so anything it
            // corrects is already in the lines below and in the height h_b.
            if (Joint_Correct_Input(&s, 0, 0, nullptr, nullptr, 0, 0)) {
                // Silent: the input check reports what is wrong.
            }
            Doc_Printf(f, "%s╬HParameter des Trägers\n", doc_message_prefix);
            Section(s.section);
        }
        // Height of the beam in the plane of the joint, needed for the inclination line and again
        // for the total height with a haunch.
        const double h_b = Joint_Calc_Inclined_Section_Height(&s);
        if (s.inclined) {
            Doc_Printf(f, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°",
                       doc_message_prefix, s.incl_deg);
            // The height is added for corner variant 1. By the printed formula a beam of 300 mm at
            // 30° has 300 / cos 30° = 346.4 mm.
            if (Corner_Variant() == 1)
                Doc_Printf(f, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm", h_b);
            Doc_Printf(f, "\n");
        }
        if (s.haunched) {
            if (s.haunch_both_sides)
                Doc_Printf(f, "%sVoute beidseitig am Träger angeschlossen\n", doc_message_prefix);
            Doc_Printf(f, "%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°",
                       doc_message_prefix, s.haunch_incl_deg);
            // Both angles are measured against the horizontal, so their difference is the angle
            // between haunch and beam: 20° and 8° give 12°.
            if (s.inclined)
                Doc_Printf(f, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°",
                           s.haunch_incl_deg - s.incl_deg);
            Doc_Printf(f, "\n");
            // Filled by Joint_Calc_Haunch_Height and printed after the length. The size is not
            // passed on, so the text has to fit into 199 characters and its terminator.
            char text[200] = "";
            // Declared outside the indented block because the total height after it still needs
            // the value.
            double h_v = 0.0;
            {
                Indent in;
                h_v = Joint_Calc_Haunch_Height(s.haunch_length, s.incl_deg, s.haunch_incl_deg, text);
                Doc_Printf(f, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n", doc_message_prefix,
                           s.haunch_length, text);
                // The dimensions of the haunch are shown for a rolled beam, or for any beam when
                // extra_info is set. Radius or weld thickness follows, depending on whether the
                // haunch itself is rolled or welded.
                if (extra_info || s.section.rolled) {
                    Doc_Printf(f, "%s", doc_message_prefix);
                    Doc_Printf(f, "Stegdicke t╬\\w,v╬r = %.1lf mm", s.haunch_t_w);
                    Doc_Printf(f, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm",
                               s.haunch_b_f, s.haunch_t_f);
                    if (s.haunch_rolled && s.haunch_r > 0.001)
                        Doc_Printf(f, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm", s.haunch_r);
                    if (!s.haunch_rolled && s.haunch_a > 0.001)
                        Doc_Printf(f, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", s.haunch_a);
                    Doc_Printf(f, "\n");
                }
            }
            const char *factor = s.haunch_both_sides ? "2╬/.╬r" : "";
            // A haunch on both sides counts twice, in the sum and in the printed formula. With h_b
            // = 300 and h_v = 150 the total is 300 + 2 * 150 = 600 mm.
            if (s.haunch_both_sides) h_v *= 2.0;
            Doc_Printf(f, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n",
                       doc_message_prefix, factor, h_b + h_v);
        }
        // Where the beam runs through, it takes the web plates and stiffeners that a column has
        // otherwise. An upright beam can have just the stiffeners, and those are listed if it is
        // haunched.
        if (Lying()) {
            if (s.web_plates >= 1) Web_Plates(s.section, s.web_plates, s.web_plate, s.web_plate_a);
            if (s.ribs >= 1) Beam_Stiffeners(s, true);
        } else if (s.haunched && s.ribs >= 1) {
            Beam_Stiffeners(s, false);
        }
        // The section in the joint plane differs from the beam's own just through a haunch or an
        // inclination, so it is not repeated for a plain beam. The material is left out with 0.
        if (extra_info && (s.haunched || s.inclined)) {
            Doc_Printf(f, "%sIm Anschluss:  ", doc_message_prefix);
            Xsect_Print(&s.joint_section, f, 1, extra_info, 0);
        }
        // The beams of a cover-plate splice were checked where they were printed; a second call
        // would repeat any refusal.
        if (!(g.state == JOINT_BEAM_SPLICE && s.conn_type == JOINT_CONN_COVER_PLATES)) Check(s.section);
        if (g.state == JOINT_FRAME_CORNER && g.variant == 2) Head_Plate("pk");
    }

    // Frame corners and T-joints of variant 2 lie: the beam runs through.
    bool Lying() const
    {
        // Decides the wording for the whole listing (left and right instead of top and bottom,
        // column instead of beam) and which member carries the reinforcements.
        return (g.state == JOINT_FRAME_CORNER || g.state == JOINT_T_JOINT) && g.variant == 2;
    }
    // The variant of a frame corner, 0 for any other joint.
    int Corner_Variant() const { return g.state == JOINT_FRAME_CORNER ? g.variant : 0; }
    // A welded frame corner of variant 1 whose beam has an end-plate splice
    // lists the splice's bolts on side 0.
    bool Splice_Bolts() const
    {
        // Looks at side 0 alone; Joint_Print_Input therefore asks for it just at k = 0. Without it
        // the bolt of such a joint would go unlisted, since a welded side has no bolt block of its
        // own.
        return g.state == JOINT_FRAME_CORNER && g.variant == 1 && g.side[0].conn_type == JOINT_CONN_WELDED &&
               g.side[0].beam_end_plate_splice;
    }
};

} // namespace

// Writes the whole echo and returns 1 if a section was refused by the kind check, else 0. A
// missing joint or stream also gives 0, so 0 alone does not prove that anything was checked. The
// joint is not const because the input correction in Members works on it.
int Joint_Print_Input(Joint_Geom_Rec *geom, FILE *stream, int extra_info)
{
    if (!geom || !stream) return 0;
    Joint_Geom_Rec &g = *geom;
    // Accepted section kinds, each list closed by -1. Static, because the listing keeps the
    // pointer; the cover-plate splice accepts one kind more than the other joints.
    static const int beam_kinds[] = {4, -1};
    static const int splice_kinds[] = {4, 1, -1};
    const bool splice = Joint_Is_Cover_Plate_Splice(&g) != 0;
    Listing l{g, stream, extra_info, splice ? splice_kinds : beam_kinds};
    // A beam splice has no column, so its listing starts with the beams.
    if (g.state != JOINT_BEAM_SPLICE) l.Column_Block();
    for (int k = 0; k < 2; k++) {
        // With sides = 1 side 0 is skipped, with sides = 0 the loop ends before side 1, and 2
        // lists both, the right one first.
        if (k == 0 && g.sides == 1) continue;
        if (k == 1 && g.sides == 0) break;
        if (g.sides == 2)
            Doc_Printf(stream, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n", doc_message_prefix,
                       k == 0 ? "rechts" : "links");
        Joint_Side_Rec &s = g.side[k];
        if (s.beta_j > 0.01)
            Doc_Printf(stream, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", doc_message_prefix, s.beta_j);
        // Bolts are printed ahead of the beam and the connection. Cover plates are left out
        // because Pattern_Lines prints their bolts with the patterns, and a welded side counts
        // just for the end-plate splice of its beam.
        if (s.conn_type == JOINT_CONN_END_PLATE || s.conn_type == JOINT_CONN_CLEATS ||
            (k == 0 && l.Splice_Bolts()))
            l.Bolt_Block(s);
        l.Members(k);
        l.Connection_Block(k);
    }
    return l.refused;
}
