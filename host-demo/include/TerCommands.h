/* Terminal command side of the host command library: the module's answers to the terminal
   queries, kept by the library in program-wide variables, and the font metric queries. */
#ifndef TERCOMMANDS_H
#define TERCOMMANDS_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    BYTE Status;
    WORD X;
    WORD Y;
    WORD RFU; /* reserved */
} TOUCHDATA;

extern volatile TOUCHDATA TouchData;

/* Module information; the character arrays hold the text and its terminating zero. */
extern char ProductNumber[11];
extern char FirmwareVersion[6];
extern char SerialNumber[7];
extern WORD UserVersion, UserIDNumber0, UserIDNumber1, LCDResX, LCDResY;
extern BYTE TouchScreenType, FlashSize, UserFlashSize, VoskStatus, ProductCode;
extern BYTE DigitalInput[8];
extern WORD AnalogInput[8];
extern WORD PixelColor;
extern BYTE ActiveLayer;
extern WORD BitmapWidth, BitmapHeight;
extern BYTE BitmapBackStyle;
extern WORD TextWidth, TextHeight, TextLength, TextLineCount;
extern BYTE FontHeight, FontColorDepth, CurrentFont;

/* Leaves the height of the font in FontHeight. */
BYTE TerCmd_Get_FontHeight(BYTE font);
/* Fills widths[0..223] with the widths of the characters 32 to 255 of the font. */
BYTE TerCmd_Get_FontWidth(BYTE font, BYTE* widths);

#ifdef __cplusplus
}
#endif

#endif
