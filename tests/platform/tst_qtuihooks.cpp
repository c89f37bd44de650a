// The on-screen hooks: what the boxes and dialogs show and what they hand back. Each test answers the
// modal window from a timer, as a user would.

#include "platform/QtMessageText.h"
#include "platform/QtUiHooks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBoundaryFinder>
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

// A name of `length` characters made of `piece` over and over.
QString repeated(const QString& piece, int length) {
    QString out;
    while (out.size() < length) out += piece;
    out.truncate(length);
    return out;
}

// The text with a blank after every eighth character of a run without blanks: the same text in words.
QString inWords(const QString& text) {
    QString out;
    int run = 0;
    for (const QChar c : text) {
        out += c;
        run = c.isSpace() ? 0 : run + 1;
        if (run == 8) {
            out += QLatin1Char(' ');
            run = 0;
        }
    }
    return out;
}

// How wide Qt's own message box is for `text`.
int qtBoxWidth(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.show();
    const int width = box.width();
    box.hide();
    return width;
}

bool separator(QChar c) {
    return QStringLiteral("/\\_-.").contains(c);
}

// What a message box showed, and what selecting it copied.
struct SeenMessage {
    int width = 0;
    QStringList lines;
    QString copiedWhole;   // Ctrl+A, Ctrl+C
    QString copiedByMouse; // the `drag` part of the text, selected with the mouse and copied
    QString text;
};

SeenMessage seeMessage(const QString& text, const QString& drag) {
    SeenMessage seen;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        auto* shown = box->findChild<MessageText*>();
        QVERIFY(shown);
        seen.width = box->width();
        seen.lines = shown->shownLines();
        seen.text = box->text();
        QApplication::clipboard()->clear();
        QTest::keySequence(shown, QKeySequence::SelectAll);
        QTest::keySequence(shown, QKeySequence::Copy);
        seen.copiedWhole = QApplication::clipboard()->text();
        // Drag over the part as a user would: from the left of its first character to the right of its
        // last, found in the document the box shows.
        const QString document = shown->document()->toPlainText();
        qsizetype first = -1, last = -1;
        const qsizetype partAt = text.indexOf(drag);
        for (qsizetype doc = 0, at = 0; doc < document.size() && at < text.size(); ++doc) {
            if (document[doc] != text[at]) continue; // a place to break the box put there
            if (at == partAt) first = doc;
            if (at == partAt + drag.size() - 1) last = doc;
            ++at;
        }
        QVERIFY(first >= 0 && last >= 0);
        QTextCursor none = shown->textCursor();
        none.clearSelection();
        shown->setTextCursor(none);
        QTextCursor from(shown->document());
        from.setPosition(int(first));
        QTextCursor to(shown->document());
        to.setPosition(int(last) + 1);
        const QRect start = shown->cursorRect(from);
        const QRect end = shown->cursorRect(to);
        QWidget* surface = shown->viewport();
        QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(start.left() + 1, start.center().y()));
        QMouseEvent drag(QEvent::MouseMove, QPointF(end.left(), end.center().y()),
                         surface->mapToGlobal(QPointF(end.left(), end.center().y())), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(surface, &drag);
        QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(end.left(), end.center().y()));
        QApplication::clipboard()->clear();
        QTest::keySequence(shown, QKeySequence::Copy);
        seen.copiedByMouse = QApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
    });
    QtUiHooks().message(text);
    return seen;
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

    // A message shows its text as plain text and wraps a long name in it within the width the box has
    // for the same text in words; what is selected and copied of it is the text itself, and no line
    // starts inside a character.
    void messageWrapsAndCopiesItsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("separators"); // every line of the name ends after a separator
        const QString path = QStringLiteral("/home/designer/projects/") +
                             repeated(QStringLiteral("front_panel-"), 150) + QStringLiteral("/res/") +
                             repeated(QStringLiteral("Gauge.Background."), 66) + QStringLiteral("bmp");
        const QString fifty = repeated(QStringLiteral("ThermostatPanel"), 46) + QStringLiteral(".bmp");
        QTest::newRow("short") << QStringLiteral("Demo.bmp not found") << QStringLiteral("Demo.bmp") << false;
        QTest::newRow("markup") << QStringLiteral("<b>x</b> a&amp;b <img src=\"x.png\"> is not a bitmap file")
                                << QStringLiteral("<img src=\"x.png\">") << false;
        QTest::newRow("50-character name")
            << QStringLiteral("Bitmap File (") + fifty +
                   QStringLiteral(") Not Found In Project Resource Directory, Can Not Continue.")
            << fifty << false;
        QTest::newRow("250-character path") << QStringLiteral("File Not Found: ") + path << path << true;
        QTest::newRow("40 characters outside the basic plane")
            << QStringLiteral("Font ") + repeated(QString::fromUcs4(U"\U0001D11E"), 80) +
                   QStringLiteral(" not found")
            << repeated(QString::fromUcs4(U"\U0001D11E"), 80) << false;
        QTest::newRow("combining accents")
            << QStringLiteral("Font ") + repeated(QStringLiteral("e\u0301"), 160) +
                   QStringLiteral(" not found")
            << repeated(QStringLiteral("e\u0301"), 160) << false;
        QTest::newRow("two lines, CR LF")
            << QStringLiteral("Bitmap File (") + fifty + QStringLiteral(")\r\nNot Found") << fifty << false;
    }
    void messageWrapsAndCopiesItsText() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, separators);
        const SeenMessage seen = seeMessage(text, name);
        if (QTest::currentTestFailed()) return;

        QCOMPARE(seen.text, text);
        QCOMPARE(seen.copiedWhole, text);
        QCOMPARE(seen.copiedByMouse, name);

        // As wide as Qt's box for the text in words, where that wraps; never wider.
        const int words = qtBoxWidth(inWords(text));
        QVERIFY2(seen.width <= words, qPrintable(QStringLiteral("%1 > %2").arg(seen.width).arg(words)));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int wraps = std::min(screen->availableGeometry().width() / 2, 500);
        if (words >= wraps) QCOMPARE(seen.width, words);
        if (!text.contains(QLatin1Char('\n')) && qtBoxWidth(text) <= wraps)
            QCOMPARE(seen.width, qtBoxWidth(text));

        // The lines are the text, in order, each starting at a whole character.
        QString rest = text;
        rest.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        QCOMPARE(seen.lines.join(QString()), rest);
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, rest);
        qsizetype at = 0;
        for (const QString& line : seen.lines) {
            characters.setPosition(at);
            QVERIFY2(characters.isAtBoundary(),
                     qPrintable(QStringLiteral("a line starts inside a character at %1").arg(at)));
            at += line.size();
        }
        if (separators) {
            // A line that ends within the path ends after one of its separators.
            const qsizetype pathAt = rest.indexOf(name);
            qsizetype end = 0;
            for (const QString& line : seen.lines) {
                end += line.size();
                if (end > pathAt && end < pathAt + name.size())
                    QVERIFY2(separator(rest[end - 1]),
                             qPrintable(QStringLiteral("line ends with \"%1\"").arg(line.right(12))));
            }
        }
        QVERIFY(seen.lines.size() > (text.size() > 100 ? 1 : 0));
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
