/*
 * Pins the bytes in which bitmap, font and audio records are stored, and checks that they read
 * back equal. A string is written as a two-byte length and its characters, a number with its low
 * byte first. One RecordWriter gathers records end to end and a RecordReader moves through them,
 * so reads must follow the order of the writes.
 */
#include "core/ResourceRecordIo.h"
#include "platform/RecordIo.h"

#include <QTest>

class TestResourceRecords : public QObject {
    Q_OBJECT
private slots:
    void bitmapRecordLayout() {
        BitmapRecord r;
        r.FileName = "Logo.bmp";
        r.FullPath = "";
        r.Slot = 3;
        // The bytes of Width and Pages all differ from their neighbours, so a swapped byte order
        // shows in the checks below.
        r.Width = 0x0102;
        r.Pages = 0x01020304;
        r.KeyColor = 1.0f;
        r.BitmapID = -1;
        RecordWriter w;
        WriteBitmapRecord(w, r);
        const QByteArray& b = w.data();
        QCOMPARE(b.size(), 2 + 8 + 2 + 28); // two strings, then 28 bytes of numbers
        QCOMPARE(b.mid(0, 2), QByteArray("\x08\x00", 2));
        QCOMPARE(b.mid(2, 8), QByteArray("Logo.bmp"));
        QCOMPARE(b.mid(10, 2), QByteArray("\x00\x00", 2));         // empty FullPath
        QCOMPARE(b.mid(12, 2), QByteArray("\x03\x00", 2));         // Slot
        QCOMPARE(b.mid(18, 2), QByteArray("\x02\x01", 2));         // Width
        QCOMPARE(b.mid(22, 4), QByteArray("\x04\x03\x02\x01", 4)); // Pages
        QCOMPARE(b.mid(26, 4), QByteArray("\x00\x00\x80\x3f", 4)); // 1.0f
        QCOMPARE(b.mid(30, 2), QByteArray("\xff\xff", 2));         // BitmapID -1

        RecordReader rd(b);
        BitmapRecord back;
        QVERIFY(ReadBitmapRecord(rd, back));
        QCOMPARE(back, r);
        // The read must also use up exactly the 40 bytes written, which equal fields alone would
        // not prove.
        QVERIFY(rd.atEnd());
    }

    void roundTripsAndShortReads() {
        FontRecord f;
        f.Magic = "Velmor Technology Pexta";
        f.Version = "V1.00";
        f.FileTitle = "Font0_Arial.pxf";
        f.FaceName = "Arial";
        f.Size = 12;
        f.Bold = -1;
        f.MaxHeight = 50;
        AudioRecord a;
        a.Magic = "Velmor Technology Pexta Audio";
        a.FileName = "beep.pxa";
        a.SampleCount = 70000;
        a.AudioID = -1;

        RecordWriter w;
        WriteFontRecord(w, f);
        const int fontSize = w.data().size();
        // The 10 is five two-byte string lengths; a string left empty adds only its length. The
        // record takes 88 bytes.
        QCOMPARE(fontSize, 10 + 23 + 5 + 15 + 5 + 30);
        WriteAudioRecord(w, a);
        QCOMPARE(w.data().size() - fontSize, 8 + 29 + 8 + 24);

        RecordReader rd(w.data());
        FontRecord f2;
        AudioRecord a2;
        QVERIFY(ReadFontRecord(rd, f2));
        // Starts where the font read stopped, so a font read that takes too many or too few bytes
        // fails here.
        QVERIFY(ReadAudioRecord(rd, a2));
        QCOMPARE(f2, f);
        QCOMPARE(a2, a);

        // Every truncation fails and leaves the target as it was.
        const QByteArray all = w.data();
        for (int cut = 0; cut < fontSize; ++cut) {
            RecordReader shortRd(QByteArrayView(all.constData(), cut));
            FontRecord keep;
            keep.FaceName = "kept";
            // At a cut of 87 only the last byte is missing: a reader that filled the target as it
            // went could already have replaced FaceName.
            QVERIFY(!ReadFontRecord(shortRd, keep));
            QCOMPARE(keep.FaceName, std::string("kept"));
        }
    }
};

QTEST_GUILESS_MAIN(TestResourceRecords)
#include "tst_resourcerecords.moc"
