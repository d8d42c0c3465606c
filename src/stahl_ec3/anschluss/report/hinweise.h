// The notes of the moment-joint report ("Hinweise"): which parts are not
// verified, which simplifications apply and when the overall resistance may
// not be ensured; and the two one-line messages of the component method on
// the components it needs.
#pragma once

#include <cstdio>

#include "stahl_ec3/anschluss/model/anschluss.h"

// Flag 0 writes the chapter and returns the number of notes written; flag 1
// writes at most the one-line warning and returns 0. Nothing (0) without a
// stream or for the hosts 155, 167 and 168, which print their own notes.
int Joint_Print_Notes(const Joint_Rec *joint, FILE *stream, int flag);
// "Grundkomponente n muss ... ebenfalls berechnet werden !!"
int Joint_Print_Component_Needed(FILE *stream, int n);
// "Die Berechnung der Grundkomponente ist nicht erforderlich !!"
int Joint_Print_Component_Not_Needed(FILE *stream);
