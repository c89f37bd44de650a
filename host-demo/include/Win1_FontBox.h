/* State of the font chooser window (a unit of its own), shared with the keyboard screen. */
#ifndef WIN1_FONTBOX_H
#define WIN1_FONTBOX_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE FontBox_Index_New;
extern BYTE FontBox_Index_Old;
extern BYTE FontBox_Enable;
extern BYTE FontBox_Font;
extern BYTE CharWidth[224]; /* widths of the characters 32 to 255 of the font in use */

#ifdef __cplusplus
}
#endif

#endif
