/*
 * Runs the add and edit dialog of forms on a working copy, ScreenDialogState; the form table
 * itself is written in Add, Edit and Cancel. A session starts with InitNewScreenDialog or
 * LoadScreenDialog, which set the mode flags that Add, Edit, Cancel and Close test before they
 * act. Add and Edit check the name, pass the copy through ValidateScreenDialog and then store it
 * with writeRecord. After an Add, FormAdded and AddedName tie the dialog to the form it wrote:
 * Cancel frees that form or Close makes it current, and whichever runs first clears FormAdded, so
 * the other does nothing.
 */
#include "widgets/screen/ScreenDialogModel.h"

#include "core/CopyPaste.h"
#include "core/Designer.h"
#include "core/DrawScreen.h"
#include "core/MainWindowState.h"
#include "core/TreeNodes.h"
#include "platform/Ansi.h"
#include "platform/UiHooks.h"
#include "platform/VbNumber.h"
#include "resources/Bitmap.h"

#include <algorithm>

namespace {

// A box holding a number that fits the 16-bit field; negatives become 0. Anything else (empty, not a
// number, too big for 16 bits) leaves the field as it was.
void readBox(const QString& text, std::int16_t& field) {
    if (text.isEmpty()) return;
    const auto number = VbNumber::toNumber(text);
    if (!number) return;
    // The range is tested before the sign: "-5" ends as 0, but "-40000" does not fit 16 bits and
    // leaves the field alone.
    const auto whole = VbNumber::toInt16(*number);
    if (!whole) return;
    field = std::max<std::int16_t>(*whole, 0);
}

// Forces the index into the range of the bitmap arrays, so a -1 for no selection still reaches
// entry 0. With one choice in the list the result is 0 for every input.
int listIndex(const ScreenDialogState& s) {
    return std::clamp<int>(s.ListIndex, 0, ScreenBitmapChoices - 1);
}

std::int16_t borderOffset(int borderStyle) {
    switch (borderStyle) {
    case 1:
        return 1;
    case 2:
        return 3;
    default:
        return 0;
    }
}

// The caller must have checked s.ID, which indexes the table here without a test. Record fields
// the dialog does not hold, such as uiUpdateRate, keep their values.
void writeRecord(Designer& d, const ScreenDialogState& s) {
    ScreenRecord& r = d.ScreenTable[s.ID];
    const int i = listIndex(s);
    r.Name = s.Name;
    r.ID = s.ID;
    r.ObjectCode = s.ObjectCode;
    r.Left = s.Left;
    r.Top = s.Top;
    r.Width = s.Width;
    r.Height = s.Height;
    r.Type = s.Type;
    r.Style = s.Style;
    r.BorderStyle = s.BorderStyle;
    r.BackStyle = s.BackStyle;
    r.uiMode = s.uiMode;
    r.BackgroundBitmapValid = s.BackgroundBitmapValid;
    r.BackColor = s.BackColor;
    r.BorderColor = s.BorderColor;
    r.TransparentColor = s.TransparentColor;
    r.OffsetX = s.OffsetX;
    r.OffsetY = s.OffsetY;
    // The key comes from the slot number alone, so renaming a form does not change it.
    r.Key = ScreenKey(s.ID);
    r.BackgroundBitmapSlot = s.BitmapSlot[static_cast<std::size_t>(i)];
    r.BackgroundBitmap = s.BitmapFile[static_cast<std::size_t>(i)];
}

// True while form s.ID is still the form the last Add wrote (nothing deleted or replaced it since).
bool addedFormStillThere(const Designer& d, const ScreenDialogState& s) {
    if (!validForm(s.ID)) return false;
    const ScreenRecord& r = d.ScreenTable[s.ID];
    // A used slot is not proof enough: if Add wrote "Screen_3" and another form has since been put
    // in slot 3, the differing name gives it away.
    return r.used() && r.Name == s.AddedName && r.Key == ScreenKey(s.ID);
}

void setLabels(Designer& d, const ScreenRecord& r, int form) {
    // The labels are filled before the signal goes out, so a listener that reads them at once sees
    // the new form.
    d.Main.showFormLabels(r, form);
    emit d.events.mainWindowChanged();
}

// Form `form` becomes the form on the canvas and the selected object, as a click on its tree node
// makes it (nothing is sent to the module).
void makeCurrentForm(Designer& d, int form) {
    const ScreenRecord& r = d.ScreenTable[form];
    d.Editor.MouseEditMode = EditMode::None;
    DeselectScreenWidgets(d);
    // Old marks go before the new one is set, which leaves just this form's node marked.
    ClearNodeMarks(d.Tree);
    MarkScreenNode(d.Tree, r.Key);
    d.Editor.CopyAllowed = true;
    d.CurrentScreen = static_cast<std::int16_t>(form);
    // A selected form uses the same fields as a selected widget: CurrentWidget then holds the form
    // number, and the kind tells the two cases apart.
    d.CurrentWidget = static_cast<std::int16_t>(form);
    d.CurrentWidgetKind = Kind::Form;
    d.CurrentWidgetName = r.Name;
    d.Editor.SelectionActive = true;
    setLabels(d, r, form);
    // The bars and the drawing are for CurrentScreen, so both calls must follow its assignment.
    UpdateUsageBars(d, d.CurrentScreen);
    RedrawCurrentScreen(d);
}

// The form on the canvas went away: form 0 becomes current and selected, as after deleting a form.
void returnToFormZero(Designer& d) {
    const ScreenRecord& r = d.ScreenTable[0];
    d.CurrentScreen = 0;
    d.CurrentWidget = 0;
    d.CurrentWidgetKind = Kind::Form;
    d.CurrentWidgetName = r.Name;
    d.Editor.SelectionActive = true;
    setLabels(d, r, 0);
    // Unlike makeCurrentForm, this leaves copying off and marks the clipboard as empty.
    d.Editor.CopyAllowed = false;
    d.Editor.ClipboardFull = false;
    d.Editor.MouseEditMode = EditMode::None;
    ClearNodeMarks(d.Tree);
    MarkScreenNode(d.Tree, r.Key);
    UpdateUsageBars(d, d.CurrentScreen);
    RedrawCurrentScreen(d);
}

// The messages of Add and Edit for a failed validation.
void reportValidation(Designer& d, std::int16_t result, bool onAdd) {
    // Only the position message is worded differently for Add and Edit. Valid reaches the default
    // branch and shows nothing.
    switch (result) {
    case ScreenValidation::BitmapSize:
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::BitmapSize));
        break;
    case ScreenValidation::Position:
        ShowMessage(d.ui, QString::fromLatin1(onAdd ? ScreenDialogText::PositionOnAdd
                                                    : ScreenDialogText::PositionOnEdit));
        break;
    case ScreenValidation::WindowSize:
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::WindowSize));
        break;
    default:
        break;
    }
}

} // namespace

bool InitNewScreenDialog(Designer& d, ScreenDialogState& s, int layer) {
    s.AddMode = true;
    s.EditMode = false;
    s.FormAdded = 0;
    s.AddedName.clear();
    // The slot is noted, not reserved: the table stays unchanged until Add, which tests the slot
    // again.
    const int free = FindFreeScreenSlot(d);
    if (free < 0) {
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::Full));
        // With Full set, ScreenDialogAdd answers NotAllowed. The fields not set above keep their
        // earlier values.
        s.Full = true;
        s.Name.clear();
        return false;
    }
    s.Full = false;
    s.ID = static_cast<std::int16_t>(free);
    s.ObjectCode = Kind::Form;
    s.BitmapSlot.fill(-1);
    s.BitmapFile.fill(std::string());
    s.uiMode = 1;
    s.BackgroundBitmapValid = 0;
    s.Style = 0;
    s.BackStyle = 0;
    s.BorderStyle = 0;
    s.OffsetX = 0;
    s.OffsetY = 0;
    s.BackColor = d.ObjectColors.ActiveButtonFace;
    s.TransparentColor = 0;
    s.BorderColor = d.ObjectColors.ActiveWindowFrame;
    s.ListIndex = 0;
    s.Left = 0;
    s.Top = 0;
    switch (layer) {
    case Layer::Window1:
        s.NamePrefix = "Window1_";
        s.Type = Layer::Window1;
        s.Width = 320;
        s.Height = 240;
        break;
    case Layer::Window2:
        s.NamePrefix = "Window2_";
        s.Type = Layer::Window2;
        s.Width = 128;
        s.Height = 128;
        break;
    // Any layer that is not one of the two windows counts as a screen and gets the LCD size, which
    // validation later enforces.
    default:
        s.NamePrefix = "Screen_";
        s.Type = Layer::Screen;
        s.Width = d.LcdWidth;
        s.Height = d.LcdHeight;
        break;
    }
    // The number is the slot: free slot 3 gives "Screen_3" or "Window1_3". Whether the name is
    // already taken is not tested until Add.
    s.Name = s.NamePrefix + std::to_string(free);
    s.NameRefused = false;
    return true;
}

void LoadScreenDialog(Designer& d, ScreenDialogState& s, int form) {
    s.AddMode = false;
    s.EditMode = true;
    s.Full = false;
    s.FormAdded = 0;
    s.AddedName.clear();
    s.NameRefused = false;
    // The form number is the slot itself: a record whose ID field says otherwise must not send Edit
    // to another slot.
    s.ID = static_cast<std::int16_t>(form);
    s.ListIndex = 0;
    // For an invalid number such as -1 the copied fields keep their earlier values.
    // ScreenDialogEdit tests the ID again and answers FormGone.
    if (!validForm(form)) return;
    const ScreenRecord& r = d.ScreenTable[form];
    s.Name = r.Name;
    s.ObjectCode = r.ObjectCode;
    s.Left = r.Left;
    s.Top = r.Top;
    s.Width = r.Width;
    s.Height = r.Height;
    s.Type = r.Type;
    s.Style = r.Style;
    s.BorderStyle = r.BorderStyle;
    s.BackStyle = r.BackStyle;
    s.uiMode = r.uiMode;
    s.BackgroundBitmapValid = r.BackgroundBitmapValid;
    s.BackColor = r.BackColor;
    s.BorderColor = r.BorderColor;
    s.TransparentColor = r.TransparentColor;
    s.BitmapFile.fill(std::string());
    s.BitmapSlot.fill(-1);
    s.BitmapFile[0] = r.BackgroundBitmap;
    // The record's own BackgroundBitmapSlot is passed over, because removing bitmaps renumbers the
    // slots and the file name still finds the right one.
    s.BitmapSlot[0] = static_cast<std::int16_t>(FindBitmapSlot(d, r.BackgroundBitmap));
}

void SetScreenDialogName(ScreenDialogState& s, const QString& text) {
    // Emptying the box also lifts an earlier refusal, so Add or Edit then goes on with the last
    // good name.
    if (text.isEmpty()) {
        s.NameRefused = false;
        return;
    }
    if (auto bytes = Ansi::fromUnicode(text)) {
        s.Name = std::move(*bytes);
        s.NameRefused = false;
    } else {
        // Name keeps its last good bytes. The flag makes Add and Edit stop, so the old name is not
        // stored silently in place of the refused text.
        s.NameRefused = true;
    }
}

std::int16_t ValidateScreenDialog(const Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes) {
    readBox(boxes.Width, s.Width);
    readBox(boxes.Height, s.Height);
    readBox(boxes.Top, s.Top);
    readBox(boxes.Left, s.Left);
    // Only the upper limit is applied here, since readBox has turned typed negatives into 0. On an
    // LCD 320 wide, Left 400 becomes 320, and a window of valid size then fails the position test
    // below.
    s.Top = std::min(s.Top, d.LcdHeight);
    s.Left = std::min(s.Left, d.LcdWidth);

    // The offsets follow from the border style and LoadScreenDialog does not load them, so they
    // are worked out before each write: style 2 gives 3 for both.
    s.OffsetX = borderOffset(s.BorderStyle);
    s.OffsetY = s.OffsetX;

    s.ValidationResult = ScreenValidation::Valid;
    s.BackgroundBitmapValid = 0;
    // The choice is kept by name: the slot is looked up again, since removing bitmaps renumbers them.
    const int slot = ScreenDialogBitmapSlot(d, s);
    s.BitmapSlot[static_cast<std::size_t>(listIndex(s))] = static_cast<std::int16_t>(slot);
    int bw = 0, bh = 0;
    // The bitmap counts only with Style 1, a slot that was found and a size above 0. Otherwise the
    // flag stays 0 and no size is compared, so a missing bitmap does not fail validation.
    if (s.Style == 1 && slot != -1) {
        bw = BitmapWidthBySlot(d, slot);
        bh = BitmapHeightBySlot(d, slot);
        if (bw > 0 && bh > 0) s.BackgroundBitmapValid = 1;
    }
    // Captures by reference and so compares with the form's size at the moment of the call. For a
    // screen the call must come after Width and Height are set to the LCD size.
    const auto bitmapMismatch = [&] {
        return s.BackgroundBitmapValid == 1 && (bw != s.Width || bh != s.Height);
    };

    switch (s.Type) {
    case Layer::Screen:
        // A screen always fills the LCD, so typed values are replaced and not refused. Only the
        // bitmap can fail: one of 128 x 128 on a 320 x 240 LCD gives BitmapSize.
        s.Left = 0;
        s.Top = 0;
        s.Width = d.LcdWidth;
        s.Height = d.LcdHeight;
        if (bitmapMismatch()) {
            s.ValidationResult = ScreenValidation::BitmapSize;
            s.BackgroundBitmapValid = 0;
        }
        break;
    case Layer::Window1:
    case Layer::Window2: {
        const double frameBufferKB =
            s.Type == Layer::Window1 ? d.Window1FrameBufferKB : d.Window2FrameBufferKB;
        // Two bytes a pixel, in units of 1024 bytes: 320 x 240 needs 150 and 128 x 128 needs 32.
        // The fraction matters: 322 x 240 needs 150.9375, which whole-number division would cut to
        // 150 and let into a buffer of 150.
        const double kilobytes = double(s.Width) * 2.0 * double(s.Height) / 1024.0;
        const bool sizeOk = s.Width % 2 == 0 && s.Width >= 4 && s.Height >= 4 && s.Width <= d.LcdWidth &&
                            s.Height <= d.LcdHeight && s.Height % 2 == 0 && kilobytes <= frameBufferKB;
        if (!sizeOk) {
            // A wrong size ends the checks, so the bitmap and the position are not judged against
            // a size that has to change anyway.
            s.ValidationResult = ScreenValidation::WindowSize;
            break;
        }
        if (bitmapMismatch()) {
            s.ValidationResult = ScreenValidation::BitmapSize;
            s.BackgroundBitmapValid = 0;
        }
        // Runs after the bitmap test and replaces its result, so a window that fails both reports
        // Position. Touching the edge is allowed: Left 192 and Width 128 make exactly 320 and fit
        // an LCD 320 wide.
        if (int(s.Top) + s.Height > d.LcdHeight || int(s.Left) + s.Width > d.LcdWidth)
            s.ValidationResult = ScreenValidation::Position;
        break;
    }
    default:
        break;
    }

    // Written back after a failure too, so the boxes show the values that were checked. A box that
    // could not be read gets the value the field already had.
    boxes.Top = QString::number(s.Top);
    boxes.Left = QString::number(s.Left);
    boxes.Width = QString::number(s.Width);
    boxes.Height = QString::number(s.Height);
    return s.ValidationResult;
}

ScreenDialogOutcome ScreenDialogAdd(Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes) {
    // One Add per session: FormAdded blocks a second one until Cancel or Close clears it or the
    // dialog is started again.
    if (!s.AddMode || s.Full || s.FormAdded == VbTrue) return ScreenDialogOutcome::NotAllowed;
    if (s.NameRefused) {
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::NameNotKept));
        return ScreenDialogOutcome::NameRefused;
    }
    // The name is settled before validation, which rewrites the boxes, so a taken name leaves them
    // as typed.
    if (ScreenNameExists(d, s.Name) == VbTrue) {
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::NameTaken));
        return ScreenDialogOutcome::NameTaken;
    }
    if (ValidateScreenDialog(d, s, boxes) != ScreenValidation::Valid) {
        reportValidation(d, s.ValidationResult, true);
        return ScreenDialogOutcome::Invalid;
    }
    // The slot taken when the dialog opened may have been filled since (a pasted form): never write
    // over a form in use.
    if (!validForm(s.ID) || d.ScreenTable[s.ID].used()) {
        const int free = FindFreeScreenSlot(d);
        if (free < 0) {
            ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::Full));
            return ScreenDialogOutcome::Full;
        }
        // Only the slot changes, not the name: a form proposed as "Screen_3" can end up in slot 4
        // and still be called that.
        s.ID = static_cast<std::int16_t>(free);
    }
    writeRecord(d, s);
    // Widgets left in the slot by a form that was there before must not come back with the new one.
    for (int w = 0; w < MaxWidgets; ++w) d.Widget(s.ID, w).Name.clear();
    // The record has to be complete by now, because AddScreenNode is given just the form number
    // and must find the rest in the table.
    AddScreenNode(d, d.Tree, s.ID);
    emit d.events.formChanged(s.ID);
    UpdateUsageBars(d, d.CurrentScreen); // the form count; the canvas stays as it is
    // The form is not made current here; that waits for Close, which relies on these two values.
    // AddedName is a separate copy because Name goes on following the name box.
    s.FormAdded = VbTrue;
    s.AddedName = s.Name;
    return ScreenDialogOutcome::Done;
}

ScreenDialogOutcome ScreenDialogEdit(Designer& d, ScreenDialogState& s, ScreenBoxTexts& boxes) {
    if (!s.EditMode) return ScreenDialogOutcome::NotAllowed;
    if (!validForm(s.ID) || !d.ScreenTable[s.ID].used()) return ScreenDialogOutcome::FormGone;
    if (s.NameRefused) {
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::NameNotKept));
        return ScreenDialogOutcome::NameRefused;
    }
    // Checked against the edited form itself, so keeping its own name always passes.
    if (s.Name != d.ScreenTable[s.ID].Name && ScreenNameExists(d, s.Name) == VbTrue) {
        ShowMessage(d.ui, QString::fromLatin1(ScreenDialogText::NameTaken));
        return ScreenDialogOutcome::NameTaken;
    }
    if (ValidateScreenDialog(d, s, boxes) != ScreenValidation::Valid) {
        reportValidation(d, s.ValidationResult, false);
        return ScreenDialogOutcome::Invalid;
    }
    // Copied before the overwrite so that formChanged is sent only for a real difference; pressing
    // Edit again with nothing changed sends none.
    const ScreenRecord before = d.ScreenTable[s.ID];
    writeRecord(d, s);
    s.FormAdded = 0;
    if (!(d.ScreenTable[s.ID] == before)) emit d.events.formChanged(s.ID);
    RenameScreenNode(d, d.Tree, s.ID);
    // The labels of the main window follow the form on the canvas and the selected object.
    if (validForm(d.CurrentScreen))
        d.Main.lblScreenName = Ansi::toUnicode(d.ScreenTable[d.CurrentScreen].Name);
    // All three tests are needed: CurrentWidget is a form number only when the kind is Form, and
    // without that test a selected widget 2 would pass for form 2.
    if (d.Editor.SelectionActive && d.CurrentWidgetKind == Kind::Form && d.CurrentWidget == s.ID) {
        const ScreenRecord& r = d.ScreenTable[s.ID];
        d.CurrentWidgetName = r.Name;
        d.Main.lblWidName = Ansi::toUnicode(r.Name);
        d.Main.lblObjWidth = QString::number(r.Width);
        d.Main.lblObjHeight = QString::number(r.Height);
    }
    emit d.events.mainWindowChanged();
    RedrawCurrentScreen(d);
    return ScreenDialogOutcome::Done;
}

bool ScreenDialogCancel(Designer& d, ScreenDialogState& s) {
    if (!s.AddMode || s.FormAdded != VbTrue) return false;
    // Cleared before the test below, so a later Cancel or Close stops at once even when the form
    // is already gone.
    s.FormAdded = 0;
    if (!addedFormStillThere(d, s)) return false; // deleted meanwhile: nothing left to free
    const int form = s.ID;
    // Clearing the name is what frees a slot, for the form and for its widgets; the other fields
    // keep their old contents.
    d.ScreenTable[form].Name.clear();
    for (int w = 0; w < MaxWidgets; ++w) d.Widget(form, w).Name.clear();
    RemoveScreenNode(d, d.Tree, form);
    emit d.events.formChanged(form);
    // A group selected on this form would refer to widgets whose names have just been cleared.
    if (d.GroupSelection.Screen == form) d.GroupSelection.Active = VbFalse;
    s.AddedName.clear();
    // Another form is on the canvas, so only the usage bars need an update, and false tells the
    // caller that the current form stayed the same.
    if (d.CurrentScreen != form) {
        UpdateUsageBars(d, d.CurrentScreen);
        return false;
    }
    returnToFormZero(d);
    DisableObjectEditControls(d);
    return true;
}

bool ScreenDialogClose(Designer& d, ScreenDialogState& s) {
    if (!s.AddMode || s.FormAdded != VbTrue) return false;
    s.FormAdded = 0;
    // When the added form was deleted or replaced meanwhile, the current form and selection stay
    // as they are.
    if (!addedFormStillThere(d, s)) return false;
    makeCurrentForm(d, s.ID);
    EnableObjectEditControls(d);
    return true;
}

void ScreenDialogTakeBitmap(const Designer& d, ScreenDialogState& s, int slot) {
    // A slot out of range, like an unused one below, leaves the earlier choice in place.
    if (slot < 0 || slot >= MaxBitmaps) return;
    const BitmapRecord& b = d.BitmapTable[static_cast<std::size_t>(slot)];
    if (!b.used()) return;
    const auto i = static_cast<std::size_t>(listIndex(s));
    s.BitmapSlot[i] = static_cast<std::int16_t>(slot);
    // The name is the lasting part of the choice: validation looks it up again and overwrites the
    // slot stored above.
    s.BitmapFile[i] = b.FileName;
}

// Leaves the state unchanged, so the result can differ from the stored BitmapSlot until the next
// validation.
int ScreenDialogBitmapSlot(const Designer& d, const ScreenDialogState& s) {
    return FindBitmapSlot(d, s.BitmapFile[static_cast<std::size_t>(listIndex(s))]);
}
