#include "device/RS232Comm.h"

#include "core/Designer.h"

// Filled in with the serial link.
void OpenSerialPort(Designer&) {}
void CloseSerialPort(Designer&) {}
