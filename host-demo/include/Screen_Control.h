/* Periodic update of the control screen; the main loop does the work while it is enabled. */
#ifndef SCREEN_CONTROL_H
#define SCREEN_CONTROL_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE ControlUpdateTime;
extern BYTE ControlUpdateFlag;
extern BYTE ControlUpdateEnable;
extern BYTE ControlTimer;

#ifdef __cplusplus
}
#endif

#endif
