#pragma once
// Layout pieces the Project Bitmaps, Project Fonts and Project Audio windows share: the details of
// the chosen entry, the flash-memory box, the totals and the two usage gauges with their captions.
#include <QString>

#include <initializer_list>
#include <utility>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace QtResourceLayout {

// The details of the chosen entry: each value label beside its caption, a row each, the value
// spanning `valueSpan` columns.
QGridLayout* detailsGrid(QWidget* parent, std::initializer_list<std::pair<QString, QLabel*>> rows,
                         int valueSpan = 1);

// The "Flash Memory" box: the resource's ID, start and end address, each beside its caption.
QGroupBox* flashMemoryBox(QWidget* parent, const QString& idCaption, QLabel* id, QLabel* start, QLabel* end,
                          const QString& startCaption = QStringLiteral("Start Address"));

// "Total Count" and "Total Size" beside their values.
QGridLayout* totalsGrid(QWidget* parent, QLabel* count, QLabel* size);
// Shows the totals: the number of entries, and their size in flash pages ("12 Page").
void showTotals(QLabel* count, QLabel* size, int entries, int pages);

// The maxima over the count and size gauges, captioned "Count" and "Size" below.
QGridLayout* usageGauges(QWidget* parent, QLabel* maxCount, QLabel* maxSize, QWidget* countGauge,
                         QWidget* sizeGauge);

} // namespace QtResourceLayout
