#pragma once
// Copy, paste and delete of forms and widgets, and the usage gauges.
#include <cstdint>

struct Designer;

void PasteScreenOrWidget(Designer& d);
void DeleteScreenWidgets(Designer& d, int form);
void UpdateUsageBars(Designer& d, int form);
void SplitDecimalDigits(Designer& d, std::int64_t value);
