#pragma once
// The project's bitmap table.
struct Designer;

void ClearBitmapTable(Designer& d);
