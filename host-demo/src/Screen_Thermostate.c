/* Thermostat screen: a set point that the up and down buttons step within 45..99, one step per
   press and one for every second repeat event while a button is held. */
#include "Screen_Thermostate.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

BYTE Thermostate_UpdateTime;
BYTE Thermostate_UpdateFlag;
BYTE Thermostate_UpdateEnable;
BYTE Thermostate_Timer;
BYTE Thermostate_SetTemp;
BYTE Thermostate_IncHoldCounter;
BYTE Thermostate_DecHoldCounter;

enum { BTN_UP = 2, BTN_DOWN = 3, BTN_BACK = 8, SET_POINT = 6, REPEATS_PER_STEP = 2 };

/* Steps the set point and shows it, also when the limit kept it where it was. */
static void step(int delta) {
    int t = Thermostate_SetTemp + delta;
    if (t > THERMOSTATE_MAX_TEMP) t = THERMOSTATE_MAX_TEMP;
    if (t < THERMOSTATE_MIN_TEMP) t = THERMOSTATE_MIN_TEMP;
    Thermostate_SetTemp = (BYTE)t;
    GuiCmd_NumberBox_Value(SET_POINT, Thermostate_SetTemp);
}

static void holdButton(BYTE* holdCounter, int delta) {
    switch (UI_Msg.Type) {
    case UI_EVENT_PRESS:
        step(delta);
        break;
    case UI_EVENT_REPEAT:
        if (++*holdCounter >= REPEATS_PER_STEP) {
            *holdCounter = 0;
            step(delta);
        }
        break;
    case UI_EVENT_RELEASE:
        *holdCounter = 0;
        break;
    default:
        break;
    }
}

void Show_Screen_Thermostate(void) {
    ActScrID = FORM_THERMOSTATE;
    GuiCmd_Load_Form(FORM_THERMOSTATE);
    Thermostate_UpdateTime = 250;
    Thermostate_UpdateFlag = 0;
    Thermostate_UpdateEnable = 0;
    Thermostate_Timer = 0;
    Thermostate_IncHoldCounter = 0;
    Thermostate_DecHoldCounter = 0;
    Thermostate_SetTemp = THERMOSTATE_START_TEMP;
    GuiCmd_Draw_Form(ActScrID);
    GuiCmd_NumberBox_Value(SET_POINT, THERMOSTATE_START_TEMP);
    Thermostate_UpdateEnable = 1;
}

void ui_Screen_Thermostate(void) {
    if (UI_Msg.Code != OBJ_BUTTON) return;
    switch (UI_Msg.ID) {
    case BTN_UP:
        holdButton(&Thermostate_IncHoldCounter, +1);
        break;
    case BTN_DOWN:
        holdButton(&Thermostate_DecHoldCounter, -1);
        break;
    case BTN_BACK:
        Thermostate_UpdateEnable = 0;
        Show_Screen_Main();
        break;
    default:
        break;
    }
}
