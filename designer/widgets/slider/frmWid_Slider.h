#pragma once
// "Object Properties [Slider]": adds a slider to the current form, edits the current slider, or
// cancels one just added. The size, insets and thumb follow from style, border, orientation, ticks and
// the track bitmap; the life cycle and the shared tabs are those of frmWidgetDialog.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"
#include "widgets/slider/Wid_Slider.h"

class QComboBox;
class QLineEdit;

class frmWid_Slider : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_Slider(Designer& d, DialogMode mode, QWidget* parent = nullptr);

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidOrientation = nullptr;
    QComboBox* ComboWidTickStyle = nullptr;
    QComboBox* ComboBorderStyle = nullptr;
    QLineEdit* txtWidRange = nullptr;
    QLineEdit* txtWidChange = nullptr;
    QLineEdit* txtWidTickFreq = nullptr;
    QLineEdit* txtWidThumbPosX = nullptr;
    QLineEdit* txtWidThumbPosY = nullptr;
    QLineEdit* txtWidSimValue = nullptr;
    WidgetColorButton cmdBackColor;
    WidgetColorButton cmdForeColor;
    WidgetColorButton CmdBorderColor;

    // The bitmaps-ready flag of the last validation.
    bool bitmapsReady() const { return values_.bitmapsReady; }

protected:
    void kindSetup() override;
    // New: a free slot with the Slider's defaults, ready for Add.
    void InitNewSliderDialog();
    // Load: the current Slider, ready for Edit.
    void LoadSliderIntoDialog();
    int bitmapEntries() const override;
    // The entry last chosen in any Slider dialog.
    int chosenBitmapEntry() const override;
    void bitmapEntryChosen(int entry) override;
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    SliderDialogValues values_;
};

// The opener the object toolbar and "Object Properties..." call for kind 5.
void OpenSliderDialog(Designer& d, QWidget* parent, DialogMode mode);
