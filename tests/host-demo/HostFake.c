/* Recording fake of the host command library, and the form functions of the host application
   that are not among the twelve units. */
#include "HostFake.h"

#include "Forms.h"
#include "GUICommands.h"
#include "TerCommands.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

/* Stands in for the module's command library: a call is turned into a line of text in a fixed log,
   and the caller gets an acknowledgement or an answer prepared by the test. A test resets the
   fake, sets its property and font answers, runs a form unit and then reads the log by index. An
   optional hook runs inside the call, right after its line is stored, so a test can see the unit's
   state at that moment. The log, answers and hook are static and shared, so they last until they
   are cleared or replaced. */
enum { MAX_CALLS = 4096, LINE_SIZE = 96, MAX_PROPERTIES = 32, ACK = 6 };

/* The first three fields together are the key; SetPropertyWord keeps at most one entry for a key. */
typedef struct {
    BYTE objCode, objId, proCode;
    WORD value;
} PropertyAnswer;

static char calls[MAX_CALLS][LINE_SIZE];
static int callCount;
static int overflowed;
static PropertyAnswer properties[MAX_PROPERTIES];
static int propertyCount;
static BYTE fontHeight;
/* One width per character code from 32 to 255, so code c is found at index c - 32. */
static BYTE fontWidths[224];
static HostFake_Hook hook;
static void* hookContext;

static void logCall(const char* format, ...) {
    /* A full log drops the line and skips the hook too; the flag is what tells a test that its log
       is incomplete. */
    if (callCount >= MAX_CALLS) {
        overflowed = 1;
        return;
    }
    va_list args;
    va_start(args, format);
    /* Longer text is cut to 95 characters and still ends with a zero byte. */
    vsnprintf(calls[callCount], LINE_SIZE, format, args);
    va_end(args);
    ++callCount;
    /* The count is raised first, so a hook that asks for the call count or the last line already
       sees this call. */
    if (hook) hook(calls[callCount - 1], hookContext);
}

void HostFake_Reset(void) {
    HostFake_ClearLog();
    propertyCount = 0;
    fontHeight = 0;
    memset(fontWidths, 0, sizeof fontWidths);
    hook = NULL;
    hookContext = NULL;
    HostFake_ResetGlobals();
}

/* Old text stays in the array but can't be reached, because HostFake_Call checks the index against
   the count. */
void HostFake_ClearLog(void) {
    callCount = 0;
    overflowed = 0;
}

int HostFake_CallCount(void) {
    return callCount;
}

/* Points into the log itself: after a clear, the next calls overwrite the text. An index outside
   the log gives an empty string, so a comparison fails without a crash. */
const char* HostFake_Call(int index) {
    return index >= 0 && index < callCount ? calls[index] : "";
}

int HostFake_Overflowed(void) {
    return overflowed;
}

void HostFake_SetPropertyWord(BYTE objCode, BYTE objId, BYTE proCode, WORD value) {
    for (int i = 0; i < propertyCount; ++i) {
        PropertyAnswer* p = &properties[i];
        if (p->objCode == objCode && p->objId == objId && p->proCode == proCode) {
            p->value = value;
            return;
        }
    }
    /* With 32 different keys stored, a further key is not added and its query answers 0; replacing
       a known key still works. */
    if (propertyCount < MAX_PROPERTIES) {
        PropertyAnswer p = {objCode, objId, proCode, value};
        properties[propertyCount++] = p;
    }
}

void HostFake_SetFont(BYTE height, const BYTE widths[224]) {
    fontHeight = height;
    /* Copies the widths, so the caller's array may go away afterwards. */
    memcpy(fontWidths, widths, sizeof fontWidths);
}

void HostFake_SetHook(HostFake_Hook newHook, void* context) {
    hook = newHook;
    hookContext = context;
}

BYTE GuiCmd_Load_Form(BYTE formId) {
    logCall("GuiCmd_Load_Form(%u)", formId);
    return ACK;
}

BYTE GuiCmd_Draw_Form(BYTE formId) {
    logCall("GuiCmd_Draw_Form(%u)", formId);
    return ACK;
}

BYTE GuiCmd_View_Form(BYTE formId, BYTE view) {
    logCall("GuiCmd_View_Form(%u,%u)", formId, view);
    return ACK;
}

BYTE GuiCmd_Set_ObjProperty_Byte(BYTE objCode, BYTE objId, BYTE proCode, BYTE redraw, BYTE value) {
    logCall("GuiCmd_Set_ObjProperty_Byte(%u,%u,%u,%u,%u)", objCode, objId, proCode, redraw, value);
    return ACK;
}

BYTE GuiCmd_Set_ObjProperty_Word(BYTE objCode, BYTE objId, BYTE proCode, BYTE redraw, WORD value) {
    logCall("GuiCmd_Set_ObjProperty_Word(%u,%u,%u,%u,%u)", objCode, objId, proCode, redraw, value);
    return ACK;
}

WORD GuiCmd_Get_ObjProperty_Word(BYTE objCode, BYTE objId, BYTE proCode) {
    logCall("GuiCmd_Get_ObjProperty_Word(%u,%u,%u)", objCode, objId, proCode);
    /* The search starts after logging, so a hook can still set the answer to this very query. */
    for (int i = 0; i < propertyCount; ++i) {
        const PropertyAnswer* p = &properties[i];
        if (p->objCode == objCode && p->objId == objId && p->proCode == proCode) return p->value;
    }
    return 0;
}

BYTE GuiCmd_Button_State(BYTE objId, BYTE state) {
    logCall("GuiCmd_Button_State(%u,%u)", objId, state);
    return ACK;
}

BYTE GuiCmd_NumberBox_Value(BYTE objId, int32_t value) {
    /* int32_t is not the same type on all platforms, hence the cast to match %ld. */
    logCall("GuiCmd_NumberBox_Value(%u,%ld)", objId, (long)value);
    return ACK;
}

BYTE GuiCmd_Animation_Stop(BYTE objId) {
    logCall("GuiCmd_Animation_Stop(%u)", objId);
    return ACK;
}

BYTE GuiCmd_PictureBox_Clear(BYTE objId) {
    logCall("GuiCmd_PictureBox_Clear(%u)", objId);
    return ACK;
}

BYTE GuiCmd_PictureBox_PrintChar(BYTE objId, WORD x, WORD y, BYTE ch) {
    logCall("GuiCmd_PictureBox_PrintChar(%u,%u,%u,%u)", objId, x, y, ch);
    return ACK;
}

BYTE GuiCmd_PictureBox_Rectangle(BYTE objId, WORD x1, WORD y1, WORD x2, WORD y2, BYTE round, BYTE filled) {
    logCall("GuiCmd_PictureBox_Rectangle(%u,%u,%u,%u,%u,%u,%u)", objId, x1, y1, x2, y2, round, filled);
    return ACK;
}

BYTE GuiCmd_PictureBox_Circle(BYTE objId, WORD x, WORD y, WORD radius, BYTE filled) {
    logCall("GuiCmd_PictureBox_Circle(%u,%u,%u,%u,%u)", objId, x, y, radius, filled);
    return ACK;
}

BYTE GuiCmd_PictureBox_Bitmap(BYTE objId, WORD bitmapId, BYTE rotate, BYTE mirror, WORD left, WORD top) {
    logCall("GuiCmd_PictureBox_Bitmap(%u,%u,%u,%u,%u,%u)", objId, bitmapId, rotate, mirror, left, top);
    return ACK;
}

BYTE TerCmd_Get_FontHeight(BYTE font) {
    logCall("TerCmd_Get_FontHeight(%u)", font);
    /* The height travels through the global FontHeight, while the return value is just the
       acknowledgement. */
    FontHeight = fontHeight;
    return ACK;
}

BYTE TerCmd_Get_FontWidth(BYTE font, BYTE* widths) {
    logCall("TerCmd_Get_FontWidth(%u)", font);
    /* The caller's buffer must have room for 224 bytes. */
    memcpy(widths, fontWidths, sizeof fontWidths);
    return ACK;
}

/* Forms outside the twelve units: the tests only need to see that they were asked for. */
void Show_Screen_Phone(void) {
    logCall("Show_Screen_Phone()");
}
void Show_Screen_Chart(void) {
    logCall("Show_Screen_Chart()");
}
void Show_Screen_Tools(void) {
    logCall("Show_Screen_Tools()");
}
void Show_Win1_FontBox(void) {
    logCall("Show_Win1_FontBox()");
}
