// The on-screen hooks: what the boxes and dialogs show and what they hand back. Each test answers the
// modal window from a timer, as a user would.

#include "BreakRuns.h"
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
#include <QRect>
#include <QRegularExpression>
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

// The width at which a message box breaks a long name, and the font it measures it in.
std::pair<int, QFont> boxBreaking() {
    std::pair<int, QFont> breaking{0, QFont()};
    whenModal([&](QWidget* w) {
        if (auto* shown = w->findChild<MessageText*>())
            breaking = {shown->sizeHint().width(), shown->font()}; // as wide as it wraps a long text
        static_cast<QDialog*>(w)->accept();
    });
    QtUiHooks().message(repeated(QStringLiteral("LongProjectName"), 250));
    return breaking;
}

// What a user does first in a message box, as it opens.
enum class Keys {
    None,
    CopyOnButton,    // Ctrl+C, the focus on the button the box opens with
    CopyAfterClick,  // a click into the text, then Ctrl+C
    SelectTabCopy,   // the name selected with the mouse, Tab back to the button, Ctrl+C
    SelectCopy,      // the name selected with the mouse, Ctrl+C in the text
    EnterOnButton,   // Enter, the focus on the button
    EnterAfterClick, // a click into the text, then Enter
};

// What a message box showed, and what selecting it copied.
struct SeenMessage {
    int width = 0;
    QStringList lines;
    QString copiedByKeys;  // what the clipboard held after the first keys, "?" when they copied nothing
    int closedBy = -1;     // the button the first keys pressed, if they closed the box
    QString copiedWhole;   // Ctrl+A, Ctrl+C
    QString copiedByMouse; // the `drag` part of the text, selected with the mouse and copied
    QString text;
};

// Drags over `part` of the box's text as a user would: from the left of its first character to the
// right of its last, found in the document the box shows.
void dragOver(MessageText* shown, const QString& text, const QString& part) {
    const QString document = shown->document()->toPlainText();
    qsizetype first = -1, last = -1;
    const qsizetype partAt = text.indexOf(part);
    for (qsizetype doc = 0, at = 0; doc < document.size() && at < text.size(); ++doc) {
        if (document[doc] == QChar(0x200B)) continue; // a place to break the box put there
        if (document[doc] == QLatin1Char('\n')) {     // a line break of the text
            at += QStringView(text).mid(at, 2) == u"\r\n" ? 2 : 1;
            continue;
        }
        if (at == partAt) first = doc;
        if (at == partAt + part.size() - 1) last = doc;
        ++at;
    }
    QVERIFY2(first >= 0 && last >= 0, "the part is not in the text the box shows, line for line");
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
}

// Clicks into the text, at the start of its first line.
void clickInto(MessageText* shown) {
    const QRect first = shown->cursorRect(QTextCursor(shown->document()));
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, QPoint(first.left() + 1, first.center().y()));
}

// Sends keys where the user's keys go: to the widget with the focus.
void type(QKeySequence::StandardKey key) {
    QTest::keySequence(QApplication::focusWidget(), key);
}
void type(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

SeenMessage seeMessage(const QString& text, const QString& drag, Keys keys) {
    SeenMessage seen;
    whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        auto* shown = box->findChild<MessageText*>();
        QVERIFY(shown);
        seen.width = box->width();
        seen.lines = shown->shownLines();
        seen.text = box->text();

        QAbstractButton* ok = box->button(QMessageBox::Ok);
        QVERIFY(QTest::qWaitForWindowActive(box)); // keys go where the focus is once the box is active
        QCOMPARE(QApplication::focusWidget(), ok);
        QApplication::clipboard()->setText(QStringLiteral("?"));
        switch (keys) {
        case Keys::None:
            break;
        case Keys::CopyOnButton:
            type(QKeySequence::Copy);
            break;
        case Keys::CopyAfterClick:
            clickInto(shown);
            QCOMPARE(QApplication::focusWidget(), shown);
            QVERIFY(!shown->textCursor().hasSelection());
            type(QKeySequence::Copy);
            break;
        case Keys::SelectTabCopy:
            dragOver(shown, text, drag);
            if (QTest::currentTestFailed()) return;
            type(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), ok);
            type(QKeySequence::Copy);
            break;
        case Keys::SelectCopy:
            dragOver(shown, text, drag);
            if (QTest::currentTestFailed()) return;
            QCOMPARE(QApplication::focusWidget(), shown);
            type(QKeySequence::Copy);
            break;
        case Keys::EnterOnButton:
            type(Qt::Key_Enter);
            break;
        case Keys::EnterAfterClick:
            clickInto(shown);
            QCOMPARE(QApplication::focusWidget(), shown);
            type(Qt::Key_Enter);
            break;
        }
        seen.copiedByKeys = QApplication::clipboard()->text();
        if (!box->isVisible()) {
            seen.closedBy = int(box->standardButton(box->clickedButton()));
            return;
        }

        QApplication::clipboard()->clear();
        QTest::keySequence(shown, QKeySequence::SelectAll);
        QTest::keySequence(shown, QKeySequence::Copy);
        seen.copiedWhole = QApplication::clipboard()->text();
        dragOver(shown, text, drag);
        if (QTest::currentTestFailed()) return;
        QApplication::clipboard()->clear();
        QTest::keySequence(shown, QKeySequence::Copy);
        seen.copiedByMouse = QApplication::clipboard()->text();
        ok->click();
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
    // for the same text in words; what is selected and copied of it is the text itself (Ctrl+C with
    // nothing selected: all of it, wherever the focus is), and no line starts inside a character.
    void messageWrapsAndCopiesItsText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("separators"); // every line of the name ends after a separator
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("copied"); // by the keys, when they copy
        const QString path = QStringLiteral("/home/designer/projects/") +
                             repeated(QStringLiteral("front_panel-"), 150) + QStringLiteral("/res/") +
                             repeated(QStringLiteral("Gauge.Background."), 66) + QStringLiteral("bmp");
        const QString fifty = repeated(QStringLiteral("ThermostatPanel"), 46) + QStringLiteral(".bmp");
        QTest::newRow("short") << QStringLiteral("Demo.bmp not found") << QStringLiteral("Demo.bmp") << false
                               << Keys::None << QString();
        QTest::newRow("markup") << QStringLiteral("<b>x</b> a&amp;b <img src=\"x.png\"> is not a bitmap file")
                                << QStringLiteral("<img src=\"x.png\">") << false << Keys::None << QString();
        QTest::newRow("50-character name")
            << QStringLiteral("Bitmap File (") + fifty +
                   QStringLiteral(") Not Found In Project Resource Directory, Can Not Continue.")
            << fifty << false << Keys::None << QString();
        QTest::newRow("250-character path")
            << QStringLiteral("File Not Found: ") + path << path << true << Keys::None << QString();
        const QString underscores = repeated(QStringLiteral("front_panel_"), 250);
        QTest::newRow("name whose separators are _")
            << QStringLiteral("Bitmap File (") + underscores + QStringLiteral(") Not Found") << underscores
            << true << Keys::None << QString();
        const QString backslashes = QStringLiteral("\\\\Designer\\Projects\\") +
                                    repeated(QStringLiteral("FrontPanel\\"), 220) + QStringLiteral("Gauge");
        QTest::newRow("name whose separators are \\") << QStringLiteral("File Not Found: ") + backslashes
                                                      << backslashes << true << Keys::None << QString();
        QTest::newRow("40 characters outside the basic plane")
            << QStringLiteral("Font ") + repeated(QString::fromUcs4(U"\U0001D11E"), 80) +
                   QStringLiteral(" not found")
            << repeated(QString::fromUcs4(U"\U0001D11E"), 80) << false << Keys::None << QString();
        QTest::newRow("combining accents")
            << QStringLiteral("Font ") + repeated(QStringLiteral("e\u0301"), 160) +
                   QStringLiteral(" not found")
            << repeated(QStringLiteral("e\u0301"), 160) << false << Keys::None << QString();
        const auto [breaks, boxFont] = boxBreaking();
        const QString lead = QStringLiteral("Font ");
        const QString outside =
            breaksAt(lead, QString::fromUcs4(U"\U0001D582"), QFontMetrics(boxFont), breaks);
        QTest::newRow("a break needed just at a character outside the basic plane")
            << lead + outside + QStringLiteral(" not found") << outside << false << Keys::None << QString();
        const QString mark = breaksAt(lead, QStringLiteral("a\u1AB0"), QFontMetrics(boxFont), breaks);
        QTest::newRow("a break needed just at a mark") // one the font lacks, drawn with width
            << lead + mark + QStringLiteral(" not found") << mark << false << Keys::None << QString();
        QTest::newRow("two lines, CR LF")
            << QStringLiteral("Bitmap File (") + fifty + QStringLiteral(")\r\nNot Found") << fifty << false
            << Keys::None << QString();

        // Three lines, one of them a path wrapped at its separators.
        const QString lines =
            QStringLiteral("File Not Found:\r\n") + path + QStringLiteral("\r\nCan Not Continue.");
        QTest::newRow("Ctrl+C on the button, nothing selected")
            << lines << path << true << Keys::CopyOnButton << lines;
        QTest::newRow("Ctrl+C after a click into the text, nothing selected")
            << lines << path << true << Keys::CopyAfterClick << lines;
        QTest::newRow("selection, Tab to the button, Ctrl+C")
            << lines << path << true << Keys::SelectTabCopy << path;
        QTest::newRow("selection, Ctrl+C in the text") << lines << path << true << Keys::SelectCopy << path;
        QTest::newRow("Enter on the button") << lines << path << true << Keys::EnterOnButton << QString();
        QTest::newRow("Enter after a click into the text")
            << lines << path << true << Keys::EnterAfterClick << QString();
    }
    void messageWrapsAndCopiesItsText() {
        QFETCH(QString, text);
        QFETCH(QString, name);
        QFETCH(bool, separators);
        QFETCH(Keys, keys);
        QFETCH(QString, copied);
        QVERIFY2(!name.isEmpty(), "the font gives no run for this row");
        const SeenMessage seen = seeMessage(text, name, keys);
        if (QTest::currentTestFailed()) return;

        QCOMPARE(seen.text, text);
        if (keys == Keys::EnterOnButton || keys == Keys::EnterAfterClick) {
            QCOMPARE(seen.closedBy, int(QMessageBox::Ok)); // the default button
        } else {
            QCOMPARE(seen.closedBy, -1);
            if (keys != Keys::None) QCOMPARE(seen.copiedByKeys, copied);
            QCOMPARE(seen.copiedWhole, text);
            QCOMPARE(seen.copiedByMouse, name);
        }

        // As wide as Qt's box for the text in words, where that wraps; never wider.
        const int words = qtBoxWidth(inWords(text));
        QVERIFY2(seen.width <= words, qPrintable(QStringLiteral("%1 > %2").arg(seen.width).arg(words)));
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int wraps = std::min(screen->availableGeometry().width() / 2, 500);
        if (words >= wraps) QCOMPARE(seen.width, words);
        if (!text.contains(QLatin1Char('\n')) && qtBoxWidth(text) <= wraps)
            QCOMPARE(seen.width, qtBoxWidth(text));

        // Each line of the text is shown as one line or more, in order, none of them empty but for an
        // empty line of the text.
        auto shown = seen.lines.cbegin();
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            QString pieces;
            do {
                QVERIFY2(shown != seen.lines.cend(),
                         qPrintable(QStringLiteral("\"%1\" not shown").arg(line)));
                QVERIFY2(!shown->isEmpty() || line.isEmpty(), "an empty line shown");
                pieces += *shown++;
            } while (pieces.size() < line.size());
            QCOMPARE(pieces, line);
        }
        QVERIFY2(shown == seen.lines.cend(), "more lines shown than the text has");

        // Each line starts at a whole character.
        QString rest = text;
        rest.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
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

    // A message box grows to half the width of the screen left free by docks and panels, and no wider
    // than 500 pixels on a wide screen, where Qt's own box for the same words stops.
    void messageWidth_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<int>("width");
        const auto whole = [](int w, int h) { return QRect(0, 0, w, h); };
        for (const int w : {640, 800, 999, 1000, 1001, 1200, 1920, 3840})
            QTest::addRow("%d, no dock", w) << whole(w, 600) << whole(w, 600) << std::min(w / 2, 500);
        QTest::newRow("1000, dock on the left") << whole(1000, 700) << QRect(64, 0, 936, 700) << 468;
        QTest::newRow("1000, dock on the right") << whole(1000, 700) << QRect(0, 0, 900, 700) << 450;
        QTest::newRow("1000, docks on both sides") << whole(1000, 700) << QRect(48, 0, 904, 700) << 452;
        QTest::newRow("1001, 2-pixel dock") << whole(1001, 700) << QRect(2, 0, 999, 700) << 499;
        QTest::newRow("800, panel at the bottom") << whole(800, 600) << QRect(0, 0, 800, 560) << 400;
        QTest::newRow("800, panel at the top and dock on the left")
            << whole(800, 600) << QRect(70, 28, 730, 572) << 365;
        QTest::newRow("1920, dock on the left") << whole(1920, 1080) << QRect(80, 0, 1840, 1080) << 500;
        // A second screen right of the first, its dock on its left edge.
        QTest::newRow("second screen, dock on the left")
            << QRect(1920, 0, 900, 700) << QRect(1984, 0, 836, 700) << 418;
        // A free area that reaches past the screen (a desktop's over several screens) counts within it.
        QTest::newRow("free area across two screens")
            << QRect(0, 0, 800, 600) << QRect(0, 0, 2720, 600) << 400;
        QTest::newRow("no free area reported") << whole(800, 600) << QRect() << 400;
    }
    void messageWidth() {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(int, width);
        QCOMPARE(QtUiHooks::messageWidth(screen, available), width);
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
