#pragma once
// "Font Converter": turns a system font into a font file. The user imports a face, style and size,
// chooses the colour depth and font ID, converts the 224 characters 32..255 and saves them; Open reads
// a font file back. The model side is FontConverter.
#include "resources/FontConverter.h"

#include <QDialog>
#include <QImage>

struct Designer;
class FontPictureView;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableWidget;

class frmFontEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmFontEditor(Designer& d, QWidget* parent = nullptr);

    FontConverter& converter() { return conv_; }
    const FontConverter& converter() const { return conv_; }
    bool converting() const { return converting_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ComboColorDepth_Click(int index);
    void cmdLoadSysFont_Click();
    void cmdConvert_Click();
    void CmdSaveFont_Click();
    void CmdOpenFont_Click();
    void PicList_MouseMove(QPoint pos);
    void PicList_Click(QPoint pos);

    void DrawCharacterTable(int column, int row);
    void RenderGlyph(int column, int row);
    void InitFontInfoGrid();
    void ShowFontInfo();
    void showGlyph();
    void setBusy(bool busy);

    Designer& d_;
    FontConverter conv_;
    QFont tableFont_;
    QImage table_;
    QImage glyphView_;
    int hoverColumn_ = 0;
    int hoverRow_ = 0;
    bool converting_ = false;
    bool closeRequested_ = false;

    QComboBox* ComboColorDepth;
    QComboBox* ComboOrientation;
    QComboBox* ComboFontID;
    QPushButton* cmdLoadSysFont;
    QLineEdit* txtSpaceCHRWidth;
    QPushButton* cmdConvert;
    QPushButton* CmdSaveFont;
    QPushButton* CmdOpenFont;
    FontPictureView* PicList;
    FontPictureView* PicChr;
    QTableWidget* FG;
    QProgressBar* PB;
    QStatusBar* SB;
};

// Opens the converter, or raises it when it is open.
frmFontEditor* OpenFontEditor(Designer& d, QWidget* parent = nullptr);
