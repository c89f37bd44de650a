#pragma once
// "Object Properties [NumberBox]": adds a number box to the current form, edits the current number
// box, or cancels one just added. The life cycle and the shared tabs are those of frmWidgetDialog; the
// fourteen symbol bitmaps are chosen one at a time, and the size follows from the digit count and the
// digit 0 and point bitmaps.
#include "core/KindRegistry.h"
#include "widgets/common/frmWidgetDialog.h"

class frmWid_NumberBox : public frmWidgetDialog {
    Q_OBJECT
public:
    // Loads the dialog to add a widget to the current form or to edit the current widget.
    frmWid_NumberBox(Designer& d, DialogMode mode, QWidget* parent = nullptr);
    ~frmWid_NumberBox() override;

    QComboBox* ComboWidStyle = nullptr;
    QComboBox* ComboWidType = nullptr;
    QComboBox* ComboWidDigitCount = nullptr;
    QComboBox* ComboWidDecPoint = nullptr;
    QComboBox* ComboWidLeadingZeros = nullptr;
    QLineEdit* txtSimValue = nullptr;

    // The bitmap entry (symbol 0..13) that the list shows and Get Bitmap fills.
    int selectedBitmapEntry() const { return selectedEntry_; }

protected:
    void kindSetup() override;
    // New: a free slot with the NumberBox's defaults, ready for Add.
    void InitNewNumberBoxDialog();
    // Load: the current NumberBox, ready for Edit.
    void LoadNumberBoxDialog();
    int bitmapEntries() const override;
    int chosenBitmapEntry() const override { return selectedEntry_; }
    void bitmapEntryChosen(int entry) override;
    void showKindValues() override;
    bool validate() override;
    std::optional<QString> missingBitmapMessage() override;
    void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding) override;

private:
    int selectedEntry_ = 0;
    bool valid_ = false; // the valid flag of the last validation
};

// The opener the object toolbar and "Object Properties..." call for kind 4.
void OpenNumberBoxDialog(Designer& d, QWidget* parent, DialogMode mode);
