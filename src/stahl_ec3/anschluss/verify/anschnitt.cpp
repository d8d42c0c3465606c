// Elastic check of the member cross sections at the joint cut.
#include "stahl_ec3/anschluss/verify/anschnitt.h"

#include <cmath>

#include "mtools/moliwrt.h"
#include "output/nachweis.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/quorgrft.h"
#include "stahl_ec3/anschluss/model/ergebnis_joint.h"
#include "stahl_ec3/oliprops.h"
#include "stahl_ec3/sections/xsectelast.h"

namespace {

// A stored utilisation is rounded as a check rounds it unless the overall
// utilisation is over the limit.
double Round_Stored(double u, double overall) { return Nachweis_U_Over(overall) ? u : Nachweis_Round_U(u); }

// The enumerators also serve as row indices into the table of result fields further down, so their
// order and the rows of that table must change together.
enum Which { COLUMN_BELOW, COLUMN_ABOVE, BEAM, HAUNCH };

} // namespace

int Joint_Check_Section_At_Cut(Joint_Rec *joint, int side, Joint_Result_Rec *result, FILE *stream, int level)
{
    if (!joint || !result || side < 0 || side > 1) return 1;
    const Joint_Rec &J = *joint;
    const Joint_Geom_Rec &G = J.geom;
    const Joint_Side_Rec &S = G.side[side];
    Joint_Result_Side_Rec &B = result->sides[side];
    const char *P = doc_message_prefix;
    const Joint_Side_Rec &model = *Joint_Get_Model_Side(&G, side, &B);
    // The cover-plate splice checks each beam with the forces of the other
    // block (the right beam's come in block 0) and its cut moment, and keeps
    // the two utilisations for the splice to fold.
    const bool splice = Joint_Is_Cover_Plate_Splice(&G) != 0;
    // Forces are read from F and results are written to B. For a splice these are different
    // blocks, so the axial and shear force of the opposite block must be in place before this
    // call, along with the cut moment of this side's own block.
    const Joint_Result_Side_Rec &F = splice ? result->sides[1 - side] : B;
    const double M_beam = splice ? B.cut_moment : B.m_d_conn;
    const bool column = J.check_sections && G.state != JOINT_BEAM_SPLICE;
    bool haunch = S.haunched && J.check_haunch_connection;
    // In this one corner layout the haunch cut is left out even when the haunch check is switched
    // on. Clearing the flag here also affects whether the beam gets a label.
    if (haunch && G.state == JOINT_FRAME_CORNER && G.variant == 1 && S.conn_type == JOINT_CONN_WELDED &&
        model.beam_end_plate_splice)
        haunch = false;
    if (stream) {
        const double tab = 8.0;
        Doc_Set_Tabs(2, nullptr, &tab, 1);
        Doc_End_Paragraph(stream);
        OLI_reserveSpaceCM(stream, 3.0);
        Oli_Printf_Heading(stream, report_heading_level, "Querschnittstragfähigkeit im Anschnitt");
        Doc_Add_Space(0.3);
    }
    struct Item {
        Which which;
        const char *label;
        const Xsect_Rec *section;
        Xsect_Forces_Rec forces; // the joint's compression-positive forces turned to tension positive
        bool run;
    };
    // Axial forces and moments change sign and shear follows the sense of each cut: n_c = 200000 N
    // of compression below the joint becomes N = -200000. The column below must stay ahead of the
    // column above, which merges into its values, and both ahead of the beam, whose label depends
    // on them.
    const Item items[4] = {
        {COLUMN_BELOW, "Stütze unten", &G.column, {.N = -B.n_c, .M_y = -B.m_c, .V_z = -B.v_c}, column},
        {COLUMN_ABOVE, "Stütze oben", &G.column, {.N = -B.n_c2, .M_y = -B.m_c2, .V_z = B.v_c2}, column},
        {BEAM,
         "Träger",
         splice ? &G.side[side].section : &model.joint_section,
         {.N = -F.n_d, .M_y = -M_beam, .V_z = F.v_d},
         true},
        {HAUNCH,
         "Träger am Anschnitt Voute-Träger",
         &model.section,
         {.N = -B.n_vd, .M_y = -B.m_vd, .V_z = B.v_vd},
         haunch},
    };
    bool failed = false, column_checked = false;
    for (const Item &it : items) {
        // A force counts above 0.001 in N or Nmm.
        const Xsect_Forces_Rec &f = it.forces;
        // A section skipped here keeps its result fields as they were on entry, and the fold at
        // the end reads them, so they must hold sensible values before the call.
        const bool loaded = std::fabs(f.N) > 0.001 || std::fabs(f.M_y) > 0.001 || std::fabs(f.V_z) > 0.001;
        if (!it.run || !loaded) continue;
        const double indent = Doc_Get_Left_Indent();
        // The beam is labelled only when the report may also show another section; a lone beam
        // check needs no name to tell it apart.
        const bool label = it.which != BEAM || column_checked || haunch;
        if (stream && label) {
            if (level <= 0)
                Doc_Printf(stream, "%s%s:\n", P, it.label);
            else {
                Doc_Printf(stream, "%s%s%s\n", P, level >= 2 ? "╬H" : "", it.label);
                Doc_Set_Left_Indent(indent + 0.3);
            }
        }
        double U = 0, U_sigma = 0, U_ct = 0, s_max = 0, s_min = 0, tau = 0, s_v = 0, aux = 0;
        const unsigned flags =
            Xsect_Check_Elastic(it.section, J.gamma.gamma_M0, 0, 0, J.verify_requested, J.section_method, f,
                                &U, &U_sigma, &U_ct, &s_max, &s_min, &tau, &s_v, &aux, stream, level);
        // With no verification requested the utilisations count as 0, but the flags below still
        // decide whether the section could be handled at all.
        if (!J.verify_requested) U = U_sigma = U_ct = aux = 0.0;
        // Forces below the section check's own zero limits need no check.
        const Xsect_Forces_Rec kept = Xsect_Drop_Small_Forces(f);
        const bool zero = kept.N == 0.0 && kept.M_y == 0.0 && kept.V_z == 0.0;
        // Nothing was checked and nothing needed checking: this is a success that leaves the
        // stored values alone.
        if (flags == 0 && zero) {
        } else if (!(flags & XSECT_CHECK_DONE)) {
            Nachweis_Red_Line(stream, NACHWEIS_RED_CALC, "%s",
                              flags & XSECT_CHECK_GRADE_UNUSABLE
                                  ? "Für diese Stahlgüte kann der Nachweis nicht geführt werden"
                                  : "Der Nachweis kann nicht geführt werden");
            failed = true;
        } else if (!(flags & XSECT_CHECK_NOT_VERIFIABLE) &&
                   (J.section_method != 1 || (flags & XSECT_CHECK_RESULT))) {
            // The three stored values of the section; the column above
            // keeps the larger of its values and those of the column below.
            double *const fields[4][3] = {{&B.u_sect_column, &B.u_sect_column_ct, &B.u_sect_column_aux},
                                          {&B.u_sect_column, &B.u_sect_column_ct, &B.u_sect_column_aux},
                                          {&B.u_sect_beam, &B.u_sect_beam_ct, &B.u_sect_beam_aux},
                                          {&B.u_sect_haunch, &B.u_sect_haunch_ct, &B.u_sect_haunch_aux}};
            double *stress = fields[it.which][0], *ct = fields[it.which][1], *ax = fields[it.which][2];
            const double a = aux * 1e6;
            if (it.which == COLUMN_ABOVE) {
                // A value below -0.1 marks a failed check and must replace even a larger number:
                // 0.80 from the column below followed by -1 from the column above is stored as -1.
                if (U_sigma > *stress || U_sigma < -0.1) *stress = U_sigma;
                if (U_ct > *ct || U_ct < -0.1) *ct = U_ct;
                if (std::fabs(a) > *ax) *ax = a;
            } else {
                *stress = U_sigma;
                *ct = U_ct;
                *ax = a;
            }
            *stress = Round_Stored(*stress, U);
            *ct = Round_Stored(*ct, U);
            if (Nachweis_U_Failed(*stress) || Nachweis_U_Failed(*ct)) failed = true;
        } else {
            // The check ran but gave no usable utilisation, so the side fails without a further
            // message from here.
            failed = true;
        }
        if (it.which == COLUMN_BELOW || it.which == COLUMN_ABOVE) column_checked = true;
        Doc_Set_Left_Indent(indent);
    }
    if (stream) Doc_Add_Space(0.3);
    // A splice returns before the fold, so the side's and the load case's utilisation stay
    // untouched; the caller picks up the two cut values, both -1 after a failure.
    if (splice) {
        B.cut_u_stresses = failed ? -1.0 : B.u_sect_beam;
        B.cut_u_ct = failed ? -1.0 : B.u_sect_beam_ct;
        return failed ? 1 : 0;
    }
    if (failed) {
        B.u_side = -1.0;
        result->u_case = -1.0;
        return 1;
    }
    // Each value goes into the maximum of the side and of the load case, both of which start from
    // what they already held.
    for (double u : {B.u_sect_beam, B.u_sect_column, B.u_sect_haunch}) {
        B.u_side = Nachweis_Max_Case(B.u_side, u);
        result->u_case = Nachweis_Max_Case(result->u_case, u);
    }
    return 0;
}
