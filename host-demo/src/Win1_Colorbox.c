/* Colour chooser window: eight swatches; the chosen one carries a border. */
#include "Win1_ColorBox.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

/* Keeps the chosen colour while the window is open and moves the border to the swatch that was
   touched last. Showing the window resets the choice to the first swatch and clears
   ColorBox_Enable; the close button hides the window and sets it, leaving the result in
   ColorBox_Color. */
BYTE ColorBox_Index_New;
BYTE ColorBox_Index_Old;
WORD ColorBox_Color;
BYTE ColorBox_Enable;

enum { BTN_CLOSE = 64, FIRST_SWATCH = 66, LAST_SWATCH = 73 };

/* RGB565 colours of the swatches 66 to 73. */
static const WORD SwatchColors[LAST_SWATCH - FIRST_SWATCH + 1] = {
    0x0000, 0x8000, 0x0400, 0xFFF0, 0x0010, 0x8010, 0x0410, 0xFFFF,
};

static void markSwatch(BYTE id, BYTE marked) {
    GuiCmd_Set_ObjProperty_Byte(OBJ_SHAPE, id, PROP_SHAPE_BORDERSTYLE, 1, marked);
}

void Show_Win1_ColorBox(void) {
    ActWin1ID = FORM_COLORBOX;
    GuiCmd_Load_Form(FORM_COLORBOX);
    ColorBox_Enable = 0;
    ColorBox_Index_New = FIRST_SWATCH;
    ColorBox_Index_Old = FIRST_SWATCH;
    /* Must equal the first entry of SwatchColors, because the first swatch starts out marked. */
    ColorBox_Color = 0x0000;
    GuiCmd_Set_ObjProperty_Byte(OBJ_SHAPE, FIRST_SWATCH, PROP_SHAPE_BORDERSTYLE, 0, 1);
    GuiCmd_Draw_Form(ActWin1ID);
}

void ui_Win1_ColorBox(void) {
    if (UI_Msg.Code == OBJ_SHAPE) {
        BYTE id = UI_Msg.ID;
        if (id >= FIRST_SWATCH && id <= LAST_SWATCH) {
            ColorBox_Color = SwatchColors[id - FIRST_SWATCH];
            ColorBox_Index_New = id;
            /* Touching the marked swatch again sends no commands; without this test the second
               call would take its border away. */
            if (ColorBox_Index_Old != ColorBox_Index_New) {
                markSwatch(ColorBox_Index_New, 1);
                markSwatch(ColorBox_Index_Old, 0);
            }
        }
        ColorBox_Index_Old = ColorBox_Index_New;
    }
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_CLOSE) {
        GuiCmd_View_Form(FORM_COLORBOX, 0);
        ColorBox_Enable = 1;
    }
}
