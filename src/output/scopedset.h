// A variable set for the life of a scope: the value it had before is given
// back on every way out of the scope, an exception included. A caller that
// switches a module's setting for one call leaves it as it found it.
#pragma once

#include <type_traits>

template <typename T>
class Util_Scoped_Set {
public:
    Util_Scoped_Set(T &variable, std::type_identity_t<T> value) : variable_(variable), saved_(variable)
    {
        variable_ = value;
    }
    ~Util_Scoped_Set() { variable_ = saved_; }
    Util_Scoped_Set(const Util_Scoped_Set &) = delete;
    Util_Scoped_Set &operator=(const Util_Scoped_Set &) = delete;

private:
    T &variable_;
    const T saved_;
};
