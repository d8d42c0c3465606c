// A piece of report text put together from constant texts and numbers and
// handed to the document writer in one write: the same bytes as the
// Doc_Printf calls it stands for, one after the other, print (the writer
// joins consecutive texts of one paragraph as if they were one), without
// parsing a format. Numbers are written as "%.Nf" prints them.
//
// Only texts that follow one another with no paragraph setting between them
// may go into one piece: End() (or the end of the piece's life) writes what
// was put so far, before a setting or another writer's text follows. A piece
// that was given only empty texts still writes once, as a Doc_Printf of an
// empty text starts or switches the paragraph at that point.
#pragma once

#include <cstdio>
#include <cstring>

#include "output/olidoc.h"
#include "output/textfmt.h"

// A number in a piece: value as "%.<decimals>f" prints it.
struct List_Fixed {
    double value;
    int decimals;
};

class List_Text {
public:
    explicit List_Text(FILE *doc) : doc_(doc) { buffer_[0] = ' '; }
    ~List_Text() { End(); }
    List_Text(const List_Text &) = delete;
    List_Text &operator=(const List_Text &) = delete;

    List_Text &operator<<(const char *text)
    {
        Put(text, text ? std::strlen(text) : 0);
        return *this;
    }
    List_Text &operator<<(List_Fixed number)
    {
        if (!doc_) return *this; // a null stream prints nothing
        if (capacity - size_ >= UTIL_FIXED_MAX) {
            size_ += static_cast<size_t>(Util_Format_Fixed(buffer_ + size_, number.value, number.decimals));
            pending_ = true;
        } else {
            char text[UTIL_FIXED_MAX];
            Put(text, static_cast<size_t>(Util_Format_Fixed(text, number.value, number.decimals)));
        }
        return *this;
    }
    void Put(const char *text, size_t n)
    {
        if (!doc_) return;
        pending_ = true;
        while (n > 0) {
            if (size_ == capacity) End();
            const size_t room = capacity - size_;
            const size_t take = n < room ? n : room;
            std::memcpy(buffer_ + size_, text, take);
            size_ += take;
            text += take;
            n -= take;
            if (n > 0) End();
        }
    }
    // Writes what was put since the last end.
    void End()
    {
        if (!pending_) return;
        (void)Doc_Write_Blank_Text(doc_, buffer_, size_ - 1);
        size_ = 1;
        pending_ = false;
    }

private:
    static constexpr size_t capacity = 400; // a line or two; more goes in pieces
    FILE *doc_;
    size_t size_ = 1; // the blank the writer wants in front, then the text
    bool pending_ = false;
    char buffer_[capacity];
};
