/* State of the shape chooser window; the draw pad reads the chosen shape. */
#ifndef WIN1_SHAPEBOX_H
#define WIN1_SHAPEBOX_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE ShapeBox_Index_New; /* object ID of the chosen swatch */
extern BYTE ShapeBox_Index_Old; /* object ID of the swatch marked before */
extern WORD ShapeBox_Shape;     /* chosen shape 0 to 7 */
extern BYTE ShapeBox_Enable;    /* 1 once the window was closed */

#ifdef __cplusplus
}
#endif

#endif
