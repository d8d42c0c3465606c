// The basic components that belong to the joint type of one side of a moment
// joint: the check that some chosen component applies, and their list at the
// head of the component chapter.
#pragma once

#include <cstdio>

struct Joint_Rec;

// Bit of basic component n in a component mask.
constexpr int Joint_Comp_Bit(int n) { return 1 << (n - 1); }

// The joint options the component method reads, under the names it gives
// them: the record holds them under the names of its data file.
int Joint_Opt_Include_Comp1(const Joint_Rec *joint);    // component 1 in the full list
int Joint_Opt_Simplified_Welds(const Joint_Rec *joint); // welds by f_vw,d; component 19
int Joint_Opt_Bolt_Shear(const Joint_Rec *joint);       // components 11 and 12, bolt rows in shear

// 1 when component n can apply to the joint type of the side (the connection
// type with the joint kind); component 15 counts on an end-plate side whenever
// it is asked.
int Joint_Comp_Applies(const Joint_Rec *joint, int side, int n);

// With `component_choice` 1 at least one chosen component must apply to the
// joint type of the side: otherwise the two error lines go to the stream and
// the result is 1. With a stream and detail 2 or more the head of the joint
// type and its component list (all, or the chosen ones) are printed. 0 when
// the check passes (always with `component_choice` 0 or 2).
[[nodiscard]] int Joint_Print_Chosen_Components(const Joint_Rec *joint, int side, FILE *stream, int detail);
