#pragma once
// The facts of a project bitmap as the form and widget dialogs show them.
#include <QString>

struct Designer;

struct BitmapFacts {
    QString Name;
    QString Width;
    QString Height;
    QString BackStyle; // "Transparent" or "Opaque"
    QString TransColorR;
    QString TransColorG;
    QString TransColorB;
    QString BitmapID; // empty while the bitmap has no device ID (-1: no build placed it)
    float KeyColor = 0;
};

// The facts of BitmapTable slot `slot`; every text empty and a black key colour for a slot outside
// the table or not in use.
BitmapFacts BitmapFactsOf(const Designer& d, int slot);
