// Test helper: captures what report functions write into an output document
// and gives back the text of its paragraphs, one "\n" after each text line.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "output/olidoc.h"
#include "testutil.h"

// A document capture that starts with no open paragraph and the default
// settings; stream(), raw(), text() and has_left_indent() as in testutil.
class Matl_Doc_Capture : public testutil::Doc_Capture {
public:
    Matl_Doc_Capture() { Doc_End_Paragraph(nullptr); }
};
