/* The program-wide variables that live outside the twelve form units: the host command
   library's, the main loop's, the font chooser's, and the PIC32 registers as plain variables. */
#include "HostFake.h"

#include "GUICommands.h"
#include "Pic32Registers.h"
#include "TerCommands.h"
#include "UiHandler.h"
#include "Win1_FontBox.h"

#include <string.h>

/* Provides storage for the variables that the form units share with the command library and the
   main loop, so the units link and run on a PC. UI_Msg carries an event into a unit, and the three
   Act variables tell which form is active on the screen and in the two windows.
   HostFake_ResetGlobals zeroes the events, active forms, font data and registers. */
volatile UI_MSG UI_Msg;
volatile TOUCHDATA TouchData;

char ProductNumber[11];
char FirmwareVersion[6];
char SerialNumber[7];
WORD UserVersion, UserIDNumber0, UserIDNumber1, LCDResX, LCDResY;
BYTE TouchScreenType, FlashSize, UserFlashSize, VoskStatus, ProductCode;
BYTE DigitalInput[8];
WORD AnalogInput[8];
WORD PixelColor;
BYTE ActiveLayer;
WORD BitmapWidth, BitmapHeight;
BYTE BitmapBackStyle;
WORD TextWidth, TextHeight, TextLength, TextLineCount;
BYTE FontHeight, FontColorDepth, CurrentFont;

BYTE uiEvent;
BYTE uiServiceRequest;
BYTE ActScrID;
BYTE ActWin1ID;
BYTE ActWin2ID;

BYTE FontBox_Index_New;
BYTE FontBox_Index_Old;
BYTE FontBox_Enable;
BYTE FontBox_Font;
/* Indexed by character code minus 32. */
BYTE CharWidth[224];

/* Ordinary memory here: reading one gives back what was last written, which lets a test check an
   output directly. */
volatile unsigned int OC2RS;
volatile unsigned int OC3RS;
volatile unsigned int OC4RS;
volatile unsigned int LATE;

void HostFake_ResetGlobals(void) {
    UI_Msg.Status = UI_Msg.Type = UI_Msg.Code = UI_Msg.ID = 0;
    UI_Msg.Value = UI_Msg.TStatus = UI_Msg.TX = UI_Msg.TY = 0;
    TouchData.Status = 0;
    TouchData.X = TouchData.Y = TouchData.RFU = 0;
    FontHeight = 0;
    uiEvent = uiServiceRequest = 0;
    ActScrID = ActWin1ID = ActWin2ID = 0;
    FontBox_Index_New = FontBox_Index_Old = FontBox_Enable = FontBox_Font = 0;
    memset(CharWidth, 0, sizeof CharWidth);
    OC2RS = OC3RS = OC4RS = LATE = 0;
}
