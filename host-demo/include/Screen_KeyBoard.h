/* State of the keyboard screen: the typed text and the cursor in its text area. */
#ifndef SCREEN_KEYBOARD_H
#define SCREEN_KEYBOARD_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { KEYBOARD_TEXT_SIZE = 64 };

extern signed char KeyBoard_Char;              /* character of the last key */
extern BYTE KeyBoard_CharCount;                /* entries since the last Clear; stops at 64 */
extern char KeyBoard_Text[KEYBOARD_TEXT_SIZE]; /* entry n at position n (1..63) */
extern WORD KeyBoard_CurX;                     /* cursor in the text area, pixels */
extern WORD KeyBoard_CurY;
extern BYTE KeyBoard_Cap; /* 1: letters in upper case */

#ifdef __cplusplus
}
#endif

#endif
