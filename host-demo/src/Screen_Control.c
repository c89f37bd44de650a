/* Control screen: three sliders drive the PWM channels, three images the port E outputs, and
   Start / Stop switch the periodic update that the main loop does. */
#include "Screen_Control.h"
#include "Forms.h"
#include "GUICommands.h"
#include "PWM.h"
#include "Pic32Registers.h"
#include "UiHandler.h"

/* Shared with the main loop. Show_Screen_Control gives them their starting values each time the
   screen opens. */
BYTE ControlUpdateTime;
BYTE ControlUpdateFlag;
BYTE ControlUpdateEnable;
BYTE ControlTimer;

WORD RedPWMValue;
WORD GreenPWMValue;
WORD BluePWMValue;

/* The button, slider and image values are object IDs and must match the objects of the form loaded
   on the module. */
enum {
    BTN_START = 4,
    BTN_STOP = 5,
    BTN_BACK = 13,
    SLIDER_GREEN = 17,
    SLIDER_RED = 18,
    SLIDER_BLUE = 19,
    IMAGE_OUT2 = 23,
    IMAGE_OUT3 = 24,
    IMAGE_OUT4 = 25,
    PWM_PER_STEP = 3 /* slider position to duty value */
};

/* Only a value of exactly 1 sets the bit; any other clears it. The other bits of the latch are
   kept: bit 3 uses the mask 8. */
static void setOutput(unsigned bit, WORD value) {
    if (value == 1)
        LATE |= 1u << bit;
    else
        LATE &= ~(1u << bit);
}

/* The duty value is kept to 16 bits before it is stored and written. */
static WORD dutyOf(WORD position) {
    /* Position 100 gives 300. Positions above 21845 wrap: 21846 * 3 = 65538 is kept as 2. */
    return (WORD)(position * PWM_PER_STEP);
}

/* Opening the screen puts all outputs to zero, even those left on when it was closed, and does so
   before the form is drawn. The update stays off until Start is pressed. */
void Show_Screen_Control(void) {
    ActScrID = FORM_CONTROL;
    GuiCmd_Load_Form(FORM_CONTROL);
    ControlUpdateTime = 250;
    ControlUpdateFlag = 0;
    ControlUpdateEnable = 0;
    ControlTimer = 0;
    RedPWMValue = 0;
    OC4RS = 0;
    BluePWMValue = 0;
    OC2RS = 0;
    GreenPWMValue = 0;
    OC3RS = 0;
    /* Clears just the three bits this screen drives. */
    LATE &= ~(1u << 2);
    LATE &= ~(1u << 3);
    LATE &= ~(1u << 4);
    GuiCmd_Draw_Form(ActScrID);
}

void ui_Screen_Control(void) {
    if (UI_Msg.Code == OBJ_BUTTON) {
        switch (UI_Msg.ID) {
        case BTN_START:
            GuiCmd_Button_State(BTN_STOP, BUTTON_NOT_PRESSED);
            GuiCmd_Button_State(BTN_START, BUTTON_DISABLED);
            /* The timer is cleared before the update is enabled, so the main loop does not meet an
               enabled update with an old count. */
            ControlTimer = 0;
            ControlUpdateEnable = 1;
            break;
        case BTN_STOP:
            GuiCmd_Button_State(BTN_START, BUTTON_NOT_PRESSED);
            GuiCmd_Button_State(BTN_STOP, BUTTON_DISABLED);
            ControlTimer = 0;
            ControlUpdateEnable = 0;
            break;
        case BTN_BACK:
            /* The outputs stay as they are; only the update stops. */
            ControlUpdateEnable = 0;
            Show_Screen_Main();
            break;
        default:
            break;
        }
    }
    if (UI_Msg.Code == OBJ_IMAGE) {
        switch (UI_Msg.ID) {
        case IMAGE_OUT2:
            /* For an image, Value is its toggle state, so 1 switches the output on. */
            setOutput(2, UI_Msg.Value);
            break;
        case IMAGE_OUT3:
            setOutput(3, UI_Msg.Value);
            break;
        case IMAGE_OUT4:
            setOutput(4, UI_Msg.Value);
            break;
        default:
            break;
        }
    }
    if (UI_Msg.Code == OBJ_SLIDER) {
        switch (UI_Msg.ID) {
        case SLIDER_GREEN:
            GreenPWMValue = dutyOf(UI_Msg.Value);
            /* The register is loaded from the stored duty, not from a second read of the volatile
               message, so both hold the same value: position 50 puts 150 in each. */
            OC3RS = GreenPWMValue;
            break;
        case SLIDER_RED:
            RedPWMValue = dutyOf(UI_Msg.Value);
            OC4RS = RedPWMValue;
            break;
        case SLIDER_BLUE:
            BluePWMValue = dutyOf(UI_Msg.Value);
            OC2RS = BluePWMValue;
            break;
        default:
            break;
        }
    }
}
