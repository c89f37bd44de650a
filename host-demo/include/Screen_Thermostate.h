/* State of the thermostat screen: its periodic update and the set point. */
#ifndef SCREEN_THERMOSTATE_H
#define SCREEN_THERMOSTATE_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { THERMOSTATE_MIN_TEMP = 45, THERMOSTATE_MAX_TEMP = 99, THERMOSTATE_START_TEMP = 70 };

extern BYTE Thermostate_UpdateTime;
extern BYTE Thermostate_UpdateFlag;
extern BYTE Thermostate_UpdateEnable;
extern BYTE Thermostate_Timer;
extern BYTE Thermostate_SetTemp;
extern BYTE Thermostate_IncHoldCounter; /* repeat events while the up button is held */
extern BYTE Thermostate_DecHoldCounter; /* repeat events while the down button is held */

#ifdef __cplusplus
}
#endif

#endif
