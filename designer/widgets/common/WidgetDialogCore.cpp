/*
 * Carries a widget property dialog from opening to closing: the input gathers in a working copy,
 * and the project's record changes in the two commits and in cancel. Add and Edit each run in two
 * steps, so that the kind's own fields can be validated in between; a commit tests neither slot
 * nor name and relies on its check having just returned Ok. The remembered form, slot and own name
 * tell later calls whether the slot still holds the same widget. Cancel and handOff act on a
 * widget that commitAdd has marked as added.
 */
#include "widgets/common/WidgetDialogCore.h"

#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/ProjectRecordIo.h"
#include "core/TreeNodes.h"
#include "platform/RecordIo.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"
#include "widgets/common/WidgetDialogState.h"

#include <algorithm>

QString WidgetDialogMessage(WidgetDialogStatus status, std::string_view kindName) {
    const QString kind = QString::fromLatin1(kindName.data(), static_cast<qsizetype>(kindName.size()));
    switch (status) {
    case WidgetDialogStatus::Ok:
        return {};
    case WidgetDialogStatus::MaxWidgets:
        return MaxWidgetsMessage;
    case WidgetDialogStatus::DuplicateName:
        return DuplicateNameMessage;
    case WidgetDialogStatus::FormGone:
        return QStringLiteral("The form of this dialog no longer exists. Nothing was added.");
    case WidgetDialogStatus::WidgetGone:
        return QStringLiteral("The widget of this dialog is no longer on its form. Nothing was changed.");
    case WidgetDialogStatus::NotThisKind:
        return QStringLiteral("The selected object is not a ") + kind +
               QStringLiteral(". Nothing can be edited.");
    }
    return {};
}

WidgetDialogCore::WidgetDialogCore(Designer& d, int kind) : d_(d), kind_(kind) {
    // A kind that isWidget rejects keeps a blank working copy; the same test in the destructor
    // stops such a code from indexing Working.
    if (Kind::isWidget(kind_)) work_ = d_.WidgetDialogs.Working[static_cast<std::size_t>(kind_)];
}

WidgetDialogCore::~WidgetDialogCore() {
    // Stored whatever the phase, so input that was never added or applied also returns at the next
    // opening.
    if (Kind::isWidget(kind_)) d_.WidgetDialogs.Working[static_cast<std::size_t>(kind_)] = work_;
}

std::string WidgetDialogCore::namePrefix() const {
    return std::string(Kind::namePrefix(kind_));
}

bool WidgetDialogCore::formExists() const {
    return validForm(form_) && d_.ScreenTable[static_cast<std::size_t>(form_)].used();
}

// A used slot proves nothing by itself, since a freed slot can be taken by another widget. The
// name compared is ownName_, not work_.Name, because the user may have typed a new name that no
// commit has written yet.
bool WidgetDialogCore::holdsOwnWidget() const {
    if (!formExists() || !validSlot(slot_)) return false;
    const WidgetRecord& r = d_.Widget(form_, slot_);
    return r.used() && r.Name == ownName_ && r.Kind == kind_;
}

WidgetDialogStatus WidgetDialogCore::startNew() {
    added_ = false;
    ownName_.clear();
    form_ = d_.CurrentScreen;
    slot_ = FindFreeWidgetSlot(d_, form_);
    // slot_ stays negative here, so a later checkAdd searches again and can still succeed if a
    // slot has been freed.
    if (slot_ < 0) {
        phase_ = WidgetDialogPhase::Full;
        return WidgetDialogStatus::MaxWidgets;
    }
    objectId_ = ObjectIdFor(slot_, d_.ScreenTable[static_cast<std::size_t>(form_)].Type);
    // The number is that of the slot found now. If checkAdd has to move from slot 4 to slot 7, the
    // name still ends in 4 unless the user changes it.
    work_.Name = namePrefix() + std::to_string(slot_);
    work_.Top = 0;
    work_.Left = 0;
    work_.TouchZone = 0;
    work_.TouchZoneOffset = 0;
    work_.SoundEvent = 0;
    work_.NotifyHostEvent = 0;
    work_.FunctionCode = 0;
    for (int i = 0; i < 8; ++i) work_.FunctionByte[static_cast<std::size_t>(i)] = 0;
    // Fields not reset above, such as BorderColor, keep what the last dialog of this kind left in
    // the working copy.
    work_.BeepDuration = 100;
    phase_ = WidgetDialogPhase::Adding;
    return WidgetDialogStatus::Ok;
}

WidgetDialogStatus WidgetDialogCore::startLoad() {
    added_ = false;
    form_ = d_.CurrentScreen;
    slot_ = d_.CurrentWidget;
    // The order matters: the form and slot are proved valid before they index a record. A failed
    // load leaves the working copy as it was.
    if (!formExists() || !validSlot(slot_) || !d_.Widget(form_, slot_).used() ||
        d_.Widget(form_, slot_).Kind != kind_) {
        phase_ = WidgetDialogPhase::Idle;
        return WidgetDialogStatus::NotThisKind;
    }
    work_ = d_.Widget(form_, slot_);
    ownName_ = work_.Name;
    objectId_ = work_.ObjectID;
    phase_ = WidgetDialogPhase::Editing;
    return WidgetDialogStatus::Ok;
}

void WidgetDialogCore::setName(std::string name) {
    // Duplicates are not looked for here; checkAdd and checkEdit do that.
    if (!name.empty()) work_.Name = std::move(name);
}

WidgetDialogStatus WidgetDialogCore::checkAdd() {
    if (!formExists()) return WidgetDialogStatus::FormGone;
    if (!validSlot(slot_) || d_.Widget(form_, slot_).used()) {
        // Another dialog, a paste or a duplicate took the slot since New.
        const int free = FindFreeWidgetSlot(d_, form_);
        if (free < 0) return WidgetDialogStatus::MaxWidgets;
        slot_ = free;
    }
    // Computed again because the slot may just have changed, and the ID depends on it.
    objectId_ = ObjectIdFor(slot_, d_.ScreenTable[static_cast<std::size_t>(form_)].Type);
    if (WidgetNameExists(d_, work_.Name, form_)) return WidgetDialogStatus::DuplicateName;
    return WidgetDialogStatus::Ok;
}

// Writes what Add and Edit have in common. Position, selection, placement and ObjectID are left
// out because the two commits treat them differently.
void WidgetDialogCore::writeCommon(WidgetRecord& r) const {
    r.KindName = std::string(Kind::name(kind_));
    r.Kind = static_cast<std::int16_t>(kind_);
    r.Index = static_cast<std::int16_t>(slot_);
    r.Name = work_.Name;
    r.TouchZone = work_.TouchZone;
    r.TouchZoneOffset = work_.TouchZoneOffset;
    r.SoundEvent = work_.SoundEvent;
    r.NotifyHostEvent = work_.NotifyHostEvent;
    r.BeepDuration = work_.BeepDuration;
    r.FunctionCode = work_.FunctionCode;
    for (std::size_t i = 0; i < 8; ++i) r.FunctionByte[i] = work_.FunctionByte[i];
    r.TreeKey = WidgetKey(form_, slot_);
}

void WidgetDialogCore::commitAdd(const WidgetKindWriter& writeKind) {
    WidgetRecord& r = d_.Widget(form_, slot_);
    writeCommon(r);
    r.Left = 0;
    r.Top = 0;
    r.Selected = 0;
    // WidgetToDraw passes over a record whose Placed is not VbTrue, so the new widget stays off
    // the canvas until it is placed.
    r.Placed = 0;
    r.AddedSpare = 0;
    r.ObjectID = static_cast<std::int16_t>(objectId_);
    // Runs after the common fields, so the kind's writer has the last word on the record. The tree
    // node and the signal follow, when the record is complete.
    if (writeKind) writeKind(work_, r, true);
    AddWidgetNode(d_, d_.Tree, form_, slot_);
    ownName_ = r.Name;
    added_ = true;
    phase_ = WidgetDialogPhase::Added;
    emit d_.events.widgetChanged(form_, slot_);
}

WidgetDialogStatus WidgetDialogCore::checkEdit() {
    if (!holdsOwnWidget()) return WidgetDialogStatus::WidgetGone;
    // An unchanged name skips the search, which is given no slot to leave out and would meet the
    // widget's own record.
    if (work_.Name != ownName_ && WidgetNameExists(d_, work_.Name, form_))
        return WidgetDialogStatus::DuplicateName;
    return WidgetDialogStatus::Ok;
}

void RefreshBitmapSlots(const Designer& d, WidgetRecord& w, int count) {
    // A count beyond the array is cut to its size, and a negative one changes nothing.
    const int n = std::clamp(count, 0, static_cast<int>(w.BitmapSlot.size()));
    for (int i = 0; i < n; ++i)
        w.BitmapSlot[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(FindBitmapSlot(d, w.BitmapName[i]));
}

bool EditWritesObjectId(int kind) {
    switch (kind) {
    case Kind::Button:
    case Kind::BarGraph:
    case Kind::NumberBox:
    case Kind::PictureBox:
    case Kind::Image:
    case Kind::Chart:
        return true;
    default:
        return false;
    }
}

namespace {

// The record as the project file holds it.
QByteArray savedWidgetBytes(const WidgetRecord& r) {
    // Using the file writer for the comparison means that a field added to WriteWidgetRecord takes
    // part in commitEdit's test without further code.
    RecordWriter out;
    WriteWidgetRecord(out, r);
    return out.data();
}

} // namespace

void WidgetDialogCore::commitEdit(const WidgetKindWriter& writeKind) {
    WidgetRecord& r = d_.Widget(form_, slot_);
    // Must be taken before writeCommon, because r refers to the live record.
    const QByteArray before = savedWidgetBytes(r);
    writeCommon(r);
    if (EditWritesObjectId(kind_)) {
        // By the rule in the header, slot 5 on a Window1 form gets 5 + 64 = 69.
        objectId_ = ObjectIdFor(slot_, d_.ScreenTable[static_cast<std::size_t>(form_)].Type);
        r.ObjectID = static_cast<std::int16_t>(objectId_);
    }
    if (writeKind) writeKind(work_, r, false);
    // Without this, the next checkEdit after a rename would compare the old name and report
    // WidgetGone.
    ownName_ = r.Name;
    added_ = false;
    // An Edit that leaves the record as Save writes it changes nothing to announce.
    if (savedWidgetBytes(r) != before) emit d_.events.widgetChanged(form_, slot_);
    RenameWidgetNode(d_, d_.Tree, form_, slot_);
    RedrawCurrentScreen(d_);
    // The main window's labels follow the highlighted widget's new name and size.
    if (d_.Editor.SelectionActive && d_.CurrentWidgetKind != Kind::Form && d_.CurrentScreen == form_ &&
        d_.CurrentWidget == slot_) {
        d_.Main.showWidgetLabels(r);
        emit d_.events.mainWindowChanged();
    }
}

WidgetDialogStatus WidgetDialogCore::cancel() {
    if (!added_) return WidgetDialogStatus::Ok;
    if (!holdsOwnWidget()) return WidgetDialogStatus::WidgetGone;
    // Clearing the name is what frees the slot; the other fields stay as they were.
    d_.Widget(form_, slot_).Name.clear();
    RemoveWidgetNode(d_, d_.Tree, form_, slot_);
    added_ = false;
    // The slot and the working copy are kept, so the same input can be added again.
    phase_ = WidgetDialogPhase::Adding;
    emit d_.events.widgetChanged(form_, slot_);
    return WidgetDialogStatus::Ok;
}

WidgetHandOff WidgetDialogCore::handOff() {
    if (!added_) return WidgetHandOff::None;
    // Cleared before the tests, so a second call returns None whatever this one returns.
    added_ = false;
    if (!holdsOwnWidget()) return WidgetHandOff::WidgetGone;
    if (form_ != d_.CurrentScreen) return WidgetHandOff::FormNotCurrent;
    d_.Editor.PlacingWidget = true;
    d_.PlacingWidgetIndex = static_cast<std::int16_t>(slot_);
    d_.PlacingWidgetKind = static_cast<std::int16_t>(kind_);
    return WidgetHandOff::Placing;
}

std::optional<std::int16_t> ReadTypedInt16(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    const auto value = VbNumber::toNumber(text);
    if (!value) return std::nullopt;
    // Held in range before the cast, as converting an out-of-range double to a 16-bit integer is
    // undefined. 2.5 gives 2, 3.5 gives 4 and 40000 gives 32767.
    const double v = std::clamp(VbNumber::roundHalfEven(*value), -32768.0, 32767.0);
    return static_cast<std::int16_t>(v);
}

std::optional<std::int16_t> ReadBeepDuration(QStringView text) {
    const auto v = ReadTypedInt16(text);
    if (!v) return std::nullopt;
    // Out-of-range input is pulled to the nearest limit, not refused: -3 gives 0 and 300 gives
    // 255.
    return static_cast<std::int16_t>(std::clamp<int>(*v, 0, 255));
}

std::optional<std::int16_t> ReadFunctionByteValue(QStringView text) {
    if (text.isEmpty()) return std::nullopt;
    const auto value = VbNumber::toNumber(text);
    // The range is tested before rounding, so -0.2 is refused although it would round to 0, while
    // 255.7 passes, rounds to 256 and is brought back to 255.
    if (!value || *value < 0 || *value >= 256) return std::nullopt;
    return static_cast<std::int16_t>(std::min(VbNumber::roundHalfEven(*value), 255.0));
}
