// Test helpers of the hinged connection module: a record that owns its arrays.
#pragma once

#include "stahl_ec3/gelenkanschl/gelenkanschl.h"

namespace hinge_test {

struct Hinge_Holder {
    Hinge_Rec rec{};
    Hinge_Holder() { Hinge_Reset(&rec); }
    ~Hinge_Holder() { Hinge_Free(&rec); }
    Hinge_Holder(const Hinge_Holder &) = delete;
    Hinge_Holder &operator=(const Hinge_Holder &) = delete;
};

} // namespace hinge_test
