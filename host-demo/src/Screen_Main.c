/* Main menu: one button per demonstration screen. */
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

void Show_Screen_Main(void) {
    ActScrID = FORM_MAIN;
    GuiCmd_Load_Form(FORM_MAIN);
    GuiCmd_Draw_Form(ActScrID);
}

/* Every event of a menu button opens its screen, whatever its type. */
void ui_Screen_Main(void) {
    if (UI_Msg.Code != OBJ_BUTTON) return;
    switch (UI_Msg.ID) {
    case 0:
        Show_Screen_Time();
        break;
    case 1:
        Show_Screen_DashBoard();
        break;
    case 2:
        Show_Screen_DrawPad();
        break;
    case 3:
        Show_Screen_Control();
        break;
    case 4:
        Show_Screen_Phone();
        break;
    case 5:
        Show_Screen_KeyBoard();
        break;
    case 6:
        Show_Screen_Chart();
        break;
    case 7:
        Show_Screen_Thermostate();
        break;
    case 8:
        Show_Screen_Tools();
        break;
    default:
        break;
    }
}
