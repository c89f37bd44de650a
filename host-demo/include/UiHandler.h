/* Variables of the host's main loop: the pending event and the form shown on each layer. */
#ifndef UIHANDLER_H
#define UIHANDLER_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE uiEvent;
extern BYTE uiServiceRequest;
extern BYTE ActScrID;  /* screen form last shown */
extern BYTE ActWin1ID; /* Window1 form last shown */
extern BYTE ActWin2ID; /* Window2 form last shown */

#ifdef __cplusplus
}
#endif

#endif
