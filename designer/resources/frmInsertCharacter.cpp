/*
 * Shows the character table of one font slot and appends the clicked character to a text box
 * chosen by the opener. The opener leaves the target and the slot in d.Fonts, and the constructor
 * copies them. A click stores its character in d.Fonts.InsertCharChoice, and Insert reads it from
 * there, finds the target box in the window registry and adds the text at its end. Text boxes must
 * have been registered with RegisterInsertCharTarget under the same target number.
 */
#include "resources/frmInsertCharacter.h"
#include "core/QtWindowRegistry.h"
#include "resources/FontState.h"

#include "core/Designer.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/FontConverter.h"
#include "resources/FontPictureView.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// One zero byte, not an empty string. Clicks on codes below 32 are ignored, so this value cannot
// be mistaken for a real choice.
const std::string NoChoice(1, '\0');

} // namespace

frmInsertCharacter::frmInsertCharacter(Designer& d, QWidget* parent)
    : QDialog(parent), d_(d), watch_(d, this, [this](ResourceWindowWatch::Change change) {
          // The slot may hold another font now, or none.
          if (change == ResourceWindowWatch::Change::PropertiesChanged) return;
          // The font is loaded before the redraw, since drawMap relies on hasFont_ and mapFont_.
          // The old choice is dropped because it was made from the former font.
          loadFont();
          d_.Fonts.InsertCharChoice = NoChoice;
          panel1_->clear();
          panel2_->clear();
          drawMap(-1);
      }) {
    setObjectName(QStringLiteral("frmInsertCharacter"));
    setAttribute(Qt::WA_DeleteOnClose);

    Pic = new FontPictureView(this);
    Pic->setObjectName(QStringLiteral("Pic"));
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdInsert->setObjectName(QStringLiteral("cmdInsert"));
    // Keeps Enter from pressing this button just because it is in a dialog.
    cmdInsert->setAutoDefault(false);
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    SB = new QStatusBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setSizeGripEnabled(false);
    panel1_ = QtWindowHelpers::textLabel("Panel1", SB);
    panel1_->setMinimumWidth(60);
    panel2_ = QtWindowHelpers::textLabel("Panel2", SB);
    panel2_->setMinimumWidth(60);
    SB->addWidget(panel1_);
    SB->addWidget(panel2_, 1);

    QHBoxLayout* buttons = QtWindowHelpers::closingButtons({cmdInsert, cmdClose});
    auto* main = new QVBoxLayout(this);
    main->addWidget(Pic);
    main->addLayout(buttons);
    main->addWidget(SB);
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(Pic, &FontPictureView::mouseMoved, this, &frmInsertCharacter::Pic_MouseMove);
    connect(Pic, &FontPictureView::clicked, this, &frmInsertCharacter::Pic_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmInsertCharacter::cmdInsert_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Load: the opener's choices are read now and kept while the map is open.
    target_ = d_.Fonts.InsertCharTarget;
    fontSlot_ = d_.Fonts.InsertCharFontSlot;
    setWindowTitle(QStringLiteral("Insert Character[Font") + QString::number(fontSlot_) +
                   QStringLiteral(" character set]"));
    // The choice lives in the designer and outlasts this window, so it is reset on opening as well
    // as on closing.
    d_.Fonts.InsertCharChoice = NoChoice;
    panel1_->clear();
    panel2_->clear();

    loadFont();
    drawMap(-1);
}

void frmInsertCharacter::loadFont() {
    // A freed slot keeps the face of the font it held, but holds no font.
    hasFont_ = fontSlot_ >= 0 && fontSlot_ < MaxFonts && d_.FontTable[fontSlot_].used() &&
               !d_.FontTable[fontSlot_].FaceName.empty();
    if (hasFont_) {
        const FontRecord& f = d_.FontTable[fontSlot_];
        mapFont_ = CharacterMap::MapFont(Ansi::toUnicode(f.FaceName), f.Bold != 0, f.Italic != 0,
                                         f.Underline != 0, f.Strikeout != 0);
    }
    // With no font in the slot there is nothing to pick or insert; both come back when a later
    // loadFont finds one.
    Pic->setEnabled(hasFont_);
    cmdInsert->setEnabled(hasFont_);
}

void frmInsertCharacter::closeEvent(QCloseEvent* event) {
    d_.Fonts.InsertCharChoice = NoChoice;
    QDialog::closeEvent(event);
}

// A code of -1 stands for no selected character. mapFont_ may still hold an earlier font, so
// hasFont_ decides whether it is passed on.
void frmInsertCharacter::drawMap(int selectedCode) {
    CharacterMap::Draw(map_, hasFont_ ? &mapFont_ : nullptr, selectedCode);
    Pic->setImage(map_);
}

// Stores the cell under the mouse, counted from 1 in both directions; a negative coordinate sets
// both to 1 first.
void frmInsertCharacter::Pic_MouseMove(QPoint pos) {
    int x = pos.x();
    int y = pos.y();
    if (x < 0 || y < 0) x = y = 1;
    hoverColumn_ = x / CharacterMap::CellWidth + 1;
    hoverRow_ = y / CharacterMap::CellHeight + 1;
}

void frmInsertCharacter::Pic_Click(QPoint pos) {
    Pic_MouseMove(pos);
    if (!hasFont_) return;
    if (hoverColumn_ < 1 || hoverColumn_ > 16 || hoverRow_ < 1 || hoverRow_ > 16) return;
    // Back to counting from 0: column 2 of row 5 gives 4 * 16 + 1 = 65, the letter A.
    const int code = (hoverRow_ - 1) * 16 + (hoverColumn_ - 1);
    // The first two rows hold the control codes 0 to 31. A click there keeps the earlier choice.
    if (code < 32) return;
    drawMap(code);
    // The choice is kept as a single ANSI byte, also for codes above 127, and becomes Unicode only
    // for display and insertion.
    d_.Fonts.InsertCharChoice = std::string(1, static_cast<char>(code));
    panel1_->setText(Ansi::toUnicode(d_.Fonts.InsertCharChoice));
    panel2_->setText(QString::number(code));
}

// The window stays open and the choice is kept, so pressing Insert again adds the same character
// once more.
void frmInsertCharacter::cmdInsert_Click() {
    const std::string& choice = d_.Fonts.InsertCharChoice;
    if (choice.empty() || choice == NoChoice) {
        d_.ui->message(QStringLiteral("Please, select a character"));
        return;
    }
    if (target_ < 0 || target_ >= InsertTarget::Count) return;
    // The box is looked up at each press rather than remembered; AppendToTextBox turns a null
    // result away.
    AppendToTextBox(WindowRegistry::of(d_).find(InsertTargetKey(target_)), Ansi::toUnicode(choice));
}

void RegisterInsertCharTarget(Designer& d, int target, QObject* textBox) {
    if (target < 0 || target >= InsertTarget::Count) return;
    WindowRegistry::of(d).add(InsertTargetKey(target), textBox);
}

// A map that is already open is only raised, and keeps the target and slot it read when it was
// built.
frmInsertCharacter* OpenInsertCharacter(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmInsertCharacter>(
        [&] { return new frmInsertCharacter(d, parent); });
}

// Registration and lookup both build their key here, so they agree: target 2 gives
// "insertTarget:2".
QString InsertTargetKey(int target) {
    return QStringLiteral("insertTarget:%1").arg(target);
}

// Adds text at the end of any of three kinds of text box and returns false for null or another
// type. QPlainTextEdit does not derive from QTextEdit, so each needs its own cast.
bool AppendToTextBox(QObject* textBox, const QString& text) {
    if (!textBox) return false;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(textBox)) {
        // A separate cursor on the document is moved, not the widget's own, so the insertion does
        // not depend on where the user's caret stands.
        QTextCursor cursor(plain->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(textBox)) {
        QTextCursor cursor(rich->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(textBox)) {
        line->setText(line->text() + text);
        return true;
    }
    return false;
}
