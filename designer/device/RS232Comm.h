#pragma once
// The serial link to the module.
struct Designer;

// Prepares the serial port from the working serial settings without opening it.
void OpenSerialPort(Designer& d);
// Closes the port when it is open (the main window's closing).
void CloseSerialPort(Designer& d);
