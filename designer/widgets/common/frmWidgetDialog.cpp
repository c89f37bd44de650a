/*
 * Runs the property dialog that the widget kinds share: it builds the tabs, moves values between
 * the controls and the working record in core_, and commits that record on Add or Edit. The lists,
 * name, colours and text write into the working record as soon as they change. After construction
 * formLoad must run; it takes the new or the load path by the mode. Closing and destruction both
 * end in unload, which hands the record off once. WidgetTextEdit keeps the stored bytes beside the
 * shown text, so that an edit changes only the part that was edited.
 */
#include "widgets/common/frmWidgetDialog.h"

#include "core/QtWindowRegistry.h"

#include "platform/QtWindowHelpers.h"

#include "core/ColorHelpers.h"
#include "core/Designer.h"
#include "core/QtColorControls.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"
#include "resources/Bitmap.h"
#include "resources/FontState.h"
#include "resources/frmInsertCharacter.h"
#include "resources/frmProjectBitmaps.h"
#include "widgets/common/WidgetDialogLists.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// ---- WidgetTextEdit ---------------------------------------------------------------------------------

namespace {

// The stored length of each character a stored text shows as: a line break is one character in the
// box however it is stored (CR LF, a lone CR, a lone LF).
std::vector<std::uint8_t> unitsOfStored(std::string_view text) {
    // "A", CR LF, "B" gives 1, 2, 1: three shown characters for four stored bytes.
    std::vector<std::uint8_t> units;
    units.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool crLf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        units.push_back(crLf ? 2 : 1);
        if (crLf) ++i;
    }
    return units;
}

// Turns a range of shown characters into bytes; `to` is not included and must not exceed
// units.size(). With units 1, 2, 1 the range 0 to 2 is 3 bytes long.
std::size_t storedLength(const std::vector<std::uint8_t>& units, std::size_t from, std::size_t to) {
    std::size_t n = 0;
    for (std::size_t i = from; i < to; ++i) n += units[i];
    return n;
}

} // namespace

WidgetTextEdit::WidgetTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves on to the next control, so no tab character gets typed into the text.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Typing, pasting and the class's own setPlainText and insertText all raise this signal, so
    // every change made by the class itself has to be wrapped in adjusting_.
    connect(document(), &QTextDocument::contentsChanged, this, &WidgetTextEdit::onContentsChanged);
}

// Limits later edits only: a longer text given to setStoredText is kept whole. A negative length
// counts as 0, which lets nothing more in.
void WidgetTextEdit::setMaxLength(int length) {
    maxLength_ = std::max(0, length);
}

// Takes the bytes as they are, so a lone CR or LF of a record stays one although the box shows an
// ordinary break. adjusting_ keeps onContentsChanged from handling the load as an edit;
// takeShownText then takes the snapshot and signals once.
void WidgetTextEdit::setStoredText(std::string_view text) {
    stored_.assign(text);
    units_ = unitsOfStored(text);
    adjusting_ = true;
    setPlainText(WidgetTextToBox(text));
    adjusting_ = false;
    takeShownText();
}

// The common end of a load and an edit: it remembers the shown text that the next change is
// compared with. units_ must have one entry for each shown character, because onContentsChanged
// indexes it with positions in that text. If the counts differ, the stored text is rebuilt from
// the box, and lone breaks become CR LF.
void WidgetTextEdit::takeShownText() {
    lastRaw_ = document()->toRawText();
    if (static_cast<std::size_t>(lastRaw_.size()) != units_.size()) {
        // The box did not take every character as one of its own: it holds what it shows.
        stored_ = WidgetTextFromBox(lastRaw_).value_or(std::string());
        units_ = unitsOfStored(stored_);
    }
    // Sent only after stored_, units_ and lastRaw_ have been brought up to date, since the
    // listener reads the stored text at once.
    emit storedTextChanged();
}

void WidgetTextEdit::onContentsChanged() {
    // Without this return, the replacement made further down would start a second pass while
    // units_ still describes the text before the edit.
    if (adjusting_) return;
    // Handles any change as one replaced span. With "AB", CR LF, "C" stored, typing X after B
    // gives prefix 2 and suffix 2, so 2 bytes are kept before X and 3 after it. X is accepted, as
    // 5 bytes are below the limit of 63, and goes in between.
    const QString now = document()->toRawText();
    // The signal also comes for changes that leave the characters alone, such as formatting; there
    // is nothing to store then.
    if (now == lastRaw_) return;

    // The changed part is what lies between the text both versions share at the start and at the end;
    // the stored bytes of the shared parts stay as they were.
    const qsizetype shortest = std::min(now.size(), lastRaw_.size());
    qsizetype prefix = 0;
    while (prefix < shortest && now[prefix] == lastRaw_[prefix]) ++prefix;
    qsizetype suffix = 0;
    // The suffix may not reach back into the prefix: when "AA" grows to "AAA" the prefix is 2 and
    // the suffix stays 0, so no character is counted in both kept parts.
    while (suffix < shortest - prefix &&
           now[now.size() - 1 - suffix] == lastRaw_[lastRaw_.size() - 1 - suffix])
        ++suffix;
    const QStringView inserted = QStringView(now).mid(prefix, now.size() - prefix - suffix);
    const auto keptHead = static_cast<std::size_t>(prefix);
    const auto keptTail = static_cast<std::size_t>(lastRaw_.size() - suffix);
    const std::size_t headBytes = storedLength(units_, 0, keptHead);
    const std::size_t tailBytes = storedLength(units_, keptTail, units_.size());
    const QString accepted =
        AcceptedTextInsert(inserted, static_cast<int>(headBytes + tailBytes), maxLength_);

    // Puts the accepted text in place of the typed one. A typed break comes this way too, because
    // the raw text holds it as U+2029 and the accepted text as '\n'; it is replaced by an equal
    // break. The cursor ends up behind the accepted text.
    if (accepted != inserted) {
        adjusting_ = true;
        QTextCursor cursor(document());
        cursor.setPosition(static_cast<int>(prefix));
        cursor.setPosition(static_cast<int>(prefix + inserted.size()), QTextCursor::KeepAnchor);
        cursor.insertText(accepted);
        setTextCursor(cursor);
        adjusting_ = false;
    }

    // AcceptedTextInsert has already dropped what the code page cannot hold, so the conversion has
    // a value here; breaks become CR LF.
    const std::string typed = WidgetTextFromBox(accepted).value_or(std::string());
    stored_ = stored_.substr(0, headBytes) + typed + stored_.substr(stored_.size() - tailBytes);
    // units_ is spliced at the same two places as stored_. If the two fell out of step, the next
    // edit would cut stored_ at a wrong byte, perhaps between a CR and its LF.
    std::vector<std::uint8_t> units(units_.begin(), units_.begin() + static_cast<std::ptrdiff_t>(keptHead));
    const std::vector<std::uint8_t> typedUnits = unitsOfStored(typed);
    units.insert(units.end(), typedUnits.begin(), typedUnits.end());
    units.insert(units.end(), units_.begin() + static_cast<std::ptrdiff_t>(keptTail), units_.end());
    units_ = std::move(units);
    takeShownText();
}

// ---- frmWidgetDialog --------------------------------------------------------------------------------

namespace {

// A property dialog has a fixed border: a title and a close box, no minimise or maximise button.
constexpr Qt::WindowFlags DialogWindowFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint |
                                              Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowCloseButtonHint;

} // namespace

// Makes the common controls but shows no record yet; that is left to formLoad. The kind's own part
// waits for kindSetup there too, as a base constructor cannot reach the overrides of a derived
// class. buildFunctionList may be null, and the function list then stays empty.
frmWidgetDialog::frmWidgetDialog(Designer& d, int kind, DialogMode mode, void (*buildFunctionList)(Designer&),
                                 QWidget* parent)
    : QWidget(parent, DialogWindowFlags), d_(d), core_(d, kind), mode_(mode),
      buildFunctionList_(buildFunctionList) {
    // Windows are named after their kind's module; the Chart's kind text is "Graph". Any other kind's
    // window is "frmWid_" and its kind name, the name tests find it by (a user never sees it).
    const auto kindName = kind == Kind::Chart ? std::string_view("Chart") : Kind::name(kind);
    setObjectName(QStringLiteral("frmWid_") +
                  QString::fromLatin1(kindName.data(), static_cast<qsizetype>(kindName.size())));
    setWindowTitle(WidgetDialogCaption(kind));
    // close() destroys the window, so code that waits for the user must not assume the dialog
    // still exists afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    // The entry under the kind's key is what OpenWidgetDialogOf looks up; unload takes it out
    // again.
    if (Kind::isWidget(kind))
        WindowRegistry::of(d_).add(WindowRegistry::kindKey(kind), this, WindowGroup::ProjectDialogs);
    buildCommonControls();
}

frmWidgetDialog::~frmWidgetDialog() {
    // Destroyed with its parent without being closed: the hand-off still happens, silently.
    if (!unloaded_) unload(false);
}

// Builds the three tabs and the button row and connects the shared handlers at the end, so that
// making and filling the controls does not already write into the working record.
void frmWidgetDialog::buildCommonControls() {
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // "General"
    auto* general = new QWidget(SSTab1);
    txtWidName = QtWindowHelpers::namedLineEdit("txtWidName", general);
    QtWindowHelpers::acceptAnsiOnly(txtWidName);
    lblWidID = QtWindowHelpers::valueLabel("lblWidID", general);
    lblWidCode = QtWindowHelpers::valueLabel("lblWidCode", general);
    txtWidTop = QtWindowHelpers::namedLineEdit("txtWidTop", general);
    txtWidLeft = QtWindowHelpers::namedLineEdit("txtWidLeft", general);
    txtWidWidth = QtWindowHelpers::namedLineEdit("txtWidWidth", general);
    txtWidHeight = QtWindowHelpers::namedLineEdit("txtWidHeight", general);
    auto* common = new QGridLayout;
    common->addWidget(new QLabel(QStringLiteral("Name"), general), 0, 0);
    common->addWidget(txtWidName, 0, 1, 1, 3);
    common->addWidget(new QLabel(QStringLiteral("ID"), general), 0, 4);
    common->addWidget(lblWidID, 0, 5);
    common->addWidget(new QLabel(QStringLiteral("Code"), general), 0, 6);
    common->addWidget(lblWidCode, 0, 7);
    common->addWidget(new QLabel(QStringLiteral("Top"), general), 1, 0);
    common->addWidget(txtWidTop, 1, 1);
    common->addWidget(new QLabel(QStringLiteral("Left"), general), 1, 2);
    common->addWidget(txtWidLeft, 1, 3);
    common->addWidget(new QLabel(QStringLiteral("Width"), general), 1, 4);
    common->addWidget(txtWidWidth, 1, 5);
    common->addWidget(new QLabel(QStringLiteral("Height"), general), 1, 6);
    common->addWidget(txtWidHeight, 1, 7);
    kindGrid_ = new QGridLayout;
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addLayout(common);
    generalLayout->addLayout(kindGrid_);
    generalLayout->addStretch(1);
    SSTab1->addTab(general, QStringLiteral("General"));

    // "Events"
    auto* events = new QWidget(SSTab1);
    auto* touchFrame = new QGroupBox(QStringLiteral("Touch Event"), events);
    chkTouchScreen = new QCheckBox(QStringLiteral("Enable Touch Event"), touchFrame);
    chkTouchScreen->setObjectName(QStringLiteral("chkTouchScreen"));
    auto* touchGrid = new QGridLayout(touchFrame);
    touchGrid->addWidget(chkTouchScreen, 0, 0, 1, 2);
    ComboTZOffset = addList(touchGrid, 1, 0, "ComboTZOffset", QStringLiteral("Touch Zone Offset"),
                            TouchZoneOffsetEntries());
    auto* functionsFrame = new QGroupBox(QStringLiteral("Touch Event Functions"), events);
    auto* eventGrid = new QGridLayout(functionsFrame);
    ComboSoundEvent =
        addList(eventGrid, 0, 0, "ComboSoundEvent", QStringLiteral("Sound"), SoundEventEntries());
    txtBeepDuration = QtWindowHelpers::namedLineEdit("txtBeepDuration", functionsFrame);
    eventGrid->addWidget(new QLabel(QStringLiteral("Buzzer Duration"), functionsFrame), 1, 0);
    eventGrid->addWidget(txtBeepDuration, 1, 1);
    eventGrid->addWidget(new QLabel(QStringLiteral("msec"), functionsFrame), 1, 2);
    ComboNotifyHostEvent = addList(eventGrid, 2, 0, "ComboNotifyHostEvent", QStringLiteral("Notify Host"),
                                   NotifyHostEntries(kind()));
    // A kind without an event list of its own gets no ComboOwnEvent, so code that uses it has to
    // test for it first, as showWorkingCopy does.
    if (const auto own = OwnEventListOf(kind())) {
        ComboOwnEvent = addList(eventGrid, 3, 0, nullptr, own->label, own->entries);
        ComboOwnEvent->setObjectName(own->objectName);
        bindList(ComboOwnEvent, own->field);
    }
    auto* eventsLayout = new QVBoxLayout(events);
    eventsLayout->addWidget(touchFrame);
    eventsLayout->addWidget(functionsFrame);
    eventsLayout->addStretch(1);
    SSTab1->addTab(events, QStringLiteral("Events"));

    // "Functions"
    auto* functions = new QWidget(SSTab1);
    auto* functionFrame = new QGroupBox(FunctionFrameCaption(kind()), functions);
    List = new QListWidget(functionFrame);
    List->setObjectName(QStringLiteral("List"));
    // Without a grid, addList only makes and fills the list, with the dialog as its parent;
    // setParent then moves it into the frame on the tab page.
    ComboFunctionByte = addList(nullptr, 0, 0, "ComboFunctionByte", {}, FunctionByteEntries());
    ComboFunctionByte->setParent(functionFrame);
    lblFunctionByteValue = new QLabel(QStringLiteral("Function Byte 0 ="), functionFrame);
    lblFunctionByteValue->setObjectName(QStringLiteral("lblFunctionByteValue"));
    txtFunctionValue = QtWindowHelpers::namedLineEdit("txtFunctionValue", functionFrame);
    QtWindowHelpers::limitTyping(txtFunctionValue, 3);
    auto* functionGrid = new QGridLayout(functionFrame);
    functionGrid->addWidget(List, 0, 0, 4, 1);
    functionGrid->addWidget(new QLabel(QStringLiteral("Function Byte #"), functionFrame), 0, 1);
    functionGrid->addWidget(ComboFunctionByte, 0, 2);
    functionGrid->addWidget(lblFunctionByteValue, 1, 1);
    functionGrid->addWidget(txtFunctionValue, 1, 2);
    auto* functionsLayout = new QVBoxLayout(functions);
    functionsLayout->addWidget(functionFrame);
    SSTab1->addTab(functions, QStringLiteral("Functions"));

    cmdCancel = QtWindowHelpers::namedButton("cmdCancel", QStringLiteral("Cancel"), this);
    cmdEdit = QtWindowHelpers::namedButton("cmdEdit", QStringLiteral("Edit"), this);
    cmdAdd = QtWindowHelpers::namedButton("cmdAdd", QStringLiteral("Add"), this);
    cmdClose = QtWindowHelpers::namedButton("cmdClose", QStringLiteral("Close"), this);
    QVBoxLayout* main =
        QtWindowHelpers::column({SSTab1, QtWindowHelpers::row({cmdCancel, cmdEdit, cmdAdd, cmdClose})}, this);
    // The window keeps the size its controls need; the user cannot resize it.
    main->setSizeConstraint(QLayout::SetFixedSize);

    bindList(ComboTZOffset, &WidgetRecord::TouchZoneOffset);
    bindList(ComboSoundEvent, &WidgetRecord::SoundEvent);
    bindList(ComboNotifyHostEvent, &WidgetRecord::NotifyHostEvent);
    // This list chooses which function byte is shown and stores nothing itself, so it does not go
    // through bindList. It still needs its entry in listHandlers_, or selectEntry would change the
    // list without refreshing the value box.
    listHandlers_.insert(ComboFunctionByte, [this](int) { ComboFunctionByte_Click(); });
    connect(ComboFunctionByte, &QComboBox::currentIndexChanged, this,
            [this](int) { ComboFunctionByte_Click(); });
    // The name goes into the record with each change of the text. Width, Height and Buzzer
    // Duration get no handler here, so typing in them does not reach the working record through
    // this class's connections.
    connect(txtWidName, &QLineEdit::textChanged, this, [this] { txtWidName_Change(); });
    connect(chkTouchScreen, &QCheckBox::toggled, this, [this] { chkTouchScreen_Click(); });
    connect(List, &QListWidget::currentRowChanged, this, [this] { List_Click(); });
    connect(txtFunctionValue, &QLineEdit::textChanged, this, [this] { txtFunctionValue_Change(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { cmdEdit_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // The button goes through closeEvent like the close box of the title bar, so both obey the
    // picker's wait and both hand the record off.
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Makes a list, and with a grid also places it at column + 1, with a caption at `column` unless
// the caption is empty. A null name leaves the naming to the caller.
QComboBox* frmWidgetDialog::addList(QGridLayout* grid, int row, int column, const char* name,
                                    const QString& caption, const QStringList& entries) {
    auto* list = new QComboBox(this);
    if (name) list->setObjectName(QString::fromLatin1(name));
    list->addItems(entries);
    // Qt selects entry 0 by itself when items are added to an empty combo box. Back at -1, a later
    // choice of entry 0 is still a change and reaches the handler.
    list->setCurrentIndex(-1);
    if (grid) {
        if (!caption.isEmpty()) grid->addWidget(new QLabel(caption, this), row, column);
        grid->addWidget(list, row, column + 1);
    }
    return list;
}

void frmWidgetDialog::bindList(QComboBox* list, std::int16_t WidgetRecord::*field,
                               std::function<void()> after) {
    // The entry number is the stored value: choosing entry 3 of ComboSoundEvent sets SoundEvent to
    // 3, so the entries must stand in the order of their values. A null field stores nothing and
    // leaves the work to `after`. The handler is both connected, for the user's choices, and kept
    // in listHandlers_, for selectEntry. Bind a list once only: a second call replaces the kept
    // handler but leaves both connected.
    auto handler = [this, field, after = std::move(after)](int index) {
        // -1 means that nothing is selected; the record keeps its value.
        if (index < 0) return;
        if (field) core_.work().*field = static_cast<std::int16_t>(index);
        if (after) after();
    };
    listHandlers_.insert(list, handler);
    connect(list, &QComboBox::currentIndexChanged, this, handler);
}

// Selects an entry from code and runs the list's handler exactly once. Qt signals only when the
// index really changes, so the signal is blocked and the handler called directly; dependent
// controls are then refreshed even if the entry was already selected. An index outside the list
// shows no selection and skips the handler: a field value of 9 in a list of 4 entries stays 9.
void frmWidgetDialog::selectEntry(QComboBox* list, int index) {
    if (!list) return;
    const bool inList = index >= 0 && index < list->count();
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(inList ? index : -1);
    }
    if (!inList) return;
    if (const auto handler = listHandlers_.value(list)) handler(index);
}

// Shows what the field holds now. The handler writes the same value back, and its `after` step
// brings the controls that depend on the list up to date.
void frmWidgetDialog::selectEntry(QComboBox* list, std::int16_t WidgetRecord::*field) {
    selectEntry(list, static_cast<int>(core_.work().*field));
}

// ---- Form_Load, New, Load ---------------------------------------------------------------------------

void frmWidgetDialog::formLoad(const std::function<void()>& initNew, const std::function<void()>& load) {
    // The order of the steps matters: the function list is filled first, kindSetup makes the
    // kind's controls before any value is shown in them, and only then does initNew or load set up
    // the record and show it.
    SSTab1->setCurrentIndex(0);
    // The functions are not offered yet; the dialog's own steps still set and read the tab's controls.
    SSTab1->setTabEnabled(2, false);
    FillFunctionListBox();
    txtWidTop->setEnabled(false);
    txtWidLeft->setEnabled(false);
    kindSetup();
    lblWidCode->setText(QString::number(kind()));
    // The kind's controls are made after the button row; Tab still reaches the buttons last.
    QtWindowHelpers::tabLast(this, {cmdCancel, cmdEdit, cmdAdd, cmdClose});

    if (mode_ == DialogMode::Add)
        initNew();
    else
        load();
}

// Selecting row 0 at the end fires List_Click, which writes FunctionCode 0 into the working
// record. The list must therefore be filled before the record is set up; filling it later would
// reset the code of a loaded widget.
void frmWidgetDialog::FillFunctionListBox() {
    List->clear();
    if (!buildFunctionList_) return;
    // ObjectFunctionList belongs to the Designer and is rebuilt for other kinds, so its texts are
    // copied into the list box at once.
    buildFunctionList_(d_);
    for (const auto& entry : d_.ObjectFunctionList) {
        if (entry.empty()) break;
        List->addItem(Ansi::toUnicode(entry));
    }
    if (List->count() > 0) List->setCurrentRow(0);
}

// False means that core_ could not start a new record. The reason has then been shown and the name
// box, Add, Edit and Cancel are off, so a caller must stop without showing values.
bool frmWidgetDialog::beginNew() {
    const WidgetDialogStatus status = core_.startNew();
    if (status != WidgetDialogStatus::Ok) {
        showMessage(status);
        txtWidName->clear();
        txtWidName->setEnabled(false);
        cmdAdd->setEnabled(false);
        cmdEdit->setEnabled(false);
        cmdCancel->setEnabled(false);
        // cmdLoad exists only in dialogs with a bitmap panel, and the panel's own setting decides
        // whether it is switched off here.
        if (cmdLoad && getBitmapWhenFull_ == GetBitmapWhenFull::Disabled) cmdLoad->setEnabled(false);
        return false;
    }
    lblWidID->setText(QString::number(core_.objectId()));
    return true;
}

// Only Add is offered for a record that is not in the project yet; Cancel comes on once
// cmdAdd_Click has committed it.
void frmWidgetDialog::showNew() {
    showWorkingCopy();
    cmdAdd->setEnabled(true);
    cmdEdit->setEnabled(false);
    cmdCancel->setEnabled(false);
}

// The defaults go into the record between its start and its display. Set after showNew, they would
// be in the record while the controls still showed the old values.
void frmWidgetDialog::newWithDefaults(void (*setDefaults)(WidgetRecord&)) {
    if (!beginNew()) return;
    setDefaults(core_.work());
    showNew();
}

// The plain load path. A kind that has work to do between reading and showing the record can call
// the two halves itself.
void frmWidgetDialog::loadRecord() {
    if (beginLoad()) showLoaded();
}

// On failure the message has been shown and only Close is left among the four buttons. On success
// the bitmap slots are refreshed before showLoaded brings the record to the controls.
bool frmWidgetDialog::beginLoad() {
    const WidgetDialogStatus status = core_.startLoad();
    if (status != WidgetDialogStatus::Ok) {
        showMessage(status);
        cmdAdd->setEnabled(false);
        cmdEdit->setEnabled(false);
        cmdCancel->setEnabled(false);
        return false;
    }
    refreshBitmapSlots();
    return true;
}

// The reverse of showNew: the record already stands in the project, so it can be edited but not
// added, and there is no Add to take back.
void frmWidgetDialog::showLoaded() {
    lblWidID->setText(QString::number(core_.objectId()));
    showWorkingCopy();
    cmdAdd->setEnabled(false);
    cmdCancel->setEnabled(false);
    cmdEdit->setEnabled(true);
}

void frmWidgetDialog::refreshBitmapSlots() {
    RefreshBitmapSlots(d_, core_.work(), bitmapEntries());
}

// Called during the commit of an Add or Edit with the working record and the record it goes to.
// The empty default serves kinds with nothing of their own to write.
void frmWidgetDialog::writeKindFields(const WidgetRecord&, WidgetRecord&, bool) {}

// Brings the controls in line with the working record. Many of the setters run a handler that
// writes back the value just shown, so each control must be given its value from the record and
// not from another control.
void frmWidgetDialog::showWorkingCopy() {
    WidgetRecord& w = core_.work();
    selectEntry(ComboTZOffset, &WidgetRecord::TouchZoneOffset);
    selectEntry(ComboSoundEvent, &WidgetRecord::SoundEvent);
    selectEntry(ComboNotifyHostEvent, &WidgetRecord::NotifyHostEvent);
    if (const auto own = OwnEventListOf(kind()); own && ComboOwnEvent) selectEntry(ComboOwnEvent, own->field);
    // The plain 0 selects the overload that takes an index. Its handler then shows the value of
    // function byte 0.
    selectEntry(ComboFunctionByte, 0);
    // A code outside the list, such as 5 with two entries, is kept in the record, and the selected
    // row stays where it was.
    if (w.FunctionCode >= 0 && w.FunctionCode < List->count()) {
        List->setCurrentRow(w.FunctionCode);
        List_Click();
    }
    txtWidName->setText(Ansi::toUnicode(w.Name));
    txtWidTop->setText(QString::number(w.Top));
    txtWidLeft->setText(QString::number(w.Left));
    txtWidWidth->setText(QString::number(w.Width));
    txtWidHeight->setText(QString::number(w.Height));
    txtBeepDuration->setText(QString::number(w.BeepDuration));
    for (const auto& c : colorButtons_) showColor(c);
    {
        const QSignalBlocker block(chkTouchScreen);
        chkTouchScreen->setChecked(w.TouchZone == 1);
    }
    // setChecked signals only when the state changes, so the signal is blocked and the handler
    // called once by hand. The box knows two states: any TouchZone other than 1 becomes 0 in the
    // working record here.
    chkTouchScreen_Click();
    // The kind's own values come last and can rely on the common controls and fields being set.
    showKindValues();
}

void frmWidgetDialog::showMessage(WidgetDialogStatus status) {
    if (status == WidgetDialogStatus::Ok) return;
    d_.ui->message(WidgetDialogMessage(status, Kind::name(kind())));
}

// ---- immediate handlers -----------------------------------------------------------------------------

void frmWidgetDialog::txtWidName_Change() {
    // A text that cannot be converted leaves the last good name in the record.
    if (auto name = Ansi::fromUnicode(txtWidName->text())) core_.setName(std::move(*name));
}

void frmWidgetDialog::chkTouchScreen_Click() {
    core_.work().TouchZone = chkTouchScreen->isChecked() ? 1 : 0;
}

// Row n holds entry n of ObjectFunctionList, so the row number is the function code. Row -1, as
// after clear(), is not stored.
void frmWidgetDialog::List_Click() {
    const int row = List->currentRow();
    if (row >= 0) core_.work().FunctionCode = static_cast<std::int16_t>(row);
}

void frmWidgetDialog::ComboFunctionByte_Click() {
    const int index = ComboFunctionByte->currentIndex();
    if (index < 0) return;
    lblFunctionByteValue->setText(QStringLiteral("Function Byte ") + QString::number(index) +
                                  QStringLiteral(" ="));
    // setText fires txtFunctionValue_Change. The list already stands on the new index by then, so
    // the value is written back to the byte it was read from and not to the one shown before.
    txtFunctionValue->setText(QString::number(core_.work().FunctionByte[static_cast<std::size_t>(index)]));
}

void frmWidgetDialog::txtFunctionValue_Change() {
    const int index = ComboFunctionByte->currentIndex();
    if (index < 0) return;
    // While the typed text is not a value that ReadFunctionByteValue accepts, such as halfway
    // through typing, the byte keeps its last accepted value.
    if (const auto value = ReadFunctionByteValue(txtFunctionValue->text()))
        core_.work().FunctionByte[static_cast<std::size_t>(index)] = *value;
}

// ---- buttons ----------------------------------------------------------------------------------------

// The kind's own rules, then the bitmaps it needs; the first failure is shown.
bool frmWidgetDialog::fieldsAreValid() {
    // The window can stay open while the project's bitmaps change, so the slots are refreshed
    // before the checks look at them.
    refreshBitmapSlots();
    if (!validate()) return false;
    if (const auto message = missingBitmapMessage()) {
        d_.ui->message(*message);
        return false;
    }
    return true;
}

// A failed check or field returns before commitAdd and leaves Add enabled, so the user can correct
// the value and try again.
void frmWidgetDialog::cmdAdd_Click() {
    const WidgetDialogStatus status = core_.checkAdd();
    // The ID is read again after the check, even if another status stops the Add, because the
    // number shown since the dialog opened may no longer hold.
    if (status != WidgetDialogStatus::FormGone) lblWidID->setText(QString::number(core_.objectId()));
    if (status != WidgetDialogStatus::Ok) {
        showMessage(status);
        return;
    }
    if (!fieldsAreValid()) return;
    // core_ calls back with the working record and its target, so the kind's fields are written as
    // part of the same commit.
    core_.commitAdd([this](const WidgetRecord& work, WidgetRecord& target, bool adding) {
        writeKindFields(work, target, adding);
    });
    // Add goes off so that the same record is not added twice, and Cancel comes on because there
    // is now something to take back.
    cmdAdd->setEnabled(false);
    cmdCancel->setEnabled(true);
}

// Follows the same order as Add: check, validate, commit. The buttons stay as they are, so the
// user can go on changing values and press Edit again.
void frmWidgetDialog::cmdEdit_Click() {
    const WidgetDialogStatus status = core_.checkEdit();
    if (status != WidgetDialogStatus::Ok) {
        showMessage(status);
        return;
    }
    if (!fieldsAreValid()) return;
    core_.commitEdit([this](const WidgetRecord& work, WidgetRecord& target, bool adding) {
        writeKindFields(work, target, adding);
    });
    lblWidID->setText(QString::number(core_.objectId()));
}

// Takes the last Add back and returns the two buttons to the state that showNew left. The controls
// are not touched, so the same values can be added again. If core_ refuses, the buttons stay as
// they were.
void frmWidgetDialog::cmdCancel_Click() {
    const WidgetDialogStatus status = core_.cancel();
    if (status != WidgetDialogStatus::Ok) {
        showMessage(status);
        return;
    }
    cmdAdd->setEnabled(true);
    cmdCancel->setEnabled(false);
}

void frmWidgetDialog::closeEvent(QCloseEvent* event) {
    // The picker's wait runs inside one of this window's handlers: the window stays until it ends.
    if (picking_) {
        event->ignore();
        return;
    }
    // The hand-off runs while the window is still whole; WA_DeleteOnClose destroys it only after
    // the event has been accepted.
    unload(true);
    QWidget::closeEvent(event);
}

// Ends the dialog's work once, whether closeEvent or the destructor comes first. unloaded_ is set
// before anything else, so a second call that arrives during the hand-off or the message returns
// at once. With interactive false no message is shown, as the window is then being destroyed.
void frmWidgetDialog::unload(bool interactive) {
    if (unloaded_) return;
    unloaded_ = true;
    // Copied before the hand-off, because the message further down needs the name whatever handOff
    // does to the working record.
    const std::string name = core_.work().Name;
    const WidgetHandOff handOff = core_.handOff();
    if (handOff == WidgetHandOff::Placing) {
        emit d_.events.mainWindowChanged();
    } else if (interactive && handOff == WidgetHandOff::FormNotCurrent) {
        d_.ui->message(Ansi::toUnicode(name) +
                       QStringLiteral(" was not placed: its form is no longer the form on the canvas."));
    }
    // The entry goes before the signal, so a listener that looks for this kind's dialog no longer
    // finds the one that is ending.
    WindowRegistry::of(d_).remove(WindowRegistry::kindKey(kind()), this);
    emit unloaded();
}

// ---- colour buttons ---------------------------------------------------------------------------------

void frmWidgetDialog::addColorButtons(QGridLayout* grid, int row,
                                      std::initializer_list<ColorButtonRow> rows) {
    // The rows get a grid of their own across the full width, so the narrow colour labels do not
    // set the column widths of the kind's grid. The stretch in column 5 takes up the space that is
    // left.
    auto* colours = new QGridLayout;
    int at = 0;
    // The kind receives a copy through spec.button and colorButtons_ keeps another; both point to
    // the same controls. The copy in colorButtons_ is the one showWorkingCopy goes through.
    for (const ColorButtonRow& spec : rows) *spec.button = addColorButton(colours, at++, spec);
    colours->setColumnStretch(5, 1);
    grid->addLayout(colours, row, 0, 1, -1);
}

// The row keeps the address of `button`, which addColorButtons fills in, so the object must still
// exist when that call is made. The other two row makers work the same way.
ColorButtonRow frmWidgetDialog::backColorRow(WidgetColorButton& button) {
    return {&button, "cmdBackColor", QStringLiteral("Back Color"), "BackColor", &WidgetRecord::BackColor};
}

ColorButtonRow frmWidgetDialog::foreColorRow(WidgetColorButton& button) {
    return {&button, "cmdForeColor", QStringLiteral("Fore Color"), "ForeColor", &WidgetRecord::ForeColor};
}

ColorButtonRow frmWidgetDialog::borderColorRow(WidgetColorButton& button) {
    return {&button, "CmdBorderColor", QStringLiteral("Border Color"), "BorderColor",
            &WidgetRecord::BorderColor};
}

WidgetColorButton frmWidgetDialog::addColorButton(QGridLayout* grid, int row, const ColorButtonRow& spec) {
    WidgetColorButton c;
    c.field = spec.field;
    c.button = QtWindowHelpers::namedButton(spec.buttonName, QString(), this);
    c.button->setFixedWidth(48);
    // A labelStem of "BackColor" names the three labels lblBackColorR, lblBackColorG and
    // lblBackColorB.
    const QString stem = QStringLiteral("lbl") + QString::fromLatin1(spec.labelStem);
    c.red = QtWindowHelpers::valueLabel((stem + QLatin1Char('R')).toLatin1().constData(), this, 32);
    c.green = QtWindowHelpers::valueLabel((stem + QLatin1Char('G')).toLatin1().constData(), this, 32);
    c.blue = QtWindowHelpers::valueLabel((stem + QLatin1Char('B')).toLatin1().constData(), this, 32);
    for (QLabel* l : {c.red, c.green, c.blue}) l->setMaximumWidth(48);
    grid->addWidget(new QLabel(spec.caption, this), row, 0);
    grid->addWidget(c.button, row, 1);
    grid->addWidget(c.red, row, 2);
    grid->addWidget(c.green, row, 3);
    grid->addWidget(c.blue, row, 4);
    colorButtons_.push_back(c);
    // c is captured by value because the local is gone by the time of the click. It carries the
    // field and not a colour, so each click starts from what the working record holds then.
    connect(c.button, &QPushButton::clicked, this, [this, c] {
        float& colour = core_.work().*(c.field);
        const auto start = static_cast<std::uint32_t>(RoundColor(colour)) & 0xFFFFFFu;
        const auto chosen = d_.ui->pickColor(start);
        if (!chosen) return;
        // The record keeps a colour as a float. A float holds every whole number up to 16777216
        // exactly, so even the largest 24-bit colour, 16777215, comes back unchanged.
        colour = static_cast<float>(*chosen & 0xFFFFFFu);
        showColor(c);
    });
    return c;
}

void frmWidgetDialog::showColor(const WidgetColorButton& c) {
    const float colour = core_.work().*(c.field);
    QtColorControls::showColor(colour, c.button, c.red, c.green, c.blue);
}

// ---- text panel -------------------------------------------------------------------------------------

void frmWidgetDialog::createTextPanel(QGridLayout* grid, int row, const QString& caption, int insertTarget) {
    // The panel takes two rows of the grid: `row` for the caption, statistics and button, and row
    // + 1 for the text. The kind must place its next control at row + 2 or below.
    insertTarget_ = insertTarget;
    txtWidText = new WidgetTextEdit(this);
    txtWidText->setObjectName(QStringLiteral("txtWidText"));
    txtWidText->setMaxLength(MaxWidgetTextLength);
    lblNOL = QtWindowHelpers::valueLabel("lblNOL", this, 32);
    lblNOC = QtWindowHelpers::valueLabel("lblNOC", this, 32);
    lblTW = QtWindowHelpers::valueLabel("lblTW", this, 32);
    lblTH = QtWindowHelpers::valueLabel("lblTH", this, 32);
    cmdInsertChar = QtWindowHelpers::namedButton("cmdInsertChar", QStringLiteral("Insert Character"), this);
    // The button sits above the text; Tab reaches it first.
    QWidget::setTabOrder(cmdInsertChar, txtWidText);

    auto* stats = new QHBoxLayout;
    for (auto [text, label] : {std::pair{"NOL", lblNOL}, std::pair{"NOC", lblNOC}, std::pair{"TW", lblTW},
                               std::pair{"TH", lblTH}}) {
        stats->addWidget(new QLabel(QString::fromLatin1(text), this));
        stats->addWidget(label);
    }
    stats->addStretch(1);
    stats->addWidget(cmdInsertChar);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addLayout(stats, row, 1, 1, -1);
    grid->addWidget(txtWidText, row + 1, 0, 1, -1);

    // The text box is registered under the same number that cmdInsertChar_Click later sets as the
    // target; with different numbers the characters would not go to this box.
    RegisterInsertCharTarget(d_, insertTarget, txtWidText);
    connect(txtWidText, &WidgetTextEdit::storedTextChanged, this, [this] { txtWidText_Change(); });
    connect(cmdInsertChar, &QPushButton::clicked, this, [this] { cmdInsertChar_Click(); });
}

void frmWidgetDialog::txtWidText_Change() {
    // The record is updated before the statistics, because showTextStats measures the text of the
    // record and not that of the box.
    core_.work().Text = txtWidText->storedText();
    showTextStats();
}

void frmWidgetDialog::showTextStats() {
    // Returns at once in a dialog without a text panel. The measuring uses the record's Font and
    // textLineHeight, so both must be up to date before a call that follows a change of font.
    if (!lblNOL) return;
    const WidgetRecord& w = core_.work();
    const WidgetTextStats s = MeasureWidgetText(d_, w.Font, textLineHeight, w.Text);
    lblNOL->setText(QString::number(s.lines));
    lblNOC->setText(QString::number(s.chars));
    lblTW->setText(QString::number(s.width));
    lblTH->setText(QString::number(s.height));
}

void frmWidgetDialog::cmdInsertChar_Click() {
    // The target is shared through the Designer, so it is set on each click, before the window
    // opens; another text dialog may have set its own number since.
    d_.Fonts.InsertCharTarget = static_cast<std::int16_t>(insertTarget_);
    OpenInsertCharacter(d_, this);
}

// ---- bitmap entry panel -----------------------------------------------------------------------------

QGroupBox* frmWidgetDialog::createBitmapPanel(const QString& title, GetBitmapWhenFull whenFull,
                                              const QStringList& entries, int selectorSpan) {
    auto* frame = new QGroupBox(title, this);
    cmdLoad = QtWindowHelpers::namedButton("cmdLoad", QStringLiteral("Get Bitmap"), frame);
    getBitmapWhenFull_ = whenFull;
    QGridLayout* grid = createBitmapFacts(frame);
    // The button takes row 5 and the optional selector row 6, so createBitmapFacts has to keep to
    // rows 0 to 4.
    grid->addWidget(cmdLoad, 5, 0, 1, 2);
    if (!entries.isEmpty()) grid->addWidget(createBitmapSelector(entries), 6, 0, 1, selectorSpan);
    frame->setLayout(grid);
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    return frame;
}

QComboBox* frmWidgetDialog::createBitmapSelector(const QStringList& entries) {
    ComboWidBitmap = addList(nullptr, 0, 0, "ComboWidBitmap", {}, entries);
    // The choice of an entry is not a value of the record, hence the null field: the handler runs
    // only ComboWidBitmap_Click.
    bindList(ComboWidBitmap, nullptr, [this] { ComboWidBitmap_Click(); });
    return ComboWidBitmap;
}

void frmWidgetDialog::ComboWidBitmap_Click() {
    // The kind is told of the choice first, because chosenBitmapEntry() is asked straight
    // afterwards whose facts to show.
    bitmapEntryChosen(ComboWidBitmap->currentIndex());
    showBitmapFacts(core_.work().BitmapName[chosenBitmapEntry()]);
}

// `self` turns null when the dialog is destroyed during the pick, so it must be tested before any
// member is used. A slot outside the table or one without a file name changes nothing.
void frmWidgetDialog::cmdLoad_Click() {
    QPointer<frmWidgetDialog> self(this);
    const int slot = pickBitmap();
    // The picker's wait lets the user work on: the dialog may be gone, or another entry chosen, by now.
    if (!self || slot < 0 || slot >= static_cast<int>(d_.BitmapTable.size())) return;
    const std::string name = d_.BitmapTable[static_cast<std::size_t>(slot)].FileName;
    if (name.empty()) return;
    const int entry = chosenBitmapEntry();
    WidgetRecord& w = core_.work();
    // Slot and name are set together. showBitmapFacts looks a bitmap up by its name, so a new slot
    // beside the old name would show the facts of the former bitmap.
    w.BitmapSlot[static_cast<std::size_t>(entry)] = static_cast<std::int16_t>(slot);
    w.BitmapName.set(entry, name);
    showBitmapFacts(name);
}

void frmWidgetDialog::showBitmapFacts(const std::string& fileName) {
    // Does nothing in a dialog without the bitmap labels. The slot is found from the name at the
    // time of the call, not taken from the record.
    if (lblBitmapName) showBitmapFactsOf(d_, FindBitmapSlot(d_, fileName));
}

// Runs a picker that waits for the user while this window stays open. Add, Edit and Close are off
// meanwhile, and picking_ makes closeEvent refuse the close box. The former button states are put
// back rather than all switched on, since they tell new and loaded records apart. Destruction with
// the parent is still possible, so members are used afterwards only if `self` is set. The return
// type is deduced, so this definition must stand before its callers.
template <class Pick> auto frmWidgetDialog::runPicker(Pick pick) {
    QPointer<frmWidgetDialog> self(this);
    const bool add = cmdAdd->isEnabled(), edit = cmdEdit->isEnabled(), close = cmdClose->isEnabled();
    cmdAdd->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdClose->setEnabled(false);
    picking_ = true;
    auto result = pick(d_, this);
    if (self) {
        picking_ = false;
        cmdAdd->setEnabled(add);
        cmdEdit->setEnabled(edit);
        cmdClose->setEnabled(close);
    }
    return result;
}

// Returns to its caller even when the dialog was destroyed during the wait, so the caller needs a
// QPointer test like the one in cmdLoad_Click. The same holds for pickBitmaps.
int frmWidgetDialog::pickBitmap() {
    return runPicker([](Designer& d, QWidget* owner) { return PickBitmap(d, owner); });
}

std::vector<int> frmWidgetDialog::pickBitmaps() {
    return runPicker([](Designer& d, QWidget* owner) { return PickBitmaps(d, owner); });
}

// ---- opening ----------------------------------------------------------------------------------------

void RaiseWidgetDialog(QWidget* dialog) {
    WindowRegistry::bringToFront(dialog);
}

frmWidgetDialog* OpenWidgetDialogOf(const Designer& d, int kind) {
    // The constructor registers widget kinds only, so for any other kind there is no entry to look
    // up.
    if (!Kind::isWidget(kind)) return nullptr;
    return WindowRegistry::of(d).find<frmWidgetDialog>(WindowRegistry::kindKey(kind));
}
