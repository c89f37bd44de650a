/* Bitmap chooser window: the frame that its image object shows is the chosen picture. */
#include "Win1_BitmapBox.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

BYTE BitmapBox_Index;
BYTE BitmapBox_Enable;

enum { BTN_CLOSE = 64, PICTURES = 65 };

void Show_Win1_BitmapBox(void) {
    ActWin1ID = FORM_BITMAPBOX;
    GuiCmd_Load_Form(FORM_BITMAPBOX);
    BitmapBox_Index = 0;
    BitmapBox_Enable = 0;
    GuiCmd_Draw_Form(ActWin1ID);
}

void ui_Win1_BitmapBox(void) {
    if (UI_Msg.Code == OBJ_IMAGE && UI_Msg.ID == PICTURES) BitmapBox_Index = (BYTE)UI_Msg.Value;
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_CLOSE) {
        GuiCmd_View_Form(FORM_BITMAPBOX, 0);
        BitmapBox_Enable = 1;
    }
}
