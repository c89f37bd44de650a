/* Shape chooser window: eight swatches for the shapes 0 to 7; the chosen one carries a border. */
#include "Win1_ShapeBox.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"

/* Keeps the chosen shape number while the window is open and moves the border to the swatch
   touched last. Showing the window selects shape 0 and clears ShapeBox_Enable; the close button
   hides the window and sets it, leaving the result in ShapeBox_Shape. */
BYTE ShapeBox_Index_New;
BYTE ShapeBox_Index_Old;
WORD ShapeBox_Shape;
BYTE ShapeBox_Enable;

enum { BTN_CLOSE = 64, FIRST_SWATCH = 66, LAST_SWATCH = 73 };

static void markSwatch(BYTE id, BYTE marked) {
    GuiCmd_Set_ObjProperty_Byte(OBJ_SHAPE, id, PROP_SHAPE_BORDERSTYLE, 1, marked);
}

void Show_Win1_ShapeBox(void) {
    ActWin1ID = FORM_SHAPEBOX;
    GuiCmd_Load_Form(FORM_SHAPEBOX);
    ShapeBox_Enable = 0;
    ShapeBox_Index_New = FIRST_SWATCH;
    ShapeBox_Index_Old = FIRST_SWATCH;
    ShapeBox_Shape = 0;
    GuiCmd_Set_ObjProperty_Byte(OBJ_SHAPE, FIRST_SWATCH, PROP_SHAPE_BORDERSTYLE, 0, 1);
    GuiCmd_Draw_Form(ActWin1ID);
}

void ui_Win1_ShapeBox(void) {
    if (UI_Msg.Code == OBJ_SHAPE) {
        BYTE id = UI_Msg.ID;
        if (id >= FIRST_SWATCH && id <= LAST_SWATCH) {
            /* The swatch ids run in shape order, so id 66 gives shape 0 and id 73 gives shape 7. */
            ShapeBox_Shape = (WORD)(id - FIRST_SWATCH);
            ShapeBox_Index_New = id;
            /* New and old are equal when the marked swatch is touched again; unmarking the old one
               would then remove the border. */
            if (ShapeBox_Index_Old != ShapeBox_Index_New) {
                markSwatch(ShapeBox_Index_New, 1);
                markSwatch(ShapeBox_Index_Old, 0);
            }
        }
        ShapeBox_Index_Old = ShapeBox_Index_New;
    }
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID == BTN_CLOSE) {
        GuiCmd_View_Form(FORM_SHAPEBOX, 0);
        ShapeBox_Enable = 1;
    }
}
