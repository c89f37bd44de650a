// Every window the menus open, and every property dialog: each button, check box, option button,
// label, frame title and list column is wide enough for its text in the default font, so that no
// caption shows cut ("Remove All Bitmap" for "Remove All Bitmaps"); and no box cuts a value set from
// code.
#include "MainWindowFixture.h"
#include "core/KindRegistry.h"
#include "core/QtWindowRegistry.h"

#include <algorithm>
#include <climits>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

// Opens the application's windows one by one and searches their controls for captions wider than
// their space, boxes that shorten a value, and a Tab order that goes upwards. The rows of
// everyWindow name an opener; openWindows triggers it over a shown main window and returns the
// windows that appeared, and the checks walk their children. Only the controls of the current tab
// page count as visible, so onEveryPage repeats a check for the other pages. Findings are
// collected as lines of text, so one failure lists all that was found for that opener. Ampersands
// are removed before measuring, since they mark shortcuts and are not drawn.
QString plain(QString text) {
    return text.remove(QLatin1Char('&'));
}

// The widest line of a text.
int textWidth(const QFontMetrics& fm, const QString& text) {
    // Lines are measured one by one because a caption with line breaks needs only the width of its
    // longest line; an empty text gives 0.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

QString where(const QWidget* w) {
    return w->window()->objectName() + QLatin1Char('.') + w->objectName();
}

// The controls of a shown window whose text does not fit, as "window.control: text (need > have)".
QStringList clippedTexts(QWidget* window) {
    // Lines come in the order findChildren gives the controls, which aCutCaptionIsSeen relies on
    // for its first entry.
    QStringList out;
    const auto report = [&](const QWidget* w, const QString& text, int need, int have) {
        // A text that fits exactly passes; one pixel more is reported.
        if (need > have)
            out << QStringLiteral("%1: \"%2\" (%3 > %4)").arg(where(w), text).arg(need).arg(have);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Visibility is judged relative to the window, so controls on tab pages not currently
        // shown are left out here.
        if (!w->isVisibleTo(window) || w->width() <= 0) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton opt;
            opt.initFrom(b);
            // A style may make a push button's size hint wider than its text needs, so the need is
            // summed from its parts: text, icon with a gap of 4, margin, and a frame on both
            // sides.
            const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
            const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            report(b, b->text(), textWidth(fm, plain(b->text())) + icon + margin + 2 * frame, b->width());
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            // The size hint already includes the indicator and the gap beside it, so it serves
            // directly as the need.
            if (!b->text().isEmpty()) report(b, b->text(), b->sizeHint().width(), b->width());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            // Wrapped text, rich text and pictures have no single-line width to compare, so these
            // labels are skipped.
            if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText ||
                !l->pixmap().isNull())
                continue;
            const QString text = plain(l->text());
            // A negative indent is QLabel's way of saying that it chooses the indent itself, so
            // only a positive one is added.
            const int need = textWidth(fm, text) + 2 * l->frameWidth() + 2 * l->margin() +
                             (l->indent() > 0 ? l->indent() : 0);
            report(l, l->text(), need, l->width());
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (!g->title().isEmpty())
                report(g, g->title(), textWidth(fm, plain(g->title())) + 4, g->width());
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            // Only column titles are measured. A header without a model has no titles to read.
            if (h->orientation() != Qt::Horizontal || !h->model()) continue;
            for (int i = 0; i < h->count(); ++i) {
                if (h->isSectionHidden(i)) continue;
                const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
                if (text.isEmpty()) continue;
                // The header margin applies on both sides of the title, and each section is
                // compared with its own width, not the header's.
                const int need = h->fontMetrics().horizontalAdvance(text) +
                                 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
                report(h, text, need, h->sectionSize(i));
            }
        }
    }
    return out;
}

// What `check` finds on every page of the window's tabs, each line once.
QStringList onEveryPage(QWidget* window, QStringList (*check)(QWidget*)) {
    // The page already shown is covered by this first call, which is why the loop skips it.
    // Controls outside the tabs are found again for each page, and the contains test keeps their
    // lines from repeating.
    QStringList out = check(window);
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown) continue;
            tabs->setCurrentIndex(i);
            // The new page gets its layout through events; measured before that, its controls
            // could still have old sizes.
            QCoreApplication::processEvents();
            for (const QString& line : check(window))
                if (!out.contains(line)) out << line;
        }
        // Each tab widget returns to its first state before the next one is walked, so the window
        // is left as it was found.
        tabs->setCurrentIndex(shown);
    }
    return out;
}

// Pairs of controls one above the other (their columns overlap) that Tab reaches lower one first,
// among the controls shown.
QStringList reachedBeforeControlsAbove(QWidget* window) {
    QList<QWidget*> chain;
    // The focus chain is a ring, so the walk ends when it comes back to the window. Tab bars and
    // controls whose names start with "Scroll" are left out of the comparison.
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(w) && w->isVisibleTo(window) &&
            !qobject_cast<QTabBar*>(w) && !w->objectName().startsWith(QLatin1String("Scroll")))
            chain << w;
    // Positions are taken relative to the window, since controls in different frames have
    // coordinates of their own parents.
    const auto rectOf = [window](QWidget* w) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); };
    QStringList out;
    for (int i = 0; i < chain.size(); ++i) {
        const QRect early = rectOf(chain[i]);
        for (int j = i + 1; j < chain.size(); ++j) {
            const QRect late = rectOf(chain[j]);
            // Two columns overlap when each starts no later than the other ends: 10 to 50 and 40
            // to 90 do, while 10 to 50 and 60 to 90 do not, as 60 is past 50.
            const bool sameColumn = early.left() <= late.right() && late.left() <= early.right();
            // The later control must lie wholly above the earlier one: a bottom of 40 against a
            // top of 60 is reported, but neighbours on the same row are not. A control and its own
            // container are no such pair.
            if (sameColumn && late.bottom() < early.top() && !chain[i]->isAncestorOf(chain[j]) &&
                !chain[j]->isAncestorOf(chain[i]))
                out << window->objectName() + QLatin1Char('.') + chain[i]->objectName() +
                           QStringLiteral(" before ") + chain[j]->objectName() + QStringLiteral(" above it");
        }
    }
    return out;
}

// Every window the menus open and every property dialog, by its opener: a menu item, or "kind N".
void everyWindow() {
    // The opener doubles as the row's name, so a failing row tells which window to open.
    QTest::addColumn<QString>("opener");
    for (const char* item : {"mnuProjectBitmaps",
                             "mnuProjectFonts",
                             "mnuProjectAudio",
                             "mnuProjectProperties",
                             "mnuHardware",
                             "mnuOptions",
                             "mnuObjectColors",
                             "mnuEditDisplay",
                             "mnuObjectCommands",
                             "mnuFontEditor",
                             "mnuAudioConverter",
                             "mnuColorConverter",
                             "mnuCheckMainComm",
                             "mnuAudio",
                             "mnuPWM",
                             "mnuBackLight",
                             "mnuBuzzer",
                             "mnuAbout",
                             "mnuNewProject",
                             "mnuAddScreen",
                             "mnuAddWindow",
                             "mnuAddChildWindow",
                             "mnuRun",
                             "mnuTerminalCommands",
                             "mnuTouchScreen",
                             "mnuDigitalIO",
                             "mnuAnalogIn",
                             "mnuBuildAll",
                             "mnuBuildOptions",
                             "mnuProgramAll",
                             "mnuGenerateHeaderFile"})
        QTest::newRow(item) << QString::fromLatin1(item);
    // The form "kind N" must match what openWindows parses: it tests for the prefix and reads the
    // number after it.
    for (const int kind : Kind::Widgets)
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(kind))) << QStringLiteral("kind %1").arg(kind);
}

// Opens what `opener` opens over a shown main window, and gives the new visible windows.
QList<QWidget*> openWindows(MainWindowFixture& f, const QString& opener) {
    f.window->show();
    // Taken after the main window is shown, so that window is not counted among the new ones.
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    if (opener.startsWith(QLatin1String("kind "))) {
        // Skipping the five characters of "kind " leaves the number, so "kind 12" gives 12. A kind
        // without a dialog opens nothing and ends at the qFatal below.
        const OpenDialogProc open = f.d->Kinds[opener.mid(5).toInt()].openDialog;
        if (open) open(*f.d, f.window.get(), DialogMode::Add);
    } else {
        QAction* item = f.item(opener.toLatin1().constData());
        // QVERIFY returns without a value and cannot be used in a function that returns a list.
        // qFatal ends the whole run, so an opener that does nothing cannot pass as a window
        // without findings.
        if (!item || !item->isEnabled()) qFatal("%s cannot be chosen", qPrintable(opener));
        item->trigger();
    }
    QCoreApplication::processEvents();
    QList<QWidget*> opened;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w) && w->isVisible()) opened << w;
    if (opened.isEmpty()) qFatal("%s opened no window", qPrintable(opener));
    return opened;
}

void closeAll(MainWindowFixture& f) {
    // The method is called by name, so the children of events need no common type here.
    for (QObject* r : f.d->events.children()) QMetaObject::invokeMethod(r, "closeAll");
}

} // namespace

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void everyWindowShowsItsTexts_data() { everyWindow(); }
    void everyWindowShowsItsTexts() {
        QFETCH(QString, opener);
        MainWindowFixture f;
        QStringList clipped;
        for (QWidget* w : openWindows(f, opener)) clipped += onEveryPage(w, clippedTexts);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        closeAll(f);
    }

    // A box's length limit limits typing only: a value put into a box from code (a record, a file, the
    // module) is shown whole, so what the window writes back is what it was given.
    void everyBoxKeepsTextSetFromCode_data() { everyWindow(); }
    void everyBoxKeepsTextSetFromCode() {
        QFETCH(QString, opener);
        MainWindowFixture f;
        const QString wide =
            QStringLiteral("1234567890123456789012345678901234567890123456789012345678901234567890");
        QStringList cut;
        for (QWidget* w : openWindows(f, opener)) {
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                // Read-only boxes and the edit field inside a combo box are not part of this rule.
                if (box->isReadOnly() || !box->parentWidget() ||
                    qobject_cast<QComboBox*>(box->parentWidget()))
                    continue;
                const QSignalBlocker quiet(box); // the value alone, not what the window makes of it
                box->setText(wide);
                // QLineEdit cuts text set from code at its maxLength, so a box with a limit
                // shorter than this value is caught here.
                if (box->text() != wide)
                    cut << where(box) + QStringLiteral(": \"") + box->text() + QLatin1Char('"');
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        closeAll(f);
    }

    // Tab goes down a window's columns: it reaches no control before one above it.
    void tabGoesDownTheColumns_data() { everyWindow(); }
    void tabGoesDownTheColumns() {
        QFETCH(QString, opener);
        MainWindowFixture f;
        QStringList early;
        for (QWidget* w : openWindows(f, opener)) early += onEveryPage(w, reachedBeforeControlsAbove);
        QVERIFY2(early.isEmpty(), qPrintable(early.join(QLatin1Char('\n'))));
        closeAll(f);
    }

    // The check itself: a caption one letter too wide for its button, label and column is seen.
    void aCutCaptionIsSeen() {
        QWidget window;
        window.setObjectName(QStringLiteral("frmTest"));
        auto* button = new QPushButton(QStringLiteral("Remove All Bitmaps"), &window);
        button->setObjectName(QStringLiteral("cmdRemoveAll"));
        auto* label = new QLabel(QStringLiteral("Statrt Address"), &window);
        label->setObjectName(QStringLiteral("lblCaption"));
        auto* list = new QTreeWidget(&window);
        list->setObjectName(QStringLiteral("lvwList"));
        list->setHeaderLabels({QStringLiteral("Sample Rate")});
        // With stretching on, the only column would fill the list and the narrower width set below
        // would not hold.
        list->header()->setStretchLastSection(false);
        window.resize(400, 300);
        window.show();
        QCoreApplication::processEvents();
        // The same controls must pass at their natural widths first; otherwise the three findings
        // below would prove nothing.
        QVERIFY2(clippedTexts(&window).isEmpty(), qPrintable(clippedTexts(&window).join(QLatin1Char('\n'))));
        // The width is that of the text without its last letter and with no room for margins, so
        // the caption cannot fit in any style.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("Remove All Bitmap")));
        label->setFixedWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Statrt Addres")));
        list->header()->resizeSection(
            0, list->header()->fontMetrics().horizontalAdvance(QStringLiteral("Sample")));
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(&window);
        // One line for each narrowed control; the button's comes first because it was created
        // first.
        QCOMPARE(clipped.size(), 3);
        QVERIFY(clipped[0].startsWith(QStringLiteral("frmTest.cmdRemoveAll: \"Remove All Bitmaps\"")));
    }

    // The main window needs its own test, because openWindows returns only windows that appear
    // after it is shown.
    void mainWindowShowsItsTexts() {
        MainWindowFixture f;
        f.window->show();
        QCoreApplication::processEvents();
        const QStringList clipped = clippedTexts(f.window.get());
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
