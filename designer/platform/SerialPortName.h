#pragma once

// The device that a serial port number opens. Port N is <program folder>/ports/COM<N> when that path
// exists (a link to any serial device, e.g. /dev/ttyUSB0, or to an emulator's pseudo-terminal), and
// /dev/ttyS<N-1> otherwise, as Windows' COM1 is the first serial port.

#include <QString>

// The full path of port `portNumber`; empty for a number below 1, which names no port.
QString serialPortName(const QString& programFolder, int portNumber);
