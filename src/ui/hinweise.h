// The program-hints page of an options dialog: how many of the four program
// hints are switched off, a button that switches them all on again, and a
// framed explanation.
#pragma once

// Builds the page into the form area; switches: 1 shown, 0 switched off;
// width is the page width used for centring.
void Widget_Add_Hints_Page(int area, int switches[4], int width);
