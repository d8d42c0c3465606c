// User computation hooks of the thin-walled engine: a host registers a table
// of callbacks that create, run and release a computation context on the
// current section. The engine keeps one context at a time and releases it
// with the model.
#pragma once

struct DWQB_User_Ops_Rec {
    void *(*create)(const double *key, void *user);
    int (*compute)(void *context, void *p1, void *p2, void *p3, void *p4, void *p5, void *user);
    void (*release)(void *context, void *user);
    void *user;
};

const DWQB_User_Ops_Rec *DWQB_Set_User_Ops(const DWQB_User_Ops_Rec *table);
const DWQB_User_Ops_Rec *DWQB_Get_User_Ops(void);
void *DWQB_Get_User_Context(const double *key);
void *DWQB_Current_User_Context(void);
// The compute callback's answer (non-zero done); 0 without one.
[[nodiscard]] int DWQB_Call_User_Compute(void *context, void *p1, void *p2, void *p3, void *p4, void *p5);

// A host that keeps something built from the model (the section builder's
// cached model) registers a call here; every new computation of the section
// values makes it. Null unregisters; the call registered before is returned.
typedef void (*DWQB_Model_Changed_Fct)(void);
DWQB_Model_Changed_Fct DWQB_Set_Model_Changed_Hook(DWQB_Model_Changed_Fct hook);
void DWQB_Notify_Model_Changed(void);

// Releases the user context through the release callback and clears the
// context and its failed flag (the stored key stays).
void DWQB_Release_User_Context(void);

// Frees the two cached solid models (plastic values and limit method) and
// clears their flags (dwqbplast.cpp).
void DWQB_Free_Solid_Models(void);
