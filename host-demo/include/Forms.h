/* Form numbers of the demonstration project and the form functions of the host application.
   Show_<Form> loads and draws the form on the module; ui_<Form> handles the event in UI_Msg. */
#ifndef FORMS_H
#define FORMS_H

#ifdef __cplusplus
extern "C" {
#endif

enum {
    FORM_SPLASH = 0,
    FORM_MAIN = 1,
    FORM_DRAWPAD = 2,
    FORM_KEYBOARD = 5,
    FORM_DASHBOARD = 6,
    FORM_CONTROL = 7,
    FORM_TIME = 8,
    FORM_THERMOSTATE = 9,
    FORM_COLORBOX = 11,  /* Window1 */
    FORM_SHAPEBOX = 12,  /* Window1 */
    FORM_BITMAPBOX = 13, /* Window1 */
    FORM_VIDEO = 14      /* Window2 */
};

void Show_Screen_Splash(void);

void Show_Screen_Main(void);
void ui_Screen_Main(void);

void Show_Screen_DrawPad(void);
void ui_Screen_DrawPad(void);

void Show_Screen_KeyBoard(void);
void ui_Screen_KeyBoard(void);

void Show_Screen_DashBoard(void);
void ui_Screen_DashBoard(void);

void Show_Screen_Control(void);
void ui_Screen_Control(void);

void Show_Screen_Time(void);
void ui_Screen_Time(void);

void Show_Screen_Thermostate(void);
void ui_Screen_Thermostate(void);

void Show_Win1_ColorBox(void);
void ui_Win1_ColorBox(void);

void Show_Win1_ShapeBox(void);
void ui_Win1_ShapeBox(void);

void Show_Win1_BitmapBox(void);
void ui_Win1_BitmapBox(void);

void Show_Win2_Video(void);
void ui_Win2_Video(void);

/* Forms of the host application that live in other units. */
void Show_Screen_Phone(void);
void Show_Screen_Chart(void);
void Show_Screen_Tools(void);
void Show_Win1_FontBox(void);

#ifdef __cplusplus
}
#endif

#endif
