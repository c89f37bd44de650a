#pragma once
// Layout pieces the Project Fonts and Project Audio windows share: the flash-memory box, the totals
// under the list and the two usage gauges with their captions.
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace QtResourceLayout {

// The "Flash Memory" box: the resource's ID, start and end address, each beside its caption.
QGroupBox* flashMemoryBox(QWidget* parent, const QString& idCaption, QLabel* id, QLabel* start, QLabel* end);

// "Total Count" and "Total Size" beside their values.
QGridLayout* totalsGrid(QWidget* parent, QLabel* count, QLabel* size);

// The maxima over the count and size gauges, captioned "Count" and "Size" below.
QGridLayout* usageGauges(QWidget* parent, QLabel* maxCount, QLabel* maxSize, QWidget* countGauge,
                         QWidget* sizeGauge);

} // namespace QtResourceLayout
