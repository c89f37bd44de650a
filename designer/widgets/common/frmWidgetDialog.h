#pragma once
// The window every widget property dialog derives from: the tabs "General", "Events" and "Functions"
// with the controls all kinds share, the four buttons Cancel, Edit, Add and Close with the Add / Edit
// / Cancel / Close life cycle (WidgetDialogCore), colour buttons, the bitmap entry panel and the
// 63-character text box with its statistics. A kind's dialog adds its own controls, then calls
// formLoad() with its New and Load at the end of its constructor, and overrides the hooks it needs.
#include "core/KindRegistry.h"
#include "widgets/common/BitmapFactsView.h"
#include "widgets/common/WidgetDialogCore.h"
#include "widgets/common/WidgetText.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The multi-line text box of a widget's text. What the user types, pastes or appends with Insert
// Character stops at maxLength() stored characters (a line break counts two: it is stored as CR LF) and
// takes no character that Windows-1252 cannot hold. A text set from code is shown and kept whole: its
// bytes and its line breaks (CR LF, a lone CR or a lone LF) stay as they are where the user does not
// edit them.
class WidgetTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit WidgetTextEdit(QWidget* parent = nullptr);

    int maxLength() const { return maxLength_; }
    // The limit of typing; the present text stays as it is.
    void setMaxLength(int length);
    // The text as it is stored: Windows-1252 bytes, typed line breaks as CR LF.
    const std::string& storedText() const { return stored_; }
    // Shows a stored text, whole; storedTextChanged follows, as for typing.
    void setStoredText(std::string_view text);

signals:
    // The text changed (by typing, by code or by Insert Character).
    void storedTextChanged();

private:
    void onContentsChanged();
    // After stored_ and units_ follow a change: the box's text becomes the one last shown, and a text
    // the box did not take character for character is taken as it shows; storedTextChanged follows.
    void takeShownText();

    std::string stored_;
    // The stored length of each character the box shows: 2 for a line break stored as CR LF, else 1.
    std::vector<std::uint8_t> units_;
    QString lastRaw_;
    int maxLength_ = MaxWidgetTextLength;
    bool adjusting_ = false;
};

// A colour button with its red, green and blue labels, bound to a colour of the working copy.
struct WidgetColorButton {
    QPushButton* button = nullptr;
    QLabel* red = nullptr;
    QLabel* green = nullptr;
    QLabel* blue = nullptr;
    float WidgetRecord::*field = nullptr;
};

// One row of a kind's colour buttons: the button it makes, the button's name, its caption, the stem of
// its labels' names (lbl<stem>R, G, B) and the colour of the working copy it edits.
struct ColorButtonRow {
    WidgetColorButton* button;
    const char* buttonName;
    QString caption;
    const char* labelStem;
    float WidgetRecord::*field;
};

// Whether Get Bitmap stays usable when New finds the form full.
enum class GetBitmapWhenFull { Disabled, Enabled };

class frmWidgetDialog : public QWidget, public BitmapFactsView {
    Q_OBJECT
public:
    ~frmWidgetDialog() override;

    WidgetDialogCore& core() { return core_; }
    const WidgetDialogCore& core() const { return core_; }
    int kind() const { return core_.kind(); }
    // Add or Edit, as the dialog was opened; it keeps that mode until it closes.
    DialogMode mode() const { return mode_; }

    // Controls common to all kinds, named as the dialogs' controls.
    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdClose = nullptr;
    QLineEdit* txtWidName = nullptr;
    QLabel* lblWidID = nullptr;
    QLabel* lblWidCode = nullptr;
    QLineEdit* txtWidTop = nullptr;
    QLineEdit* txtWidLeft = nullptr;
    QLineEdit* txtWidWidth = nullptr;
    QLineEdit* txtWidHeight = nullptr;
    QCheckBox* chkTouchScreen = nullptr;
    QComboBox* ComboTZOffset = nullptr;
    QComboBox* ComboSoundEvent = nullptr;
    QLineEdit* txtBeepDuration = nullptr;
    QComboBox* ComboNotifyHostEvent = nullptr;
    QComboBox* ComboOwnEvent = nullptr; // ComboSpecialEvent, ComboToggleEvent, ...; null when none
    QListWidget* List = nullptr;
    QComboBox* ComboFunctionByte = nullptr;
    QLabel* lblFunctionByteValue = nullptr;
    QLineEdit* txtFunctionValue = nullptr;

    // The text panel (createTextPanel).
    WidgetTextEdit* txtWidText = nullptr;
    QLabel* lblNOL = nullptr;
    QLabel* lblNOC = nullptr;
    QLabel* lblTW = nullptr;
    QLabel* lblTH = nullptr;
    QPushButton* cmdInsertChar = nullptr;

    // Get Bitmap of the bitmap entry panel (createBitmapPanel); the facts are BitmapFactsView's.
    QPushButton* cmdLoad = nullptr;
    // The kind's bitmap selector (createBitmapSelector): which of its bitmaps Get Bitmap fills.
    QComboBox* ComboWidBitmap = nullptr;

signals:
    // The dialog unloaded (Close or its close box); a new widget has been handed to the canvas.
    void unloaded();

protected:
    frmWidgetDialog(Designer& d, int kind, DialogMode mode, void (*buildFunctionList)(Designer&),
                    QWidget* parent);

    // Form_Load: call once at the end of the kind's constructor, when its controls exist, with the
    // kind's New (run when adding) and Load (run when editing).
    void formLoad(const std::function<void()>& initNew, const std::function<void()>& load);

    // A kind's New is beginNew, the kind's defaults, then showNew. beginNew takes a free slot of the
    // current form, names the widget and sets the common defaults; on a full form it shows the message
    // and the full state instead and returns false. showNew shows the working copy, ready for Add.
    bool beginNew();
    void showNew();
    // A kind's Load is beginLoad, the kind's own steps, then showLoaded. beginLoad copies the current
    // widget's record and looks its bitmaps up again by name (false, with the message shown, when there
    // is no such widget). showLoaded shows the working copy, ready for Edit.
    bool beginLoad();
    void showLoaded();
    // New and Load of the kinds that add nothing but their defaults.
    void newWithDefaults(void (*setDefaults)(WidgetRecord&));
    void loadRecord();

    // Hooks of the kind.
    virtual void kindSetup() {}              // Form_Load, before New or Load
    virtual void showKindValues() {}         // show the kind's part of the working copy
    virtual bool validate() { return true; } // Add and Edit: false stops them
    // Add and Edit: the kind's message when a required bitmap is missing.
    virtual std::optional<QString> missingBitmapMessage() { return std::nullopt; }
    virtual void writeKindFields(const WidgetRecord& work, WidgetRecord& target, bool adding);
    // How many BitmapName entries of the working copy the kind uses (0: no bitmaps).
    virtual int bitmapEntries() const { return 0; }

    // The bitmaps go by name: their slots are looked up again when Load takes a record and before
    // every Add and Edit validates, since Project Bitmaps may have removed or moved one meanwhile.
    void refreshBitmapSlots();

    // The grid on the "General" tab for the kind's own controls (below the common ones).
    QGridLayout* kindGrid() const { return kindGrid_; }

    // Binds a list to a field of the working copy: a click stores the entry's index, then runs
    // `after`. selectEntry() selects an entry from code and runs the same handler, as a click would;
    // an index outside the list selects nothing and leaves the field as it is.
    void bindList(QComboBox* list, std::int16_t WidgetRecord::*field, std::function<void()> after = {});
    void selectEntry(QComboBox* list, int index);
    void selectEntry(QComboBox* list, std::int16_t WidgetRecord::*field);
    // A list with its entries and object name, with a caption label beside it in the grid.
    QComboBox* addList(QGridLayout* grid, int row, int column, const char* name, const QString& caption,
                       const QStringList& entries);

    // The kind's colour buttons in a grid of their own, one a row in the order given, placed across row
    // `row` of `grid`.
    void addColorButtons(QGridLayout* grid, int row, std::initializer_list<ColorButtonRow> rows);
    // The rows most kinds share: "Back Color", "Fore Color" and "Border Color" for the colours of those
    // names.
    static ColorButtonRow backColorRow(WidgetColorButton& button);
    static ColorButtonRow foreColorRow(WidgetColorButton& button);
    static ColorButtonRow borderColorRow(WidgetColorButton& button);
    void showColor(const WidgetColorButton& c);

    // The text box txtWidText with NOL, NOC, TW, TH and "Insert Character" for InsertCharTarget
    // `insertTarget`, placed in the grid from `row` on.
    void createTextPanel(QGridLayout* grid, int row, const QString& caption, int insertTarget);
    // Height of "A" in the chosen font, kept for TH.
    int textLineHeight = 0;
    void showTextStats();

    // The bitmap entry panel: Get Bitmap, the facts of the chosen bitmap and the preview. With `entries`,
    // the bitmap selector (createBitmapSelector) goes under Get Bitmap, across `selectorSpan` columns.
    QGroupBox* createBitmapPanel(const QString& title, GetBitmapWhenFull whenFull,
                                 const QStringList& entries = {}, int selectorSpan = 3);
    // ComboWidBitmap with the kind's bitmap entries. Choosing one runs bitmapEntryChosen, then shows the
    // facts of the bitmap that chosenBitmapEntry names.
    QComboBox* createBitmapSelector(const QStringList& entries);
    // The bitmap entry of the working copy that Get Bitmap fills and whose facts the panel shows.
    virtual int chosenBitmapEntry() const { return 0; }
    // The user chose entry `entry` (a valid index) of the bitmap selector.
    virtual void bitmapEntryChosen(int /*entry*/) {}
    // Get Bitmap: the picker, then the picked bitmap in the chosen entry of the working copy, its facts
    // shown. A cancelled picker changes nothing.
    virtual void cmdLoad_Click();
    // The facts of the bitmap of that file name, or every label empty and the preview cleared when
    // the project holds no such bitmap.
    void showBitmapFacts(const std::string& fileName);
    // Get Bitmap: the picker, with Add, Edit and Close off while it is open. The picked slot, or -1.
    int pickBitmap();
    std::vector<int> pickBitmaps();

    void closeEvent(QCloseEvent* event) override;

    Designer& d_;

private:
    void buildCommonControls();
    // Builds the kind's function list and copies it into List up to its first empty entry; entry 0 is
    // chosen when there is one.
    void FillFunctionListBox();
    void showWorkingCopy();
    void showMessage(WidgetDialogStatus status);
    void txtWidName_Change();
    void chkTouchScreen_Click();
    void List_Click();
    void ComboFunctionByte_Click();
    void txtFunctionValue_Change();
    void txtWidText_Change();
    bool fieldsAreValid();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void cmdInsertChar_Click();
    void ComboWidBitmap_Click();
    WidgetColorButton addColorButton(QGridLayout* grid, int row, const ColorButtonRow& spec);
    template <class Pick> auto runPicker(Pick pick);
    void unload(bool interactive);

    WidgetDialogCore core_;
    const DialogMode mode_;
    void (*buildFunctionList_)(Designer&) = nullptr;
    QGridLayout* kindGrid_ = nullptr;
    QHash<QComboBox*, std::function<void(int)>> listHandlers_;
    std::vector<WidgetColorButton> colorButtons_;
    int insertTarget_ = -1;
    GetBitmapWhenFull getBitmapWhenFull_ = GetBitmapWhenFull::Enabled;
    bool picking_ = false;
    bool unloaded_ = false;
};

// Shows the kind's dialog modeless in `mode`, or only raises it when it is open (it then keeps the
// mode it was opened in).
template <class Dialog> Dialog* OpenWidgetDialog(Designer& d, int kind, QWidget* parent, DialogMode mode);

// Brings an open window to the front.
void RaiseWidgetDialog(QWidget* dialog);
// The open dialog of a kind, if any.
frmWidgetDialog* OpenWidgetDialogOf(const Designer& d, int kind);

template <class Dialog> Dialog* OpenWidgetDialog(Designer& d, int kind, QWidget* parent, DialogMode mode) {
    if (auto* open = qobject_cast<Dialog*>(OpenWidgetDialogOf(d, kind))) {
        RaiseWidgetDialog(open);
        return open;
    }
    auto* dialog = new Dialog(d, mode, parent);
    RaiseWidgetDialog(dialog);
    return dialog;
}
