/* Duty values last written to the three PWM channels (red OC4, green OC3, blue OC2). */
#ifndef PWM_H
#define PWM_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

extern WORD RedPWMValue;
extern WORD GreenPWMValue;
extern WORD BluePWMValue;

#ifdef __cplusplus
}
#endif

#endif
