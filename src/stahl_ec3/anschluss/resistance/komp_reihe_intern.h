// Steps of the component evaluation of a joint side that its files share.
#pragma once

#include <algorithm>
#include <cstdio>

#include "output/olidoc.h"
#include "stahl_ec3/anschluss/model/anschluss.h"
#include "stahl_ec3/anschluss/sketch/skizze.h"
#include "stahl_ec3/anschluss/stiffness/steif_intern.h"

// Number n of the side's tension rows: for an end plate the count with the
// rows of the whole tension zone when the joint takes them, else the first
// count; one row for flange cleats; none for a welded side.
int Joint_Side_Tension_Rows(const Joint_Geom_Rec &G, const Joint_Side_Rec &S, const Joint_Result_Side_Rec &B);
// The arguments of one component call and the side values it reads.
struct Joint_Comp_Frame {
    const Joint_Rec &J;
    const Joint_Geom_Rec &G;
    int side;
    const Joint_Side_Rec &S;
    Joint_Result_Side_Rec &B;
    FILE *f;
    int detail;
    int with_sketch;
    const Xsect_Rec &js() const { return B.model ? B.model->side.joint_section : S.joint_section; }
    const Xsect_Rec &beam() const { return Joint_Model_Section(G, S, B); }
    const Weld_Rec *weld(int k) const
    {
        if (!B.model) return &S.weld[k];
        return k == 0 ? &B.model->weld_tf : (k == 1 ? &B.model->weld_web : &B.model->weld_cf);
    }
    int model_flag() const { return B.mirrored ? 1 : 0; }
    void done(int n) const { B.comp.done_flags |= 1 << (n - 1); }
    bool has(int n) const { return (B.comp.done_flags >> (n - 1)) & 1; }
    bool end_plate() const { return S.conn_type == JOINT_CONN_END_PLATE; }
    // All rows of the side; the shear rows are the last of them.
    int rows() const { return std::clamp(S.rows, 0, static_cast<int>(JOINT_MAX_ROWS)); }
    int shear_rows() const { return std::clamp(B.shear_row_count, 0, rows()); }
    int first_shear_row() const { return rows() - shear_rows(); }
};

// The bolt components 10 (tension), 11 (shear) and 12 (bearing) of the side.
[[nodiscard]] int Joint_Calc_Bolt_Component(int component, const Joint_Comp_Frame &c);

// The explanatory sketch of a component in a small frame of its own, both
// views side by side; extra widens the margin below (cm).
template <typename Rec>
void Joint_Component_Sketch(FILE *f, const Rec &rec,
                            void (*extents)(const Rec *, double *, double *, double *),
                            void (*draw)(const Rec *, FILE *, double, double, double, double, double, int),
                            double extra)
{
    if (!f) return;
    Doc_End_Paragraph(f);
    double w1 = 0.0, w2 = 0.0, h = 0.0;
    extents(&rec, &w1, &w2, &h);
    const double u = static_cast<double>(Joint_Sketch_Open(w1, w2, h, 0.6, 0.6 + extra, 0.0, 0.0, 0.0, f));
    if (!(u > 0.0)) return;
    if (w1 > 0.001) draw(&rec, f, u, 0.5 * w1, 0.0, 0.6, 0.6, 1);
    if (w2 > 0.001) draw(&rec, f, u, w1 + w2, 0.0, 0.6, 0.6, 2);
    Joint_Sketch_Close(f);
}

// Running-sum reduction of the rows of the groups of component 3 or 8: the
// sum of min(own row value, T-stub row value) over the first group's rows and
// the last row of each further group may not exceed the group's resistance;
// the excess comes off the own values from the group's last row upward.
struct Joint_Group_Reduction {
    double sum = 0.0;
    bool started = false;
    void apply(double *F_own, const double *F_tstub, int f, int l, double F_group)
    {
        if (!started) {
            for (int r = f; r <= l; r++) sum += std::min(F_own[r], F_tstub[r]);
            started = true;
        } else {
            sum += std::min(F_own[l], F_tstub[l]);
        }
        if (F_group < sum) {
            double excess = sum - F_group;
            for (int r = l; r >= f && excess > 0.0; r--) {
                const double v = F_own[r] - excess;
                excess = v < 0.0 ? -v : 0.0;
                F_own[r] = std::max(v, 0.0);
            }
            sum = F_group;
        }
    }
};
