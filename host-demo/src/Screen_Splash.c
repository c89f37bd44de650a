/* Splash screen: shown once at start-up by the main loop; it takes no events. */
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

void Show_Screen_Splash(void) {
    ActScrID = FORM_SPLASH;
    GuiCmd_Load_Form(FORM_SPLASH);
    GuiCmd_Draw_Form(ActScrID);
}
