// The sample host application's copy of the designer's codes (host-demo/include/GUICommands.h): every
// object kind the designer has is an OBJ_ constant there with the kind's code, and every PROP_<KIND>_<NAME>
// constant is the code of that property in the kind's device contract. The header names a kind as its
// toolbar button's tip does, without blanks, in capitals (OBJ_NUMBERBOX, OBJ_CHART); the form is FORM.
#include "core/KindRegistry.h"
#include "widgets/common/DeviceContract.h"
#include "widgets/common/KindList.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

#include <algorithm>

namespace {

const QString HeaderPath = QStringLiteral(PEXTA_HOST_INCLUDE "/GUICommands.h");

struct HostCodes {
    QMap<QString, QString> objects;    // OBJ_ constants: name after OBJ_ -> value as written
    QMap<QString, QString> properties; // PROP_ constants: name after PROP_ -> value as written
};

// The OBJ_ and PROP_ enumerators of the header, each with the value it is given.
HostCodes readHostCodes() {
    HostCodes codes;
    QFile f(HeaderPath);
    if (!f.open(QIODevice::ReadOnly)) return codes;
    const QString text = QString::fromLatin1(f.readAll());
    static const QRegularExpression constant(
        QStringLiteral(R"(\b(OBJ|PROP)_(\w+)\s*=\s*([^,}\n]*?)\s*[,}\n/])"));
    for (auto it = constant.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        (m.captured(1) == QLatin1String("OBJ") ? codes.objects : codes.properties)[m.captured(2)] =
            m.captured(3);
    }
    return codes;
}

// The kind as the header names it.
QString hostName(const KindDescriptor& k) {
    if (k.code == Kind::Form) return QStringLiteral("FORM");
    return QString::fromLatin1(k.toolbarTip ? k.toolbarTip : "").remove(QLatin1Char(' ')).toUpper();
}

// Each kind the designer has: the form and the widget kinds.
QList<int> designerKinds() {
    QList<int> kinds{Kind::Form};
    for (const int kind : Kind::Widgets) kinds << kind;
    return kinds;
}

} // namespace

class tst_HostCodes : public QObject {
    Q_OBJECT

    KindRegistry kinds_;
    HostCodes host_;

private slots:
    void initTestCase() {
        RegisterWidgetKinds(kinds_);
        host_ = readHostCodes();
        QVERIFY2(!host_.objects.isEmpty(),
                 qPrintable(HeaderPath + QStringLiteral(": no OBJ_ constants read")));
    }

    void kindAndPropertyCodes_data() {
        QTest::addColumn<int>("kind");
        for (const int kind : designerKinds())
            QTest::addRow("%d %s", kind, qPrintable(hostName(kinds_[kind]))) << kind;
    }
    // The kind's OBJ_ constant, and each PROP_ constant of the kind, hold the designer's code.
    void kindAndPropertyCodes() {
        QFETCH(int, kind);
        const KindDescriptor& k = kinds_[kind];
        const QString name = hostName(k);
        QVERIFY2(!name.isEmpty(), "the kind has no toolbar tip to name it by");
        QVERIFY2(host_.objects.contains(name),
                 qPrintable(QStringLiteral("GUICommands.h has no OBJ_%1 for kind %2").arg(name).arg(kind)));
        QVERIFY2(host_.objects[name] == QString::number(kind),
                 qPrintable(QStringLiteral("OBJ_%1 = %2: the designer's is %3")
                                .arg(name, host_.objects[name])
                                .arg(kind)));

        QStringList wrong;
        for (auto it = host_.properties.cbegin(); it != host_.properties.cend(); ++it) {
            if (!it.key().startsWith(name + QLatin1Char('_'))) continue;
            const QString property = it.key().mid(name.size() + 1);
            const PropertyRow* row = nullptr;
            if (k.contract)
                for (const PropertyRow& r : k.contract->properties)
                    if (QString::fromLatin1(r.name.data(), qsizetype(r.name.size())).toUpper() == property)
                        row = &r;
            if (!row)
                wrong << QStringLiteral("PROP_%1 = %2: no such property").arg(it.key(), it.value());
            else if (it.value() != QString::number(row->code))
                wrong << QStringLiteral("PROP_%1 = %2: the designer's is %3")
                             .arg(it.key(), it.value())
                             .arg(row->code);
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    }

    // Every OBJ_ and PROP_ constant of the header names a kind the designer has.
    void everyConstantNamesADesignerKind() {
        QStringList names;
        for (const int kind : designerKinds()) names << hostName(kinds_[kind]);
        QStringList strays;
        for (const QString& object : host_.objects.keys())
            if (!names.contains(object)) strays << QStringLiteral("OBJ_") + object;
        for (const QString& property : host_.properties.keys())
            if (std::none_of(names.cbegin(), names.cend(),
                             [&](const QString& n) { return property.startsWith(n + QLatin1Char('_')); }))
                strays << QStringLiteral("PROP_") + property;
        QVERIFY2(strays.isEmpty(), qPrintable(strays.join(QStringLiteral(", ")) +
                                              QStringLiteral(": no kind of the designer is named so")));
    }
};

QTEST_GUILESS_MAIN(tst_HostCodes)
#include "tst_hostcodes.moc"
