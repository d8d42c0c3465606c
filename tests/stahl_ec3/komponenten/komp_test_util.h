// Helpers of the component module tests: a component record filled the way
// the axial-force program fills it for connection type 2, its load table, the
// partial factors of the active annex held at known values, and a document
// capture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "mtools/moliplot.h"
#include "nad/nadset.h"
#include "output/basepath.h"
#include "output/diagnose.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "stahl_ec3/check_complete.h"
#include "stahl_ec3/elements/boltcheck.h"
#include "stahl_ec3/komponenten/last_komponente.h"
#include "testutil.h"

namespace komp_test {

// Holds gamma_M2 = 1.25 in the active annex and restores the set afterwards.
class Annex_Guard {
public:
    Annex_Guard() : ec3_(NAD_Get_EC3_Set())
    {
        saved_ = *ec3_;
        ec3_->ec3_1.gamma_M2 = 1.25;
    }
    ~Annex_Guard() { *ec3_ = saved_; }

private:
    NAD_EC3_Rec *ec3_;
    NAD_EC3_Rec saved_{};
};

// A component record that owns its load table.
struct Comp_Holder {
    Comp_Rec rec{};
    Comp_Holder() { Comp_Reset(&rec, 19); }
    ~Comp_Holder()
    {
        Util_Free(__FILE__, __LINE__, "loads", rec.loads);
        Axial_Free_Output_Options(&rec.options);
    }
    Comp_Holder(const Comp_Holder &) = delete;
    Comp_Holder &operator=(const Comp_Holder &) = delete;

    // Replaces the load table: one entry per force triple.
    void set_loads(const std::vector<std::vector<double>> &forces, const std::vector<std::string> &names = {})
    {
        Util_Free(__FILE__, __LINE__, "loads", rec.loads);
        rec.load_count = (int)forces.size();
        rec.loads = static_cast<Comp_Load_Rec *>(Util_Calloc(
            __FILE__, __LINE__, "loads", std::max<size_t>(forces.size(), 1), sizeof(Comp_Load_Rec)));
        Comp_Reset_Loads(rec.loads, rec.load_count);
        for (size_t i = 0; i < forces.size(); i++) {
            for (size_t j = 0; j < 3 && j < forces[i].size(); j++) rec.loads[i].force[j] = forces[i][j];
            if (i < names.size())
                snprintf(rec.loads[i].name, sizeof rec.loads[i].name, "%s", names[i].c_str());
        }
    }
    // Type 2 puts N_Ed into the first two forces.
    void set_axial_loads(const std::vector<double> &n_ed)
    {
        std::vector<std::vector<double>> forces;
        for (double n : n_ed) forces.push_back({n, n, 0.0});
        set_loads(forces);
    }
    double u(int k) const { return rec.loads[k].utilisation; }
};

inline void Set_Plate(Plate_Rec &p, double t, double b, int grade)
{
    Plate_Init(&p);
    p.t = t;
    p.b = b;
    Matl_Init(&p.material);
    p.material.grade = grade;
    EXPECT_EQ(Matl_Check_And_Complete(&p.material, t, nullptr, 0, ""), 0);
}

// The web material of grade g (0 = S235) for the 11 mm web of the column below.
inline void Set_Web_Grade(Matl_Rec &m, int grade)
{
    Matl_Init(&m);
    m.grade = grade;
    EXPECT_EQ(Matl_Check_And_Complete(&m, 11.0, nullptr, 0, ""), 0);
}

// The HEB300 column typed in for the column-web components 1 to 3:
// h = 300, b = 300, t_w = 11, t_f = 19, r = 27, the web height between the
// radii d (the component's field) 300 - 2*19 - 2*27 = 208 mm and
// A_vc = A - 2 b t_f + (t_w + 2 r) t_f = 14910 - 11400 + 65*19 = 4745 mm²,
// its web of grade g.
template <class Rec>
void Fill_HEB300(Rec &c, double Rec::*d, int grade = 0)
{
    c.*d = 208.0;
    c.t_wc = 11.0;
    c.A_vc = 4745.0;
    c.t_fc = 19.0;
    c.s_c = 27.0;
    Set_Web_Grade(c.matl, grade);
}
// The HEB300 column with the IPE400's flange (t_fb = 13.5) welded to it with
// a = 7 and the transformation parameter beta = 1 (components 2 and 3).
template <class Rec>
void Fill_HEB300_Welded_Beam(Rec &c, double Rec::*d, int grade = 0)
{
    Fill_HEB300(c, d, grade);
    c.t_fb = 13.5;
    c.a_b = 7.0;
    c.beta = 1.0;
}

// The butt-welded splice as the axial-force program fills component 19:
// plates t1 x b1 and t2 x b2 (grade index, 0 = S235), a fully penetrated
// in-line butt weld of throat min(t1, t2) and length l_w, the directional method.
inline void Fill_Butt_Splice(Comp_Rec &r, double t1, double b1, double t2, double b2, double l_w,
                             int two_sided, int grade = 0)
{
    Comp_Reset(&r, 19);
    r.state = 1;
    Comp19_Rec &c = r.comp19;
    c.normed = 1;
    c.gamma_M2 = 1.25;
    Set_Plate(c.plate_1, t1, b1, grade);
    Set_Plate(c.plate_2, t2, b2, grade);
    c.weld.a = std::min(t1, t2);
    c.weld.l_w = l_w;
    c.weld.theta = 0.0;
    c.weld.type = WELD_BUTT;
    c.weld.full_penetration = 1;
    c.weld.full_length = 1;
    c.directional = 1;
    c.weld_side = two_sided ? 0 : 1;
}

// A fillet weld of throat a and length l_w between two S235 plates.
inline void Fill_Fillet(Comp_Rec &r, double t1, double t2, double a, double l_w, int side, int directional)
{
    Comp_Reset(&r, 19);
    r.state = 1;
    Comp19_Rec &c = r.comp19;
    c.normed = 1;
    c.gamma_M2 = 1.25;
    Set_Plate(c.plate_1, t1, 100.0, 0);
    Set_Plate(c.plate_2, t2, 100.0, 0);
    Weld_Init(&c.weld);
    c.weld.a = a;
    c.weld.l_w = l_w;
    c.weld_side = side;
    c.directional = directional;
}

// A completed bolt of the tables: size index 6 is M20 (d = 20, A = 314.16 mm²,
// A_s = 245 mm², d0 = 22 mm), class index 5 is 8.8 (f_ub = 800 N/mm²) and 6
// is 10.9 (f_ub = 1000 N/mm²).
inline Bolt_Rec Table_Bolt(int size_index = 6, int class_index = 5)
{
    Bolt_Rec b{};
    Bolt_Set_Defaults(&b);
    b.size_index = size_index;
    b.class_index = class_index;
    EXPECT_EQ(Bolt_Check_And_Complete(&b, nullptr, 0), 0);
    return b;
}

// n bolt rows of two bolts, p apart, the first `groups` of them forming groups.
template <class Rec>
void Set_Rows(Rec &c, int n, int groups, double p)
{
    c.row_count = n;
    c.group_row_count = groups;
    for (int i = 0; i < n; i++) {
        c.row_bolts[i] = 2;
        if (i + 1 < n) c.p[i] = p;
    }
}

// The HEB300 column flange (19 x 300, S235; t_wc = 11, r = 27) of component
// 4 with an end plate bolted to it: the bolts two to a row, e_2s = 75 mm, n
// rows p apart, all of them in the groups.
inline void Fill_HEB300_Flange(Comp4_Rec &c, const Bolt_Rec &bolt, int n, double p)
{
    c.bolted = 1;
    Set_Plate(c.column_flange, 19.0, 300.0, 0);
    c.t_wc = 11.0;
    c.s_c = 27.0;
    c.bolt = bolt;
    c.e_2s = 75.0;
    c.bolts_per_row = 2;
    Set_Rows(c, n, n, p);
}

// The IPE400's end plate of component 5 (20 x 200 x 400, S235; h_b = 400,
// t_fb = 13.5, t_wb = 8.6, b_fb = 180, welds a_f = 7 and a_w = 5) with the
// bolts two to a row, e1 = 130 and e2 = 50 mm, n rows p apart, all in the groups.
inline void Fill_IPE400_End_Plate(Comp5_Rec &c, const Bolt_Rec &bolt, int n, double p)
{
    Set_Plate(c.end_plate, 20.0, 200.0, 0);
    c.end_plate.l = 400.0;
    c.h_b = 400.0;
    c.t_fb = 13.5;
    c.t_wb = 8.6;
    c.b_fb = 180.0;
    c.a_f = 7.0;
    c.a_w = 5.0;
    c.bolt = bolt;
    c.e2 = 50.0;
    c.e1 = 130.0;
    c.bolts_per_row = 2;
    Set_Rows(c, n, n, p);
}

using testutil::Written;

// The two halves of a component's check on one entered record: validation
// judges it and leaves it as entered, with the verdict and the texts of the
// check (messages on); completion alone judges nothing and leaves the record
// the check leaves. Returns the completed record for its derived values.
template <class Rec>
Rec Expect_Validate_Then_Complete(const Rec &entered, int verdict,
                                  int (*validate)(const Rec *, FILE *, int, int),
                                  int (*check)(Rec *, FILE *, int, int), void (*complete)(Rec *),
                                  int (*write)(FILE *, const Rec *), const char *name)
{
    const auto block = [write](const Rec &r) {
        return Written([&](FILE *f) { EXPECT_EQ(write(f, &r), 0); });
    };
    Rec judged = entered;
    testutil::Doc_Capture validated;
    EXPECT_EQ(validate(&judged, validated.stream(), 1, 1), verdict) << name << validated.text();
    EXPECT_EQ(block(judged), block(entered)) << name;

    Rec checked = entered;
    testutil::Doc_Capture doc;
    EXPECT_EQ(check(&checked, doc.stream(), 1, 1), verdict) << name;
    EXPECT_EQ(validated.text(), doc.text()) << name;

    Rec completed = entered;
    complete(&completed);
    EXPECT_EQ(block(completed), block(checked)) << name;
    return completed;
}

// A table of the rules of a T-stub component's input pass (components 4
// and 5): each case breaks one rule of the fixture's record. The judgement
// refuses the record and prints the rule's line (none for a rule that only
// refuses) and leaves the record as entered; a rule that files its line in
// the diagnostics sink files its plain text; the check that completes after
// judging says the same.
template <class Rec>
struct Rule_Case {
    const char *what;
    void (*set)(Rec &);
    const char *line; // a piece of the line; "": nothing is printed
    const char *sink; // the record's text; null: not asked
};

template <class Rec>
void Expect_Rules_Refuse(const Rec &fixture, std::span<const Rule_Case<Rec>> cases,
                         int (*validate)(const Rec *, FILE *, int), int (*check)(Rec *, FILE *, int, int),
                         int (*write)(FILE *, const Rec *))
{
    for (const Rule_Case<Rec> &k : cases) {
        SCOPED_TRACE(k.what);
        Rec r = fixture;
        k.set(r);
        const std::string entered = Written([&](FILE *f) { EXPECT_EQ(write(f, &r), 0); });
        Diag_List sink;
        testutil::Doc_Capture doc;
        {
            Diag_Scope scope(&sink);
            EXPECT_EQ(validate(&r, doc.stream(), 0), 1);
        }
        const std::string text = doc.text();
        if (k.line[0])
            EXPECT_TRUE(testutil::Contains(text, k.line)) << text;
        else
            EXPECT_EQ(text, "");
        if (k.sink) {
            bool filed = false;
            for (const Diag_Rec &d : sink.records)
                filed = filed || (d.kind == DIAG_INPUT_ERROR && d.text == k.sink);
            EXPECT_TRUE(filed) << k.sink;
        }
        EXPECT_EQ(Written([&](FILE *f) { EXPECT_EQ(write(f, &r), 0); }), entered);
        testutil::Doc_Capture checked;
        EXPECT_EQ(check(&r, checked.stream(), 0, 0), 1);
        EXPECT_EQ(checked.text(), text);
    }
}

// The rules both T-stub components judge alike, on their fixtures' M20
// bolts (washer d_p = 37 mm) with two rows.
template <class Rec>
std::vector<Rule_Case<Rec>> Tstub_Shared_Rule_Cases()
{
    return {
        {"inner bolts closer than d_p",
         [](Rec &r) {
             r.bolts_per_row = 4;
             r.w2 = 30.0;
         },
         "Abstand zwischen Außen- und Innenschraube w╬\\2╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n",
         "Abstand zwischen Außen- und Innenschraube w2 = 30.0 mm < dp = 37.0 mm"},
        {"rows closer than d_p", [](Rec &r) { r.p[0] = 30.0; },
         "Abstand zwischen den Schraubenreihen p╬\\1-2╬r = 30.0 mm < d╬\\p╬r = 37.0 mm\n",
         "Abstand zwischen den Schraubenreihen p1-2 = 30.0 mm < dp = 37.0 mm"},
        {"hole kind outside the tables", [](Rec &r) { r.bolt.kind_of_hole = 9; }, "Lochart 9 nicht definiert",
         nullptr},
    };
}

// The pieces stand in text, each after the one before it.
inline void Expect_In_Order(const std::string &text, std::initializer_list<const char *> pieces)
{
    size_t at = 0;
    for (const char *piece : pieces) {
        const size_t found = text.find(piece, at);
        EXPECT_NE(found, std::string::npos) << piece << " after " << at << " in\n" << text;
        if (found == std::string::npos) return;
        at = found + 1;
    }
}

// The note of the T-stub components on rows of four bolts.
inline const char *const FOUR_BOLT_NOTE =
    "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht.\n";

// A component block read into a freshly initialised sub-record; the read must succeed.
template <class Rec>
Rec Read_Block(void (*init)(Rec *), int (*read)(FILE *, Rec *), const std::string &text)
{
    Rec r{};
    init(&r);
    testutil::Input in(text);
    EXPECT_EQ(read(in.f, &r), 0) << text;
    return r;
}

using testutil::Count;

// How often each text «...» stands in the drawn records (a dimension's
// whole millimetres and its raised tenths are two texts).
inline std::map<std::string, int> Texts(const std::string &drawn)
{
    std::map<std::string, int> texts;
    for (size_t a = drawn.find("«"); a != std::string::npos; a = drawn.find("«", a + 1)) {
        const size_t b = drawn.find("»", a);
        if (b == std::string::npos) break;
        const size_t from = a + std::string("«").size();
        texts[drawn.substr(from, b - from)]++;
    }
    return texts;
}

// Each text of `expected` stands as often in `texts` as it says (0: not at all).
inline void Expect_Texts(const std::map<std::string, int> &texts,
                         std::initializer_list<std::pair<const char *, int>> expected)
{
    for (const auto &[text, count] : expected) {
        const auto it = texts.find(text);
        EXPECT_EQ(it == texts.end() ? 0 : it->second, count) << "text " << text;
    }
}

// Position of `needle` in `text`, or npos; for order checks.
inline size_t Pos(const std::string &text, const std::string &needle) { return text.find(needle); }

// A graphics block to draw single views into; the records drawn are the
// text after the block's header. The plot records go to the block opened
// last, so one block is open at a time.
class View_Block {
public:
    View_Block()
    {
        Plot_Begin_Window(plot_.f, -500, 500, 500, -500, 0.01, 0.01, 0.0);
        header_ = plot_.text().size();
    }
    ~View_Block() { Plot_Begin_Window(nullptr, 0, 1, 1, 0, 1, 1, 0.0); }
    FILE *f() { return plot_.f; }
    std::string drawn() { return plot_.text().substr(header_); }

private:
    testutil::Doc_Stream plot_;
    size_t header_ = 0;
};

// The records one call draws into a block of its own.
template <class F>
std::string Drawn(F draw)
{
    View_Block block;
    draw(block.f());
    return block.drawn();
}

} // namespace komp_test
