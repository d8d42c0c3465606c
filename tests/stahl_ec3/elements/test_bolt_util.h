// Shared helpers of the fastener tests: a captured output document, the
// German-annex switch, the partial factors of the recommended values, and the
// message boxes shown.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "nad/nadset.h"
#include "output/olidoc.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/gamma.h"
#include "testutil.h"

// Captures what the report functions write and gives the text lines back:
// f(), raw() and text() as in testutil's Doc_Capture; the next paragraph
// starts with the default settings and no left indent.
class Bolt_Doc : public testutil::Doc_Capture {
public:
    Bolt_Doc()
    {
        Doc_End_Paragraph(nullptr);
        Doc_Start_New_Paragraph();
        Doc_Set_Left_Indent(0.0);
    }
    FILE *f() { return stream(); }
};

// Sets the German-annex rules flag of the active EN 1993 section for a test.
class Bolt_De_Rules {
public:
    explicit Bolt_De_Rules(int flag) : ec3_(NAD_Get_EC3_Set()), saved_(ec3_->de_rules)
    {
        ec3_->de_rules = flag;
    }
    ~Bolt_De_Rules() { ec3_->de_rules = saved_; }
    Bolt_De_Rules(const Bolt_De_Rules &) = delete;
    Bolt_De_Rules &operator=(const Bolt_De_Rules &) = delete;

private:
    NAD_EC3_Rec *ec3_;
    int saved_;
};

// The recommended partial factors of EN 1993-1-8.
inline Matl_Gamma_Rec Bolt_Test_Gamma()
{
    Matl_Gamma_Rec g{};
    g.gamma_M0 = 1.0;
    g.gamma_M1 = 1.0;
    g.gamma_M2 = 1.25;
    g.gamma_M3 = 1.25;
    g.gamma_M4 = 1.0;
    g.gamma_M5 = 1.0;
    g.gamma_M6_ser = 1.0;
    g.gamma_M7 = 1.1;
    g.gamma_M3_ser = 1.1;
    g.gamma_M_ser = 1.0;
    g.gamma_M_fi = 1.0;
    return g;
}

// Texts of the message boxes shown since the last call.
inline std::vector<std::string> Bolt_Take_Boxes() { return testutil::Take_Message_Boxes(); }

inline bool Bolt_Contains(const std::string &text, const std::string &part)
{
    return testutil::Contains(text, part);
}

#include "stahl_ec3/elements/boltconn.h"

// A lap joint of two S235 plates (t1 = 10, t2 = 12 mm) with the default bolt
// M20 10.9 (d0 = 22 mm): e1 = 40, e2 = 35, p1 = p2 = 70 mm, category A and D.
inline void Bolt_Test_Conn(Bolt_Conn_Rec *c, const Matl_Gamma_Rec *gamma)
{
    Bolt_Conn_Init(c);
    Bolt_Set_Defaults(&c->bolt);
    Matl_Set_From_Grade(&c->plate1.material);
    Matl_Set_From_Grade(&c->plate2.material);
    c->plate1.t = 10;
    c->plate2.t = 12;
    c->e1 = c->e1_2 = 40;
    c->e2 = 35;
    c->p1 = c->p2 = 70;
    c->gamma = gamma;
}
