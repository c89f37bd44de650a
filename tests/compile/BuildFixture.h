#pragma once
// A small project for the build tests: four bitmaps of different sizes and back styles, two fonts in
// slots 0 and 2, two audio clips, all as files in the project's res folder, and a Designer as after
// Close Project working on it. Files are written in code; the audio files by a packer of this fixture.
#include "FontFixtures.h"
#include "ProjectFixture.h"
#include "ScriptedUiHooks.h"
#include "compile/AudioRegion.h"
#include "compile/BitmapRegion.h"
#include "compile/FontRegion.h"
#include "compile/MainHeaderBlock.h"
#include "core/Designer.h"
#include "resources/Bitmap.h"
#include "resources/FontTable.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BuildFixture {

inline QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text));
}

inline QByteArray bytesAt(const std::vector<std::uint8_t>& buffer, std::size_t offset, std::size_t count) {
    if (offset + count > buffer.size()) return QByteArray("<out of range>");
    return QByteArray(reinterpret_cast<const char*>(buffer.data() + offset), qsizetype(count));
}

inline bool allZero(const std::vector<std::uint8_t>& buffer, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < buffer.size(); ++i)
        if (buffer[i] != 0) return false;
    return true;
}

// RGB565 of a picture's pixel, high byte first.
inline QByteArray rgb565(QRgb p) {
    const int v = ((qRed(p) >> 3) << 11) | ((qGreen(p) >> 2) << 5) | (qBlue(p) >> 3);
    QByteArray out;
    out.append(char(v >> 8));
    out.append(char(v & 0xFF));
    return out;
}

// An audio file: the header record, then the samples.
inline QByteArray audioFile(const std::string& name, int rate, const std::vector<std::uint8_t>& samples,
                            std::int32_t sampleCount = -1,
                            const std::string& magic = "Velmor Technology Pexta Audio") {
    QByteArray out;
    const auto le = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) out.append(char((v >> (8 * i)) & 0xFF));
    };
    const auto str = [&](const std::string& s) {
        le(std::uint32_t(s.size()), 2);
        out.append(s.data(), qsizetype(s.size()));
    };
    if (sampleCount < 0) sampleCount = std::int32_t(samples.size());
    str(magic);
    str("V1.00");
    str(name);
    str("");
    le(0, 2);                                        // Slot
    le(0, 2);                                        // Placed
    le(0, 2);                                        // AudioID
    le(0, 2);                                        // Format
    le(std::uint32_t(rate), 2);                      // SampleRate
    le(std::uint32_t((sampleCount + 255) / 256), 2); // Pages
    le(std::uint32_t(sampleCount), 4);               // SampleCount
    le(0, 4);                                        // StartPage
    le(0, 4);                                        // EndPage
    out.append(reinterpret_cast<const char*>(samples.data()), qsizetype(samples.size()));
    return out;
}

inline std::vector<std::uint8_t> samplePattern(int count, int step) {
    std::vector<std::uint8_t> s(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) s[std::size_t(i)] = std::uint8_t((i * step + 1) & 0xFF);
    return s;
}

// The fixture's pictures.
inline QImage smallPicture() { // 3 x 2, one page
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb px[6] = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                        qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(8, 4, 8)};
    for (int i = 0; i < 6; ++i) img.setPixel(i % 3, i / 3, px[i]);
    return img;
}
inline QImage photoPicture() { // 100 x 150, 118 pages, white top-left corner
    QImage img(100, 150, QImage::Format_RGB32);
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 100; ++x) img.setPixel(x, y, qRgb((x * 5) & 255, (y * 3) & 255, (x + y) & 255));
    img.setPixel(0, 0, qRgb(255, 255, 255));
    return img;
}
inline QImage iconPicture() { // 16 x 9, 2 pages, magenta key colour
    QImage img(16, 9, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 255));
    for (int x = 4; x < 12; ++x) img.setPixel(x, 4, qRgb(0, 128, 0));
    return img;
}
inline QImage tiePicture() { // 8 x 18, 2 pages like the icon
    QImage img(8, 18, QImage::Format_RGB32);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 8; ++x) img.setPixel(x, y, qRgb(x * 30, 200, y * 10));
    return img;
}

struct Project {
    QTemporaryDir dir;
    ScriptedUiHooks ui;
    std::unique_ptr<Designer> d;
    SyntheticFont font0{0, 0, 4, "Small.pxf"};
    SyntheticFont font2{2, 1, 6, "Shaded.pxf"};
    std::vector<std::uint8_t> beep = samplePattern(300, 7);   // slot 0: 2 pages
    std::vector<std::uint8_t> voice = samplePattern(700, 13); // slot 1: 3 pages

    // The whole fixture unless `empty`.
    explicit Project(bool empty = false) {
        QDir(dir.path()).mkdir(QStringLiteral("res"));
        d = ProjectFixture::makeDesigner(dir.path(), &ui);
        d->ProjectFolder = dir.path() + QLatin1Char('/');
        d->ProjectName = QStringLiteral("Demo");
        d->LcdWidth = 320;
        d->LcdHeight = 240;
        d->BitmapCapacityPages = 57344;
        d->FontPagesAvailable = 1792;
        if (empty) return;

        addBitmap("small.bmp", smallPicture(), 0);
        addBitmap("photo.bmp", photoPicture(), 0);
        addBitmap("icon.bmp", iconPicture(), 1);
        addBitmap("tie.bmp", tiePicture(), 0);

        font0.setGlyph('A', {"#..#", "####", "#..#", "#..#"});
        font2.setGlyph('A', {"ld#dl", "d...d", "#####", "d...d", "l...l", "....."});
        addFont(font0);
        addFont(font2);

        addClip(0, "beep.pxa", 0, beep);
        addClip(1, "voice.pxa", 2, voice);
    }

    QString res(const QString& name) const { return dir.path() + QStringLiteral("/res/") + name; }

    void addBitmap(const std::string& name, const QImage& picture, int backStyle) {
        QVERIFY(picture.save(res(QString::fromStdString(name)), "BMP"));
        QCOMPARE(int(AddProjectBitmap(*d, name)), 0);
        SetBitmapBackStyle(*d, name, backStyle);
    }
    void addFont(const SyntheticFont& f) {
        QVERIFY(!f.writeTo(dir.path() + QStringLiteral("/res")).isEmpty());
        QCOMPARE(LoadProjectFontFile(*d, QString::fromStdString(f.header.FileTitle)), int(f.header.FontID));
    }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(res(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // A clip in the table as the Project Audio dialog enters it, and its file.
    void addClip(int slot, const std::string& name, int rate, const std::vector<std::uint8_t>& samples) {
        writeFile(QString::fromStdString(name), audioFile(name, rate, samples));
        AudioRecord& a = d->AudioTable[std::size_t(slot)];
        a = AudioRecord{};
        a.Magic = "Velmor Technology Pexta Audio";
        a.Version = "V1.00";
        a.FileName = name;
        a.Slot = std::int16_t(slot);
        a.AudioID = -1;
        a.SampleRate = std::int16_t(rate);
        a.SampleCount = std::int32_t(samples.size());
        a.Pages = std::int16_t((samples.size() + 255) / 256);
    }

    // The resource stages in the build's order; false at the first that fails.
    bool buildResources() {
        CheckBitmapList(*d);
        if (d->Build.BitmapCheckCode != 0 || !CompileBitmaps(*d)) return false;
        CheckFontList(*d);
        if (d->Build.FontCheckCode != 0 || !CompileFonts(*d)) return false;
        CheckAudioList(*d);
        if (d->Build.AudioCheckCode == 0 && !CompileAudioFiles(*d)) return false;
        return d->Build.AudioCheckCode == 0 || d->Build.AudioCheckCode == 8;
    }
    // The resource stages and the main header.
    bool buildHeaders() {
        if (!buildResources()) return false;
        CompileMainHeaders(*d);
        return d->Build.MainHeaderCompileOk == 1;
    }
};

} // namespace BuildFixture
