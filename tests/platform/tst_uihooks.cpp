/*
 * Checks the parser for dialog filter strings, the scripted answers to user dialogs and the table
 * of system colours. The dialog tests queue answers on a ScriptedUiHooks object, ask the questions
 * through a UiHooks reference to it, and then inspect the log that the object kept. A question
 * takes a queued answer that fits it; otherwise it gets a default and is also listed as
 * unscripted. The order of queueing and asking therefore matters in these tests.
 */
#include "tst_platform.h"

#include "ScriptedUiHooks.h"
#include "platform/SystemColors.h"
#include "platform/UiHooks.h"

#include <QTest>

// A filter alternates descriptions and pattern lists with | between them, and a list separates its
// patterns with a semicolon.
void TestPlatform::parseFileFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QList<QStringList>>("patterns");

    QTest::newRow("empty") << QString() << QStringList() << QList<QStringList>();
    QTest::newRow("bitmap") << QStringLiteral("Bitmap(*.bmp)|*.bmp") << QStringList{"Bitmap(*.bmp)"}
                            << QList<QStringList>{{"*.bmp"}};
    QTest::newRow("description is the pattern")
        << QStringLiteral("(*.Hex)|*.Hex") << QStringList{"(*.Hex)"} << QList<QStringList>{{"*.Hex"}};
    QTest::newRow("blank in description")
        << QStringLiteral("WAV Files (*.wav)|*.wav") << QStringList{"WAV Files (*.wav)"}
        << QList<QStringList>{{"*.wav"}};
    // Four parts make two entries, and the first list splits into two patterns.
    QTest::newRow("two filters, two patterns")
        << QStringLiteral("Images|*.bmp;*.dib|All Files|*.*") << QStringList{"Images", "All Files"}
        << QList<QStringList>{{"*.bmp", "*.dib"}, {"*.*"}};
    // The third part has no pattern list behind it, so it is dropped and one entry remains.
    QTest::newRow("dangling description")
        << QStringLiteral("Project Files(*.pjt)|*.pjt|Other") << QStringList{"Project Files(*.pjt)"}
        << QList<QStringList>{{"*.pjt"}};
}

void TestPlatform::parseFileFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, descriptions);
    QFETCH(QList<QStringList>, patterns);
    // The leading :: is needed: inside this method the plain name would mean the test method
    // itself.
    const auto parsed = ::parseFileFilter(filter);
    // QCOMPARE leaves the test when it fails, so the loop below cannot run past the descriptions.
    // The patterns column must have as many entries, which nothing checks.
    QCOMPARE(qsizetype(parsed.size()), descriptions.size());
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        QCOMPARE(parsed[i].description, descriptions[qsizetype(i)]);
        QCOMPARE(parsed[i].patterns, patterns[qsizetype(i)]);
    }
}

// Five answers are queued for six questions; the message box is the one without an answer.
void TestPlatform::scriptedAnswersInOrder() {
    ScriptedUiHooks hooks;
    hooks.queueYes();
    hooks.queueFiles({"/p/res/a.bmp", "/p/res/b.bmp"});
    hooks.queueColor(0x00FF8040);
    hooks.queueFolder("/home/u/projects");
    hooks.queueNo();

    UiHooks& ui = hooks;
    QVERIFY(ui.askYesNo("Are you sure that you want to remove all bitmaps?"));
    // The next queued answer is now the pair of files, which the box must leave for the dialog
    // that follows.
    ui.message(" Time Out Error ");
    const auto files = ui.openFiles({.filter = "Bitmap(*.bmp)|*.bmp", .multiSelect = true});
    QCOMPARE(files, std::optional<QStringList>(QStringList{"/p/res/a.bmp", "/p/res/b.bmp"}));
    QCOMPARE(ui.pickColor(255), std::optional<std::uint32_t>(0x00FF8040));
    QCOMPARE(ui.pickFolder("Select Project Directory"), std::optional<QString>("/home/u/projects"));
    QVERIFY(!ui.askYesNo("Do you wish to save the project before closing?"));

    QCOMPARE(hooks.pendingAnswers(), 0);
    // Only the texts of the message box and the yes/no questions are collected here; the file,
    // colour and folder dialogs appear in questions() alone.
    QCOMPARE(hooks.messages(),
             (QStringList{"Are you sure that you want to remove all bitmaps?", " Time Out Error ",
                          "Do you wish to save the project before closing?"}));
    const auto& q = hooks.questions();
    QCOMPARE(q.size(), std::size_t(6));
    using K = ScriptedUiHooks::Kind;
    const K kinds[] = {K::YesNo, K::Message, K::OpenFiles, K::Color, K::Folder, K::YesNo};
    // kinds has six entries, the size checked above, so both can share the index.
    for (std::size_t i = 0; i < q.size(); ++i) QCOMPARE(q[i].kind, kinds[i]);
    // The OK box took the default answer: nothing was queued for it.
    QCOMPARE(hooks.unscripted().size(), std::size_t(1));
    QCOMPARE(hooks.unscripted()[0].text, QStringLiteral(" Time Out Error "));
    QCOMPARE(describe(q[0].answer), QStringLiteral("Yes"));
    // Entry 3 is the colour question: the log keeps the start colour 255 that was passed in, apart
    // from the answer that was given.
    QCOMPARE(q[3].startColor, std::uint32_t(255));
}

void TestPlatform::scriptedDefaultsWhenNothingFits() {
    ScriptedUiHooks hooks;
    UiHooks& ui = hooks;
    // Empty queue: OK, No, Cancel.
    ui.information("/prog/PextaHelpRev1.chm not found");
    QVERIFY(!ui.askYesNo("Delete?"));
    QVERIFY(!ui.openFiles({}).has_value());
    QVERIFY(!ui.saveFile({}).has_value());
    QVERIFY(!ui.pickFolder("t").has_value());
    QVERIFY(!ui.pickColor(0).has_value());
    QVERIFY(!ui.pickFont(QFont()).has_value());
    // Seven calls were made on the empty queue, the information box included, and each one counts
    // as unscripted.
    QCOMPARE(hooks.unscripted().size(), std::size_t(7));

    // An answer that does not fit the question stays queued for the next question that it fits.
    hooks.clear();
    hooks.queueYes();
    QVERIFY(!ui.openFiles({}).has_value());
    QCOMPARE(hooks.pendingAnswers(), 1);
    QVERIFY(ui.askYesNo("Delete?"));
    QCOMPARE(hooks.pendingAnswers(), 0);
    // clear() has emptied the log as well, so entry 0 is the openFiles call and entry 1 the yes/no
    // question that took the answer.
    QVERIFY(!hooks.questions()[0].scripted);
    QVERIFY(hooks.questions()[1].scripted);

    // Two files do not answer a single-file dialog; Cancel answers any dialog.
    hooks.clear();
    hooks.queueFiles({"/a", "/b"});
    QVERIFY(!ui.openFiles({.multiSelect = false}).has_value());
    QVERIFY(!ui.saveFile({}).has_value());
    // The pair of files counts as one answer, and neither single-file dialog has used it up.
    QCOMPARE(hooks.pendingAnswers(), 1);
    hooks.clear();
    hooks.queueCancel();
    QVERIFY(!ui.pickFont(QFont()).has_value());
    // A queued Cancel returns the same empty result as a missing answer; only this list tells the
    // two apart.
    QVERIFY(hooks.unscripted().empty());
}

void TestPlatform::scriptedDialogParametersRecorded() {
    ScriptedUiHooks hooks;
    hooks.queueFile("/p/Demo.pjt");
    QFont arial("Arial", 12);
    arial.setBold(true);
    hooks.queueFont(arial);

    UiHooks& ui = hooks;
    // Members not named here keep their defaults, which the checks on the log below pin down:
    // confirmOverwrite is on and defaultSuffix is empty. Designated initializers must follow the
    // order in which the members are declared.
    const auto path = ui.saveFile({.filter = "Project Files(*.pjt)|*.pjt", .fileName = "Untiteld"});
    QCOMPARE(path, std::optional<QString>("/p/Demo.pjt"));
    const auto font = ui.pickFont(QFont("Courier New", 9));
    QVERIFY(font.has_value());
    QCOMPARE(font->family(), QStringLiteral("Arial"));
    QVERIFY(font->bold());

    const auto& q = hooks.questions();
    QCOMPARE(q[0].save.filter, QStringLiteral("Project Files(*.pjt)|*.pjt"));
    QCOMPARE(q[0].save.fileName, QStringLiteral("Untiteld"));
    QVERIFY(q[0].save.confirmOverwrite);
    QVERIFY(q[0].save.defaultSuffix.isEmpty());
    // The starting font is logged separately from the answer, so it is still Courier New although
    // Arial was returned.
    QCOMPARE(q[1].startFont.family(), QStringLiteral("Courier New"));
}

void TestPlatform::systemColors() {
    // Spot checks of the Windows 10 table: the byte order is 0x00BBGGRR.
    QCOMPARE(SystemColors::byIndex(SystemColors::ButtonFace), 0xF0F0F0u);
    // 0xD1B499 is blue 209, green 180 and red 153; the remarks at the line ends give red first.
    QCOMPARE(SystemColors::byIndex(SystemColors::ActiveCaption), 0xD1B499u);  // 153, 180, 209
    QCOMPARE(SystemColors::byIndex(SystemColors::Highlight), 0xD77800u);      // 0, 120, 215
    QCOMPARE(SystemColors::byIndex(SystemColors::InactiveBorder), 0xFCF7F4u); // 244, 247, 252
    QCOMPARE(SystemColors::byIndex(SystemColors::InfoBackground), 0xE1FFFFu); // 255, 255, 225
    QCOMPARE(SystemColors::byIndex(SystemColors::Light3D), 0xE3E3E3u);
    QCOMPARE(SystemColors::byIndex(SystemColors::DarkShadow3D), 0x696969u);
    QCOMPARE(SystemColors::byIndex(SystemColors::ButtonHighlight), 0xFFFFFFu);
    QCOMPARE(SystemColors::byIndex(SystemColors::ButtonShadow), 0xA0A0A0u);
    QCOMPARE(SystemColors::byIndex(SystemColors::GrayText), 0x6D6D6Du);
    QCOMPARE(SystemColors::byIndex(SystemColors::MenuBar), 0xF0F0F0u);

    // Indexes without a colour give 0, which is also black, so a caller cannot tell the two apart
    // by the result.
    QCOMPARE(SystemColors::byIndex(25), 0u);
    QCOMPARE(SystemColors::byIndex(31), 0u);
    QCOMPARE(SystemColors::byIndex(-1), 0u);

    // The vb constants lead to the same colours as the indexes: vbActiveTitleBar gives what
    // ActiveCaption gives.
    QCOMPARE(SystemColors::byConstant(SystemColors::vbButtonFace), 0xF0F0F0u);
    QCOMPARE(SystemColors::byConstant(SystemColors::vbActiveTitleBar), 0xD1B499u);
    QCOMPARE(SystemColors::byConstant(SystemColors::vbHighlightText), 0xFFFFFFu);
    QCOMPARE(SystemColors::byConstant(SystemColors::vbWindowFrame), 0x646464u);
    // A plain colour value is not passed through: 255 would be red in this byte order, but the
    // result is 0.
    QCOMPARE(SystemColors::byConstant(255), 0u);
    QCOMPARE(SystemColors::byConstant(-1), 0u);
    // The cast makes the value negative, with the top bit set; a set top bit alone must not be
    // enough to select a colour.
    QCOMPARE(SystemColors::byConstant(std::int32_t(0x80FFFFFF)), 0u);
}
