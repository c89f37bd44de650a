#pragma once
// "Object Peoperties [Screen/Window]": adds a screen or a window (Project > Add Screen / Add Window1
// / Add Window2) or edits the selected form, with its size and position, background colour or
// bitmap, border and colours. Modeless and single: opening it while it is open only raises it.
#include "core/KindRegistry.h"
#include "widgets/common/BitmapFactsView.h"
#include "widgets/screen/ScreenDialogModel.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
struct Designer;

class frmWid_Screen : public QWidget, public BitmapFactsView {
    Q_OBJECT
public:
    // Loads the dialog in `mode`: Add adds a form of NewScreenLayer, Edit edits form CurrentWidget.
    // The two are read here only.
    frmWid_Screen(Designer& d, DialogMode mode, QWidget* parent = nullptr);
    ~frmWid_Screen() override;

    Designer& designer() const { return d_; }
    const ScreenDialogState& state() const { return s_; }
    // Add or Edit, as the dialog was opened; it keeps that mode until it closes.
    DialogMode mode() const { return mode_; }
    // True while Get Bitmap waits for the picker.
    bool waitingForPicker() const { return waiting_; }
    // False once the dialog has closed (it is then destroyed).
    bool isOpen() const { return !closed_; }

    // Controls, named as the dialog's controls are.
    QTabWidget* SSTab = nullptr;
    QLineEdit* txtWidName = nullptr;
    QLabel* lblWidID = nullptr;
    QLabel* lblWidCode = nullptr;
    QComboBox* ComboType = nullptr;
    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    QComboBox* ComboBackStyle = nullptr;
    QComboBox* ComboUIMode = nullptr;
    QLineEdit* txtTop = nullptr;
    QLineEdit* txtLeft = nullptr;
    QLineEdit* txtWidth = nullptr;
    QLineEdit* txtHeight = nullptr;
    QPushButton* cmdBackColor = nullptr;
    QLabel* lblBackColorR = nullptr;
    QLabel* lblBackColorG = nullptr;
    QLabel* lblBackColorB = nullptr;
    QPushButton* CmdBorderColor = nullptr;
    QLabel* lblBorderColorR = nullptr;
    QLabel* lblBorderColorG = nullptr;
    QLabel* lblBorderColorB = nullptr;
    QPushButton* CmdTransColor = nullptr;
    QLabel* lblTransColorR = nullptr;
    QLabel* lblTransColorG = nullptr;
    QLabel* lblTransColorB = nullptr;
    QComboBox* ComboWidBitmap = nullptr;
    QPushButton* cmdLoad = nullptr; // the bitmap's facts and preview are BitmapFactsView's
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    // Closing runs Close; while Get Bitmap waits the dialog stays open.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void showWorkingCopy();
    void showColours();
    void refreshButtons();
    ScreenBoxTexts boxTexts() const;
    void setBoxTexts(const ScreenBoxTexts& boxes);
    void pickColour(float& field);

    void txtWidName_Change();
    void ComboType_Click();
    void ComboWidStyle_Click();
    void ComboBorderStyle_Click();
    void ComboBackStyle_Click();
    void ComboUIMode_Click();
    void ComboWidBitmap_Click();
    void cmdLoad_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();

    Designer& d_;
    const DialogMode mode_;
    ScreenDialogState s_;
    bool waiting_ = false;
    bool formGone_ = false; // edit mode: the form was deleted while the dialog was open
    bool closed_ = false;
};

// Opens the dialog (modeless) in `mode`, or raises it when it is open (it keeps its mode and contents).
frmWid_Screen* OpenScreenDialog(Designer& d, QWidget* parent, DialogMode mode);
// The open dialog of this Designer, or null.
frmWid_Screen* OpenedScreenDialog(const Designer& d);
// The opener of kind 11 in the kind registry: OpenScreenDialog in the given mode.
void OpenScreenDialogIn(Designer& d, QWidget* parent, DialogMode mode);
