// Thin-walled model of a member cross section for the section checks.
#include "quorextr/checkmodel/qsmodel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

#include "output/datafld.h"
#include "quorextr/checkmodel/tsvshape.h"
#include "quorextr/profiles/profil.h"
#include "quorextr/profiles/proflib.h"
#include "quorextr/thinwalled/dwqb.h"
#include "quorextr/thinwalled/dwqbcheck.h"
#include "quorextr/thinwalled/dwqbuser.h"
#include "quorextr/thinwalled/dwqbvals.h"

// A cosine of 1 with a zero sine makes Turn leave forces unchanged before a model is built.
// Clear_State repeats this value, so the two must stay alike. The same record carries plates,
// points, stress factors and the last stresses from one call to the next, so one model is current
// at a time.
Qsect_Check_State_Rec qsect_check_state = [] {
    Qsect_Check_State_Rec s{};
    s.cos_alpha = 1.0;
    return s;
}();
// The start type marks the cache as holding no model, so the first request goes through a build.
// Qsect_Invalidate_Model_Cache puts the same type back.
Qsect_Model_Key_Rec qsect_model_cache = [] {
    Qsect_Model_Key_Rec k{};
    k.type = QSECT_NO_MODEL;
    k.mirror = ' ';
    return k;
}();
// 0x1e sets bits 0x2, 0x4, 0x8 and 0x10, so library sections take basic, torsion, warping and
// plastic values from the library. The high bits that Replace_Standard_Values reads are clear, so
// parametrised sections keep their computed values by default.
int qsect_library_value_flags = 0x1e;

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------------------
// Standard types

enum Std_Type { S_NONE, S_I, S_T, S_U, S_BOX, S_L, S_Z, S_TUBE, S_Q31, S_Q23, S_Q24, S_Q22 };

bool Starts(const char *name, const char *head) { return std::strncmp(name, head, std::strlen(head)) == 0; }

// The order of the tests decides. QR and RR must be tested before the plain R, or an RR name would
// end as a tube instead of a box. The cast to unsigned char is needed because a plain char may be
// signed and would then never equal 0xAB.
Std_Type Type_Of_Name(const char *s)
{
    if (s[0] == 'H' || s[0] == 'I' || s[0] == 'S' || Starts(s, "DIL") || s[0] == 'W') return S_I;
    if (s[0] == 'U' || s[0] == 'C') return S_U;
    if (s[0] == 'L') return S_L;
    if (s[0] == 'Z') return S_Z;
    if (Starts(s, "1/2I") || s[0] == 'T' || (unsigned char)s[0] == 0xAB) return S_T;
    if (Starts(s, "MSH") || s[0] == 'M' || Starts(s, "QR") || Starts(s, "RR")) return S_BOX;
    if (s[0] == 'R') return S_TUBE;
    if (Starts(s, "Q23")) return S_Q23;
    if (Starts(s, "Q24")) return S_Q24;
    if (Starts(s, "Q22")) return S_Q22;
    if (Starts(s, "Q31")) return S_Q31;
    return S_NONE;
}

// Codes 11 and 12 have no plate model here: the section build turns them into bars with direct
// values before it would reach this switch. They fall to S_NONE like an unknown code.
Std_Type Type_Of_Code(int code)
{
    switch (code) {
    case 1:
        return S_I;
    case 2:
        return S_T;
    case 3:
        return S_U;
    case 4:
        return S_BOX;
    case 5:
        return S_L;
    case 6:
        return S_Z;
    case 7:
        return S_TUBE;
    case 8:
        return S_Q31;
    case 9:
        return S_Q23;
    case 10:
        return S_Q24;
    case 13:
        return S_Q22;
    default:
        return S_NONE;
    }
}

// One plate between nodes a and b, numbered from 1 by their place in Std_Model::nodes. Kind 0 has
// its free end at a, kind 1 at b, and kind 2 is held at both ends; the tube's segments carry -1.
// The U shows the difference: its first flange runs from tip to web, its last from web to tip. ct
// is the clear width over the thickness t.
struct Std_Line {
    int a, b;
    double t;
    int kind;
    double ct;
};

// Order carries meaning in both vectors: a node's index plus 1 is its number in the engine, and a
// line's index is its part number in the check state.
struct Std_Model {
    std::vector<std::pair<double, double>> nodes;
    std::vector<Std_Line> lines;
};

// e is negative as long as the outstand is less than half the flange, so -e lies on the positive
// side. With bu = 300 and an outstand of 50, e is -100 and the nodes lie at y = 150, 100, 0, -100
// and -150. The lines of all three double-web types refer to these as nodes 1 to 5, so they must
// be placed first.
void Upper_Flange_Double_Web(Std_Model &m, double bu, double e, double zt)
{
    m.nodes = {{bu / 2, zt}, {-e, zt}, {0, zt}, {e, zt}, {-bu / 2, zt}};
}

// Turns dimensions into plate midlines, with the bottom edge at z = 0 and the top at z = -h. The
// ratios use clear widths, so they are worked out from the dimensions and not from the node
// distances. An unknown type gives an empty model.
Std_Model Make_Model(Std_Type type, const float *v, bool library)
{
    Std_Model m;
    const double h = v[0], b = v[1], tw = v[2], tf = v[3];
    // Position 25 is read for every type, so the value array must reach at least that far even
    // where only four dimensions are used.
    const double r = v[25];
    const double m_ftw = library && type == S_I && r > 0.01 ? r : std::fmin(tw, tf);
    switch (type) {
    case S_I:
        // Nodes lie half a flange thickness inside the outer faces. Each flange is split at the
        // web, so that both halves count as plates of their own with a free end.
        m.nodes = {{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h},
                   {0, -tf / 2},    {-b / 2, -tf / 2},    {-b, -tf / 2}};
        {
            const double cf = (b / 2 - tw / 2 - m_ftw) / tf, cw = (h - 2 * tf - 2 * m_ftw) / tw;
            m.lines = {{1, 2, tf, 0, cf},
                       {3, 2, tf, 0, cf},
                       {2, 5, tw, 2, cw},
                       {4, 5, tf, 0, cf},
                       {6, 5, tf, 0, cf}};
        }
        break;
    case S_T: {
        const double mm = std::fmin(tw, tf);
        m.nodes = {{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b, tf / 2 - h}, {-b / 2, 0}};
        const double cf = ((b - tw) / 2 - mm) / tf, cs = (h - tf - mm) / tw;
        m.lines = {{1, 2, tf, 0, cf}, {3, 2, tf, 0, cf}, {4, 2, tw, 0, cs}};
        break;
    }
    case S_U: {
        const double mm = std::fmin(tw, tf);
        // The web's midline is at y = -tw / 2, which puts its outer face at y = 0 and the flange
        // tips at -b.
        m.nodes = {{-b, tf / 2 - h}, {-tw / 2, tf / 2 - h}, {-tw / 2, -tf / 2}, {-b, -tf / 2}};
        const double cf = (b - tw / 2 - mm) / tf, cw = (h - 2 * tf - 2 * mm) / tw;
        m.lines = {{1, 2, tf, 0, cf}, {2, 3, tw, 2, cw}, {3, 4, tf, 1, cf}};
        break;
    }
    case S_BOX: {
        const double mm = std::fmin(tw, tf);
        m.nodes = {
            {-tw / 2, -tf / 2}, {-(b - tw / 2), -tf / 2}, {-tw / 2, tf / 2 - h}, {-(b - tw / 2), tf / 2 - h}};
        const double cf = (b - 2 * tw - 2 * mm) / tf, cw = (h - 2 * tf - 2 * mm) / tw;
        m.lines = {{1, 2, tf, 2, cf}, {2, 4, tw, 2, cw}, {4, 3, tf, 2, cf}, {3, 1, tw, 2, cw}};
        break;
    }
    case S_L: {
        // An angle given with one thickness only has a second one near zero; both legs then take
        // the first.
        const double t1 = tw, t2 = std::fabs(tf) < 0.01 ? tw : tf;
        const double mm = std::fmin(t1, t2);
        m.nodes = {{-t1 / 2, -h}, {-t1 / 2, -t2 / 2}, {-b, -t2 / 2}};
        m.lines = {{1, 2, t1, 0, (h - t2 / 2 - mm) / t1}, {3, 2, t2, 0, (b - t1 / 2 - mm) / t2}};
        break;
    }
    case S_Z: {
        const double mm = std::fmin(tw, tf);
        // Here b is the width over both flanges, from one tip to the other.
        // Qsect_Generic_Type_Name converts a single flange width to this measure for parametrised
        // sections.
        m.nodes = {{0, tf / 2 - h}, {-b / 2, tf / 2 - h}, {-b / 2, -tf / 2}, {-b, -tf / 2}};
        const double cf = ((b - tw) / 2 - mm) / tf, cw = (h - 2 * tf - 2 * mm) / tw;
        m.lines = {{1, 2, tf, 0, cf}, {2, 3, tw, 2, cw}, {4, 3, tf, 0, cf}};
        break;
    }
    case S_TUBE: {
        // The tube becomes a polygon of 16 plates with corners on the mean circle, node 1 at the
        // top and node 9 at the bottom. Its perimeter is 32 sin(11.25°) = 6.243 mean radii against
        // 6.283 for the circle, so the computed area is about 0.6 % below that of the ring. The
        // ratio stays D / t for every segment.
        const double D = v[0], t = v[2], rr = (D - t) / 2;
        for (int k = 1; k <= 16; ++k) {
            const double a = 22.5 * (k - 1) * pi / 180;
            m.nodes.push_back({-D / 2 - rr * std::sin(a), -D / 2 - rr * std::cos(a)});
        }
        // Two chains run from the bottom node 9 up to the top node 1, one on each side, and
        // together close the ring.
        static const int ends[16][2] = {{9, 8},   {8, 7},   {7, 6},   {6, 5},   {5, 4},   {4, 3},
                                        {3, 2},   {2, 1},   {9, 10},  {10, 11}, {11, 12}, {12, 13},
                                        {13, 14}, {14, 15}, {15, 16}, {16, 1}};
        for (const auto &e : ends) m.lines.push_back({e[0], e[1], t, -1, D / t});
        break;
    }
    case S_Q22: {
        // This type has its own order of values: total height, upper and lower flange thickness,
        // web, upper and lower flange width. It is centred on y = 0 because the flanges may differ
        // in width, and Replace_Standard_Values relies on that for type 13.
        const double t1 = v[1], t2 = v[2], w = v[3], b1 = v[4], b2 = v[5];
        m.nodes = {{b1 / 2, t1 / 2 - h}, {0, t1 / 2 - h}, {-b1 / 2, t1 / 2 - h},
                   {b2 / 2, -t2 / 2},    {0, -t2 / 2},    {-b2 / 2, -t2 / 2}};
        const double cu = (b1 / 2 - w / 2 - std::fmin(t1, w)) / t1;
        const double cw = (h - t1 - t2 - 2 * std::fmin(std::fmin(t2, t1), w)) / w;
        const double cl = (b2 / 2 - w / 2 - std::fmin(t2, w)) / t2;
        m.lines = {
            {1, 2, t1, 0, cu}, {3, 2, t1, 0, cu}, {2, 5, w, 2, cw}, {4, 5, t2, 0, cl}, {6, 5, t2, 0, cl}};
        break;
    }
    case S_Q31:
    case S_Q23:
    case S_Q24: {
        // The three double-web types share eight values. Position 6 holds both webs together, so
        // one web gets half of it.
        const double s = v[0], tl = v[1], bu = v[4], tu = v[5], w = v[6] / 2, hh = v[7];
        // Without an outstand the flange tip and the web node would coincide and the line between
        // them would have no length. The small substitute keeps the two nodes apart.
        const double a = v[2] == 0 ? 0.001 : v[2];
        const double c = v[3] == 0 && type != S_Q31 ? 0.001 : v[3];
        const double e = a - bu / 2, zt = tu / 2 - hh;
        Upper_Flange_Double_Web(m, bu, e, zt);
        const double c_uo = (a - w / 2) / tu;
        const double c_web = (hh - tu - tl - 2 * std::fmin(std::fmin(w, tl), tu)) / w;
        if (type == S_Q31) {
            m.nodes.insert(
                m.nodes.end(),
                {{bu / 2, -tl / 2}, {-e, -tl / 2}, {0, -tl / 2}, {e, -tl / 2}, {-bu / 2, -tl / 2}});
            // The inner ratios span the whole clear distance between the webs, although a node at
            // y = 0 cuts the plate into two lines. With bu = 300, a = 50 and w = 10 the clear
            // width is 300 - 100 - 10 = 190, and both halves carry 190 over the thickness.
            const double c_lo = (a - w / 2) / tl, c_li = (bu - 2 * a - w) / tl, c_ui = (bu - 2 * a - w) / tu;
            m.lines = {{6, 7, tl, 0, c_lo}, {8, 7, tl, 2, c_li},  {7, 2, w, 2, c_web}, {1, 2, tu, 0, c_uo},
                       {2, 3, tu, 2, c_ui}, {10, 9, tl, 0, c_lo}, {8, 9, tl, 2, c_li}, {9, 4, w, 2, c_web},
                       {5, 4, tu, 0, c_uo}, {4, 3, tu, 2, c_ui}};
        } else if (type == S_Q23) {
            // Each web stands on a lower flange of its own, of width s, whose outer tip lies c
            // beyond the web. With e = -100, c = 40 and s = 100, one flange runs from y = 140 to y
            // = 40 around the web at y = 100; the other is its mirror image.
            m.nodes.insert(m.nodes.end(), {{-(e - c), -tl / 2},
                                           {-e, -tl / 2},
                                           {-(e - c + s), -tl / 2},
                                           {s - (c - e), -tl / 2},
                                           {e, -tl / 2},
                                           {-(c - e), -tl / 2}});
            const double c_l = (c - w / 2) / tl, c_ui = (bu - w) / tu;
            m.lines = {{6, 7, tl, 0, c_l},  {8, 7, tl, 0, c_l},   {7, 2, w, 2, c_web}, {1, 2, tu, 0, c_uo},
                       {2, 3, tu, 2, c_ui}, {11, 10, tl, 0, c_l}, {9, 10, tl, 0, c_l}, {10, 4, w, 2, c_web},
                       {5, 4, tu, 0, c_uo}, {4, 3, tu, 2, c_ui}};
        } else {
            // The lower plate lies between the webs with its midline at height c above the bottom.
            // The webs go on below it as stubs with a free end at z = 0.
            m.nodes.insert(m.nodes.end(), {{-e, -c}, {0, -c}, {e, -c}, {-e, 0}, {e, 0}});
            const double c_st = (c - tl / 2) / w, c_lf = (s - w) / tl, c_wb = (hh - c - tu - tl) / w;
            const double c_ui = (bu - w) / tu;
            m.lines = {{9, 6, w, 0, c_st},  {7, 6, tl, 2, c_lf}, {6, 2, w, 2, c_wb},  {1, 2, tu, 0, c_uo},
                       {2, 3, tu, 2, c_ui}, {10, 8, w, 0, c_st}, {7, 8, tl, 2, c_lf}, {8, 4, w, 2, c_wb},
                       {5, 4, tu, 0, c_uo}, {4, 3, tu, 2, c_ui}};
        }
        break;
    }
    case S_NONE:
        break;
    }
    return m;
}

} // namespace

// With a library number the type comes from the library's code, and the name decides only if the
// code is 0; without a number the name alone decides. A null name or null values count as empty
// and zero. An unknown type adds nothing to the engine and still returns 0.
int Qsect_Build_Standard_Model(int library_number, const char *name, const float *values, int *flag)
{
    static const float zeros[QSECT_KEY_VALUES] = {};
    if (!values) values = zeros;
    if (!name) name = "";
    Std_Type type = S_NONE;
    const int code = library_number > 0 ? Prof_Type_Code(name) : 0;
    if (library_number > 0 && code != 0)
        type = Type_Of_Code(code);
    else
        type = Type_Of_Name(name);
    // Tells the caller that kinds and ratios are set here, so it needs no export of the plate
    // ends. It is set before the thickness check and so holds on that error return too.
    if (flag) *flag = 1;
    // Thicknesses are tested for the whole model before the first node is handed over, so a
    // rejected section leaves the engine without half a model. The negated comparison also catches
    // a thickness that is not a number.
    const Std_Model m = Make_Model(type, values, library_number > 0);
    // A plate without a positive thickness has no c/t ratio and no section
    // values: nothing is built, the caller reports the section as unusable.
    for (const Std_Line &l : m.lines)
        if (!(l.t > 0) || !std::isfinite(l.t)) return DWQB_STATUS_THICKNESS;
    for (size_t i = 0; i < m.nodes.size(); ++i)
        DWQB_Add_Node((int)i + 1, m.nodes[i].first, m.nodes[i].second);
    Qsect_Check_State_Rec &s = qsect_check_state;
    for (size_t i = 0; i < m.lines.size() && i < QSECT_MAX_PARTS; ++i) {
        const Std_Line &l = m.lines[i];
        // Line number i + 1 and part index i belong together; the point ranges that Build_Model
        // sets rest on this.
        DWQB_Add_Straight_Line((int)i + 1, l.a, l.b, l.t);
        s.part_kind[i] = l.kind;
        s.part_ct[i] = l.ct;
    }
    s.parts = (int)m.lines.size();
    return 0;
}

// ---------------------------------------------------------------------------
// Model build

namespace {

// Zeroing also sets force_kind to 0, under which Transform drops all forces, so a cleared state
// cannot give stresses.
void Clear_State()
{
    Qsect_Check_State_Rec &s = qsect_check_state;
    std::memset(&s, 0, sizeof s);
    s.cos_alpha = 1.0;
}

// The name proper starts after four leading characters, the first of which is the mirror mark.
// Thus "-   I 200 " gives "I 200", and a text of four characters or fewer gives an empty name. The
// buffer is filled with zeros first because keys are compared byte by byte.
void Copy_Name(char out[QSECT_KEY_NAME], const char *text)
{
    std::memset(out, 0, QSECT_KEY_NAME);
    if (!text) return;
    const size_t len = strnlen(text, 200);
    if (len <= 4) return;
    const char *p = text + 4;
    while (*p == ' ') ++p;
    // One byte is held back so that the name always ends in a zero.
    size_t n = strnlen(p, QSECT_KEY_NAME - 1);
    while (n > 0 && p[n - 1] == ' ') --n;
    std::memcpy(out, p, n);
}

// Key values of a flat (selector 1) or round bar (selector 4).
void Bar_Key(Qsect_Model_Key_Rec &key, int selector, float d0, float d1, int *force_kind)
{
    const float dims[2] = {d0, d1};
    double v[17];
    Solid_Simple_Shape_Values(selector, dims, v, 17);
    // Maps the shape routine's value order to the key order that Direct_Value_Model reads: area
    // first, then the values for bending about y, those about z, and torsion.
    static const int order[11] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10};
    std::memset(key.values, 0, sizeof key.values);
    for (int i = 0; i < 11; ++i) key.values[i] = (float)v[order[i]];
    // The extents are taken relative to the centroid, and positions 11 and 12 stay 0, so a bar is
    // centred on its centroid.
    key.values[13] = (float)(v[13] - v[11]);
    key.values[14] = (float)(v[14] - v[11]);
    key.values[15] = (float)(v[15] - v[12]);
    key.values[16] = (float)(v[16] - v[12]);
    // The negative type sends the bar to Direct_Value_Model, and the library number is dropped
    // because the values are now complete in the key.
    key.type = -1;
    key.library_number = 0;
    // Bars use the shear resultant, so kinds 1 and 2 become 5 and 6. The change reaches the
    // caller's local force kind, which is later stored with the model.
    if (*force_kind == 1) *force_kind = 5;
    if (*force_kind == 2) *force_kind = 6;
}

// The part before data_length is compared as raw bytes, so unused fields must be zeroed in every
// key. The float values compare by bits: 0 and -0 differ, which costs no more than a rebuild. The
// data are compared by content, not by address.
bool Keys_Equal(const Qsect_Model_Key_Rec &a, const Qsect_Model_Key_Rec &b)
{
    if (std::memcmp(&a, &b, offsetof(Qsect_Model_Key_Rec, data_length)) != 0) return false;
    if (a.data_length != b.data_length) return false;
    return a.data_length == 0 || std::memcmp(a.data, b.data, a.data_length) == 0;
}

// A missing area or modulus gives a factor of 0, so that force adds no stress instead of an
// infinite one.
double Inv(double x) { return x != 0 ? 1 / x : 0; }

// Shifts first, then turns about the origin. The point (1, 0) with shift (2, 0) and a quarter turn
// goes to (3, 0) and then to (0, 3).
void Place(const double *p, double *y, double *z)
{
    const double c = std::cos(p[2]), s = std::sin(p[2]);
    const double u = *y + p[0], v = *z + p[1];
    *y = c * u - s * v;
    *z = s * u + c * v;
}

// Fills section values and stress factors straight from the key, without plates in the engine. The
// axes are taken as principal axes, so the y and xi values coincide. It relies on Clear_State
// having run: factors not set here must be 0.
void Direct_Value_Model(const Qsect_Model_Key_Rec &key, int force_kind)
{
    const float *v = key.values;
    Qsect_Check_State_Rec &s = qsect_check_state;
    DWQB_Section_Values_Rec &sv = dwqb_section_values;
    sv.A = v[0];
    sv.y_s = v[11];
    sv.z_s = v[12];
    sv.I_y = sv.I_xi = v[1];
    sv.I_z = sv.I_eta = v[5];
    sv.W_xi_max = v[2];
    sv.W_xi_min = v[3];
    sv.W_eta_max = v[6];
    sv.W_eta_min = v[7];
    sv.y_min = v[13];
    sv.y_max = v[14];
    sv.z_min = v[15];
    sv.z_max = v[16];
    sv.t_max = std::fmin(v[14] - v[13], v[16] - v[15]);
    // There are no plates to classify, so Qsect_Get_Part_Stresses reports no part for such a
    // section.
    s.parts = 0;
    s.shear_lines = 1;
    s.y_s = v[11];
    s.z_s = v[12];
    // These kinds get the four corners with factors for both bending directions. The others get
    // two extreme fibres on the z axis that respond to N, My and Vz only.
    const bool bar =
        force_kind == 1 || force_kind == 2 || force_kind == 5 || force_kind == 6 || force_kind == 7;
    if (bar) {
        sv.I_T = v[10];
        // corner points: the moment about y acts by the point's z, the moment
        // about z by its y
        const double py[4] = {v[14], v[14], v[13], v[13]}, pz[4] = {v[16], v[15], v[16], v[15]};
        s.points = 4;
        for (int i = 0; i < 4; ++i) {
            s.y[i] = py[i];
            s.z[i] = pz[i];
            s.t[i] = v[14] - v[13];
            s.c_N[i] = Inv(v[0]);
            s.c_My[i] = pz[i] == v[16] ? Inv(v[2]) : Inv(v[3]);
            s.c_Mz[i] = py[i] == v[14] ? Inv(v[6]) : Inv(v[7]);
            // For the resultant kinds both shear directions share the factor 1.5 / A, the peak of
            // the parabolic shear stress in a rectangle. With A = 20 it is 0.075.
            if (force_kind >= 5) {
                s.c_Vy[i] = s.c_Vz[i] = v[0] != 0 ? 1.5 / v[0] : 0;
            } else {
                s.c_Vy[i] = Inv(v[8]);
                s.c_Vz[i] = Inv(v[4]);
            }
            s.c_T[i] = Inv(v[9]);
        }
    } else {
        s.points = 2;
        s.y[0] = s.y[1] = 0;
        s.z[0] = v[16];
        s.z[1] = v[15];
        for (int i = 0; i < 2; ++i) {
            s.c_N[i] = Inv(v[0]);
            s.c_My[i] = Inv(v[2 + i]);
            s.c_Vz[i] = Inv(v[4]);
        }
    }
    // The centroid and every point move with the placement. The extents are then taken afresh from
    // the turned points, since a turned box has other limits; the first point overwrites the old
    // ones.
    if (key.has_placement) {
        Place(key.placement, &s.y_s, &s.z_s);
        sv.y_s = s.y_s;
        sv.z_s = s.z_s;
        Place(key.placement, &s.y_M, &s.z_M);
        for (int i = 0; i < s.points; ++i) {
            Place(key.placement, &s.y[i], &s.z[i]);
            if (i == 0 || s.y[i] < sv.y_min) sv.y_min = s.y[i];
            if (i == 0 || s.y[i] > sv.y_max) sv.y_max = s.y[i];
            if (i == 0 || s.z[i] < sv.z_min) sv.z_min = s.z[i];
            if (i == 0 || s.z[i] > sv.z_max) sv.z_max = s.z[i];
        }
    }
}

// The size counts the closing zero, so 101 reads up to 100 characters. Skipping the rest of a long
// line keeps one call to one line of the text.
[[nodiscard]] bool Read_Line(FILE *f, char *buf, int size)
{
    if (!std::fgets(buf, size, f)) return false;
    // the rest of an over-long line is not part of the next field
    if (!std::strchr(buf, '\n')) {
        int c;
        while ((c = std::fgetc(f)) != EOF && c != '\n') {
        }
    }
    return true;
}

void Message(FILE *messages, const char *text)
{
    if (messages) std::fprintf(messages, " %s\n", text);
}

// The imported section of the exchange text; 0 or 1 on a failed read.
[[nodiscard]] int Read_Imported(const Qsect_Model_Key_Rec &key, FILE *in, FILE *messages)
{
    // The placeholder name goes in first, so a read that fails early does not leave the name of
    // the section before it.
    std::memset(dwqb_compact_table.name, 0, sizeof dwqb_compact_table.name);
    std::strcpy(dwqb_compact_table.name, " ?????");
    if (!in) return 1;
    char keyword[QSECT_KEY_NAME + 1] = {};
    std::memcpy(keyword, key.name, QSECT_KEY_NAME);
    if (!Util_Seek_Keyword_Line(in, keyword, 1)) return 1;
    char buf[256];
    int number = 0, ext = 0;
    if (!Read_Line(in, buf, 101)) return 1;
    // The second number may be missing; the first is required.
    const int k = std::sscanf(buf, " %i %i", &number, &ext);
    if (k < 1) return 1;
    if (k == 1) ext = 0;
    dwqb_compact_table.head[0] = number;
    if (!Read_Line(in, buf, 201)) return 1;
    const char *q1 = std::strchr(buf, '\''), *q2 = q1 ? std::strchr(q1 + 1, '\'') : nullptr;
    if (!q2) return 1;
    std::memset(dwqb_compact_table.name, 0, sizeof dwqb_compact_table.name);
    // The name is what stands between the first two quotes, cut to 27 characters; the zeroed
    // buffer supplies its end.
    std::memcpy(dwqb_compact_table.name, q1 + 1, std::min<size_t>(q2 - q1 - 1, 27));
    int nodes = 0;
    if (!Read_Line(in, buf, 101) || std::sscanf(buf, " %d", &nodes) != 1 || nodes < 0) return 1;
    // The count is tested before the vector is sized from it. The same limit applies to the lines
    // below.
    if (nodes > 100) {
        Message(messages, "Es sind zuviele Knoten im Orvo-Skarn-Profil vorhanden.");
        return 1;
    }
    struct Node {
        int id;
        float y, z;
    };
    std::vector<Node> nl(nodes);
    for (Node &n : nl) {
        if (!Read_Line(in, buf, 101) || std::sscanf(buf, " %d%f%f", &n.id, &n.y, &n.z) != 3) return 1;
        if (!std::isfinite(n.y) || !std::isfinite(n.z)) return 1;
    }
    int lines = 0;
    if (!Read_Line(in, buf, 101) || std::sscanf(buf, " %d", &lines) != 1 || lines < 0) return 1;
    if (lines > 100) {
        Message(messages, "Es sind zuviele Kanten im Orvo-Skarn-Profil vorhanden.");
        return 1;
    }
    struct Line {
        int id, a, b;
        float t;
    };
    std::vector<Line> ll(lines);
    // Both ends of a line must name a node that was read, or the read fails. A linear search is
    // enough at no more than 100 nodes.
    auto known = [&](int id) {
        for (const Node &n : nl)
            if (n.id == id) return true;
        return false;
    };
    for (Line &l : ll) {
        if (!Read_Line(in, buf, 101) || std::sscanf(buf, " %d%d%d%f", &l.id, &l.a, &l.b, &l.t) != 4) return 1;
        if (!known(l.a) || !known(l.b) || !std::isfinite(l.t)) return 1;
    }
    // Nothing reaches the engine until all nodes and lines are read and checked, so a text that
    // breaks off halfway leaves the model empty.
    for (const Node &n : nl) DWQB_Add_Node(n.id, n.y, n.z);
    for (const Line &l : ll) {
        DWQB_Line_Input_Rec input{};
        // The thickness is constant along the line, so both ends get the same value.
        input.t_a = input.t_b = l.t;
        DWQB_Add_Line(l.id, 0, l.a, l.b, &input);
    }
    return 0;
}

// Measures the nodes, which lie on plate midlines, not the outline. Without nodes all four limits
// are 0, so an empty model is not shifted.
void Node_Extent(double *y0, double *y1, double *z0, double *z1)
{
    *y0 = *y1 = *z0 = *z1 = 0;
    bool first = true;
    for (const DWQB_Node_Rec *n = dwqb_model.first_node; n; n = n->next) {
        if (first || n->y < *y0) *y0 = n->y;
        if (first || n->y > *y1) *y1 = n->y;
        if (first || n->z < *z0) *z0 = n->z;
        if (first || n->z > *z1) *z1 = n->z;
        first = false;
    }
}

// Section values that replace the computed ones, each group with its mark.
struct Replaced_Values {
    bool basic = false, torsion = false, warping = false, plastic = false;
    double A = 0, y_s = 0, z_s = 0, alpha = 0, I_xi = 0, I_eta = 0;
    double W_xi_max = 0, W_xi_min = 0, W_eta_max = 0, W_eta_min = 0;
    double I_T = 0, I_omega = 0, W_pl_y = 0, W_pl_z = 0;
};

// Writes the replaced values into the section values, with the centroid in
// the centred model's coordinates: a mirrored name turns them by 90 degrees,
// a placement moves and turns them like the model. Every group given sets
// its mark, so that the value computation keeps it.
void Apply_Replaced_Values(const Qsect_Model_Key_Rec &key, Replaced_Values r)
{
    DWQB_Section_Values_Rec &v = dwqb_section_values;
    // A group that is not given leaves both its values and its mark alone, and the engine computes
    // it.
    int &opt = dwqb_compact_table.options;
    const bool mirrored = key.mirror == '-';
    const bool turned_placement = key.has_placement && key.placement[2] != 0;
    if (r.basic) {
        // A quarter turn takes (y, z) to (-z, y), so a centroid at (1, 2) goes to (-2, 1). The
        // moduli change axes with it: the largest for xi is the negated smallest for eta, so -50
        // becomes 50 and the maxima stay positive.
        if (mirrored) {
            const double y = r.y_s;
            r.y_s = -r.z_s;
            r.z_s = y;
            std::swap(r.I_xi, r.I_eta);
            const double w1 = r.W_xi_max, w2 = r.W_xi_min;
            r.W_xi_max = -r.W_eta_min;
            r.W_xi_min = -r.W_eta_max;
            r.W_eta_max = w1;
            r.W_eta_min = w2;
        }
        // The placement comes after the quarter turn, in the order in which Build_Model moves the
        // nodes.
        if (key.has_placement) {
            r.alpha += key.placement[2];
            Place(key.placement, &r.y_s, &r.z_s);
        }
        v.A = r.A;
        v.y_s = r.y_s;
        v.z_s = r.z_s;
        v.alpha = r.alpha;
        v.I_xi = r.I_xi;
        v.I_eta = r.I_eta;
        v.W_xi_max = r.W_xi_max;
        v.W_xi_min = r.W_xi_min;
        v.W_eta_max = r.W_eta_max;
        v.W_eta_min = r.W_eta_min;
        opt |= DWQB_OPT_GIVEN_BASIC;
    }
    if (r.torsion) {
        v.I_T = r.I_T;
        opt |= DWQB_OPT_GIVEN_IT;
    }
    if (r.warping) {
        v.I_omega = r.I_omega;
        opt |= DWQB_OPT_GIVEN_IW;
    }
    if (r.plastic) {
        v.W_pl_y = r.W_pl_y;
        v.W_pl_z = r.W_pl_z;
        if (mirrored && !turned_placement) std::swap(v.W_pl_y, v.W_pl_z);
        opt |= DWQB_OPT_GIVEN_PLASTIC;
    }
}

// Library values replace computed ones as the flags ask; ym, zm is the shift
// that centred the model.
void Replace_Library_Values(const Qsect_Model_Key_Rec &key, double ym, double zm)
{
    const int flags = qsect_library_value_flags;
    const float *r = key.values;
    Replaced_Values R;
    if (flags & 0x2) {
        R.basic = true;
        R.A = r[4];
        R.y_s = -r[7] - ym;
        // The library gives the centroid as positive distances, while the model lies on the
        // negative side before centring. For a symmetric section 150 wide, r[7] = 75 and ym = -75
        // give -75 + 75 = 0.
        R.z_s = -r[6] - zm;
        // The library holds the tangent of the axis angle, not the angle.
        R.alpha = std::atan(r[8]);
        R.I_xi = r[13];
        R.I_eta = r[18];
        // The signs are set here whatever the library holds: maxima positive, minima negative.
        R.W_xi_max = std::fabs(r[15]);
        R.W_xi_min = -std::fabs(r[14]);
        R.W_eta_max = std::fabs(r[20]);
        R.W_eta_min = -std::fabs(r[19]);
    }
    // A zero means that the library has no value, so the computed one stands.
    R.torsion = (flags & 0x4) && r[23] > 0;
    R.I_T = r[23];
    R.warping = (flags & 0x8) && r[24] > 0;
    R.I_omega = r[24];
    // the plastic moduli stand at positions 16 and 21 of the library vector
    R.plastic = (flags & 0x10) && r[16] > 0 && r[21] > 0;
    R.W_pl_y = r[16];
    R.W_pl_z = r[21];
    Apply_Replaced_Values(key, R);
}

// Parametrised sections: the standard section values replace the computed
// ones when the high bits of the flags ask for them (0x2000 the basic
// values, 0x4000 the torsion constant; 0x8000 and 0x10000 ask for values
// the standard set does not hold). ym, zm is the shift that centred the
// model; before it the outline's box spans y from −b to 0 (the singly
// symmetric I: −b/2 to b/2) and z from −h to 0, the top at −h.
void Replace_Standard_Values(const Qsect_Model_Key_Rec &key, double ym, double zm)
{
    const int flags = qsect_library_value_flags;
    // Moves the high bits down by twelve places to the numbering of the library flags, so 0x2000
    // becomes 0x2. The standard routine and its returned flags use the low numbering.
    const int mode = (flags & 0x2000 ? 0x2 : 0) | (flags & 0x4000 ? 0x4 : 0) | (flags & 0x8000 ? 0x8 : 0) |
                     (flags & 0x10000 ? 0x10 : 0);
    // With the default flags the mode is 0, and the computed values stand.
    if (!(mode & 0x6)) return;
    // the turned I is an I of the same dimensions; its mirror mark turns it
    const int type = key.type == 14 ? 1 : key.type;
    Standard_Section_Values_Rec sv;
    if (!Solid_Standard_Section_Values(type, key.values, mode, &sv)) return;
    Replaced_Values R;
    if (sv.flags & 0x2) {
        // The standard centroid is measured from the centre of the outline box, but the shift came
        // from the midline nodes. For a T with h = 100 and tf = 10 the nodes reach from -95 to 0,
        // so zm is -47.5 and z_s becomes -50 + z_c + 47.5.
        const double box_y = type == 13 ? 0 : -sv.b / 2, box_z = -sv.h / 2;
        R.basic = true;
        R.A = sv.A;
        R.y_s = box_y + sv.y_c - ym;
        R.z_s = box_z + sv.z_c - zm;
        R.alpha = sv.alpha;
        R.I_xi = sv.I_y;
        R.I_eta = sv.I_z;
        R.W_xi_max = sv.W_y_pos;
        R.W_xi_min = sv.W_y_neg;
        R.W_eta_max = sv.W_z_pos;
        R.W_eta_min = sv.W_z_neg;
    }
    R.torsion = (sv.flags & 0x4) && sv.I_T > 0;
    R.I_T = sv.I_T;
    Apply_Replaced_Values(key, R);
}

// Must follow DWQB_Fill_Check_Stress_Points, which fills the tables read here. Counts are cut to
// the size of the state arrays. The factors belong to the xi and eta axes although they land in
// c_My and c_Mz, so forces given in y and z must be turned first, as kind 2 does.
void Copy_Point_Tables()
{
    const Sclass_Stress_Point_Tables &T = sclass_stress_point_tables;
    Qsect_Check_State_Rec &s = qsect_check_state;
    s.points = std::min<int>(T.points, QSECT_MAX_POINTS);
    s.shear_lines = std::min<int>(T.stations, QSECT_MAX_SHEAR_LINES);
    s.alpha = T.alpha;
    s.y_s = T.y_s;
    s.z_s = T.z_s;
    s.y_M = T.y_M;
    s.z_M = T.z_M;
    s.cos_alpha = T.cos_alpha;
    s.sin_alpha = T.sin_alpha;
    for (int i = 0; i < s.points; ++i) {
        s.y[i] = T.point[SCLASS_Y][i];
        s.z[i] = T.point[SCLASS_Z][i];
        s.t[i] = T.point[SCLASS_T][i];
        s.c_N[i] = T.point[SCLASS_F_N][i];
        s.c_My[i] = T.point[SCLASS_F_XI][i];
        s.c_Mz[i] = T.point[SCLASS_F_ETA][i];
        s.c_B[i] = T.point[SCLASS_F_B][i];
        s.c_Vy[i] = T.point[SCLASS_F_V1][i];
        s.c_Vz[i] = T.point[SCLASS_F_V2][i];
        s.c_T[i] = T.point[SCLASS_F_T][i];
        s.c_Tw[i] = T.point[SCLASS_F_TW][i];
    }
    for (int i = 0; i < s.shear_lines; ++i) {
        s.q_1[i] = T.q_1[i];
        s.q_2[i] = T.q_2[i];
        s.q_w[i] = T.q_w[i];
    }
}

// Takes kinds, ratios and end ranges from the engine, for a model whose plates
// Qsect_Build_Standard_Model did not describe. This is the case for imported sections. It reads
// line_count, so the compact table must have been exported before.
[[nodiscard]] int Fill_Plate_Parts()
{
    static DWQB_Chain_End_Tables_Rec tables;
    const int r = DWQB_Export_Chain_Ends(&tables);
    if (r != 0) return r;
    Qsect_Check_State_Rec &s = qsect_check_state;
    const int n = std::min(dwqb_compact_table.line_count, (int)QSECT_MAX_PARTS);
    s.parts = n < 0 ? 0 : n;
    for (int i = 0; i < s.parts; ++i) {
        s.part_kind[i] = tables.kind[i];
        s.part_ct[i] = tables.ratio[i];
        s.part_range[i][0] = tables.code_a[i];
        // The codes serve as point indices in Qsect_Get_Part_Stresses, and the fillet values as
        // fractions of the plate length cut off at each end.
        s.part_range[i][1] = tables.code_b[i];
        s.part_cut[i][0] = tables.fillet_a[i];
        s.part_cut[i][1] = tables.fillet_b[i];
    }
    return 0;
}

// The order is fixed: reset, add plates, centre and place, replace values, export, then copy the
// points. Moving the nodes after the export would leave tables that do not match the model. Type
// 99 is imported, a negative type needs no engine model.
[[nodiscard]] int Build_Model(const Qsect_Model_Key_Rec &key, int force_kind, FILE *imported, FILE *messages)
{
    DWQB_Reset_Model();
    Clear_State();
    if (key.type < 0) {
        Direct_Value_Model(key, force_kind);
        return 0;
    }
    int parts_filled = 0;
    if (key.type == 99) {
        if (Read_Imported(key, imported, messages) != 0) return 1;
    } else {
        const int r = Qsect_Build_Standard_Model(key.library_number, key.name, key.values, &parts_filled);
        if (r > 0) return r;
    }
    Qsect_Check_State_Rec &s = qsect_check_state;
    if (parts_filled)
        for (int i = 0; i < s.parts; ++i) {
            // Counts on 33 consecutive stress points for each line in line order, with the plate's
            // end at offset 30. Part 2 thus runs from point 66 to point 96.
            s.part_range[i][0] = 33 * i;
            s.part_range[i][1] = 33 * i + 30;
        }
    if (key.type != 99) {
        std::memset(dwqb_compact_table.name, 0, sizeof dwqb_compact_table.name);
        std::memcpy(dwqb_compact_table.name, key.name, 27);
    }
    double ym = 0, zm = 0;
    // Imported sections keep the coordinates of their text; the others are centred on their nodes.
    // A shift of 0 therefore stands for both an imported and an already centred model.
    if (key.type != 99) {
        double y0, y1, z0, z1;
        Node_Extent(&y0, &y1, &z0, &z1);
        ym = (y0 + y1) / 2;
        zm = (z0 + z1) / 2;
        if (key.mirror == '-') {
            // The mirror mark means a quarter turn about the centre, done in the same step as the
            // centring.
            const double move[3] = {-ym, -zm, pi / 2};
            (void)DWQB_Transform_Model(move); // move is not null: the call cannot fail
        } else if (ym != 0 || zm != 0) {
            const double move[3] = {-ym, -zm, 0};
            (void)DWQB_Transform_Model(move);
        }
    }
    // the placement is not null: the call cannot fail
    if (key.has_placement) (void)DWQB_Transform_Model(key.placement);
    // Given values go in before the result buffer is set up, so that their marks are in place when
    // the values are computed.
    if (key.type == 0 && key.library_number > 0)
        Replace_Library_Values(key, ym, zm);
    else if (key.type >= 1 && key.type <= 14)
        Replace_Standard_Values(key, ym, zm);
    int r = _Init_Result_Buffer();
    if (r > 0) return r;
    if (DWQB_Export_Compact_Table() != 0) return DWQB_STATUS_TOO_COMPLEX;
    r = DWQB_Fill_Check_Stress_Points();
    if (r > 0) return r;
    // From here on the stress routines need the check state alone, except for force kind 4, which
    // also reads the engine's section values.
    Copy_Point_Tables();
    if (!parts_filled) {
        r = Fill_Plate_Parts();
        if (r > 0) return r;
    }
    return 0;
}

} // namespace

// Copies as many values as the type has and returns that count; the caller's further values stay
// as they are. out_name must hold at least 16 characters. The leading letters matter: Type_Of_Name
// finds the shape from them, M for the box and R for the tube. Types 11 and 12 get an empty name.
int Qsect_Generic_Type_Name(int type, float *out_values, const float *values, char *out_name)
{
    static const char *const names[15] = {nullptr,
                                          "I-Querschnitt  ",
                                          "T-Querschnitt  ",
                                          "U-Querschnitt  ",
                                          "M-Querschnitt  ",
                                          "L-Querschnitt  ",
                                          "Z-Querschnitt  ",
                                          "R-Querschnitt  ",
                                          "Q31",
                                          "Q23",
                                          "Q24",
                                          nullptr,
                                          nullptr,
                                          "Q22",
                                          "I-Querschnitt  "};
    const int count = type == 8 || type == 9 || type == 10 ? 8 : (type == 13 ? 6 : 4);
    if (out_values)
        for (int i = 0; i < count; ++i) out_values[i] = values ? values[i] : 0.0f;
    // A Z section is given by one flange width, but the model wants the width over both. A flange
    // of 80 with a web of 6 gives 160 - 6 = 154.
    if (out_values && type == 6) out_values[1] = 2 * out_values[1] - out_values[2];
    if (out_name) std::strcpy(out_name, type >= 0 && type < 15 && names[type] ? names[type] : "");
    return count;
}

// Changing the type is enough: no stored key then matches, and library values are looked up again
// as well.
void Qsect_Invalidate_Model_Cache(void) { qsect_model_cache.type = QSECT_NO_MODEL; }

// The model cache is not touched, so to have the same section built again,
// Qsect_Invalidate_Model_Cache must be called as well.
void Qsect_Reset_Check_State(void) { Clear_State(); }

// Brings the request into a normal form, the key, and builds only if it differs from the cached
// key. Returns 0 on success and otherwise a positive status. A null section, name, work record or
// placement is allowed and counts as empty.
int Qsect_Build_Section_Model(const double *placement, const Sclass_Section_Rec *section, const char *name,
                              const Sclass_Check_Work_Rec *work, int force_kind, FILE *imported,
                              FILE *messages)
{
    // The cached model stands until the engine computes section values anew;
    // only a filled cache needs to hear of that, so the reset is registered here.
    DWQB_Set_Model_Changed_Hook(Qsect_Invalidate_Model_Cache);
    Qsect_Model_Key_Rec key{};
    // Part of the key, so a model built before the library was ready is not taken for a later
    // request.
    key.library_ready = prof_library_ready;
    key.type = section ? section->type : 0;
    key.library_number = section ? section->n : 0;
    if (key.type == 99) key.library_number = 0;
    Copy_Name(key.name, name);
    key.mirror = name && name[0] ? name[0] : ' ';
    // A placement of zeros is treated like none, so both give the same key and share one model.
    if (placement && (placement[0] != 0 || placement[1] != 0 || placement[2] != 0)) {
        key.has_placement = 1;
        for (int i = 0; i < 3; ++i) key.placement[i] = placement[i];
    }
    static const float zeros[SCLASS_WORK_VALUES] = {};
    const float *wv = work ? work->values : zeros;
    if (key.type < 0) {
        // The factors fit a change from metres to centimetres: 0.005 becomes an area of 50. The
        // two moduli change places, and their signs are forced to plus for position 2 and minus
        // for position 3.
        key.values[0] = wv[0] * 10000.0f;
        key.values[1] = wv[1] * 1e8f;
        key.values[2] = std::fabs(wv[3]) * 1e6f;
        key.values[3] = -std::fabs(wv[2]) * 1e6f;
    } else if (key.type == 99) {
        // values stay 0
    } else if (key.library_number > 0) {
        const int code = Prof_Type_Code(key.name);
        float r[PROFIL_VALUES] = {};
        char status[5] = {};
        if (code == 11 || code == 12) {
            // The type code was read from the same source, so the profile is
            // there; a lookup that failed all the same leaves r zero.
            (void)Prof_Lookup_Values(key.name, r, status);
            if (code == 11) {
                // The mirror mark of a flat bar swaps its two dimensions here, because a bar with
                // direct values has no nodes that could be turned later.
                if (key.mirror == '-')
                    Bar_Key(key, 1, r[0], r[1], &force_kind);
                else
                    Bar_Key(key, 1, r[1], r[0], &force_kind);
            } else {
                Bar_Key(key, 4, r[0], 0, &force_kind);
            }
        } else {
            // All other library profiles share type 0, and the library number leads the build to
            // the right shape. The caller's type no longer counts.
            key.type = 0;
            const Qsect_Model_Key_Rec &c = qsect_model_cache;
            if (c.type == 0 && c.library_number == key.library_number &&
                std::memcmp(c.name, key.name, QSECT_KEY_NAME) == 0) {
                // the values only: the request's own mirror mark decides whether
                // the profile is turned
                std::memcpy(key.values, c.values, sizeof key.values);
            } else {
                // An unknown profile is only reported here. The build goes on with what the lookup
                // left, and a plate without thickness then ends it with an error status.
                if (Prof_Lookup_Values(key.name, r, status) <= 0 || status[0] == 'E')
                    Message(messages, "Profil nicht bekannt.");
                for (int i = 0; i < PROFIL_VALUES; ++i) key.values[i] = std::isfinite(r[i]) ? r[i] : 0.0f;
            }
        }
    } else if (key.type == 11) {
        Bar_Key(key, 1, wv[1], wv[0], &force_kind);
    } else if (key.type == 12) {
        Bar_Key(key, 4, wv[0], wv[1], &force_kind);
    } else if (key.type >= 1 && key.type <= 14) {
        char generic[QSECT_KEY_NAME] = {};
        // The generic name replaces the caller's, of which only the first character lives on as
        // the mirror mark. Sections of equal type and size thus share a key whatever they are
        // called.
        Qsect_Generic_Type_Name(key.type, key.values, wv, generic);
        std::memset(key.name, 0, sizeof key.name);
        std::memcpy(key.name, generic, strnlen(generic, QSECT_KEY_NAME - 1));
        if (key.type == 14) key.mirror = '-';
    }
    Qsect_Check_State_Rec &s = qsect_check_state;
    // On a match only the force kind changes; points and factors stay as built.
    if (Keys_Equal(key, qsect_model_cache)) {
        // Kind 0 marks a failed build, so asking again for the same section fails at once without
        // a second attempt.
        if (s.force_kind == 0) return 1;
        s.force_kind = force_kind;
        return 0;
    }
    // Stored before the build, so that a failure is remembered too. The data pointer is cleared,
    // and the cache holds no memory of others.
    qsect_model_cache = key;
    qsect_model_cache.data_length = 0;
    qsect_model_cache.data = nullptr;
    const int r = Build_Model(key, force_kind, imported, messages);
    s.force_kind = r == 0 ? force_kind : 0;
    return r;
}

int Qsect_Build_Model_For_Check(const Sclass_Section_Rec *section, const char *name,
                                const Sclass_Check_Work_Rec *work, int force_kind, FILE *imported,
                                FILE *messages)
{
    return Qsect_Build_Section_Model(nullptr, section, name, work, force_kind, imported, messages);
}

// ---------------------------------------------------------------------------
// Stresses

namespace {

// Turns moments and shear forces by the same angle. The old values are copied first because both
// results of a pair need them. At 90 degrees My = 10 becomes My = 0 and Mz = -10.
void Turn(double c, double s, double *My, double *Mz, double *Vy, double *Vz)
{
    const double my = *My, mz = *Mz, vy = *Vy, vz = *Vz;
    *My = my * c + mz * s;
    *Mz = mz * c - my * s;
    *Vy = vy * c + vz * s;
    *Vz = vz * c - vy * s;
}

// The forces in the axes of the stress factors; transform_kind4 is false for
// the angle form, where kind 4 leaves them unchanged.
void Transform(double f[8], double c, double s, int kind, bool from_model)
{
    double &N = f[0], &Vy = f[1], &Vz = f[2], &T = f[3], &My = f[4], &Mz = f[5], &Tw = f[6], &B = f[7];
    switch (kind) {
    case 1:
    case 3:
        break;
    case 2:
        Turn(c, s, &My, &Mz, &Vy, &Vz);
        break;
    case 4:
        if (from_model && std::fabs(qsect_check_state.alpha) > 0.001) {
            const DWQB_Section_Values_Rec &v = dwqb_section_values;
            // Kind 4 discards the given Vy and Mz and derives them from Vz and My before turning
            // to the principal axes. With a ratio of 0.5, My = 10 gives Mz = -5 and Vz = 4 gives
            // Vy = 2. Below an axis angle of 0.001 the forces stay as they are.
            const double q = v.I_y != 0 ? v.I_yz / v.I_y : 0;
            Vy = q * Vz;
            Mz = -q * My;
            Turn(c, s, &My, &Mz, &Vy, &Vz);
        }
        break;
    case 5:
        // Both shear forces merge into one resultant, so 3 and 4 give 5. The torsional moment
        // loses its sign, so that its stress adds to the shear stress where the factors are
        // positive.
        Vz = std::sqrt(Vy * Vy + Vz * Vz);
        Vy = 0;
        T = std::fabs(T);
        break;
    case 6: {
        // Only the moments are turned, with zeros in place of the shear forces: a resultant does
        // not depend on the axes.
        double vy = 0, vz = 0;
        Turn(c, s, &My, &Mz, &vy, &vz);
        Vz = std::sqrt(Vy * Vy + Vz * Vz);
        Vy = 0;
        T = std::fabs(T);
        break;
    }
    case 7:
        // The moments merge into a resultant as well, for sections where the direction of bending
        // does not matter.
        My = std::sqrt(My * My + Mz * Mz);
        Mz = 0;
        Vz = std::sqrt(Vy * Vy + Vz * Vz);
        Vy = 0;
        T = std::fabs(T);
        break;
    default:
        // Kind 0 and unknown kinds cancel all forces, so a state without a valid model gives zero
        // stresses.
        N = Vy = Vz = T = My = Mz = Tw = B = 0;
        break;
    }
}

// Index 0 must be taken first, since it sets both limits. Of equal values the first index is kept.
struct Extreme {
    double min = 0, max = 0;
    int i_min = 0, i_max = 0;
    void Take(int i, double x)
    {
        if (i == 0) {
            min = max = x;
            i_min = i_max = 0;
        } else if (x < min) {
            min = x;
            i_min = i;
        } else if (x > max) {
            max = x;
            i_max = i;
        }
    }
    void Abs(double *a, int *ia) const
    {
        // On equal amounts the maximum wins. Limits of -120 and 80 give 120 with the index of the
        // minimum.
        const bool lower = std::fabs(min) > std::fabs(max);
        *a = lower ? std::fabs(min) : std::fabs(max);
        *ia = lower ? i_min : i_max;
    }
};

} // namespace

// Needs a model from Qsect_Build_Section_Model, whose force kind and axis angle it uses. It fills
// the stress arrays that Qsect_Get_Part_Stresses reads afterwards.
int Qsect_Calc_Point_Stresses(double N, double Vy, double Vz, double T, double My, double Mz, double Tw,
                              double B)
{
    Qsect_Check_State_Rec &s = qsect_check_state;
    // Without points the results are set to 0, so that those of an earlier section do not remain.
    if (s.points <= 0) {
        s.sigma_min = s.sigma_max = s.tau_min = s.tau_max = s.sigma_v_min = s.sigma_v_max = 0;
        s.sigma_abs = s.tau_abs = s.sigma_v_abs = 0;
        s.i_sigma_min = s.i_sigma_max = s.i_tau_min = s.i_tau_max = s.i_sigma_v_min = s.i_sigma_v_max = 0;
        s.i_sigma_abs = s.i_tau_abs = s.i_sigma_v_abs = 0;
        return 0;
    }
    double f[8] = {N, Vy, Vz, T, My, Mz, Tw, B};
    Transform(f, s.cos_alpha, s.sin_alpha, s.force_kind, true);
    Extreme es, et, ev;
    const int n = std::min<int>(s.points, QSECT_MAX_POINTS);
    for (int i = 0; i < n; ++i) {
        const double sig = f[0] * s.c_N[i] + f[4] * s.c_My[i] + f[5] * s.c_Mz[i] + f[7] * s.c_B[i];
        const double tau = f[1] * s.c_Vy[i] + f[2] * s.c_Vz[i] + f[3] * s.c_T[i] + f[6] * s.c_Tw[i];
        s.sigma[i] = sig;
        s.tau[i] = tau;
        // Equivalent stress after von Mises, taken at each point from its own pair of stresses: 10
        // and 5 give the root of 100 + 75, which is 13.2.
        s.sigma_v[i] = std::sqrt(sig * sig + 3 * tau * tau);
        es.Take(i, sig);
        et.Take(i, tau);
        ev.Take(i, s.sigma_v[i]);
    }
    s.sigma_min = es.min, s.sigma_max = es.max, s.i_sigma_min = es.i_min, s.i_sigma_max = es.i_max;
    s.tau_min = et.min, s.tau_max = et.max, s.i_tau_min = et.i_min, s.i_tau_max = et.i_max;
    s.sigma_v_min = ev.min, s.sigma_v_max = ev.max, s.i_sigma_v_min = ev.i_min, s.i_sigma_v_max = ev.i_max;
    es.Abs(&s.sigma_abs, &s.i_sigma_abs);
    et.Abs(&s.tau_abs, &s.i_tau_abs);
    ev.Abs(&s.sigma_v_abs, &s.i_sigma_v_abs);
    return 0;
}

int Qsect_Calc_Point_Stresses_No_Tw(double N, double Vy, double Vz, double T, double My, double Mz, double B)
{
    return Qsect_Calc_Point_Stresses(N, Vy, Vz, T, My, Mz, 0, B);
}

// Works with the given angle instead of the model's, and leaves forces unchanged under kind 4. A
// null pointer counts as 0 and is skipped on return. The result is 1 in every case.
int Qsect_Transform_By_Angle(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                             double *B, double angle, int force_kind)
{
    double *p[8] = {N, Vy, Vz, T, My, Mz, Tw, B};
    double f[8];
    for (int i = 0; i < 8; ++i) f[i] = p[i] ? *p[i] : 0;
    Transform(f, std::cos(angle), std::sin(angle), force_kind, false);
    for (int i = 0; i < 8; ++i)
        if (p[i]) *p[i] = f[i];
    return 1;
}

// Reads the stresses of the last Qsect_Calc_Point_Stresses call, which must come first. A part
// number out of range gives zeros and no kind. Any of the output pointers may be null.
int Qsect_Get_Part_Stresses(int part, double *ct, double *start, double *end)
{
    const Qsect_Check_State_Rec &s = qsect_check_state;
    double c = 0, a = 0, b = 0;
    int kind = QSECT_PART_NONE;
    if (part >= 0 && part < s.parts && part < QSECT_MAX_PARTS) {
        kind = s.part_kind[part];
        if (kind != QSECT_PART_NONE) {
            // The ratio is never reported below 1, even where the deductions leave a very short or
            // negative clear width.
            c = std::fmax(s.part_ct[part], 1.0);
            const int i0 = s.part_range[part][0], i1 = s.part_range[part][1];
            // The factor 10 turns kN/cm² into N/mm², in keeping with the centimetres of the
            // section values. An index outside the arrays leaves the stress at 0.
            if (i0 >= 0 && i0 < QSECT_MAX_POINTS) a = 10 * s.sigma[i0];
            if (i1 >= 0 && i1 < QSECT_MAX_POINTS) b = 10 * s.sigma[i1];
            const double h = s.part_cut[part][0], l = s.part_cut[part][1];
            if (h != 0 || l != 0) {
                const double a0 = a, b0 = b;
                // Moves both stresses from the nodes to the start of the clear width by linear
                // interpolation. With 100 and -100 at the ends and a tenth cut at each, they
                // become 80 and -80. Both formulas need the uncut values, hence the copies.
                a = a0 * (1 - h) + b0 * h;
                b = b0 * (1 - l) + a0 * l;
            }
        } else {
            kind = QSECT_PART_NONE;
        }
    }
    if (ct) *ct = c;
    if (start) *start = a;
    if (end) *end = b;
    return kind;
}

// Moves the forces from one reference point to others and turns them at the end. Tw and B must be
// changed first, because they need the moments before the shift by N. N and T keep their values.
int Qsect_Shift_Forces(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                       double *B, double y0, double z0, double e, double angle, double y1, double z1,
                       double y2, double z2)
{
    (void)T;
    const double dy = y1 - y0, dz = z1 - z0, ey = y2 - y0, ez = z2 - z0;
    if (ey != 0) *Tw -= *Vz * ey;
    if (ez != 0) *Tw += *Vy * ez;
    if (ey != 0) *B -= *My * ey;
    if (ez != 0) *B -= *Mz * ez;
    if (e != 0) *B += e * *N;
    // A force of 100 moved by dy = 0.1 adds 10 to Mz; the same dz takes 10 from My.
    if (dy != 0) *Mz += *N * dy;
    if (dz != 0) *My -= *N * dz;
    if (angle != 0) Turn(std::cos(angle), std::sin(angle), My, Mz, Vy, Vz);
    return 0;
}

// Undoes Qsect_Shift_Forces for the same arguments, apart from rounding, by taking its steps in
// reverse. The turn goes back first, then the moments, and B only after that, since it needs the
// restored My and Mz. A change in one of the two functions needs its counterpart in the other.
int Qsect_Unshift_Forces(double *N, double *Vy, double *Vz, double *T, double *My, double *Mz, double *Tw,
                         double *B, double y0, double z0, double e, double angle, double y1, double z1,
                         double y2, double z2)
{
    (void)T;
    if (angle != 0) Turn(std::cos(-angle), std::sin(-angle), My, Mz, Vy, Vz);
    const double dy = y1 - y0, dz = z1 - z0, ey = y2 - y0, ez = z2 - z0;
    if (dz != 0) *My += *N * dz;
    if (dy != 0) *Mz -= *N * dy;
    if (e != 0) *B -= e * *N;
    if (ez != 0) *B += *Mz * ez;
    if (ey != 0) *B += *My * ey;
    if (ez != 0) *Tw -= *Vy * ez;
    if (ey != 0) *Tw += *Vz * ey;
    return 0;
}
