/* State of the bitmap chooser window; the draw pad reads the chosen picture. */
#ifndef WIN1_BITMAPBOX_H
#define WIN1_BITMAPBOX_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE BitmapBox_Index;  /* chosen picture; the module's bitmap number is this plus 5 */
extern BYTE BitmapBox_Enable; /* 1 once the window was closed */

#ifdef __cplusplus
}
#endif

#endif
