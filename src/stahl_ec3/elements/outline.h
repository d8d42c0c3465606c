// Outline points and outline marks of the plate lines of a thin-walled
// section model: every line has ten outline segments; the used ones (valid
// bit set, not-in-use bit clear) are divided into chords, and the division
// points are collected into two coordinate arrays or drawn as plot lines.
//
// The model is reached through Outline_Source_Rec, so that the walk works on
// whatever holds the segments: the thin-walled model binds its line list,
// its segment lookup and its segment point function to it.
#pragma once

enum {
    OUTLINE_SEGMENTS_PER_LINE = 10,
    OUTLINE_SEGMENT_VALID = 0x10000000,
    OUTLINE_SEGMENT_ARC = 0x20000000,
};
// Bit 31 of the flags word: segment not in use.
constexpr unsigned OUTLINE_SEGMENT_NOT_IN_USE = 0x80000000u;

// The segment data the walk reads.
struct Outline_Segment_Info {
    unsigned flags;
    int chord_count;
};

struct Outline_Source_Rec {
    void *user;
    // 1 when the outlines may be used (profile library ready or option bit
    // 0x1000 of the model); otherwise both walks do nothing and return 0.
    int allowed;
    int line_count;
    // The ten segments of the k-th listed line; 0 when the line is not in the model.
    int (*get_segments)(void *user, int k, Outline_Segment_Info segments[OUTLINE_SEGMENTS_PER_LINE]);
    // Point of segment s of the k-th line at the segment parameter x in [-1, 1].
    void (*point_at)(void *user, int k, int s, double x, double *y, double *z);
};

// Number of chords of a segment: 0 when it is not used; the chord count for
// arcs with more than one chord, doubled for the long faces 2 and 7; else 1.
int Outline_Segment_Chords(const Outline_Segment_Info *segment, int index);

// Writes the division points (not the start point -1 of a segment) of every
// used segment of every line found, at most n per line, into ys and zs from
// the running total on; returns the total. Both arrays need room for
// line_count * n points. 0 for missing arrays or n <= 0.
int Outline_Collect_Points(const Outline_Source_Rec *src, double *ys, double *zs, int n);

// Draws the chords of every used segment of every line found as one graphic
// element each, brown pen 13 and line width 2, a point (y, z) at
// (x0 + k y, y0 + k z); returns the number of listed lines.
int Outline_Plot_Lines(const Outline_Source_Rec *src, double x0, double y0, double k);

// The walks bound to the current thin-walled model: the lines of its compact
// table in order (a line not in the model is skipped), allowed when the
// profile library is ready or option bit 0x1000 of the compact table is set.
int DWQB_Collect_Outline_Points(double *ys, double *zs, int n);
int DWQB_Plot_Line_Outlines(double x0, double y0, double k);
