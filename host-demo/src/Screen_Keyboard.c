/* Keyboard screen: the host types into picture box 41 itself, keeping the cursor and the text. */
#include "Screen_KeyBoard.h"
#include "Forms.h"
#include "GUICommands.h"
#include "TerCommands.h"
#include "UiHandler.h"
#include "Win1_FontBox.h"

/* Turns button events of the keyboard form into text: a key id is looked up in KeyChars, raised to
   a capital if Caps is on, counted, drawn at the cursor and stored. The counter sets where the
   next character is stored and the cursor where it is drawn; both return to zero in
   Show_Screen_KeyBoard and on Clear. The screen must be shown before keys are handled, since
   typing needs the font sizes requested there. */
signed char KeyBoard_Char;
BYTE KeyBoard_CharCount;
char KeyBoard_Text[KEYBOARD_TEXT_SIZE];
WORD KeyBoard_CurX;
WORD KeyBoard_CurY;
BYTE KeyBoard_Cap;

enum {
    KEY_LAST_CHAR = 35, /* keys 0..35 type the characters of KeyChars */
    KEY_CLEAR = 36,
    KEY_CAPS = 37,
    KEY_SPACE = 38,
    KEY_ENTER = 39,
    KEY_BACK = 42,
    KEY_FONT = 43,
    KEY_COLOR = 44,
    TEXT_AREA = 41,
    TEXT_FONT = 0
};

static const char KeyChars[] = "qwertyuiopasdfghjklzxcvbnm1234567890";

/* Counts the entry; returns 1 while it still fits (entries 1..63 between two Clears). */
static int countEntry(void) {
    /* The counter stops at KEYBOARD_TEXT_SIZE, so further keys cannot wrap the byte and be
       accepted again before the next reset. */
    if (KeyBoard_CharCount < KEYBOARD_TEXT_SIZE) KeyBoard_CharCount++;
    return KeyBoard_CharCount < KEYBOARD_TEXT_SIZE;
}

static void typeChar(char c) {
    KeyBoard_Char = (signed char)c;
    if (!countEntry()) return;
    GuiCmd_PictureBox_PrintChar(TEXT_AREA, KeyBoard_CurX, KeyBoard_CurY, (BYTE)c);
    /* The width table starts at the space, so 'A' (65) uses entry 33; one extra pixel separates
       neighbouring characters. */
    KeyBoard_CurX = (WORD)(KeyBoard_CurX + CharWidth[(BYTE)c - 32] + 1);
    KeyBoard_Text[KeyBoard_CharCount] = c;
}

/* A line break moves the cursor only; the module draws nothing for it. */
static void newLine(void) {
    KeyBoard_Char = '\n';
    if (!countEntry()) return;
    KeyBoard_CurX = 0;
    KeyBoard_CurY = (WORD)(KeyBoard_CurY + FontHeight);
    KeyBoard_Text[KeyBoard_CharCount] = '\n';
}

void Show_Screen_KeyBoard(void) {
    ActScrID = FORM_KEYBOARD;
    GuiCmd_Load_Form(FORM_KEYBOARD);
    KeyBoard_CharCount = 0;
    KeyBoard_CurX = 0;
    KeyBoard_CurY = 0;
    TerCmd_Get_FontHeight(TEXT_FONT);
    TerCmd_Get_FontWidth(TEXT_FONT, CharWidth);
    GuiCmd_Draw_Form(ActScrID);
}

void ui_Screen_KeyBoard(void) {
    if (UI_Msg.Code != OBJ_BUTTON) return;
    BYTE id = UI_Msg.ID;
    if (id <= KEY_LAST_CHAR) {
        char c = KeyChars[id];
        /* With Caps on, 'q' becomes 113 - 97 + 65 = 81, which is 'Q'; digits pass unchanged. */
        if (c >= 'a' && c <= 'z' && KeyBoard_Cap == 1) c = (char)(c - 'a' + 'A');
        typeChar(c);
        return;
    }
    switch (id) {
    case KEY_CLEAR:
        GuiCmd_PictureBox_Clear(TEXT_AREA);
        KeyBoard_CharCount = 0;
        KeyBoard_CurX = 0;
        KeyBoard_CurY = 0;
        break;
    case KEY_CAPS:
        KeyBoard_Cap = (BYTE)UI_Msg.Value;
        break;
    case KEY_SPACE:
        typeChar(' ');
        break;
    case KEY_ENTER:
        newLine();
        break;
    case KEY_BACK:
        Show_Screen_Main();
        break;
    case KEY_FONT:
        Show_Win1_FontBox();
        break;
    case KEY_COLOR:
        Show_Win1_ColorBox();
        break;
    default:
        break;
    }
}
