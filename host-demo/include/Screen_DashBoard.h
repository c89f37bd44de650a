/* Periodic update of the dashboard; the main loop does the work while it is enabled. */
#ifndef SCREEN_DASHBOARD_H
#define SCREEN_DASHBOARD_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern BYTE DashBoardUpdateTime;
extern BYTE DashBoardUpdateFlag;
extern BYTE DashBoardUpdateEnable;
extern BYTE DashBoardTimer;

#ifdef __cplusplus
}
#endif

#endif
