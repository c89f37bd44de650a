/* GUI command side of the host command library: the module's latest UI event and the form,
   object and picture-box commands. Object kind codes, property codes and RGB565 colours are the
   designer's. The library itself is linked from outside this application. */
#ifndef GUICOMMANDS_H
#define GUICOMMANDS_H

#include "HostTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Object kind codes. */
enum {
    OBJ_TEXTBOX = 1,
    OBJ_BUTTON = 2,
    OBJ_NEEDLE = 3,
    OBJ_NUMBERBOX = 4,
    OBJ_SLIDER = 5,
    OBJ_CHART = 6,
    OBJ_BARGRAPH = 7,
    OBJ_PICTUREBOX = 8,
    OBJ_IMAGE = 9,
    OBJ_SHAPE = 10,
    OBJ_FORM = 11
};

/* UI event types in UI_MSG.Type. */
enum { UI_EVENT_PRESS = 1, UI_EVENT_RELEASE = 2, UI_EVENT_REPEAT = 3 };

/* Property codes: byte offsets of the properties in an object's slot of the device image. */
enum {
    PROP_PICTUREBOX_LEFT = 2,
    PROP_PICTUREBOX_TOP = 4,
    PROP_PICTUREBOX_WIDTH = 6,
    PROP_PICTUREBOX_HEIGHT = 8,
    PROP_PICTUREBOX_BACKCOLOR = 15,
    PROP_PICTUREBOX_FORECOLOR = 17,
    PROP_PICTUREBOX_SKETCHEVENT = 29, /* 1: the module draws the touched points itself */
    PROP_SHAPE_BORDERSTYLE = 13       /* 1: border drawn, 0: none */
};

/* Button states of GuiCmd_Button_State. */
enum { BUTTON_NOT_PRESSED = 0, BUTTON_PRESSED = 1, BUTTON_DISABLED = 2 };

/* The module's latest UI event, filled by the library. */
typedef struct {
    BYTE Status;  /* status of the message */
    BYTE Type;    /* UI_EVENT_PRESS, UI_EVENT_RELEASE, UI_EVENT_REPEAT */
    BYTE Code;    /* object kind code of the sender */
    BYTE ID;      /* object ID of the sender */
    WORD Value;   /* toggle state, image frame or slider position */
    WORD TStatus; /* touch status */
    WORD TX;      /* touch X in display pixels */
    WORD TY;      /* touch Y in display pixels */
} UI_MSG;

/* Written by the library between handler calls: every read fetches the field anew. */
extern volatile UI_MSG UI_Msg;

/* Each command returns the module's reply code; the form units do not look at it. */
BYTE GuiCmd_Load_Form(BYTE formId);
BYTE GuiCmd_Draw_Form(BYTE formId);
BYTE GuiCmd_View_Form(BYTE formId, BYTE view);
BYTE GuiCmd_Set_ObjProperty_Byte(BYTE objCode, BYTE objId, BYTE proCode, BYTE redraw, BYTE value);
BYTE GuiCmd_Set_ObjProperty_Word(BYTE objCode, BYTE objId, BYTE proCode, BYTE redraw, WORD value);
WORD GuiCmd_Get_ObjProperty_Word(BYTE objCode, BYTE objId, BYTE proCode);
BYTE GuiCmd_Button_State(BYTE objId, BYTE state);
BYTE GuiCmd_NumberBox_Value(BYTE objId, int32_t value);
BYTE GuiCmd_Animation_Stop(BYTE objId);
BYTE GuiCmd_PictureBox_Clear(BYTE objId);
BYTE GuiCmd_PictureBox_PrintChar(BYTE objId, WORD x, WORD y, BYTE ch);
BYTE GuiCmd_PictureBox_Rectangle(BYTE objId, WORD x1, WORD y1, WORD x2, WORD y2, BYTE round, BYTE filled);
BYTE GuiCmd_PictureBox_Circle(BYTE objId, WORD x, WORD y, WORD radius, BYTE filled);
BYTE GuiCmd_PictureBox_Bitmap(BYTE objId, WORD bitmapId, BYTE rotate, BYTE mirror, WORD left, WORD top);

#ifdef __cplusplus
}
#endif

#endif
