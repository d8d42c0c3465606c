/*
 * Copies the factors of the active annex set into one shared cache record, reordering the
 * situations on the way. Concrete_Nad_Factors, Concrete_Nad_Rules_Flag and Concrete_Nad_F_Cd
 * refill it on each call. The two gamma getters only read it, so a load must come before them.
 */
#include "nad/betonnad.h"

#include "nad/ec2.h"
#include "nad/nadset.h"

#include <cmath>

Concrete_Nad_Cache_Rec Concrete_Nad_Cache;

namespace {

// The annex keeps its situations in the order persistent, fatigue,
// earthquake, accidental; the cache's order is persistent, accidental,
// earthquake, fatigue, accidental.
constexpr int kAnnexSituation[5] = {0, 3, 2, 1, 3};

bool Valid_Index(int index) { return index >= 0 && index < 5; }

} // namespace

void Concrete_Nad_Load(void)
{
    const NAD_EC2_Rec *ec2 = NAD_Get_EC2_Set();
    Concrete_Nad_Cache_Rec &c = Concrete_Nad_Cache;
    c.rules_flag = ec2->de_rules;
    for (int i = 0; i < 5; i++) {
        // Index 1 takes annex slot 3, index 3 takes slot 1, and index 4 repeats slot 3.
        c.gamma_c[i] = ec2->gamma_c[kAnnexSituation[i]];
        c.gamma_s[i] = ec2->gamma_s[kAnnexSituation[i]];
    }
    c.gamma_c_sls = ec2->gamma_c_sls;
    c.gamma_s_sls = ec2->gamma_s_sls;
    c.alpha_cc = ec2->alpha_cc;
    c.alpha_lct = ec2->alpha_lct;
}

double Concrete_Nad_Gamma_C(int index)
{
    return Valid_Index(index) ? Concrete_Nad_Cache.gamma_c[index] : NAN;
}

double Concrete_Nad_Gamma_S(int index)
{
    return Valid_Index(index) ? Concrete_Nad_Cache.gamma_s[index] : NAN;
}

Concrete_Nad_Cache_Rec *Concrete_Nad_Factors(void)
{
    Concrete_Nad_Load();
    return &Concrete_Nad_Cache;
}

int Concrete_Nad_Rules_Flag(void)
{
    Concrete_Nad_Load();
    return Concrete_Nad_Cache.rules_flag;
}

double Concrete_Nad_F_Cd(double strength, int index)
{
    Concrete_Nad_Load();
    // Strength 30 with alpha_cc 0.85 and gamma_c 1.5 gives 17; a wrong index gives NaN.
    return strength * Concrete_Nad_Cache.alpha_cc / Concrete_Nad_Gamma_C(index);
}
