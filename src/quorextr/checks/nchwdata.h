// Typed data block for verification data: a kind number with a run of
// doubles, a run of 32-bit integers and a run of pointer slots in one
// allocation, and the two standard words of a section check derived from it.
#pragma once

// Template of a kind: the number of pointer slots its blocks carry.
struct Nchw_Template_Rec {
    int kind;
    int slots;
};
typedef const Nchw_Template_Rec *(*Nchw_Template_Fct)(int kind);

struct Nchw_Data_Rec {
    int kind;
    int nd;
    double *data; // nd doubles, then the integers, then the slots
    int ni;
    int *ints;
    void **slots;
    const Nchw_Template_Rec *templ;
    int reserved;
};

// A record that holds a block.
struct Nchw_Owner_Rec {
    Nchw_Data_Rec *data;
};

Nchw_Data_Rec *Nchw_Data_New(int kind, int nd, int ni, Nchw_Template_Fct templ);
void Nchw_Data_Free(Nchw_Data_Rec *block);
Nchw_Data_Rec *Nchw_Get_Data(const Nchw_Owner_Rec *owner);
const Nchw_Template_Rec *Nchw_Get_Template(const Nchw_Owner_Rec *owner);
int Nchw_Get_Kind(const Nchw_Owner_Rec *owner);

// Standard words of a section check: word 0 (code 1 EN 1993 or 2 EN 1999,
// bits 16-18 as the block's switches ask), word 1 (bit 16 fire design).
int Sclass_Norm_Word_Of_Data(const Nchw_Data_Rec *block);
void Sclass_Norm_Words_Of_Data(const Nchw_Data_Rec *block, int words[2]);
int Sclass_Norm_Word_Of_Owner(const Nchw_Owner_Rec *owner);
void Sclass_Norm_Words_Of_Owner(const Nchw_Owner_Rec *owner, int words[2]);
