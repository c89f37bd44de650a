/*
 * Builds the serial settings group and sets its baud rate list, where an entry's position is the
 * baud index.
 */
#include "core/QtSettingsControls.h"

#include "platform/QtWindowHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace QtSettingsControls {

// The order is the meaning: index 0 is 9.6 kb/sec and index 4 is 115.2, so reordering changes what
// a stored index selects.
QStringList baudRateEntries() {
    return {QStringLiteral("9.6 kb/sec"), QStringLiteral("19.2 kb/sec"), QStringLiteral("38.4 kb/sec"),
            QStringLiteral("57.6 kb/sec"), QStringLiteral("115.2 kb/sec")};
}

SerialControls addSerialControls(QWidget* frame, const char* portName, const char* deviceName,
                                 const char* baudName) {
    SerialControls c;
    c.port = QtWindowHelpers::namedLineEdit(portName, frame);
    QtWindowHelpers::limitTyping(c.port, 3);
    c.device = QtWindowHelpers::namedLineEdit(deviceName, frame);
    QtWindowHelpers::limitTyping(c.device, 3);
    c.baud = QtWindowHelpers::namedCombo(baudName, baudRateEntries(), frame);
    // The grid installs itself on the frame, which must not have a layout yet; the frame also owns
    // the captions.
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel(QStringLiteral("Port Number"), frame), 0, 0);
    grid->addWidget(c.port, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Device ID"), frame), 1, 0);
    grid->addWidget(c.device, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Baud Rate"), frame), 2, 0);
    grid->addWidget(c.baud, 2, 1);
    return c;
}

void selectBaudRate(QComboBox* list, int baudIndex) {
    // With the five entries, 4 selects the last, while 5 or a negative index becomes -1, which
    // clears the selection.
    list->setCurrentIndex(baudIndex >= 0 && baudIndex < list->count() ? baudIndex : -1);
}

} // namespace QtSettingsControls
