#pragma once
// The project's audio table.
struct Designer;

// Empties the file name of all 16 slots; returns 0.
int ClearAudioTable(Designer& d);
