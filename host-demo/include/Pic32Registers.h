/* The PIC32MX360F512L peripheral registers that the form units write directly.
   On the target they are the special function registers of the processor; the host build links
   them from its start-up code, the native test build defines them as plain variables. */
#ifndef PIC32REGISTERS_H
#define PIC32REGISTERS_H

#ifdef __cplusplus
extern "C" {
#endif

extern volatile unsigned int OC2RS; /* output compare 2 duty: blue PWM channel */
extern volatile unsigned int OC3RS; /* output compare 3 duty: green PWM channel */
extern volatile unsigned int OC4RS; /* output compare 4 duty: red PWM channel */
extern volatile unsigned int
    LATE; /* port E output latch; bits 2, 3 and 4 drive the control screen's outputs */

#ifdef __cplusplus
}
#endif

#endif
