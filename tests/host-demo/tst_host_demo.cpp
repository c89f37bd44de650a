// The form units of the sample host application, driven with UI events against the recording
// fake of the host command library.
#include "HostFake.h"

#include "Forms.h"
#include "GUICommands.h"
#include "PWM.h"
#include "Pic32Registers.h"
#include "Screen_Control.h"
#include "Screen_DashBoard.h"
#include "Screen_DrawPad.h"
#include "Screen_KeyBoard.h"
#include "Screen_Thermostate.h"
#include "TerCommands.h"
#include "UiHandler.h"
#include "Win1_BitmapBox.h"
#include "Win1_ColorBox.h"
#include "Win1_FontBox.h"
#include "Win1_ShapeBox.h"

#include <QObject>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Drives the form units from outside: a test shows a form, fills UI_Msg through setEvent, calls
// the form's ui_ function and compares the logged command lines and the unit's global variables
// with what it expects. The log tells what was sent and in which order; CallWatch looks at
// variables in the middle of a call, where the order of an assignment and a command matters. The
// units and the fake keep their state in globals, so init puts both back before a test and cleanup
// rejects a log that ran full.
QStringList calls() {
    QStringList list;
    for (int i = 0; i < HostFake_CallCount(); ++i) list << QString::fromLatin1(HostFake_Call(i));
    return list;
}

// Status and TStatus carry noise: no unit may depend on them.
void setEvent(BYTE code, BYTE id, BYTE type = UI_EVENT_PRESS, WORD value = 0, WORD tx = 0, WORD ty = 0) {
    UI_Msg.Status = 0x5A;
    UI_Msg.Type = type;
    UI_Msg.Code = code;
    UI_Msg.ID = id;
    UI_Msg.Value = value;
    UI_Msg.TStatus = 0xA5A5;
    UI_Msg.TX = tx;
    UI_Msg.TY = ty;
}

// These helpers spell lines exactly as the formats in HostFake.c do; a change of format there has
// to be repeated here.
QString load(int form) {
    return QStringLiteral("GuiCmd_Load_Form(%1)").arg(form);
}
QString draw(int form) {
    return QStringLiteral("GuiCmd_Draw_Form(%1)").arg(form);
}
QStringList loadAndDraw(int form) {
    return {load(form), draw(form)};
}
// Sent between load and draw with the redraw argument 0, as the draw that follows shows the mark
// anyway. The marks sent later by a touch carry 1 instead.
const QString markSwatch66 = QStringLiteral("GuiCmd_Set_ObjProperty_Byte(10,66,13,0,1)");
QStringList colorBoxShown() {
    return {load(11), markSwatch66, draw(11)};
}
QStringList shapeBoxShown() {
    return {load(12), markSwatch66, draw(12)};
}
// Property 29 of picture box 0; the draw pad tests expect 1 for pen and colours, and 0 before a
// bitmap or shape is placed.
QString sketch(int on) {
    return QStringLiteral("GuiCmd_Set_ObjProperty_Byte(8,0,29,0,%1)").arg(on);
}

// Runs a function on every logged call, while the unit is still inside the call.
class CallWatch {
public:
    // The fake stores the address of this object, which is why copying is ruled out below.
    explicit CallWatch(std::function<void(const QString&)> onCall) : onCall_(std::move(onCall)) {
        HostFake_SetHook(&CallWatch::forward, this);
    }
    // Takes the hook out at the end of the scope, so calls made afterwards do not reach a
    // destroyed object. It sets no earlier hook back, so two watches must not be nested.
    ~CallWatch() { HostFake_SetHook(nullptr, nullptr); }
    CallWatch(const CallWatch&) = delete;
    CallWatch& operator=(const CallWatch&) = delete;

private:
    // The C interface takes a plain function pointer, so the object comes back through the context
    // argument.
    static void forward(const char* call, void* self) {
        static_cast<CallWatch*>(self)->onCall_(QString::fromLatin1(call));
    }
    std::function<void(const QString&)> onCall_;
};

// State of the twelve units back to power-on values.
void resetFormState() {
    // HostFake_Reset reaches the globals of HostGlobals.c but not those of the units. Without this
    // a test would depend on the ones run before it.
    DashBoardUpdateTime = DashBoardUpdateFlag = DashBoardUpdateEnable = DashBoardTimer = 0;
    ControlUpdateTime = ControlUpdateFlag = ControlUpdateEnable = ControlTimer = 0;
    RedPWMValue = GreenPWMValue = BluePWMValue = 0;
    Thermostate_UpdateTime = Thermostate_UpdateFlag = Thermostate_UpdateEnable = Thermostate_Timer = 0;
    Thermostate_SetTemp = Thermostate_IncHoldCounter = Thermostate_DecHoldCounter = 0;
    KeyBoard_Char = 0;
    KeyBoard_CharCount = 0;
    std::memset(KeyBoard_Text, 0, sizeof KeyBoard_Text);
    KeyBoard_CurX = KeyBoard_CurY = 0;
    KeyBoard_Cap = 0;
    DrawPad_Select = 0;
    DrawPad_Left = DrawPad_Top = DrawPad_Width = DrawPad_Height = 0;
    ColorBox_Index_New = ColorBox_Index_Old = ColorBox_Enable = 0;
    ColorBox_Color = 0;
    ShapeBox_Index_New = ShapeBox_Index_Old = ShapeBox_Enable = 0;
    ShapeBox_Shape = 0;
    BitmapBox_Index = BitmapBox_Enable = 0;
}

// Widths of font 0 as the fake module reports them: all different, so a wrong entry shows.
std::array<BYTE, 224> fontWidths() {
    std::array<BYTE, 224> widths{};
    // Gives values from 3 to 13 that start over after 11 entries, so neighbouring characters
    // differ in width. The blank at index 0 is 3 wide; the digit 0 at index 16 is 3 + 5 = 8 wide.
    for (int i = 0; i < 224; ++i) widths[i] = BYTE(3 + i % 11);
    // The formula gives 7 here as well (index 81, 81 % 11 = 4), but the cursor test counts on this
    // number, so it is fixed apart from the formula.
    widths['q' - 32] = 7;
    return widths;
}
constexpr BYTE FontHeightOfFont0 = 16;

int widthOf(char c) {
    // The cast keeps a code above 127 from turning into a negative index; codes below 32 have no
    // entry.
    return fontWidths()[BYTE(c) - 32];
}

// The order matters: the show test computes the expected value of an untouched layer as 200 plus
// this number.
enum Layer { Screen, Window1, Window2 };

// Returns a reference to the host's own variable, so a read made inside a hook gives the value at
// that moment.
BYTE& activeForm(Layer layer) {
    switch (layer) {
    case Window1:
        return ActWin1ID;
    case Window2:
        return ActWin2ID;
    default:
        return ActScrID;
    }
}

// One form unit with the commands its Show_ function sends around the two fixed ones. The layer
// tells which of the three active-form variables it has to set.
struct ShowCase {
    const char* name;
    void (*show)();
    Layer layer;
    int form;
    QStringList betweenLoadAndDraw;
    QStringList afterDraw;
};

const std::vector<ShowCase>& showCases() {
    static const std::vector<ShowCase> cases = {
        {"splash", Show_Screen_Splash, Screen, 0, {}, {}},
        {"main", Show_Screen_Main, Screen, 1, {}, {}},
        {"drawpad",
         Show_Screen_DrawPad,
         Screen,
         2,
         {"GuiCmd_Get_ObjProperty_Word(8,0,2)", "GuiCmd_Get_ObjProperty_Word(8,0,4)",
          "GuiCmd_Get_ObjProperty_Word(8,0,6)", "GuiCmd_Get_ObjProperty_Word(8,0,8)"},
         {}},
        {"keyboard",
         Show_Screen_KeyBoard,
         Screen,
         5,
         {"TerCmd_Get_FontHeight(0)", "TerCmd_Get_FontWidth(0)"},
         {}},
        {"dashboard", Show_Screen_DashBoard, Screen, 6, {}, {}},
        {"control", Show_Screen_Control, Screen, 7, {}, {}},
        {"time", Show_Screen_Time, Screen, 8, {}, {}},
        {"thermostat", Show_Screen_Thermostate, Screen, 9, {}, {"GuiCmd_NumberBox_Value(6,70)"}},
        {"colorbox", Show_Win1_ColorBox, Window1, 11, {markSwatch66}, {}},
        {"shapebox", Show_Win1_ShapeBox, Window1, 12, {markSwatch66}, {}},
        {"bitmapbox", Show_Win1_BitmapBox, Window1, 13, {}, {}},
        {"video", Show_Win2_Video, Window2, 14, {}, {}},
    };
    return cases;
}

} // namespace

class TestHostDemo : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around every test function, and for data-driven ones around
    // every row, so rows do not affect each other.
    void init();
    void cleanup();

    void showLoadsAndDrawsItsForm_data();
    void showLoadsAndDrawsItsForm();

    void mainMenuOpensEveryScreen_data();
    void mainMenuOpensEveryScreen();
    void mainMenuIgnoresOtherEvents_data();
    void mainMenuIgnoresOtherEvents();
    void timeScreenGoesBack();
    void dashboardUpdateRunsWhileShown();
    void videoWindowStopsAndHides();

    void keyboardShowKeepsTextAndCaps();
    void keyboardKeysType_data();
    void keyboardKeysType();
    void keyboardCursorAdvancesByCharWidth();
    void keyboardEnterBreaksLine();
    void keyboardAcceptsAtMost63Entries();
    void keyboardCapsTakesItsValue();
    void keyboardOtherKeys_data();
    void keyboardOtherKeys();

    void drawPadShowReadsThePictureBox();
    void drawPadButtons_data();
    void drawPadButtons();
    void drawPadTouch_data();
    void drawPadTouch();
    void drawPadTouchOfOtherObjectsDoesNothing();
    void drawPadUsesTheChoosersChoice();

    void swatchChoice_data();
    void swatchChoice();
    void swatchMarkMoves();
    void swatchOtherEventsSendNothing();
    void chooserCloses_data();
    void chooserCloses();
    void bitmapChooserTakesTheFrame();

    void controlShowSwitchesEverythingOff();
    void controlStartAndStop();
    void controlBackLeavesTheOutputs();
    void controlPortBits_data();
    void controlPortBits();
    void controlSliders_data();
    void controlSliders();
    void controlIgnoresOtherEvents_data();
    void controlIgnoresOtherEvents();

    void thermostatShowStartsAt70();
    void thermostatSteps_data();
    void thermostatSteps();
    void thermostatBack();
    void thermostatIgnoresOtherEvents();
};

void TestHostDemo::init() {
    // Has to come before the font and property answers below, because it erases them.
    HostFake_Reset();
    resetFormState();
    const auto widths = fontWidths();
    HostFake_SetFont(FontHeightOfFont0, widths.data());
    // Puts the picture box at (100, 50) with a size of 300 by 200. The draw pad unit asks for
    // these four properties when it is shown, and the touch tests subtract this corner.
    HostFake_SetPropertyWord(8, 0, 2, 100);
    HostFake_SetPropertyWord(8, 0, 4, 50);
    HostFake_SetPropertyWord(8, 0, 6, 300);
    HostFake_SetPropertyWord(8, 0, 8, 200);
}

void TestHostDemo::cleanup() {
    // A log that ran full would make the comparisons look at part of the calls.
    QVERIFY(!HostFake_Overflowed());
}

// ---- the Show_ pattern ------------------------------------------------------------------------

void TestHostDemo::showLoadsAndDrawsItsForm_data() {
    QTest::addColumn<int>("index");
    // The row holds just the index; the test looks the case up again in the same table.
    for (int i = 0; i < int(showCases().size()); ++i) QTest::newRow(showCases()[i].name) << i;
}

void TestHostDemo::showLoadsAndDrawsItsForm() {
    QFETCH(int, index);
    const ShowCase& c = showCases()[index];
    // Three different values that are no form numbers, so a write to the wrong layer can be told
    // from no write.
    ActScrID = 200;
    ActWin1ID = 201;
    ActWin2ID = 202;
    const std::array<Layer, 3> layers{Screen, Window1, Window2};

    // Starts as -1 below and stays so if the load line never appears, which then fails the
    // comparison with the form number.
    int activeAtLoad = -1;
    {
        CallWatch watch([&](const QString& call) {
            // The active form has to be set before the load command goes out, not after it.
            if (call == load(c.form)) activeAtLoad = activeForm(c.layer);
        });
        c.show();
    }

    QCOMPARE(calls(),
             QStringList{load(c.form)} + c.betweenLoadAndDraw + QStringList{draw(c.form)} + c.afterDraw);
    QCOMPARE(activeAtLoad, c.form);
    for (Layer layer : layers) {
        // The numbers follow the Layer order: 200 for the screen, 201 for the first window, 202
        // for the second.
        if (layer != c.layer) QCOMPARE(int(activeForm(layer)), 200 + int(layer));
    }
    QCOMPARE(int(activeForm(c.layer)), c.form);
}

// ---- main menu, time, dashboard, video ----------------------------------------------------------

void TestHostDemo::mainMenuOpensEveryScreen_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<int>("screen"); // ActScrID afterwards; 1 where a form outside the units opens

    QTest::newRow("time") << 0 << load(8) << 8;
    QTest::newRow("dashboard") << 1 << load(6) << 6;
    QTest::newRow("drawpad") << 2 << load(2) << 2;
    QTest::newRow("control") << 3 << load(7) << 7;
    QTest::newRow("phone") << 4 << "Show_Screen_Phone()" << 1;
    QTest::newRow("keyboard") << 5 << load(5) << 5;
    QTest::newRow("chart") << 6 << "Show_Screen_Chart()" << 1;
    QTest::newRow("thermostat") << 7 << load(9) << 9;
    QTest::newRow("tools") << 8 << "Show_Screen_Tools()" << 1;
}

void TestHostDemo::mainMenuOpensEveryScreen() {
    QFETCH(int, id);
    QFETCH(QString, opened);
    QFETCH(int, screen);
    // The menu reacts to the button whatever the event type, so press, release and repeat must
    // give the same result.
    for (BYTE type : {UI_EVENT_PRESS, UI_EVENT_RELEASE, UI_EVENT_REPEAT}) {
        // The previous round may have left another screen active, so the menu is shown again
        // before the next type.
        Show_Screen_Main();
        HostFake_ClearLog();
        setEvent(OBJ_BUTTON, BYTE(id), type);
        ui_Screen_Main();
        const QStringList log = calls();
        QVERIFY2(!log.isEmpty(), qPrintable(QStringLiteral("type %1").arg(type)));
        // The first line is enough to tell which form was opened; the rest of the showing is
        // checked in showLoadsAndDrawsItsForm.
        QCOMPARE(log.first(), opened);
        QCOMPARE(int(ActScrID), screen);
    }
}

void TestHostDemo::mainMenuIgnoresOtherEvents_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    // Buttons just past the last menu entry, then ids that do exist as buttons combined with other
    // object codes. A unit that checked only the id would open a screen here.
    QTest::newRow("button 9") << 2 << 9;
    QTest::newRow("button 255") << 2 << 255;
    QTest::newRow("image 0") << 9 << 0;
    QTest::newRow("slider 3") << 5 << 3;
    QTest::newRow("shape 1") << 10 << 1;
    QTest::newRow("picture box 7") << 8 << 7;
}

void TestHostDemo::mainMenuIgnoresOtherEvents() {
    QFETCH(int, code);
    QFETCH(int, id);
    Show_Screen_Main();
    HostFake_ClearLog();
    setEvent(BYTE(code), BYTE(id));
    ui_Screen_Main();
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(ActScrID), 1);
}

void TestHostDemo::timeScreenGoesBack() {
    Show_Screen_Time();
    HostFake_ClearLog();
    // The neighbours of button 4, then id 4 with the code of an image and of a slider: both the
    // code and the id have to match.
    for (auto [code, id] : {std::pair{2, 3}, {2, 5}, {9, 4}, {5, 4}}) {
        setEvent(BYTE(code), BYTE(id));
        ui_Screen_Time();
    }
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(ActScrID), 8);

    setEvent(OBJ_BUTTON, 4, UI_EVENT_RELEASE);
    ui_Screen_Time();
    QCOMPARE(calls(), loadAndDraw(1));
    QCOMPARE(int(ActScrID), 1);
}

void TestHostDemo::dashboardUpdateRunsWhileShown() {
    // All four start with values that differ from what the showing must leave or pass through, so
    // a missing assignment is noticed.
    DashBoardUpdateTime = 9;
    DashBoardUpdateFlag = 1;
    DashBoardTimer = 33;
    DashBoardUpdateEnable = 1;
    int enableAtDraw = -1;
    {
        CallWatch watch([&](const QString& call) {
            // The flag starts as 1, so reading 0 here proves that it was switched off before the
            // form was drawn and switched on again afterwards.
            if (call == draw(6)) enableAtDraw = DashBoardUpdateEnable;
        });
        Show_Screen_DashBoard();
    }
    QCOMPARE(enableAtDraw, 0);
    QCOMPARE(int(DashBoardUpdateTime), 250);
    QCOMPARE(int(DashBoardUpdateFlag), 0);
    QCOMPARE(int(DashBoardTimer), 0);
    QCOMPARE(int(DashBoardUpdateEnable), 1);

    // Other objects leave the update running.
    HostFake_ClearLog();
    for (auto [code, id] : {std::pair{2, 9}, {2, 11}, {9, 10}, {3, 10}}) {
        setEvent(BYTE(code), BYTE(id));
        ui_Screen_DashBoard();
    }
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(DashBoardUpdateEnable), 1);

    int enableAtMenuLoad = -1;
    {
        CallWatch watch([&](const QString& call) {
            // Leaving has to stop the update before the menu is loaded, since the dashboard is no
            // longer the active form from then on.
            if (call == load(1)) enableAtMenuLoad = DashBoardUpdateEnable;
        });
        setEvent(OBJ_BUTTON, 10);
        ui_Screen_DashBoard();
    }
    QCOMPARE(enableAtMenuLoad, 0);
    QCOMPARE(calls(), loadAndDraw(1));
    QCOMPARE(int(DashBoardUpdateEnable), 0);
}

void TestHostDemo::videoWindowStopsAndHides() {
    // Opens the window the way a user does, from the draw pad, so that screen 2 is still active
    // beneath it.
    Show_Screen_DrawPad();
    setEvent(OBJ_BUTTON, 3);
    ui_Screen_DrawPad();
    QCOMPARE(int(ActWin2ID), 14);
    QCOMPARE(int(ActScrID), 2);

    HostFake_ClearLog();
    for (auto [code, id] : {std::pair{2, 128}, {9, 129}, {2, 1}, {9, 128}}) {
        setEvent(BYTE(code), BYTE(id));
        ui_Win2_Video();
    }
    QCOMPARE(calls(), QStringList{});

    setEvent(OBJ_BUTTON, 129, UI_EVENT_RELEASE);
    ui_Win2_Video();
    QCOMPARE(calls(), (QStringList{"GuiCmd_Animation_Stop(128)", "GuiCmd_View_Form(14,0)"}));
    // Closing hides the form through the view command alone; the active window number is not
    // cleared, and the screen below is not drawn again by this unit.
    QCOMPARE(int(ActWin2ID), 14);
    QCOMPARE(int(ActScrID), 2);
}

// ---- keyboard -----------------------------------------------------------------------------------

void TestHostDemo::keyboardShowKeepsTextAndCaps() {
    KeyBoard_Cap = 1;
    // Typing fills the buffer from index 1, so the question mark at index 0 is a filler that no
    // key overwrites.
    std::strcpy(KeyBoard_Text, "?xyz");
    // Position and count get values other than zero, because these are what the showing must reset
    // while text and caps stay.
    KeyBoard_CharCount = 12;
    KeyBoard_CurX = 40;
    KeyBoard_CurY = 32;
    Show_Screen_KeyBoard();

    QCOMPARE(int(KeyBoard_CharCount), 0);
    QCOMPARE(int(KeyBoard_CurX), 0);
    QCOMPARE(int(KeyBoard_CurY), 0);
    QCOMPARE(int(KeyBoard_Cap), 1);
    QCOMPARE(QByteArray(KeyBoard_Text), QByteArray("?xyz"));
    QCOMPARE(int(FontHeight), int(FontHeightOfFont0));
    const auto widths = fontWidths();
    QVERIFY(std::memcmp(CharWidth, widths.data(), widths.size()) == 0);
}

void TestHostDemo::keyboardKeysType_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("cap");
    QTest::addColumn<QString>("typed");

    // The rows take the ends of the key runs: ids 0 to 9 for q to p, 10 to 18 for a to l, 19 to 25
    // for z to m, 26 to 34 for 1 to 9, then 35 for 0 and 38 for the blank. Caps changes letters
    // only, and just with the value 1.
    QTest::newRow("q") << 0 << 0 << "q";
    QTest::newRow("Q with caps") << 0 << 1 << "Q";
    QTest::newRow("caps 2 is lower case") << 0 << 2 << "q";
    QTest::newRow("p") << 9 << 0 << "p";
    QTest::newRow("a") << 10 << 0 << "a";
    QTest::newRow("L") << 18 << 1 << "L";
    QTest::newRow("z") << 19 << 0 << "z";
    QTest::newRow("M") << 25 << 1 << "M";
    QTest::newRow("1 with caps") << 26 << 1 << "1";
    QTest::newRow("9") << 34 << 0 << "9";
    QTest::newRow("0 with caps") << 35 << 1 << "0";
    QTest::newRow("space with caps") << 38 << 1 << " ";
}

void TestHostDemo::keyboardKeysType() {
    QFETCH(int, id);
    QFETCH(int, cap);
    QFETCH(QString, typed);
    const char c = typed.toLatin1().at(0);
    Show_Screen_KeyBoard();
    KeyBoard_Cap = BYTE(cap);
    HostFake_ClearLog();

    // Both types enter the character, so one press followed by its release gives two of them.
    for (BYTE type : {UI_EVENT_PRESS, UI_EVENT_RELEASE}) {
        setEvent(OBJ_BUTTON, BYTE(id), type);
        ui_Screen_KeyBoard();
    }

    // The cursor moves by the width of the character as typed plus one pixel. For q that is 8, so
    // the second one is drawn at x 8 and the cursor ends at 16.
    const int advance = widthOf(c) + 1;
    QCOMPARE(
        calls(),
        (QStringList{QStringLiteral("GuiCmd_PictureBox_PrintChar(41,0,0,%1)").arg(int(c)),
                     QStringLiteral("GuiCmd_PictureBox_PrintChar(41,%1,0,%2)").arg(advance).arg(int(c))}));
    QCOMPARE(int(KeyBoard_Char), int(c));
    QCOMPARE(int(KeyBoard_CharCount), 2);
    // The count is also the index of the latest entry: the first character goes to 1, the second
    // to 2.
    QCOMPARE(KeyBoard_Text[1], c);
    QCOMPARE(KeyBoard_Text[2], c);
    QCOMPARE(int(KeyBoard_CurX), 2 * advance);
    QCOMPARE(int(KeyBoard_CurY), 0);
}

void TestHostDemo::keyboardCursorAdvancesByCharWidth() {
    Show_Screen_KeyBoard();
    HostFake_ClearLog();
    QCOMPARE(widthOf('q'), 7);
    setEvent(OBJ_BUTTON, 0); // q, width 7: one pixel of spacing after it
    ui_Screen_KeyBoard();
    QCOMPARE(int(KeyBoard_CurX), 8);
    setEvent(OBJ_BUTTON, 35); // 0
    ui_Screen_KeyBoard();
    setEvent(OBJ_BUTTON, 38); // blank
    ui_Screen_KeyBoard();
    // The digit 0 is 8 wide and the blank 3, so the blank is printed at 8 + 8 + 1 = 17 and the
    // cursor ends at 17 + 3 + 1 = 21.
    QCOMPARE(
        calls(),
        (QStringList{"GuiCmd_PictureBox_PrintChar(41,0,0,113)", "GuiCmd_PictureBox_PrintChar(41,8,0,48)",
                     QStringLiteral("GuiCmd_PictureBox_PrintChar(41,%1,0,32)").arg(8 + widthOf('0') + 1)}));
    QCOMPARE(int(KeyBoard_CurX), 8 + widthOf('0') + 1 + widthOf(' ') + 1);

    // No wrap: the cursor keeps going right past any width, in 16 bits.
    KeyBoard_CurX = 65530;
    setEvent(OBJ_BUTTON, 0);
    ui_Screen_KeyBoard();
    // 65530 + 8 is 65538, which leaves 2 in a 16-bit variable.
    QCOMPARE(int(KeyBoard_CurX), (65530 + 8) % 65536);
}

void TestHostDemo::keyboardEnterBreaksLine() {
    Show_Screen_KeyBoard();
    setEvent(OBJ_BUTTON, 10); // a
    ui_Screen_KeyBoard();
    setEvent(OBJ_BUTTON, 23); // b
    ui_Screen_KeyBoard();
    HostFake_ClearLog();

    // Enter takes a place in the buffer as code 10 and moves the cursor to the start of the next
    // line, one font height lower, without a command to the module.
    setEvent(OBJ_BUTTON, 39);
    ui_Screen_KeyBoard();
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(KeyBoard_Char), 10);
    QCOMPARE(int(KeyBoard_CharCount), 3);
    QCOMPARE(QByteArray(KeyBoard_Text + 1, 3), QByteArray("ab\n"));
    QCOMPARE(int(KeyBoard_CurX), 0);
    QCOMPARE(int(KeyBoard_CurY), int(FontHeightOfFont0));

    setEvent(OBJ_BUTTON, 39);
    ui_Screen_KeyBoard();
    setEvent(OBJ_BUTTON, 26); // 1
    ui_Screen_KeyBoard();
    // Two breaks at a height of 16 put the next character at y 32, back at x 0.
    QCOMPARE(
        calls(),
        QStringList{QStringLiteral("GuiCmd_PictureBox_PrintChar(41,0,%1,49)").arg(2 * FontHeightOfFont0)});
}

void TestHostDemo::keyboardAcceptsAtMost63Entries() {
    Show_Screen_KeyBoard();
    HostFake_ClearLog();
    // Fills indices 1 to 62, which leaves one usable place at index 63.
    for (int i = 0; i < 62; ++i) {
        setEvent(OBJ_BUTTON, 10); // a
        ui_Screen_KeyBoard();
    }
    setEvent(OBJ_BUTTON, 39); // the 63rd entry may be a line break: stored, nothing drawn
    ui_Screen_KeyBoard();
    QCOMPARE(int(KeyBoard_CharCount), 63);
    QCOMPARE(KeyBoard_Text[62], 'a');
    QCOMPARE(KeyBoard_Text[63], '\n');
    QCOMPARE(int(KeyBoard_CurY), int(FontHeightOfFont0));
    QCOMPARE(HostFake_CallCount(), 62);

    // Typed instead, the 63rd entry is drawn and stored at position 63.
    KeyBoard_CharCount = 62;
    HostFake_ClearLog();
    setEvent(OBJ_BUTTON, 23); // b
    ui_Screen_KeyBoard();
    QCOMPARE(HostFake_CallCount(), 1);
    QCOMPARE(KeyBoard_Text[63], 'b');
    QCOMPARE(int(KeyBoard_CharCount), 63);

    // From the 64th on: nothing drawn, stored or moved; the count stays at 64.
    HostFake_ClearLog();
    // The cursor is compared afterwards, as a refused key must not move it either.
    const WORD x = KeyBoard_CurX;
    const WORD y = KeyBoard_CurY;
    // Letters, a blank, a line break and a digit: the limit has to hold for each kind of key, not
    // just for printed ones.
    for (int key : {19, 38, 39, 26, 19}) {
        setEvent(OBJ_BUTTON, BYTE(key));
        ui_Screen_KeyBoard();
        QCOMPARE(int(KeyBoard_CharCount), 64);
    }
    QCOMPARE(calls(), QStringList{});
    // The last key is still recorded although its entry was refused; before the loop this variable
    // held b.
    QCOMPARE(int(KeyBoard_Char), int('z'));
    QCOMPARE(KeyBoard_Text[63], 'b');
    QCOMPARE(KeyBoard_CurX, x);
    QCOMPARE(KeyBoard_CurY, y);

    // Clear: the text area and the count start again; the buffer and Caps are left alone.
    KeyBoard_Cap = 1;
    setEvent(OBJ_BUTTON, 36);
    ui_Screen_KeyBoard();
    QCOMPARE(calls(), QStringList{"GuiCmd_PictureBox_Clear(41)"});
    QCOMPARE(int(KeyBoard_CharCount), 0);
    QCOMPARE(int(KeyBoard_CurX), 0);
    QCOMPARE(int(KeyBoard_CurY), 0);
    QCOMPARE(int(KeyBoard_Cap), 1);
    // Clearing does not wipe the buffer; the entries are simply overwritten from index 1 as new
    // keys come in.
    QCOMPARE(KeyBoard_Text[2], 'a');
    QCOMPARE(KeyBoard_Text[63], 'b');

    HostFake_ClearLog();
    setEvent(OBJ_BUTTON, 19);
    ui_Screen_KeyBoard();
    // 90 is a capital Z: caps survived the clear, and the entry landed at index 1 at the top left
    // of the text area.
    QCOMPARE(calls(), QStringList{"GuiCmd_PictureBox_PrintChar(41,0,0,90)"});
    QCOMPARE(KeyBoard_Text[1], 'Z');
}

void TestHostDemo::keyboardCapsTakesItsValue() {
    Show_Screen_KeyBoard();
    // Just the low byte of the event value is kept: 0x0102 gives 2 and 0x0101 gives 1. The other
    // tests show that a stored 2 types lower case.
    const std::array<std::pair<WORD, int>, 4> cases{{{1, 1}, {0, 0}, {0x0102, 2}, {0x0101, 1}}};
    for (auto [value, cap] : cases) {
        setEvent(OBJ_BUTTON, 37, UI_EVENT_PRESS, value);
        ui_Screen_KeyBoard();
        QCOMPARE(int(KeyBoard_Cap), cap);
    }
    // Those four are load, font height, font widths and draw.
    QCOMPARE(HostFake_CallCount(), 4); // the showing's own calls only
}

void TestHostDemo::keyboardOtherKeys_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("screen");

    // Ids without a key behind them come first, then the text area addressed both as a button and
    // as the picture box it is.
    QTest::newRow("key 40") << 2 << 40 << QStringList{} << 5;
    QTest::newRow("button 41 is the text area") << 2 << 41 << QStringList{} << 5;
    QTest::newRow("button 45") << 2 << 45 << QStringList{} << 5;
    QTest::newRow("text area touch") << 8 << 41 << QStringList{} << 5;
    QTest::newRow("image 0") << 9 << 0 << QStringList{} << 5;
    QTest::newRow("back") << 2 << 42 << loadAndDraw(1) << 1;
    // The two choosers are windows, so the keyboard stays the active screen; only Back changes it.
    QTest::newRow("font") << 2 << 43 << QStringList{"Show_Win1_FontBox()"} << 5;
    QTest::newRow("colour") << 2 << 44 << colorBoxShown() << 5;
}

void TestHostDemo::keyboardOtherKeys() {
    QFETCH(int, code);
    QFETCH(int, id);
    QFETCH(QStringList, expected);
    QFETCH(int, screen);
    Show_Screen_KeyBoard();
    HostFake_ClearLog();
    setEvent(BYTE(code), BYTE(id));
    ui_Screen_KeyBoard();
    QCOMPARE(calls(), expected);
    QCOMPARE(int(ActScrID), screen);
    QCOMPARE(int(KeyBoard_CharCount), 0);
}

// ---- draw pad -----------------------------------------------------------------------------------

void TestHostDemo::drawPadShowReadsThePictureBox() {
    // A tool left over from an earlier visit; the showing has to return to 0, the pen.
    DrawPad_Select = 3;
    Show_Screen_DrawPad();
    QCOMPARE(int(DrawPad_Select), 0);
    // The four values come from the property answers set in init, asked for in the order left,
    // top, width, height.
    QCOMPARE(int(DrawPad_Left), 100);
    QCOMPARE(int(DrawPad_Top), 50);
    QCOMPARE(int(DrawPad_Width), 300);
    QCOMPARE(int(DrawPad_Height), 200);
}

void TestHostDemo::drawPadButtons_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("select"); // tool afterwards; 9 = unchanged

    QTest::newRow("0") << 0 << QStringList{} << 9;
    QTest::newRow("1") << 1 << QStringList{} << 9;
    QTest::newRow("10") << 10 << QStringList{} << 9;
    QTest::newRow("200") << 200 << QStringList{} << 9;
    QTest::newRow("back") << 2 << loadAndDraw(1) << 9;
    QTest::newRow("video") << 3 << loadAndDraw(14) << 9;
    // Buttons 4 to 8 select tools 0 to 4. The pen switches sketching on at once, while the others
    // open a chooser and act at the next touch of the picture box.
    QTest::newRow("pen") << 4 << QStringList{sketch(1)} << 0;
    QTest::newRow("fore colour") << 5 << colorBoxShown() << 1;
    QTest::newRow("back colour") << 6 << colorBoxShown() << 2;
    QTest::newRow("bitmap") << 7 << loadAndDraw(13) << 3;
    QTest::newRow("shape") << 8 << shapeBoxShown() << 4;
    QTest::newRow("clear") << 9 << QStringList{"GuiCmd_PictureBox_Clear(0)"} << 9;
}

void TestHostDemo::drawPadButtons() {
    QFETCH(int, id);
    QFETCH(QStringList, expected);
    QFETCH(int, select);
    Show_Screen_DrawPad();
    // Set after the showing, which would reset it to 0. As no button selects tool 9, it reveals
    // whether the unit changed the selection.
    DrawPad_Select = 9;
    HostFake_ClearLog();
    // The coordinates lie inside the picture box, so a unit that looked at them for a button event
    // would draw something.
    setEvent(OBJ_BUTTON, BYTE(id), UI_EVENT_RELEASE, 0, 150, 90);
    ui_Screen_DrawPad();
    QCOMPARE(calls(), expected);
    QCOMPARE(int(DrawPad_Select), select);
}

void TestHostDemo::drawPadTouch_data() {
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("bitmap");
    QTest::addColumn<int>("tx");
    QTest::addColumn<int>("ty");
    QTest::addColumn<QStringList>("expected");

    // The picture box lies at (100, 50) on the screen.
    const auto rect = [](QString args) {
        return QStringLiteral("GuiCmd_PictureBox_Rectangle(0,%1)").arg(args);
    };
    const auto circle = [](QString args) {
        return QStringLiteral("GuiCmd_PictureBox_Circle(0,%1)").arg(args);
    };
    QTest::newRow("pen") << 0 << 0 << 0 << 0 << 150 << 90 << QStringList{};
    // The foreground goes to property 17 without a redraw, the background to property 15 with one.
    // Both are followed by sketching on, so the pen can be used with the new colour; 0x0400 is
    // 1024 and 0xFFF0 is 65520.
    QTest::newRow("fore colour") << 1 << 0x0400 << 0 << 0 << 150 << 90
                                 << QStringList{"GuiCmd_Set_ObjProperty_Word(8,0,17,0,1024)", sketch(1)};
    QTest::newRow("back colour") << 2 << 0xFFF0 << 0 << 0 << 150 << 90
                                 << QStringList{"GuiCmd_Set_ObjProperty_Word(8,0,15,1,65520)", sketch(1)};
    // The bitmap number is the chosen index plus 5, and the position is the touch minus the corner
    // of the box: (150 - 100, 90 - 50) is (50, 40). Index 255 gives 260, which needs more than a
    // byte.
    QTest::newRow("bitmap 2") << 3 << 0 << 0 << 2 << 150 << 90
                              << QStringList{sketch(0), "GuiCmd_PictureBox_Bitmap(0,7,0,0,50,40)"};
    QTest::newRow("bitmap 255") << 3 << 0 << 0 << 255 << 100 << 50
                                << QStringList{sketch(0), "GuiCmd_PictureBox_Bitmap(0,260,0,0,0,0)"};
    // The touch at (110, 70) becomes (10, 20). A shape spans 64 pixels from there, to (74, 84),
    // except that shapes 1 and 5 are 32 wide and end at x 42. Shapes 4 to 7 repeat 0 to 3 with the
    // filled argument set, and the circles use a radius of 32.
    QTest::newRow("shape 0") << 4 << 0 << 0 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,74,84,0,0")};
    QTest::newRow("shape 1") << 4 << 0 << 1 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,42,84,0,0")};
    QTest::newRow("shape 2") << 4 << 0 << 2 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,74,84,1,0")};
    QTest::newRow("shape 3") << 4 << 0 << 3 << 0 << 110 << 70 << QStringList{sketch(0), circle("10,20,32,0")};
    QTest::newRow("shape 4") << 4 << 0 << 4 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,74,84,0,1")};
    QTest::newRow("shape 5") << 4 << 0 << 5 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,42,84,0,1")};
    QTest::newRow("shape 6") << 4 << 0 << 6 << 0 << 110 << 70
                             << QStringList{sketch(0), rect("10,20,74,84,1,1")};
    QTest::newRow("shape 7") << 4 << 0 << 7 << 0 << 110 << 70 << QStringList{sketch(0), circle("10,20,32,1")};
    // A number past the last shape draws nothing, but sketching has already been switched off by
    // then.
    QTest::newRow("shape 8") << 4 << 0 << 8 << 0 << 110 << 70 << QStringList{sketch(0)};
    // The subtraction runs in 16 bits: 90 - 100 gives 65526, and adding 64 wraps back to 54. In
    // the row below, 99 - 100 gives 65535 and 0 - 50 gives 65486.
    QTest::newRow("shape above left wraps")
        << 4 << 0 << 0 << 0 << 90 << 40 << QStringList{sketch(0), rect("65526,65526,54,54,0,0")};
    QTest::newRow("bitmap above left wraps")
        << 3 << 0 << 0 << 0 << 99 << 0
        << QStringList{sketch(0), "GuiCmd_PictureBox_Bitmap(0,5,0,0,65535,65486)"};
    QTest::newRow("unknown tool") << 5 << 0 << 0 << 0 << 150 << 90 << QStringList{};
}

void TestHostDemo::drawPadTouch() {
    QFETCH(int, select);
    QFETCH(int, color);
    QFETCH(int, shape);
    QFETCH(int, bitmap);
    QFETCH(int, tx);
    QFETCH(int, ty);
    QFETCH(QStringList, expected);
    Show_Screen_DrawPad();
    // Tool and choices are set directly, after the showing because that resets the tool. This
    // keeps the test independent of the chooser units.
    DrawPad_Select = BYTE(select);
    ColorBox_Color = WORD(color);
    ShapeBox_Shape = WORD(shape);
    BitmapBox_Index = BYTE(bitmap);
    HostFake_ClearLog();

    // The tool stays selected: a second touch does it again.
    setEvent(OBJ_PICTUREBOX, 0, UI_EVENT_PRESS, 0, WORD(tx), WORD(ty));
    ui_Screen_DrawPad();
    setEvent(OBJ_PICTUREBOX, 0, UI_EVENT_RELEASE, 0, WORD(tx), WORD(ty));
    ui_Screen_DrawPad();
    QCOMPARE(calls(), expected + expected);
    QCOMPARE(int(DrawPad_Select), select);
}

void TestHostDemo::drawPadTouchOfOtherObjectsDoesNothing() {
    Show_Screen_DrawPad();
    DrawPad_Select = 4;
    HostFake_ClearLog();
    // Another picture box, then id 0 with the codes of an image, a shape and a slider.
    for (auto [code, id] : {std::pair{8, 1}, {9, 0}, {10, 0}, {5, 0}}) {
        setEvent(BYTE(code), BYTE(id), UI_EVENT_PRESS, 0, 150, 90);
        ui_Screen_DrawPad();
    }
    QCOMPARE(calls(), QStringList{});
}

void TestHostDemo::drawPadUsesTheChoosersChoice() {
    // Clears the log first, so the returned lines belong to this one touch and not to the choosers
    // opened before it.
    const auto touch = [](WORD tx, WORD ty) {
        HostFake_ClearLog();
        setEvent(OBJ_PICTUREBOX, 0, UI_EVENT_PRESS, 0, tx, ty);
        ui_Screen_DrawPad();
        return calls();
    };
    Show_Screen_DrawPad();

    // Opened and closed without a choice: bitmap 5, black, shape 0.
    setEvent(OBJ_BUTTON, 7);
    ui_Screen_DrawPad();
    QCOMPARE(int(ActWin1ID), 13);
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_BitmapBox();
    QCOMPARE(touch(150, 90), (QStringList{sketch(0), "GuiCmd_PictureBox_Bitmap(0,5,0,0,50,40)"}));

    setEvent(OBJ_BUTTON, 6);
    ui_Screen_DrawPad();
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_ColorBox();
    // Black is the value 0, which the chooser sets when it is shown.
    QCOMPARE(touch(150, 90), (QStringList{"GuiCmd_Set_ObjProperty_Word(8,0,15,1,0)", sketch(1)}));

    setEvent(OBJ_BUTTON, 8);
    ui_Screen_DrawPad();
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_ShapeBox();
    QCOMPARE(touch(110, 70), (QStringList{sketch(0), "GuiCmd_PictureBox_Rectangle(0,10,20,74,84,0,0)"}));

    // With a choice.
    setEvent(OBJ_BUTTON, 5);
    ui_Screen_DrawPad();
    // Swatch 68 is the third one, with the colour 0x0400, or 1024 in the command.
    setEvent(OBJ_SHAPE, 68);
    ui_Win1_ColorBox();
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_ColorBox();
    QCOMPARE(touch(150, 90), (QStringList{"GuiCmd_Set_ObjProperty_Word(8,0,17,0,1024)", sketch(1)}));

    setEvent(OBJ_BUTTON, 8);
    ui_Screen_DrawPad();
    // Swatch 71 is shape 71 - 66 = 5, the filled narrow rectangle ending at x 42.
    setEvent(OBJ_SHAPE, 71);
    ui_Win1_ShapeBox();
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_ShapeBox();
    QCOMPARE(touch(110, 70), (QStringList{sketch(0), "GuiCmd_PictureBox_Rectangle(0,10,20,42,84,0,1)"}));

    setEvent(OBJ_BUTTON, 7);
    ui_Screen_DrawPad();
    // The image reports its frame in the event value; frame 2 becomes bitmap 7.
    setEvent(OBJ_IMAGE, 65, UI_EVENT_RELEASE, 2);
    ui_Win1_BitmapBox();
    setEvent(OBJ_BUTTON, 64);
    ui_Win1_BitmapBox();
    QCOMPARE(touch(150, 90), (QStringList{sketch(0), "GuiCmd_PictureBox_Bitmap(0,7,0,0,50,40)"}));
    QCOMPARE(int(ActScrID), 2);
}

// ---- colour, shape and bitmap choosers ----------------------------------------------------------

namespace {
// The colour and shape choosers behave alike apart from the value they store. Pointers to a unit's
// functions and variables let the same tests run on both.
struct Chooser {
    void (*show)();
    void (*ui)();
    BYTE* indexNew;
    BYTE* indexOld;
    WORD* choice;
    BYTE* enable;
    int form;
};
const Chooser colorBox{Show_Win1_ColorBox,
                       ui_Win1_ColorBox,
                       &ColorBox_Index_New,
                       &ColorBox_Index_Old,
                       &ColorBox_Color,
                       &ColorBox_Enable,
                       11};
const Chooser shapeBox{Show_Win1_ShapeBox,
                       ui_Win1_ShapeBox,
                       &ShapeBox_Index_New,
                       &ShapeBox_Index_Old,
                       &ShapeBox_Shape,
                       &ShapeBox_Enable,
                       12};
const Chooser& chooser(bool color) {
    return color ? colorBox : shapeBox;
}
// The fourth argument is 1 here, because the form is already visible and the swatch has to be
// redrawn at once.
QString mark(int id, int on) {
    return QStringLiteral("GuiCmd_Set_ObjProperty_Byte(10,%1,13,1,%2)").arg(id).arg(on);
}
} // namespace

void TestHostDemo::swatchChoice_data() {
    QTest::addColumn<bool>("color");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("choice");

    // Indexed by swatch id minus 66; the shape chooser stores that difference itself.
    const std::array<int, 8> colors{0x0000, 0x8000, 0x0400, 0xFFF0, 0x0010, 0x8010, 0x0410, 0xFFFF};
    for (int id = 66; id <= 73; ++id) {
        QTest::addRow("colour %d", id) << true << id << colors[id - 66];
        QTest::addRow("shape %d", id) << false << id << id - 66;
    }
}

void TestHostDemo::swatchChoice() {
    QFETCH(bool, color);
    QFETCH(int, id);
    QFETCH(int, choice);
    const Chooser& c = chooser(color);
    c.show();
    *c.choice = 0x1234; // shows whether the choice is stored even for the swatch already marked
    HostFake_ClearLog();

    setEvent(OBJ_SHAPE, BYTE(id));
    c.ui();
    // The new swatch is marked before the old one is unmarked. Swatch 66 is marked by the showing,
    // so touching it first sends nothing.
    const QStringList marks = id == 66 ? QStringList{} : QStringList{mark(id, 1), mark(66, 0)};
    QCOMPARE(calls(), marks);
    QCOMPARE(int(*c.choice), choice);
    QCOMPARE(int(*c.indexNew), id);
    QCOMPARE(int(*c.indexOld), id);

    HostFake_ClearLog();
    // The release arrives at a swatch that is marked by now, so no commands are sent while the
    // choice stays the same.
    setEvent(OBJ_SHAPE, BYTE(id), UI_EVENT_RELEASE);
    c.ui();
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(*c.choice), choice);
}

void TestHostDemo::swatchMarkMoves() {
    for (bool color : {true, false}) {
        const Chooser& c = chooser(color);
        c.show();
        HostFake_ClearLog();
        // Ends at 66 on purpose: coming back to the first swatch must send commands again, unlike
        // a touch while it is still marked.
        for (int id : {68, 73, 66}) {
            setEvent(OBJ_SHAPE, BYTE(id));
            c.ui();
        }
        QCOMPARE(calls(),
                 (QStringList{mark(68, 1), mark(66, 0), mark(73, 1), mark(68, 0), mark(66, 1), mark(73, 0)}));
        QCOMPARE(int(*c.choice), color ? 0x0000 : 0);

        // Showing again marks swatch 66 afresh and forgets the choice.
        setEvent(OBJ_SHAPE, 70);
        c.ui();
        c.show();
        QCOMPARE(int(*c.indexNew), 66);
        QCOMPARE(int(*c.indexOld), 66);
        // Showing the form has to put back the choice along with the mark, or the display and the
        // stored value would disagree.
        QCOMPARE(int(*c.choice), 0);
    }
}

void TestHostDemo::swatchOtherEventsSendNothing() {
    for (bool color : {true, false}) {
        const Chooser& c = chooser(color);
        c.show();
        // A choice other than the default, so that a reset caused by one of the events below can
        // be seen.
        setEvent(OBJ_SHAPE, 69);
        c.ui();
        const WORD chosen = *c.choice;
        HostFake_ClearLog();
        // 65 and 74 lie just outside the swatch range of 66 to 73; 63 and 65 lie beside the close
        // button. The others pair a swatch id with a wrong object code.
        for (auto [code, id] : {std::pair{10, 65}, {10, 74}, {10, 0}, {2, 66}, {9, 70}, {2, 63}, {2, 65}}) {
            setEvent(BYTE(code), BYTE(id));
            c.ui();
        }
        QCOMPARE(calls(), QStringList{});
        QCOMPARE(*c.choice, chosen);
        QCOMPARE(int(*c.indexNew), 69);
        QCOMPARE(int(*c.indexOld), 69);
        // Stays 0 while the window is open; chooserCloses shows that the close button is what sets
        // it.
        QCOMPARE(int(*c.enable), 0);
    }
}

void TestHostDemo::chooserCloses_data() {
    QTest::addColumn<int>("form");
    QTest::newRow("colour") << 11;
    QTest::newRow("shape") << 12;
    QTest::newRow("bitmap") << 13;
}

void TestHostDemo::chooserCloses() {
    QFETCH(int, form);
    void (*show)() = form == 11 ? Show_Win1_ColorBox : form == 12 ? Show_Win1_ShapeBox : Show_Win1_BitmapBox;
    void (*ui)() = form == 11 ? ui_Win1_ColorBox : form == 12 ? ui_Win1_ShapeBox : ui_Win1_BitmapBox;
    BYTE* enable = form == 11 ? &ColorBox_Enable : form == 12 ? &ShapeBox_Enable : &BitmapBox_Enable;
    *enable = 1;
    show();
    // The showing clears the flag and closing sets it, so a 1 marks a chooser that has been
    // closed.
    QCOMPARE(int(*enable), 0);
    if (form == 13) {
        setEvent(OBJ_IMAGE, 65, UI_EVENT_PRESS, 4);
    } else {
        setEvent(OBJ_SHAPE, 72);
    }
    ui();
    HostFake_ClearLog();

    setEvent(OBJ_BUTTON, 64, UI_EVENT_RELEASE);
    ui();
    QCOMPARE(calls(), QStringList{QStringLiteral("GuiCmd_View_Form(%1,0)").arg(form)});
    QCOMPARE(int(*enable), 1);
    // As with the video window, hiding leaves the number of the form in place.
    QCOMPARE(int(ActWin1ID), form);
    const int kept = form == 11 ? ColorBox_Color : form == 12 ? ShapeBox_Shape : BitmapBox_Index;
    // Swatch 72 is index 72 - 66 = 6, which is colour 0x0410 or shape 6; the bitmap chooser keeps
    // frame 4. Closing must not touch the choice.
    QCOMPARE(kept, form == 11 ? 0x0410 : form == 12 ? 6 : 4);
}

void TestHostDemo::bitmapChooserTakesTheFrame() {
    Show_Win1_BitmapBox();
    BitmapBox_Index = 9;
    Show_Win1_BitmapBox();
    QCOMPARE(int(BitmapBox_Index), 0);
    HostFake_ClearLog();

    // The low byte of the value is the frame: 0x0203 gives 3, and 0x00FF gives 255, the largest
    // index.
    const std::array<std::pair<WORD, int>, 3> frames{{{3, 3}, {0x0203, 3}, {0x00FF, 255}}};
    for (auto [value, index] : frames) {
        setEvent(OBJ_IMAGE, 65, UI_EVENT_RELEASE, value);
        ui_Win1_BitmapBox();
        QCOMPARE(int(BitmapBox_Index), index);
    }
    // The value 7 appears in none of the frames above, so an event taken by mistake would change
    // the index.
    for (auto [code, id] : {std::pair{9, 64}, {9, 66}, {2, 65}, {10, 65}}) {
        setEvent(BYTE(code), BYTE(id), UI_EVENT_PRESS, 7);
        ui_Win1_BitmapBox();
    }
    QCOMPARE(int(BitmapBox_Index), 255);
    QCOMPARE(calls(), QStringList{});
}

// ---- control screen -----------------------------------------------------------------------------

void TestHostDemo::controlShowSwitchesEverythingOff() {
    OC2RS = 11;
    OC3RS = 22;
    OC4RS = 33;
    // With all bits set, the result shows exactly which ones the unit clears and that the rest of
    // the port is left alone.
    LATE = 0xFFFFFFFFu;
    RedPWMValue = GreenPWMValue = BluePWMValue = 500;
    ControlUpdateTime = 1;
    ControlUpdateFlag = ControlUpdateEnable = 1;
    ControlTimer = 99;

    // A snapshot taken while the draw command is being logged, because the values after the
    // showing can't tell whether the reset came before the drawing. It starts zeroed, so the
    // checks on time and port also fail if the draw never happened.
    struct {
        unsigned oc2, oc3, oc4, late;
        int red, green, blue, time, flag, enable, timer;
    } atDraw{};
    {
        CallWatch watch([&](const QString& call) {
            if (call == draw(7))
                atDraw = {OC2RS,
                          OC3RS,
                          OC4RS,
                          LATE,
                          RedPWMValue,
                          GreenPWMValue,
                          BluePWMValue,
                          ControlUpdateTime,
                          ControlUpdateFlag,
                          ControlUpdateEnable,
                          ControlTimer};
        });
        Show_Screen_Control();
    }
    QCOMPARE(calls(), loadAndDraw(7));
    QCOMPARE(atDraw.oc2, 0u);
    QCOMPARE(atDraw.oc3, 0u);
    QCOMPARE(atDraw.oc4, 0u);
    QCOMPARE(atDraw.late, 0xFFFFFFE3u); // bits 2, 3 and 4 only
    QCOMPARE(atDraw.red, 0);
    QCOMPARE(atDraw.green, 0);
    QCOMPARE(atDraw.blue, 0);
    QCOMPARE(atDraw.time, 250);
    QCOMPARE(atDraw.flag, 0);
    QCOMPARE(atDraw.enable, 0);
    QCOMPARE(atDraw.timer, 0);
    QCOMPARE(int(ControlUpdateEnable), 0); // off until Start
}

void TestHostDemo::controlStartAndStop() {
    Show_Screen_Control();
    HostFake_ClearLog();
    // Any value but 0 will do; both buttons have to restart the timer.
    ControlTimer = 77;
    setEvent(OBJ_BUTTON, 4, UI_EVENT_RELEASE);
    ui_Screen_Control();
    // The opposite button goes to state 0 first, then the touched one to state 2. Stop sends the
    // same pair with the buttons exchanged.
    QCOMPARE(calls(), (QStringList{"GuiCmd_Button_State(5,0)", "GuiCmd_Button_State(4,2)"}));
    QCOMPARE(int(ControlUpdateEnable), 1);
    QCOMPARE(int(ControlTimer), 0);

    HostFake_ClearLog();
    ControlTimer = 77;
    setEvent(OBJ_BUTTON, 5, UI_EVENT_PRESS);
    ui_Screen_Control();
    QCOMPARE(calls(), (QStringList{"GuiCmd_Button_State(4,0)", "GuiCmd_Button_State(5,2)"}));
    QCOMPARE(int(ControlUpdateEnable), 0);
    QCOMPARE(int(ControlTimer), 0);
}

void TestHostDemo::controlBackLeavesTheOutputs() {
    Show_Screen_Control();
    setEvent(OBJ_BUTTON, 4);
    ui_Screen_Control();
    // 100 on the red slider gives a duty of 300, and image 24 switches on bit 3 of the port.
    setEvent(OBJ_SLIDER, 18, UI_EVENT_PRESS, 100);
    ui_Screen_Control();
    setEvent(OBJ_IMAGE, 24, UI_EVENT_PRESS, 1);
    ui_Screen_Control();
    HostFake_ClearLog();

    int enableAtMenuLoad = -1;
    {
        CallWatch watch([&](const QString& call) {
            if (call == load(1)) enableAtMenuLoad = ControlUpdateEnable;
        });
        setEvent(OBJ_BUTTON, 13);
        ui_Screen_Control();
    }
    QCOMPARE(enableAtMenuLoad, 0);
    QCOMPARE(calls(), loadAndDraw(1));
    QCOMPARE(int(ControlUpdateEnable), 0);
    // Going back stops the update but not the outputs: the register, the stored duty and the port
    // bit all outlive the screen.
    QCOMPARE(unsigned(OC4RS), 300u);
    QCOMPARE(int(RedPWMValue), 300);
    QCOMPARE(unsigned(LATE), 1u << 3);
}

void TestHostDemo::controlPortBits_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("bit");
    QTest::addColumn<bool>("set");

    // Images 23 to 25 stand for bits 2 to 4. Just the value 1 sets a bit; 257 clears it although
    // its low byte is 1, so the whole word is compared.
    QTest::newRow("image 23 on") << 23 << 1 << 2 << true;
    QTest::newRow("image 23 off") << 23 << 0 << 2 << false;
    QTest::newRow("image 24 on") << 24 << 1 << 3 << true;
    QTest::newRow("image 24 value 2") << 24 << 2 << 3 << false;
    QTest::newRow("image 25 on") << 25 << 1 << 4 << true;
    QTest::newRow("image 25 value 257") << 25 << 257 << 4 << false;
}

void TestHostDemo::controlPortBits() {
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(int, bit);
    QFETCH(bool, set);
    Show_Screen_Control();
    HostFake_ClearLog();
    // No bits set, all set and a mixed pattern: the change has to be confined to the one bit
    // whatever the others hold.
    for (unsigned before : {0x00000000u, 0xFFFFFFFFu, 0xA5A5A5A5u}) {
        LATE = before;
        setEvent(OBJ_IMAGE, BYTE(id), UI_EVENT_RELEASE, WORD(value));
        ui_Screen_Control();
        QCOMPARE(unsigned(LATE), set ? before | (1u << bit) : before & ~(1u << bit));
    }
    QCOMPARE(calls(), QStringList{});
}

void TestHostDemo::controlSliders_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<int>("duty");

    // The duty is three times the slider value in 16 bits. 30000 gives 90000 - 65536 = 24464,
    // 21845 gives exactly 65535, and 21846 is the first to wrap, giving 2.
    QTest::newRow("red 100") << 18 << 100 << "red" << 300;
    QTest::newRow("red 30000 wraps") << 18 << 30000 << "red" << 24464;
    QTest::newRow("green 100") << 17 << 100 << "green" << 300;
    QTest::newRow("green 0") << 17 << 0 << "green" << 0;
    QTest::newRow("blue 21845") << 19 << 21845 << "blue" << 65535;
    QTest::newRow("blue 21846 wraps") << 19 << 21846 << "blue" << 2;
    QTest::newRow("blue 65535 wraps") << 19 << 65535 << "blue" << 65533;
}

void TestHostDemo::controlSliders() {
    QFETCH(int, id);
    QFETCH(int, value);
    QFETCH(QString, channel);
    QFETCH(int, duty);
    Show_Screen_Control();
    // The same odd value goes into registers and stored duties, so a channel that was not
    // addressed must still hold 1234.
    OC2RS = 1234;
    OC3RS = 1234;
    OC4RS = 1234;
    RedPWMValue = GreenPWMValue = BluePWMValue = 1234;
    HostFake_ClearLog();

    setEvent(OBJ_SLIDER, BYTE(id), UI_EVENT_REPEAT, WORD(value));
    ui_Screen_Control();

    // Register and stored duty have to agree; each channel is checked against the new duty or the
    // old 1234.
    const auto expect = [&](const QString& name, unsigned reg, WORD stored) {
        const unsigned want = name == channel ? unsigned(duty) : 1234u;
        QVERIFY2(reg == want && stored == want, qPrintable(name));
    };
    // The channels run against the register numbers: red is OC4RS, green OC3RS and blue OC2RS.
    expect("red", OC4RS, RedPWMValue);
    expect("green", OC3RS, GreenPWMValue);
    expect("blue", OC2RS, BluePWMValue);
    QCOMPARE(calls(), QStringList{});
}

void TestHostDemo::controlIgnoresOtherEvents_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("id");
    // Several of these ids are real on this screen but belong to another kind of object, such as
    // 17 as a button or picture box and 4 as an image.
    QTest::newRow("button 6") << 2 << 6;
    QTest::newRow("button 17") << 2 << 17;
    QTest::newRow("button 23") << 2 << 23;
    QTest::newRow("image 22") << 9 << 22;
    QTest::newRow("image 4") << 9 << 4;
    QTest::newRow("slider 20") << 5 << 20;
    QTest::newRow("slider 24") << 5 << 24;
    QTest::newRow("picture box 17") << 8 << 17;
    QTest::newRow("shape 13") << 10 << 13;
}

void TestHostDemo::controlIgnoresOtherEvents() {
    QFETCH(int, code);
    QFETCH(int, id);
    Show_Screen_Control();
    // Switched on by hand after the showing, which leaves it off, so an unwanted stop would be
    // visible.
    ControlUpdateEnable = 1;
    OC2RS = 7;
    OC3RS = 7;
    OC4RS = 7;
    LATE = 0xA5A5A5A5u;
    HostFake_ClearLog();
    setEvent(BYTE(code), BYTE(id), UI_EVENT_PRESS, 1);
    ui_Screen_Control();
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(ControlUpdateEnable), 1);
    QCOMPARE(OC2RS + OC3RS + OC4RS, 21u);
    QCOMPARE(unsigned(LATE), 0xA5A5A5A5u);
    QCOMPARE(int(ActScrID), 7);
}

// ---- thermostat ---------------------------------------------------------------------------------

void TestHostDemo::thermostatShowStartsAt70() {
    // Every variable gets a value the showing has to replace, including the counters for holding a
    // button.
    Thermostate_SetTemp = 88;
    Thermostate_IncHoldCounter = Thermostate_DecHoldCounter = 1;
    Thermostate_UpdateTime = 3;
    Thermostate_UpdateFlag = Thermostate_Timer = 5;
    Thermostate_UpdateEnable = 1;
    int enableAtDraw = -1;
    int tempAtDraw = -1;
    {
        CallWatch watch([&](const QString& call) {
            // The temperature is set before the drawing, while the number box receives it
            // afterwards, once the form is on the display.
            if (call == draw(9)) {
                enableAtDraw = Thermostate_UpdateEnable;
                tempAtDraw = Thermostate_SetTemp;
            }
        });
        Show_Screen_Thermostate();
    }
    QCOMPARE(calls(), (QStringList{load(9), draw(9), "GuiCmd_NumberBox_Value(6,70)"}));
    QCOMPARE(enableAtDraw, 0);
    QCOMPARE(tempAtDraw, 70);
    QCOMPARE(int(Thermostate_UpdateEnable), 1);
    QCOMPARE(int(Thermostate_UpdateTime), 250);
    QCOMPARE(int(Thermostate_UpdateFlag), 0);
    QCOMPARE(int(Thermostate_Timer), 0);
    QCOMPARE(int(Thermostate_IncHoldCounter), 0);
    QCOMPARE(int(Thermostate_DecHoldCounter), 0);
}

void TestHostDemo::thermostatSteps_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("events"); // u/d = up/down button, then the event type
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("end");

    // The digits are 1 for press, 2 for release and 3 for repeat. A press steps at once and every
    // second repeat steps again: after u1 gives 71, the six repeats give 72, 73 and 74. A release
    // sets the hold count back, and up and down count apart. The range is 45 to 99; at a limit the
    // value is sent again unchanged.
    QTest::newRow("press up") << 70 << "u1 u2" << QList<int>{71} << 71;
    QTest::newRow("press down") << 70 << "d1 d2" << QList<int>{69} << 69;
    QTest::newRow("up at 99") << 99 << "u1" << QList<int>{99} << 99;
    QTest::newRow("down at 45") << 45 << "d1" << QList<int>{45} << 45;
    QTest::newRow("up to the limit") << 98 << "u1 u1 u1" << QList<int>{99, 99, 99} << 99;
    QTest::newRow("holding up") << 70 << "u1 u3 u3 u3 u3 u3 u3" << QList<int>{71, 72, 73, 74} << 74;
    QTest::newRow("release restarts the count") << 70 << "u1 u3 u2 u3 u3 u3" << QList<int>{71, 72} << 72;
    QTest::newRow("holding down") << 47 << "d1 d3 d3 d3 d3 d3 d3" << QList<int>{46, 45, 45, 45} << 45;
    QTest::newRow("hold counts are separate") << 70 << "u3 d3 u3 d3" << QList<int>{71, 70} << 70;
    QTest::newRow("other types") << 70 << "u0 u4 d0 d255" << QList<int>{} << 70;
}

void TestHostDemo::thermostatSteps() {
    QFETCH(int, start);
    QFETCH(QString, events);
    QFETCH(QList<int>, shown);
    QFETCH(int, end);
    Show_Screen_Thermostate();
    // Set after the showing, which starts at 70.
    Thermostate_SetTemp = BYTE(start);
    HostFake_ClearLog();

    for (const QString& e : events.split(' ')) {
        // Splits an event such as u3: the letter picks button 2 for up or 3 for down, and the
        // number is the event type.
        setEvent(OBJ_BUTTON, e.at(0) == 'u' ? 2 : 3, BYTE(e.mid(1).toInt()));
        ui_Screen_Thermostate();
    }
    QStringList expected;
    for (int t : shown) expected << QStringLiteral("GuiCmd_NumberBox_Value(6,%1)").arg(t);
    QCOMPARE(calls(), expected);
    QCOMPARE(int(Thermostate_SetTemp), end);
}

void TestHostDemo::thermostatBack() {
    Show_Screen_Thermostate();
    HostFake_ClearLog();
    int enableAtMenuLoad = -1;
    {
        CallWatch watch([&](const QString& call) {
            // The update is running after the showing, so a 0 here means it was stopped before the
            // menu was loaded.
            if (call == load(1)) enableAtMenuLoad = Thermostate_UpdateEnable;
        });
        setEvent(OBJ_BUTTON, 8, UI_EVENT_RELEASE);
        ui_Screen_Thermostate();
    }
    QCOMPARE(enableAtMenuLoad, 0);
    QCOMPARE(calls(), loadAndDraw(1));
    QCOMPARE(int(ActScrID), 1);
}

void TestHostDemo::thermostatIgnoresOtherEvents() {
    Show_Screen_Thermostate();
    HostFake_ClearLog();
    // Id 6 is the number box itself, addressed as a button and with another code; 2 and 3 appear
    // with codes other than a button's, and 9 and 1 are ids beside the used ones.
    for (auto [code, id] : {std::pair{2, 6}, {4, 6}, {2, 9}, {5, 2}, {9, 3}, {2, 1}}) {
        setEvent(BYTE(code), BYTE(id));
        ui_Screen_Thermostate();
    }
    QCOMPARE(calls(), QStringList{});
    QCOMPARE(int(Thermostate_SetTemp), 70);
    QCOMPARE(int(Thermostate_UpdateEnable), 1);
}

// Runs without a GUI application; the units need just UI_Msg and the fake, not a display.
QTEST_GUILESS_MAIN(TestHostDemo)
#include "tst_host_demo.moc"
