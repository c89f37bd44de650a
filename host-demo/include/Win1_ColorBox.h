/* State of the colour chooser window; the draw pad reads the chosen colour. */
#ifndef WIN1_COLORBOX_H
#define WIN1_COLORBOX_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE ColorBox_Index_New; /* object ID of the chosen swatch */
extern BYTE ColorBox_Index_Old; /* object ID of the swatch marked before */
extern WORD ColorBox_Color;     /* chosen colour, RGB565 */
extern BYTE ColorBox_Enable;    /* 1 once the window was closed */

#ifdef __cplusplus
}
#endif

#endif
