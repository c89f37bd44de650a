#include "device/LinkState.h"

#include <QSerialPort>
#include <QTimer>

DeviceLinkState::DeviceLinkState()
    : Port(std::make_unique<QSerialPort>()), TimeOut(std::make_unique<QTimer>()) {
    TimeOut->setObjectName(QStringLiteral("TimeOut"));
    TimeOut->setInterval(65535);
    TimeOut->setTimerType(Qt::PreciseTimer);
    // The tick marks the time-out once and keeps running; the exchange switches it off.
    QObject::connect(TimeOut.get(), &QTimer::timeout, TimeOut.get(), [this] {
        if (SerialTimeoutFlag == 0) SerialTimeoutFlag = -1;
    });

    // Bytes that arrive while no exchange waits answer nothing: they are dropped as they come, and the
    // port never holds more than a bounded amount, so a device that keeps sending cannot fill memory.
    Port->setReadBufferSize(ReadBufferBytes);
    QObject::connect(Port.get(), &QSerialPort::readyRead, Port.get(), [this] {
        if (!Wait) Port->readAll();
    });

    // A port whose device has gone (a cable pulled, the other end of a pty closed) reports its error
    // again on every read attempt: close it at the first one. An exchange that waits sees the error
    // too and reports it; the next exchange opens the port again.
    QObject::connect(Port.get(), &QSerialPort::errorOccurred, Port.get(),
                     [this](QSerialPort::SerialPortError error) {
                         if (error == QSerialPort::ReadError || error == QSerialPort::ResourceError ||
                             error == QSerialPort::WriteError) {
                             if (Port->isOpen()) Port->close();
                         }
                     });
}

DeviceLinkState::~DeviceLinkState() = default;
