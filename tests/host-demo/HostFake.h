/* Recording fake of the host command library for the native tests of the form units.
   Every library call (and every call of a form function outside the twelve units) is logged as
   one line such as "GuiCmd_Set_ObjProperty_Byte(10,66,13,0,1)"; queries answer from values the
   test sets. */
#ifndef HOSTFAKE_H
#define HOSTFAKE_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Clears the log, the answers, the hook and every host global and register. */
void HostFake_Reset(void);

/* Clears the log only. */
void HostFake_ClearLog(void);

int HostFake_CallCount(void);
const char* HostFake_Call(int index);
/* 1 when more calls came than the log holds; the tests treat it as a failure. */
int HostFake_Overflowed(void);

/* Answer of GuiCmd_Get_ObjProperty_Word for one object property (0 when not set). */
void HostFake_SetPropertyWord(BYTE objCode, BYTE objId, BYTE proCode, WORD value);
/* Metrics that TerCmd_Get_FontHeight / TerCmd_Get_FontWidth report for every font. */
void HostFake_SetFont(BYTE height, const BYTE widths[224]);

/* Called after each call is logged, with the logged line: lets a test look at the state that
   a form unit has at that moment. */
typedef void (*HostFake_Hook)(const char* call, void* context);
void HostFake_SetHook(HostFake_Hook hook, void* context);

/* Zeroes the globals of HostGlobals.c; part of HostFake_Reset. */
void HostFake_ResetGlobals(void);

#ifdef __cplusplus
}
#endif

#endif
