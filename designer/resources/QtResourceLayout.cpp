/*
 * Builds the grids and the group box that resource windows put together, and writes the totals
 * into their labels. Callers pass in the labels and gauges whose content changes and keep their
 * pointers to update them; the fixed captions are created here. The three plain grids come back
 * without a parent, so the caller must add each to a layout or set it on a widget.
 */
#include "resources/QtResourceLayout.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace QtResourceLayout {

// Rows follow the order of the list. A valueSpan of 2 stretches each value over columns 1 and 2,
// while captions stay in column 0.
QGridLayout* detailsGrid(QWidget* parent, std::initializer_list<std::pair<QString, QLabel*>> rows,
                         int valueSpan) {
    auto* grid = new QGridLayout;
    int row = 0;
    for (const auto& [caption, value] : rows) {
        grid->addWidget(new QLabel(caption, parent), row, 0);
        grid->addWidget(value, row, 1, 1, valueSpan);
        ++row;
    }
    return grid;
}

QGroupBox* flashMemoryBox(QWidget* parent, const QString& idCaption, QLabel* id, QLabel* start, QLabel* end,
                          const QString& startCaption) {
    auto* flash = new QGroupBox(QStringLiteral("Flash Memory"), parent);
    // Constructing the grid with the box installs it there, so the labels added below become
    // children of the box and are deleted with it.
    auto* grid = new QGridLayout(flash);
    grid->addWidget(new QLabel(idCaption, flash), 0, 0);
    grid->addWidget(id, 0, 1);
    grid->addWidget(new QLabel(startCaption, flash), 1, 0);
    grid->addWidget(start, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("End Address"), flash), 2, 0);
    grid->addWidget(end, 2, 1);
    return flash;
}

QGridLayout* totalsGrid(QWidget* parent, QLabel* count, QLabel* size) {
    auto* totals = new QGridLayout;
    totals->addWidget(new QLabel(QStringLiteral("Total Count"), parent), 0, 0);
    totals->addWidget(count, 0, 1);
    totals->addWidget(new QLabel(QStringLiteral("Total Size"), parent), 1, 0);
    totals->addWidget(size, 1, 1);
    return totals;
}

// Only sets text, so it can be called again after each change.
void showTotals(QLabel* count, QLabel* size, int entries, int pages) {
    count->setText(QString::number(entries));
    size->setText(QString::number(pages) + QStringLiteral(" Page"));
}

QGridLayout* usageGauges(QWidget* parent, QLabel* maxCount, QLabel* maxSize, QWidget* countGauge,
                         QWidget* sizeGauge) {
    auto* gauges = new QGridLayout;
    gauges->addWidget(maxCount, 0, 0, Qt::AlignHCenter);
    gauges->addWidget(maxSize, 0, 1, Qt::AlignHCenter);
    gauges->addWidget(countGauge, 1, 0, Qt::AlignHCenter);
    gauges->addWidget(sizeGauge, 1, 1, Qt::AlignHCenter);
    gauges->addWidget(new QLabel(QStringLiteral("Count"), parent), 2, 0, Qt::AlignHCenter);
    gauges->addWidget(new QLabel(QStringLiteral("Size"), parent), 2, 1, Qt::AlignHCenter);
    return gauges;
}

} // namespace QtResourceLayout
