/* Dashboard: refreshed by the main loop while its update is enabled. */
#include "Screen_DashBoard.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

BYTE DashBoardUpdateTime;
BYTE DashBoardUpdateFlag;
BYTE DashBoardUpdateEnable;
BYTE DashBoardTimer;

enum { BTN_BACK = 10 };

void Show_Screen_DashBoard(void) {
    ActScrID = FORM_DASHBOARD;
    GuiCmd_Load_Form(FORM_DASHBOARD);
    DashBoardUpdateTime = 250;
    DashBoardUpdateFlag = 0;
    DashBoardUpdateEnable = 0;
    DashBoardTimer = 0;
    GuiCmd_Draw_Form(ActScrID);
    DashBoardUpdateEnable = 1;
}

void ui_Screen_DashBoard(void) {
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_BACK) {
        /* Off before the menu loads, so the main loop refreshes no gauge over it. */
        DashBoardUpdateEnable = 0;
        Show_Screen_Main();
    }
}
