// The on-screen hooks: what the boxes and dialogs show and what they hand back. Each test answers the
// modal window from a timer, as a user would.

#include "platform/QtUiHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs `act` on the modal window once it is up, and closes the window should `act` leave it open (a
// failed check inside it), so that a failure never hangs the test.
void whenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> window(w);
            act(w);
            if (window && QApplication::activeModalWidget() == window) window->close();
        }
    });
    timer->start();
}

} // namespace

class TestQtUiHooks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Pexta")); }

    void messageBox() {
        QString title, text;
        int buttons = 0;
        QMessageBox::Icon icon = QMessageBox::Warning;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = int(box->standardButtons());
            box->button(QMessageBox::Ok)->click();
        });
        QtUiHooks().message(QStringLiteral(" Time Out Error "));
        QCOMPARE(title, QStringLiteral("Pexta"));
        QCOMPARE(text, QStringLiteral(" Time Out Error "));
        QCOMPARE(icon, QMessageBox::NoIcon);
        QCOMPARE(buttons, int(QMessageBox::Ok));
    }

    void informationBox() {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        QtUiHooks().information(QStringLiteral("x not found"));
        QCOMPARE(icon, QMessageBox::Information);
    }

    void yesNo_data() {
        QTest::addColumn<int>("click");
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("No") << int(QMessageBox::No) << false;
    }

    void yesNo() {
        QFETCH(int, click);
        QFETCH(bool, answer);
        int buttons = 0;
        QAbstractButton* defaultButton = nullptr;
        QAbstractButton* yes = nullptr;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            buttons = int(box->standardButtons());
            defaultButton = box->defaultButton();
            yes = box->button(QMessageBox::Yes);
            box->button(QMessageBox::StandardButton(click))->click();
        });
        QCOMPARE(QtUiHooks().askYesNo(QStringLiteral("Delete?")), answer);
        QCOMPARE(buttons, int(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(defaultButton, yes);
    }

    void nameFilters_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("qt");
        QTest::newRow("none") << QString() << QStringList();
        QTest::newRow("pattern in description") << "Bitmap(*.bmp)|*.bmp" << QStringList{"Bitmap(*.bmp)"};
        QTest::newRow("description is the pattern") << "(*.Hex)|*.Hex" << QStringList{"(*.Hex)"};
        QTest::newRow("description without pattern")
            << "Images|*.bmp;*.dib" << QStringList{"Images (*.bmp *.dib)"};
        QTest::newRow("description with other pattern")
            << "Text(*.txt)|*.inc" << QStringList{"Text(*.txt) (*.inc)"};
    }

    void nameFilters() {
        QFETCH(QString, filter);
        QFETCH(QStringList, qt);
        QCOMPARE(QtUiHooks::nameFilters(filter), qt);
    }

    void openFilesHandsBackSelection() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char* name : {"a.bmp", "B.BMP", "c.txt"}) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QStringList filters;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            filters = dialog->nameFilters();
            mode = dialog->fileMode();
            dialog->selectFile(QStringLiteral("\"a.bmp\" \"B.BMP\""));
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto files = QtUiHooks().openFiles(
            {.filter = QStringLiteral("Bitmap(*.bmp)|*.bmp"), .folder = dir.path(), .multiSelect = true});
        QCOMPARE(filters, QStringList{"Bitmap(*.bmp)"});
        QCOMPARE(mode, QFileDialog::ExistingFiles);
        QVERIFY(files.has_value());
        QCOMPARE(*files, (QStringList{dir.filePath("a.bmp"), dir.filePath("B.BMP")}));
    }

    void openFilesCancel() {
        whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!QtUiHooks().openFiles({}).has_value());
    }

    void saveFileUsesNameAsTyped() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString suffix = QStringLiteral("unset");
        bool confirms = false;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            suffix = dialog->defaultSuffix();
            confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            static_cast<QDialog*>(dialog)->accept();
        });
        const auto path = QtUiHooks().saveFile({.filter = QStringLiteral("Project Files(*.pjt)|*.pjt"),
                                                .folder = dir.path(),
                                                .fileName = QStringLiteral("Untiteld")});
        QCOMPARE(path, std::optional<QString>(dir.filePath("Untiteld")));
        QCOMPARE(suffix, QString());
        QVERIFY(confirms);
    }

    // A default suffix goes on a name typed without any "." only, the rule the project save boxes
    // follow for the name they write.
    void saveFileAddsTheDefaultSuffix_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension") << "Demo"
                                      << "Demo.pjt";
        QTest::newRow("its extension") << "Demo.pjt"
                                       << "Demo.pjt";
        QTest::newRow("dotted name") << "my.demo"
                                     << "my.demo";
    }
    void saveFileAddsTheDefaultSuffix() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        whenModal([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
        const auto path = QtUiHooks().saveFile({.filter = QStringLiteral("Project Files(*.pjt)|*.pjt"),
                                                .folder = dir.path(),
                                                .fileName = typed,
                                                .defaultSuffix = QStringLiteral("pjt")});
        QCOMPARE(path, std::optional<QString>(dir.filePath(chosen)));
    }

    void colorIsBgr() {
        QColor shown;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QColorDialog*>(w);
            QVERIFY(dialog);
            shown = dialog->currentColor();
            dialog->setCurrentColor(QColor(10, 20, 30));
            dialog->accept();
        });
        const auto chosen = QtUiHooks().pickColor(0x00FF8040);
        QCOMPARE(shown, QColor(0x40, 0x80, 0xFF));
        QCOMPARE(chosen, std::optional<std::uint32_t>(10u | 20u << 8 | 30u << 16));

        whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!QtUiHooks().pickColor(0).has_value());
    }

    void fontRoundTrip() {
        QFont start(QStringLiteral("DejaVu Sans"), 14);
        start.setItalic(true);
        start.setUnderline(true);
        whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
        const auto chosen = QtUiHooks().pickFont(start);
        QVERIFY(chosen.has_value());
        QCOMPARE(chosen->pointSize(), 14);
        QVERIFY(chosen->italic());
        QVERIFY(chosen->underline());

        whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        QVERIFY(!QtUiHooks().pickFont(start).has_value());
    }
};

QTEST_MAIN(TestQtUiHooks)
#include "tst_qtuihooks.moc"
