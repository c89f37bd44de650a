/* State of the draw pad screen: the tool and the place of its picture box on the screen. */
#ifndef SCREEN_DRAWPAD_H
#define SCREEN_DRAWPAD_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

enum {
    DRAWPAD_PEN = 0,
    DRAWPAD_FORE_COLOR = 1,
    DRAWPAD_BACK_COLOR = 2,
    DRAWPAD_BITMAP = 3,
    DRAWPAD_SHAPE = 4
};

extern BYTE DrawPad_Select; /* tool, DRAWPAD_PEN ... DRAWPAD_SHAPE */
extern WORD DrawPad_Left;
extern WORD DrawPad_Top;
extern WORD DrawPad_Width;
extern WORD DrawPad_Height;

#ifdef __cplusplus
}
#endif

#endif
