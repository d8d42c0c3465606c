// User computation hooks of the thin-walled engine.
#include "quorextr/thinwalled/dwqbuser.h"

#include <cmath>

#include "quorextr/thinwalled/dwqbvals.h"

namespace {
// The engine holds one context for one key. user_failed is raised before the create callback runs
// and lowered when it delivers, so a callback that returned null is not asked again for the same
// key until a release clears the flag.
const DWQB_User_Ops_Rec *user_ops;
void *user_context;
double user_key;
int user_failed;
DWQB_Model_Changed_Fct model_changed_hook;
} // namespace

DWQB_Model_Changed_Fct DWQB_Set_Model_Changed_Hook(DWQB_Model_Changed_Fct hook)
{
    const DWQB_Model_Changed_Fct old = model_changed_hook;
    model_changed_hook = hook;
    return old;
}

void DWQB_Notify_Model_Changed(void)
{
    if (model_changed_hook) model_changed_hook();
}

const DWQB_User_Ops_Rec *DWQB_Set_User_Ops(const DWQB_User_Ops_Rec *table)
{
    const DWQB_User_Ops_Rec *old = user_ops;
    user_ops = table;
    return old;
}

const DWQB_User_Ops_Rec *DWQB_Get_User_Ops(void) { return user_ops; }

void DWQB_Release_User_Context(void)
{
    // The release goes through the table registered now, so a context has to be released before
    // the table that created it is replaced.
    if (user_context && user_ops && user_ops->release) user_ops->release(user_context, user_ops->user);
    user_context = nullptr;
    user_failed = 0;
}

static void *Create_Context(const double *key)
{
    if (!user_ops || !user_ops->create) return nullptr;
    void *c = user_ops->create(key, user_ops->user);
    if (c) {
        user_context = c;
        user_failed = 0;
    }
    return c;
}

void *DWQB_Get_User_Context(const double *key)
{
    if (!key || !DWQB_Topology_Switch_Allowed()) return nullptr;
    // The negated comparison makes a NaN key count as changed. Keys within 1e-8 of the stored one
    // share its context, so 5.0 and 5.000000001 do not rebuild it.
    if (!(std::fabs(user_key - *key) <= 1e-8)) {
        DWQB_Release_User_Context();
        user_key = *key;
        user_failed = 1;
        return Create_Context(key);
    }
    if (user_failed) return nullptr;
    if (user_context) return user_context;
    user_failed = 1;
    return Create_Context(key);
}

void *DWQB_Current_User_Context(void)
{
    if (!DWQB_Topology_Switch_Allowed() || user_failed) return nullptr;
    return user_context;
}

int DWQB_Call_User_Compute(void *context, void *p1, void *p2, void *p3, void *p4, void *p5)
{
    if (!user_ops || !user_ops->compute) return 0;
    return user_ops->compute(context, p1, p2, p3, p4, p5, user_ops->user);
}
