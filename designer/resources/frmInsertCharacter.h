#pragma once
// "Insert Character": a 16 x 16 map of the codes 0..255 drawn in the Windows face of one project font;
// Insert appends the chosen character to the text box of the window that opened the map.
//
// Hand-shake: the opener registers its text box for its target (RegisterInsertCharTarget), sets
// d.Fonts.InsertCharTarget and d.Fonts.InsertCharFontSlot and calls OpenInsertCharacter. The map reads
// both when it opens and does not block the opener; when the target's window has been closed, Insert
// writes nowhere.
#include "resources/ResourceWindowWatch.h"

#include <QDialog>
#include <QImage>

struct Designer;
class FontPictureView;
class QLabel;
class QPushButton;
class QStatusBar;

class frmInsertCharacter : public QDialog {
    Q_OBJECT
public:
    explicit frmInsertCharacter(Designer& d, QWidget* parent = nullptr);

    // The target and font slot read when the map opened.
    int target() const { return target_; }
    int fontSlot() const { return fontSlot_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Pic_MouseMove(QPoint pos);
    void Pic_Click(QPoint pos);
    void cmdInsert_Click();
    // The face of the font slot as the font table holds it now; without a font the map is off.
    void loadFont();
    void drawMap(int selectedCode);

    Designer& d_;
    ResourceWindowWatch watch_;
    int target_ = -1;
    int fontSlot_ = 0;
    bool hasFont_ = false;
    QFont mapFont_;
    QImage map_;
    int hoverColumn_ = 0;
    int hoverRow_ = 0;
    FontPictureView* Pic;
    QPushButton* cmdInsert;
    QPushButton* cmdClose;
    QStatusBar* SB;
    QLabel* panel1_;
    QLabel* panel2_;
};

// Registers the text box that Insert appends to for a target (InsertTarget values 0..2). The box may be
// a QPlainTextEdit, a QTextEdit or a QLineEdit; it is held by a guarded pointer.
void RegisterInsertCharTarget(Designer& d, int target, QObject* textBox);
// The window registry key of a target's text box; a closed window leaves it empty, so Insert then
// writes nowhere.
QString InsertTargetKey(int target);
// Opens the map for d.Fonts.InsertCharTarget and d.Fonts.InsertCharFontSlot, or raises it when it is
// open (it then keeps the target and the font it opened with).
frmInsertCharacter* OpenInsertCharacter(Designer& d, QWidget* parent = nullptr);
// Appends text at the end of a text box as typing there would (its change signals run). False when
// the box is gone or of another kind.
bool AppendToTextBox(QObject* textBox, const QString& text);
