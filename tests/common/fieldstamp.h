// Every field of a record as a row of a table, for the tests of copies and
// clears: a row writes a value into its field and reads it back, so that a
// test fills two records with distinct values, runs the operation and
// compares each field with what it must hold afterwards. `part` is the
// test's own word for what the operation does to the field.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace fieldstamp {

template <typename Rec>
struct Field {
    std::string name;
    int part;
    std::function<void(Rec &, double)> set;
    std::function<double(const Rec &)> get;
};

// A field reached by `access`, a function of the record that returns a
// reference to a number (for the const and the plain record alike).
template <typename Rec, typename Access>
Field<Rec> Ref(std::string name, int part, Access access)
{
    return {std::move(name), part,
            [access](Rec &r, double v) {
                auto &x = access(r);
                x = static_cast<std::remove_reference_t<decltype(x)>>(v);
            },
            [access](const Rec &r) { return static_cast<double>(access(r)); }};
}

// A number of the record.
template <typename Rec, typename T>
Field<Rec> Num(std::string name, int part, T Rec::*f)
{
    return Ref<Rec>(
        std::move(name), part, [f](auto &r) -> auto & { return r.*f; });
}

// A number of an embedded record.
template <typename Rec, typename Sub, typename T>
Field<Rec> Num(std::string name, int part, Sub Rec::*sub, T Sub::*f)
{
    return Ref<Rec>(
        std::move(name), part, [ sub, f ](auto &r) -> auto & { return (r.*sub).*f; });
}

// Every entry of an array of numbers, one row each.
template <typename Rec, typename T, std::size_t N>
void Add_Entries(std::vector<Field<Rec>> &rows, const std::string &name, int part, T (Rec::*a)[N])
{
    for (std::size_t i = 0; i < N; i++)
        rows.push_back(Ref<Rec>(
            name + "[" + std::to_string(i) + "]", part, [ a, i ](auto &r) -> auto & { return (r.*a)[i]; }));
}

// Row k gets base + k: every field of a record a value of its own.
template <typename Rec>
void Stamp(const std::vector<Field<Rec>> &rows, Rec &r, double base)
{
    for (std::size_t k = 0; k < rows.size(); k++) rows[k].set(r, base + static_cast<double>(k));
}

} // namespace fieldstamp
