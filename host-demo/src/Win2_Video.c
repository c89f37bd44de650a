/* Video window: an animation on the Window2 layer above the draw pad. */
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

enum { ANIMATION = 128, BTN_CLOSE = 129 };

void Show_Win2_Video(void) {
    ActWin2ID = FORM_VIDEO;
    GuiCmd_Load_Form(FORM_VIDEO);
    GuiCmd_Draw_Form(ActWin2ID);
}

void ui_Win2_Video(void) {
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_CLOSE) {
        GuiCmd_Animation_Stop(ANIMATION);
        GuiCmd_View_Form(FORM_VIDEO, 0);
    }
}
