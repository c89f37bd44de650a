// Every widget kind drawn at zoom 2 and 3 against its drawing at zoom 1: its picture starts at z times
// the point where it starts at zoom 1 and stays within the zoomed extent of that picture, and its
// bitmaps keep their own size (they are painted one canvas pixel per bitmap pixel at every zoom).
#include "AllKindsFixture.h"
#include "ProjectFixture.h"
#include "core/Designer.h"
#include "platform/Surface.h"

#include <QRect>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

using Color = Surface::Color;
constexpr Color Background = 0x123456;
constexpr int Left = 40, Top = 30;

Color pixel(const Surface& s, int x, int y) {
    return Surface::fromQRgb(reinterpret_cast<const QRgb*>(s.image().constScanLine(y))[x]);
}

// The extent of everything painted on the background.
QRect paintedExtent(const Surface& s) {
    int l = s.width(), t = s.height(), r = -1, b = -1;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (pixel(s, x, y) != Background) {
                l = std::min(l, x);
                t = std::min(t, y);
                r = std::max(r, x);
                b = std::max(b, y);
            }
    return r < 0 ? QRect() : QRect(QPoint(l, t), QPoint(r, b));
}

std::map<Color, int> bitmapColourCounts(const Surface& s) {
    std::map<Color, int> counts;
    for (const Color c : AllKindsFixture::bitmapColours()) counts[c] = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (auto it = counts.find(pixel(s, x, y)); it != counts.end()) ++it->second;
    return counts;
}

} // namespace

class tst_KindZoom : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The widget of `kind` in the fixture's first look (or its other one) at (Left, Top), drawn alone
    // in object mode at `zoom`.
    Surface draw(int kind, bool otherLook, int zoom) {
        auto d = ProjectFixture::makeDesigner(dir_.path());
        d->ZoomFactor = static_cast<std::int16_t>(zoom);
        AllKindsFixture::addBitmaps(*d);
        int first = -1;
        if (otherLook) first = AllKindsFixture::placeKind(*d, 0, kind, Left, Top);
        const int slot = AllKindsFixture::placeKind(*d, 0, kind, Left, Top);
        if (first >= 0) d->Widget(0, first).Name.clear();
        Surface s(480, 360, Background); // room for the fixture widget at zoom 3
        d->Kinds[kind].draw(*d, s, 0, slot, kind, 0);
        return s;
    }

private slots:
    void everyKindIsDrawn() {
        auto d = ProjectFixture::makeDesigner(dir_.path());
        QCOMPARE(AllKindsFixture::drawnKinds(*d).size(), Kind::Widgets.size());
    }

    void zoomedPicture_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("otherLook");
        QTest::addColumn<int>("zoom");
        // What covers a bitmap moves with the zoom: the needle over its dial grows longer, the slider's
        // thumb bitmap leaves its track bitmap.
        QTest::addColumn<bool>("bitmapCovered");
        auto d = ProjectFixture::makeDesigner(dir_.path());
        for (const int kind : AllKindsFixture::drawnKinds(*d))
            for (const bool other : {false, true})
                for (const int zoom : {2, 3}) {
                    const auto name = Kind::name(kind);
                    QTest::addRow("%.*s%s zoom %d", int(name.size()), name.data(),
                                  other ? " (other look)" : "", zoom)
                        << kind << other << zoom << (kind == Kind::Needle || kind == Kind::Slider);
                }
    }
    void zoomedPicture() {
        QFETCH(int, kind);
        QFETCH(bool, otherLook);
        QFETCH(int, zoom);
        QFETCH(bool, bitmapCovered);
        const Surface one = draw(kind, otherLook, 1);
        const Surface zoomed = draw(kind, otherLook, zoom);
        const QRect e1 = paintedExtent(one), ez = paintedExtent(zoomed);
        QVERIFY2(!e1.isNull(),
                 "nothing drawn at zoom 1: either the kind's draw procedure draws nothing there, or the "
                 "kind needs settings that its defaults lack (a size, bitmaps): give them to it in its "
                 "case in AllKindsFixture::placeKind");
        QVERIFY(e1.left() >= Left - 24 && e1.top() >= Top - 24); // the fixture's widget, not a stray

        QCOMPARE(ez.topLeft(), e1.topLeft() * zoom);
        QVERIFY2(ez.right() <= zoom * (e1.right() + 1) - 1 && ez.bottom() <= zoom * (e1.bottom() + 1) - 1,
                 qPrintable(QStringLiteral("zoom 1 (%1,%2)-(%3,%4), zoomed (%5,%6)-(%7,%8)")
                                .arg(e1.left())
                                .arg(e1.top())
                                .arg(e1.right())
                                .arg(e1.bottom())
                                .arg(ez.left())
                                .arg(ez.top())
                                .arg(ez.right())
                                .arg(ez.bottom())));
        if (!bitmapCovered) QCOMPARE(bitmapColourCounts(zoomed), bitmapColourCounts(one));
    }
};

QTEST_MAIN(tst_KindZoom)
#include "tst_kindzoom.moc"
