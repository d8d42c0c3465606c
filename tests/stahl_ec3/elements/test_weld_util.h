// Shared helpers of the weld tests: a captured output document, the German
// annex switch, plates of a grade for a thickness, partial factors, the
// message boxes shown, and a filled welded plate connection.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "nad/nadset.h"
#include "output/olidoc.h"
#include "output/olimark.h"
#include "platform/kiv.h"
#include "platform/quorwin.h"
#include "stahl_ec3/elements/weld.h"
#include "testutil.h"

// Captures what the report functions write and gives the text lines back:
// f(), raw() and text() as in testutil's Doc_Capture; the next paragraph
// starts with the default settings and no left indent.
class Weld_Doc : public testutil::Doc_Capture {
public:
    Weld_Doc()
    {
        Doc_End_Paragraph(nullptr);
        Doc_Start_New_Paragraph();
        Doc_Set_Left_Indent(0.0);
    }
    FILE *f() { return stream(); }
};

// Sets the German-annex rules flag of the active EN 1993 section for a test.
class Weld_De_Rules {
public:
    explicit Weld_De_Rules(int flag) : ec3_(NAD_Get_EC3_Set()), saved_(ec3_->de_rules)
    {
        ec3_->de_rules = flag;
    }
    ~Weld_De_Rules() { ec3_->de_rules = saved_; }
    Weld_De_Rules(const Weld_De_Rules &) = delete;
    Weld_De_Rules &operator=(const Weld_De_Rules &) = delete;

private:
    NAD_EC3_Rec *ec3_;
    int saved_;
};

// A plate of a table grade (0 S235, 1 S275, 2 S355, ...) completed for its thickness.
inline Plate_Rec Weld_Test_Plate(double t, int grade = 0)
{
    Plate_Rec p;
    Plate_Init(&p);
    p.t = t;
    p.material.grade = grade;
    Matl_Complete(&p.material, t);
    return p;
}

// gamma_M2 = 1.25 (the recommended value), given by the user.
inline Matl_Gamma_Rec Weld_Test_Gamma()
{
    Matl_Gamma_Rec g{};
    g.gamma_M0 = 1.0;
    g.gamma_M1 = 1.0;
    g.gamma_M2 = 1.25;
    g.gamma_M3 = 1.25;
    g.gamma_M7 = 1.1;
    return g;
}

// Texts of the message boxes shown since the last call.
inline std::vector<std::string> Weld_Take_Boxes() { return testutil::Take_Message_Boxes(); }

inline bool Weld_Contains(const std::string &text, const std::string &part)
{
    return testutil::Contains(text, part);
}

// A double fillet weld (a = 5 mm, l_w = 100 mm over its full length, 90°)
// between two S235 plates of 10 mm, internal forces given, gamma_M2 = 1.25.
inline void Weld_Test_Conn(Weld_Conn_Rec *c, Matl_Gamma_Rec *gamma)
{
    Weld_Conn_Init(c);
    Weld_Init(&c->weld);
    c->weld.a = 5.0;
    c->weld.l_w = 100.0;
    c->plate1 = Weld_Test_Plate(10.0);
    c->plate2 = Weld_Test_Plate(10.0);
    c->gamma = gamma;
    c->with_loads = 1;
}

// A suite on the connection of Weld_Test_Conn with the EN rules (not the
// German annex's), the message log empty and no EC3 hint pending; message
// boxes shown, or none with refresh 1. Refresh mode is off again afterwards.
class Weld_Conn_Test : public ::testing::Test {
protected:
    explicit Weld_Conn_Test(int refresh = 0) : refresh_(refresh) {}
    void SetUp() override
    {
        Quorwin_Clear_Message_Log();
        refresh_mode = refresh_;
        doc_ec3_hint_pending = 0;
        de_ = std::make_unique<Weld_De_Rules>(0);
        g = Weld_Test_Gamma();
        Weld_Test_Conn(&c, &g);
    }
    void TearDown() override
    {
        de_.reset();
        refresh_mode = 0;
        doc_ec3_hint_pending = 0;
    }
    Matl_Gamma_Rec g;
    Weld_Conn_Rec c;

private:
    const int refresh_;
    std::unique_ptr<Weld_De_Rules> de_;
};

constexpr double kWeldSqrt3 = 1.7320508075688772;
