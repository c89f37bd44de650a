/*
 * Declares the single Qt Test class whose slots are defined by topic in separate source files, so
 * they all run in one program. Qt Test finds the private slots through the meta-object and calls
 * them in the order declared here. A new test needs both a slot here and a definition in one of
 * those files.
 */
#pragma once

#include <QObject>

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    // Ansi
    void ansiEveryByteRoundTrips();
    // A slot ending in _data is not run as a test: Qt Test calls it first to fill the table, then
    // runs the slot of the same name once for each row.
    void ansiHighBlock_data();
    void ansiHighBlock();
    void ansiCanEncode_data();
    void ansiCanEncode();

    // VbNumber
    void isNumeric_data();
    void isNumeric();
    void isNumericUnicodeText_data();
    void isNumericUnicodeText();
    void val_data();
    void val();
    void roundHalfEven_data();
    void roundHalfEven();
    void toInt16_data();
    void toInt16();
    void toInt32_data();
    void toInt32();

    // RecordIo
    void writerFieldBytes();
    void recordRoundTrip();
    void writerRefusesOverlongString();
    void readerShortReads_data();
    void readerShortReads();
    void readerFailureIsSticky();
    void readerZeroWordRuns_data();
    void readerZeroWordRuns();
    void bigEndianPut_data();
    void bigEndianPut();
    void bigEndianPutOutsideBuffer();
    void bigEndianAppend();

    // UiHooks, ScriptedUiHooks, SystemColors
    void parseFileFilter_data();
    void parseFileFilter();
    void scriptedAnswersInOrder();
    void scriptedDefaultsWhenNothingFits();
    void scriptedDialogParametersRecorded();
    void systemColors();

    // PixelLoops
    void pixelLoopCopies_data();
    void pixelLoopCopies();
    void pixelLoopCopyForEachProcessor_data();
    void pixelLoopCopyForEachProcessor();
    void pixelLoopsChosenAtLoad();

    // Paths, SerialPortName
    void pathJoin_data();
    void pathJoin();
    void findFileIgnoresCase();
    void findResFileInWindowsProject();
    void serialPortName();
};
