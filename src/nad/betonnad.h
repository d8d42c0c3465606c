// The partial and reduction factors of EN 1992 that the concrete helpers
// take from the active national annex set, cached and handed out by a
// situation index: 0 persistent and transient, 1 accidental, 2 earthquake,
// 3 fatigue, 4 accidental again.
#pragma once

struct Concrete_Nad_Cache_Rec {
    int rules_flag; // the annex's German-rules flag
    double gamma_c[5];
    double gamma_s[5];
    double gamma_c_sls;
    double gamma_s_sls;
    double alpha_cc;
    double alpha_lct;
};

extern Concrete_Nad_Cache_Rec Concrete_Nad_Cache;

void Concrete_Nad_Load(void);
// The cached value of index 0-4 (the cache must have been filled); an index
// outside 0-4 gives NaN, which fails every check that uses it.
double Concrete_Nad_Gamma_C(int index);
double Concrete_Nad_Gamma_S(int index);
// These fill the cache first, so that a change of the active annex counts at once.
Concrete_Nad_Cache_Rec *Concrete_Nad_Factors(void);
int Concrete_Nad_Rules_Flag(void);
double Concrete_Nad_F_Cd(double strength, int index); // strength · alpha_cc / gamma_c[index]
