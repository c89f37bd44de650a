#pragma once
// Controls that the Options, Project Properties and Hardware Configuration windows share.
#include <QStringList>

class QComboBox;
class QLineEdit;
class QWidget;

namespace QtSettingsControls {

// The baud rate list: "9.6 kb/sec" ... "115.2 kb/sec", one entry a baud index.
QStringList baudRateEntries();

// The serial settings group: the port number and device ID boxes (three characters typed at the
// most) and the baud rate list, named as given, in a grid on `frame` under the captions
// "Port Number", "Device ID" and "Baud Rate".
struct SerialControls {
    QLineEdit* port = nullptr;
    QLineEdit* device = nullptr;
    QComboBox* baud = nullptr;
};
SerialControls addSerialControls(QWidget* frame, const char* portName, const char* deviceName,
                                 const char* baudName);

// Selects the baud rate list's entry for a baud index, or no entry for an index the list lacks.
void selectBaudRate(QComboBox* list, int baudIndex);

} // namespace QtSettingsControls
