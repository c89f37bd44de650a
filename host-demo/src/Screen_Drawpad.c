/* Draw pad: freehand sketching done by the module, and bitmap and shape stamps drawn by the host
   with what the colour, shape and bitmap choosers left in their variables. */
#include "Screen_DrawPad.h"
#include "Forms.h"
#include "GUICommands.h"
#include "UiHandler.h"
#include "Win1_BitmapBox.h"
#include "Win1_ColorBox.h"
#include "Win1_ShapeBox.h"

BYTE DrawPad_Select;
WORD DrawPad_Left;
WORD DrawPad_Top;
WORD DrawPad_Width;
WORD DrawPad_Height;

enum {
    PAD = 0, /* the picture box */
    BTN_BACK = 2,
    BTN_VIDEO = 3,
    BTN_PEN = 4,
    BTN_FORE_COLOR = 5,
    BTN_BACK_COLOR = 6,
    BTN_BITMAP = 7,
    BTN_SHAPE = 8,
    BTN_CLEAR = 9,
    FIRST_STAMP_BITMAP = 5, /* the chooser's picture 0 is the module's bitmap 5 */
    SHAPE_COUNT = 8,
    NO_REDRAW = 0,
    REDRAW = 1
};

static void setSketch(BYTE on) {
    GuiCmd_Set_ObjProperty_Byte(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_SKETCHEVENT, NO_REDRAW, on);
}

/* Shapes 0..7 of the shape chooser, drawn with their top left (or centre) at x, y. */
static void stampShape(WORD shape, WORD x, WORD y) {
    switch (shape) {
    case 0:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 64), (WORD)(y + 64), 0, 0);
        break;
    case 1:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 32), (WORD)(y + 64), 0, 0);
        break;
    case 2:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 64), (WORD)(y + 64), 1, 0);
        break;
    case 3:
        GuiCmd_PictureBox_Circle(PAD, x, y, 32, 0);
        break;
    case 4:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 64), (WORD)(y + 64), 0, 1);
        break;
    case 5:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 32), (WORD)(y + 64), 0, 1);
        break;
    case 6:
        GuiCmd_PictureBox_Rectangle(PAD, x, y, (WORD)(x + 64), (WORD)(y + 64), 1, 1);
        break;
    case 7:
        GuiCmd_PictureBox_Circle(PAD, x, y, 32, 1);
        break;
    default:
        break;
    }
}

static void handleButton(BYTE id) {
    switch (id) {
    case BTN_BACK:
        Show_Screen_Main();
        break;
    case BTN_VIDEO:
        Show_Win2_Video();
        break;
    case BTN_PEN:
        DrawPad_Select = DRAWPAD_PEN;
        setSketch(1);
        break;
    case BTN_FORE_COLOR:
        DrawPad_Select = DRAWPAD_FORE_COLOR;
        Show_Win1_ColorBox();
        break;
    case BTN_BACK_COLOR:
        DrawPad_Select = DRAWPAD_BACK_COLOR;
        Show_Win1_ColorBox();
        break;
    case BTN_BITMAP:
        DrawPad_Select = DRAWPAD_BITMAP;
        Show_Win1_BitmapBox();
        break;
    case BTN_SHAPE:
        DrawPad_Select = DRAWPAD_SHAPE;
        Show_Win1_ShapeBox();
        break;
    case BTN_CLEAR:
        GuiCmd_PictureBox_Clear(PAD);
        break;
    default:
        break;
    }
}

/* The tool stays selected: every touch repeats its action. */
static void handleTouch(void) {
    WORD x = (WORD)(UI_Msg.TX - DrawPad_Left);
    WORD y = (WORD)(UI_Msg.TY - DrawPad_Top);
    switch (DrawPad_Select) {
    case DRAWPAD_FORE_COLOR:
        GuiCmd_Set_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_FORECOLOR, NO_REDRAW,
                                    ColorBox_Color);
        setSketch(1);
        break;
    case DRAWPAD_BACK_COLOR:
        GuiCmd_Set_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_BACKCOLOR, REDRAW, ColorBox_Color);
        setSketch(1);
        break;
    case DRAWPAD_BITMAP:
        setSketch(0);
        GuiCmd_PictureBox_Bitmap(PAD, (WORD)(BitmapBox_Index + FIRST_STAMP_BITMAP), 0, 0, x, y);
        break;
    case DRAWPAD_SHAPE:
        setSketch(0);
        if (ShapeBox_Shape < SHAPE_COUNT) stampShape(ShapeBox_Shape, x, y);
        break;
    default:
        break; /* the pen: the module sketches by itself */
    }
}

void Show_Screen_DrawPad(void) {
    ActScrID = FORM_DRAWPAD;
    GuiCmd_Load_Form(FORM_DRAWPAD);
    DrawPad_Select = DRAWPAD_PEN;
    DrawPad_Left = GuiCmd_Get_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_LEFT);
    DrawPad_Top = GuiCmd_Get_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_TOP);
    DrawPad_Width = GuiCmd_Get_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_WIDTH);
    DrawPad_Height = GuiCmd_Get_ObjProperty_Word(OBJ_PICTUREBOX, PAD, PROP_PICTUREBOX_HEIGHT);
    GuiCmd_Draw_Form(ActScrID);
}

/* Both tests are made for every event; a button that opens another form leaves UI_Msg as it was. */
void ui_Screen_DrawPad(void) {
    if (UI_Msg.Code == OBJ_BUTTON && UI_Msg.ID <= BTN_CLEAR) handleButton(UI_Msg.ID);
    if (UI_Msg.Code == OBJ_PICTUREBOX && UI_Msg.ID == PAD) handleTouch();
}
