#pragma once
// What a kind's device contract reads from a widget: "Name=value" per property row in table order,
// "Name=computed" for a row whose value the slot writer computes.
#include "widgets/common/DeviceContract.h"

#include <QString>
#include <QStringList>

inline QStringList ContractReads(const Designer& d, const DeviceContract& contract, int form, int slot) {
    QStringList out;
    for (const PropertyRow& row : contract.properties) {
        const QString name = QString::fromLatin1(row.name.data(), static_cast<qsizetype>(row.name.size()));
        if (!row.field) {
            out << name + QStringLiteral("=computed");
            continue;
        }
        const PropertyValue v = row.field(d, form, slot);
        out << name + QLatin1Char('=') +
                   (row.width == PropertyWidth::String ? QString::fromStdString(v.text)
                                                       : QString::number(v.number));
    }
    return out;
}
