// The window helpers that show names: where a long name may break, tool tips and titles that show a
// name as it is, labels that show plain text, what a name label paints when it cuts a name, and the
// tool tip of a path box whose text changes.
#include "BreakRuns.h"
#include "platform/QtWindowHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace {

QString repeated(const QString& piece, int length) {
    QString out;
    while (out.size() < length) out += piece;
    out.truncate(length);
    return out;
}

// A text as a tool tip shows it: markup read as the tip label reads it, without the tip's invisible
// places to break.
QString shownTip(const QString& tip) {
    QString shown = tip;
    if (Qt::mightBeRichText(tip)) {
        QTextDocument document;
        document.setHtml(tip);
        shown = document.toPlainText();
    }
    return shown.remove(QChar(0x200B));
}

// A paint device that keeps the texts painted on it, as they are drawn.
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts += item.text(); }
    Type type() const override { return QPaintEngine::User; }

    QString texts;
};

class TextCanvas : public QPaintDevice {
public:
    explicit TextCanvas(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QString painted() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size_;
    mutable TextEngine engine_;
};

} // namespace

class TestQtWindowHelpers : public QObject {
    Q_OBJECT

    static constexpr int Width = 120; // where breakPlaces breaks

private slots:
    // Places to break a long run: only where the run is too wide, after its separators where it has
    // them, never inside a character, and no piece wider than the width when it need not be.
    void breakPlaces_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("afterSeparators"); // every place follows a separator
        QTest::newRow("short words") << QStringLiteral("Bitmap file Demo.bmp not found") << false;
        QTest::newRow("path") << QStringLiteral("/home/designer/projects/") +
                                     repeated(QStringLiteral("front_panel-"), 120) + QStringLiteral("/res/") +
                                     repeated(QStringLiteral("Gauge.Background."), 60) + QStringLiteral("bmp")
                              << true;
        QTest::newRow("Windows path") << QStringLiteral("C:\\Projects\\") +
                                             repeated(QStringLiteral("Panel\\"), 90) + QStringLiteral("x.pjt")
                                      << true;
        QTest::newRow("name whose separators are _") << repeated(QStringLiteral("front_panel_"), 250) << true;
        QTest::newRow("name whose separators are \\")
            << QStringLiteral("\\\\Designer\\Projects\\") + repeated(QStringLiteral("FrontPanel\\"), 200)
            << true;
        QTest::newRow("name without separators") << repeated(QStringLiteral("LongProjectName"), 250) << false;
        QTest::newRow("40 characters outside the basic plane")
            << QStringLiteral("Font ") + repeated(QString::fromUcs4(U"\U0001D11E"), 80) << false;
        QTest::newRow("characters outside the basic plane, odd widths")
            << repeated(QString::fromUcs4(U"\U0001D400\U0001F600\U0001D5A0"), 150) << false;
        QTest::newRow("characters outside the basic plane among letters")
            << repeated(QString::fromUcs4(U"a\U0001D11E\U0001D11Eb\U0001D11E"), 300) << false;
        QTest::newRow("combining accents") << repeated(QStringLiteral("e\u0301a\u0300\u0323"), 300) << false;
        QTest::newRow("separator with a mark") << repeated(QStringLiteral("abcdefgh/\u0301"), 200) << false;
        const QFontMetrics metrics(QApplication::font());
        QTest::newRow("a break needed just at a character outside the basic plane")
            << breaksAt(QString(), QString::fromUcs4(U"\U0001D582"), metrics, Width) << false;
        QTest::newRow("a break needed just at a mark") // one the font lacks, drawn with width
            << breaksAt(QString(), QStringLiteral("a\u1AB0"), metrics, Width) << false;
    }
    void breakPlaces() {
        QFETCH(QString, text);
        QFETCH(bool, afterSeparators);
        const QFontMetrics metrics(QApplication::font());
        QVERIFY2(!text.isEmpty(), "the font gives no run for this row");
        const QList<qsizetype> places = QtWindowHelpers::breakPlaces(text, metrics, Width);

        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
        qsizetype previous = 0;
        for (const qsizetype place : places) {
            QVERIFY(place > previous && place < text.size());
            characters.setPosition(place);
            QVERIFY2(characters.isAtBoundary(),
                     qPrintable(QStringLiteral("inside a character at %1").arg(place)));
            QVERIFY2(!text[place - 1].isSpace() && !text[place].isSpace(), "a place at a blank");
            if (afterSeparators)
                QVERIFY2(
                    separator(text[place - 1]),
                    qPrintable(QStringLiteral("not after a separator: \"%1\"").arg(text.mid(place - 8, 8))));
            previous = place;
        }
        // Every piece between two places (or a blank) fits, unless it is a single character.
        QList<qsizetype> ends = places;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].isSpace()) ends << i << i + 1;
        ends << 0 << text.size();
        std::sort(ends.begin(), ends.end());
        for (qsizetype i = 1; i < ends.size(); ++i) {
            const QString piece = text.mid(ends[i - 1], ends[i] - ends[i - 1]);
            characters.setPosition(ends[i - 1]);
            const bool oneCharacter = characters.toNextBoundary() >= ends[i];
            QVERIFY2(
                oneCharacter || metrics.horizontalAdvance(piece) <= Width,
                qPrintable(
                    QStringLiteral("\"%1\" is %2 wide").arg(piece).arg(metrics.horizontalAdvance(piece))));
        }
        // A text whose every run fits has no place to break.
        if (QTest::currentDataTag() == QLatin1String("short words"))
            QVERIFY(places.isEmpty());
        else
            QVERIFY(!places.isEmpty());
        // The text with its places marked is the text and the marks.
        QCOMPARE(QtWindowHelpers::breakableText(text, metrics, Width).remove(QChar(0x200B)), text);
    }

    // A tool tip shows a name as it is, whatever it holds, and a long one with places to break.
    void textTipShowsTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QStringLiteral("Demo.bmp");
        QTest::newRow("bold tag") << QStringLiteral("<b>x</b>");
        QTest::newRow("entity") << QStringLiteral("a&amp;b");
        QTest::newRow("escaped tag") << QStringLiteral("a&lt;b>c");
        QTest::newRow("picture") << QStringLiteral("<img src=\"x.png\">");
        QTest::newRow("blanks and lines") << QStringLiteral("<b>a  b</b>\nsecond  line ");
        QTest::newRow("long name with markup")
            << QStringLiteral("<i>") + repeated(QStringLiteral("Panel_"), 250);
    }
    void textTipShowsTheText() {
        QFETCH(QString, text);
        const QString tip = QtWindowHelpers::textTip(text);
        QCOMPARE(shownTip(tip), text);
        QVERIFY(!tip.contains(QLatin1String("<img")));
        // A short plain name is its own tip.
        if (!Qt::mightBeRichText(text) && text.size() < 20) QCOMPARE(tip, text);
        QCOMPARE(QtWindowHelpers::textTip(QString()), QString());
    }

    // A title shows a name holding "[*]" as it is, changed mark or not.
    void titleShowsTheName_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QStringLiteral("Pexta [Demo]");
        QTest::newRow("mark") << QStringLiteral("Pexta [a[*]b]");
        QTest::newRow("two marks") << QStringLiteral("[*][*] x [*]");
    }
    void titleShowsTheName() {
        QFETCH(QString, title);
        QWidget window;
        QtWindowHelpers::setTitle(&window, title);
        window.show();
        QVERIFY(window.windowHandle());
        QCOMPARE(window.windowHandle()->title(), title);
        window.setWindowModified(true);
        QCOMPARE(window.windowHandle()->title(), title);
    }

    // Every label the helpers make shows its text as plain text.
    void helperLabelsShowPlainText_data() {
        QTest::addColumn<std::function<QLabel*(QWidget*)>>("make");
        using namespace QtWindowHelpers;
        QTest::newRow("textLabel") << std::function<QLabel*(QWidget*)>(
            [](QWidget* p) { return textLabel("l", p); });
        QTest::newRow("valueLabel") << std::function<QLabel*(QWidget*)>(
            [](QWidget* p) { return valueLabel("l", p); });
        QTest::newRow("nameLabel") << std::function<QLabel*(QWidget*)>(
            [](QWidget* p) { return nameLabel("l", p, 50); });
        QTest::newRow("nameValueLabel")
            << std::function<QLabel*(QWidget*)>([](QWidget* p) { return nameValueLabel("l", p, 50); });
        QTest::newRow("redLabel") << std::function<QLabel*(QWidget*)>(
            [](QWidget* p) { return redLabel("l", p); });
        QTest::newRow("redNameLabel")
            << std::function<QLabel*(QWidget*)>([](QWidget* p) { return redNameLabel("l", p); });
    }
    void helperLabelsShowPlainText() {
        QFETCH(std::function<QLabel*(QWidget*)>, make);
        QWidget window;
        QLabel* label = make(&window);
        label->setText(QStringLiteral("<b>x</b>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // A name label too narrow for a name paints its start and its end (the extension) and leaves out
    // the middle; a name that fits it paints whole, markup and all.
    void nameLabelPaintsStartAndEnd_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("framed");
        const QString longName = QStringLiteral("Thermostat") + repeated(QStringLiteral("Panel"), 200) +
                                 QStringLiteral("Background.bmp");
        QTest::newRow("fits") << QStringLiteral("<b>Demo</b>.bmp") << 300 << false;
        QTest::newRow("long, plain label") << longName << 300 << false;
        QTest::newRow("long, framed value") << longName << 300 << true;
        QTest::newRow("long, narrow") << longName << 90 << false;
        QTest::newRow("markup, cut") << QStringLiteral("<b>") + longName << 200 << true;
    }
    void nameLabelPaintsStartAndEnd() {
        QFETCH(QString, name);
        QFETCH(int, width);
        QFETCH(bool, framed);
        QWidget window;
        QLabel* label = framed ? QtWindowHelpers::nameValueLabel("lblName", &window, 0)
                               : QtWindowHelpers::nameLabel("lblName", &window, 0);
        (new QVBoxLayout(&window))->addWidget(label);
        label->setText(name);
        window.setFixedWidth(width);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        TextCanvas canvas(label->size());
        label->render(&canvas);
        const QString painted = canvas.painted();
        const int room = label->contentsRect().width();
        QVERIFY2(label->fontMetrics().horizontalAdvance(painted) <= room, qPrintable(painted));
        QCOMPARE(label->text(), name);
        if (label->fontMetrics().horizontalAdvance(name) <= room) {
            QCOMPARE(painted, name);
            QCOMPARE(label->toolTip(), QString());
            return;
        }
        const qsizetype cut = painted.indexOf(QChar(0x2026));
        QVERIFY2(cut >= 2, qPrintable(painted));
        const QString start = painted.left(cut);
        const QString end = painted.mid(cut + 1);
        QVERIFY2(name.startsWith(start), qPrintable(painted));
        QVERIFY2(!end.isEmpty() && name.endsWith(end), qPrintable(painted));
        if (width >= 200) QVERIFY2(end.endsWith(QLatin1String(".bmp")), qPrintable(painted));
        QCOMPARE(shownTip(label->toolTip()), name);
    }

    // A path box's tool tip follows its text, set before or after the box is shown.
    void pathBoxTipFollowsItsText() {
        QWidget window;
        auto* box = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(box);
        QtWindowHelpers::pathBox(box);
        box->setText(QStringLiteral("/home/demo"));
        window.setFixedWidth(200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->toolTip(), QString());
        const QString folder = QStringLiteral("/home/designer/") + repeated(QStringLiteral("Folder_"), 200);
        box->setText(folder);
        QCOMPARE(shownTip(box->toolTip()), folder);
        box->setEnabled(false);
        QCOMPARE(shownTip(box->toolTip()), folder);
        box->setText(QStringLiteral("<b>x</b>"));
        QCOMPARE(box->toolTip(), QString());
        box->setText(QStringLiteral("<b>x</b>") + folder);
        QCOMPARE(shownTip(box->toolTip()), QStringLiteral("<b>x</b>") + folder);
    }
};

QTEST_MAIN(TestQtWindowHelpers)
#include "tst_qtwindowhelpers.moc"
