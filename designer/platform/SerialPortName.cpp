#include "platform/SerialPortName.h"

#include "platform/Paths.h"

#include <QFileInfo>

QString serialPortName(const QString& programFolder, int portNumber) {
    if (portNumber < 1) return {};
    const QString link = Paths::join(programFolder, QStringLiteral("ports/COM%1").arg(portNumber));
    // A link whose target is missing still names the port the user meant: opening it then fails and
    // is reported, rather than quietly talking to another device.
    const QFileInfo info(link);
    if (info.exists() || info.isSymLink()) return link;
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}
