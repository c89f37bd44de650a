/* Time screen: the module keeps the clock; the host only leaves it. */
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

enum { BTN_BACK = 4 };

void Show_Screen_Time(void) {
    ActScrID = FORM_TIME;
    GuiCmd_Load_Form(FORM_TIME);
    GuiCmd_Draw_Form(ActScrID);
}

void ui_Screen_Time(void) {
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_BACK) Show_Screen_Main();
}
