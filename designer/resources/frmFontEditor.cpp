/*
 * Runs the Font Converter dialog, which keeps its font, settings and converted characters in conv_
 * and mostly passes user actions on to it. Importing a font, clicking a cell or converting changes
 * conv_ first; the character table, the enlarged glyph and the facts grid are then redrawn from
 * it. Conversion runs on the GUI thread and handles events between characters, so converting_ and
 * closeRequested_ guard against a second start and against closing halfway. Opening a font file
 * goes the other way, from conv_ back into the combo boxes.
 */
#include "resources/frmFontEditor.h"
#include "core/QtWindowRegistry.h"

#include "core/Designer.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/FontPictureView.h"
#include "resources/ResFolderFiles.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Side of the square glyph picture in pixels: at 96 dpi a pixel is 15 twips, and 2880 / 15 = 192.
constexpr int GlyphViewSize = 192; // 2880 twips

// The wait cursor for the length of an operation, however it ends.
class WaitCursor {
public:
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
    // supplies it on early returns too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore a second time and take away a cursor that someone else had set.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

// Creates the controls, lays them out, connects them, and last brings conv_ and the pictures to a
// common starting state. That last part depends on its order, because the drawing methods use the
// grid cells and images made before them.
frmFontEditor::frmFontEditor(Designer& d, QWidget* parent) : QDialog(parent), d_(d) {
    setObjectName(QStringLiteral("frmFontEditor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    using QtWindowHelpers::namedCombo;
    // The position in the list is the value passed to SetColorDepth, so the entries must keep
    // their order.
    ComboColorDepth =
        namedCombo("ComboColorDepth", {QStringLiteral("0 - 1 BPP"), QStringLiteral("1 - 2 BPP")}, this);
    // Here too the position is what is stored: choosing "3 - 90 deg" sets conv_.Orientation to 3.
    ComboOrientation = namedCombo("ComboOrientation",
                                  {QStringLiteral("0 - 0 deg"), QStringLiteral("1 - 270 deg"),
                                   QStringLiteral("2 - 180 deg"), QStringLiteral("3 - 90 deg")},
                                  this);
    QStringList ids;
    // arg() replaces both %1 markers with the same number, so i = 3 gives "3 - ID3".
    for (int i = 0; i < 8; ++i) ids << QStringLiteral("%1 - ID%1").arg(i);
    ComboFontID = namedCombo("ComboFontID", ids, this);

    auto button = [this](const char* name, const char* text) {
        return QtWindowHelpers::namedButton(name, QString::fromLatin1(text), this);
    };
    cmdLoadSysFont = button("cmdLoadSysFont", "Import System Font...");
    cmdConvert = button("cmdConvert", "Convert Font");
    CmdSaveFont = button("CmdSaveFont", "Save Font...");
    CmdOpenFont = button("CmdOpenFont", "Open Font...");
    txtSpaceCHRWidth = new QLineEdit(this);
    txtSpaceCHRWidth->setObjectName(QStringLiteral("txtSpaceCHRWidth"));
    QtWindowHelpers::limitTyping(txtSpaceCHRWidth, 2);
    txtSpaceCHRWidth->setFixedWidth(40);
    // Tab goes down the boxes in the order they are shown.
    QtWindowHelpers::tabOrder({ComboColorDepth, ComboOrientation, cmdLoadSysFont, txtSpaceCHRWidth,
                               cmdConvert, ComboFontID, CmdSaveFont, CmdOpenFont});

    PicList = new FontPictureView(this);
    PicList->setObjectName(QStringLiteral("PicList"));
    PicChr = new FontPictureView(this);
    PicChr->setObjectName(QStringLiteral("PicChr"));
    FG = new QTableWidget(10, 2, this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->horizontalHeader()->hide();
    FG->verticalHeader()->hide();
    FG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FG->setSelectionMode(QAbstractItemView::NoSelection);
    FG->horizontalHeader()->setStretchLastSection(true);
    FG->setColumnWidth(0, 90);
    FG->verticalHeader()->setDefaultSectionSize(19);
    // Ten rows of 19 pixels make 190, and 4 more pixels bring the height to 194.
    FG->setFixedSize(200, 10 * 19 + 4);
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(false);
    SB = new QStatusBar(this);
    SB->setObjectName(QStringLiteral("SB"));
    SB->setSizeGripEnabled(false);

    // Frames.
    auto* importBox = new QGroupBox(QStringLiteral("Import Font"), this);
    auto* importGrid = new QGridLayout(importBox);
    importGrid->addWidget(new QLabel(QStringLiteral("Color Depth"), importBox), 0, 0);
    importGrid->addWidget(ComboColorDepth, 0, 1);
    importGrid->addWidget(new QLabel(QStringLiteral("Orientation"), importBox), 1, 0);
    importGrid->addWidget(ComboOrientation, 1, 1);
    importGrid->addWidget(cmdLoadSysFont, 2, 0, 1, 2);
    importGrid->addWidget(new QLabel(QStringLiteral("Space CHR Width"), importBox), 3, 0);
    importGrid->addWidget(txtSpaceCHRWidth, 3, 1);
    auto* convertBox = new QGroupBox(QStringLiteral("Convert Font"), this);
    auto* convertLayout = new QVBoxLayout(convertBox);
    convertLayout->addWidget(cmdConvert);
    auto* saveBox = new QGroupBox(QStringLiteral("Save Font"), this);
    auto* saveGrid = new QGridLayout(saveBox);
    saveGrid->addWidget(new QLabel(QStringLiteral("Font ID"), saveBox), 0, 0);
    saveGrid->addWidget(ComboFontID, 0, 1);
    saveGrid->addWidget(CmdSaveFont, 1, 0, 1, 2);
    auto* openBox = new QGroupBox(QStringLiteral("Open Font"), this);
    auto* openLayout = new QVBoxLayout(openBox);
    openLayout->addWidget(CmdOpenFont);

    auto* controls = new QVBoxLayout;
    controls->addWidget(importBox);
    controls->addWidget(convertBox);
    controls->addWidget(saveBox);
    controls->addWidget(openBox);
    controls->addStretch(1);
    auto* pictures = new QVBoxLayout;
    pictures->addWidget(PicList);
    auto* lower = new QHBoxLayout;
    lower->addWidget(PicChr, 0, Qt::AlignTop);
    lower->addWidget(FG, 0, Qt::AlignTop);
    lower->addStretch(1);
    pictures->addLayout(lower);
    auto* top = new QHBoxLayout;
    top->addLayout(controls);
    top->addLayout(pictures);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(PB);
    main->addWidget(SB);
    // The dialog always takes the size its layout asks for, so the user cannot resize it and it
    // follows the pictures.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComboColorDepth, &QComboBox::currentIndexChanged, this, &frmFontEditor::ComboColorDepth_Click);
    // A combo box reports -1 when nothing is selected; the clamp turns that into ID 0, so no
    // negative ID reaches the converter.
    connect(ComboFontID, &QComboBox::currentIndexChanged, this,
            [this](int index) { conv_.FontID = static_cast<std::int16_t>(std::max(0, index)); });
    connect(ComboOrientation, &QComboBox::currentIndexChanged, this,
            [this](int index) { conv_.Orientation = static_cast<std::int16_t>(std::max(0, index)); });
    connect(cmdLoadSysFont, &QPushButton::clicked, this, &frmFontEditor::cmdLoadSysFont_Click);
    connect(cmdConvert, &QPushButton::clicked, this, &frmFontEditor::cmdConvert_Click);
    connect(CmdSaveFont, &QPushButton::clicked, this, &frmFontEditor::CmdSaveFont_Click);
    connect(CmdOpenFont, &QPushButton::clicked, this, &frmFontEditor::CmdOpenFont_Click);
    connect(PicList, &FontPictureView::mouseMoved, this, &frmFontEditor::PicList_MouseMove);
    connect(PicList, &FontPictureView::clicked, this, &frmFontEditor::PicList_Click);

    // Load.
    setWindowTitle(QStringLiteral("Font Converter ") + QStringLiteral("V1.00"));
    {
        // The handlers are already connected, and the blockers keep these three settings from
        // running them. The matching values are put into conv_ by hand after this block, where the
        // signals work again.
        const QSignalBlocker b1(ComboFontID), b2(ComboOrientation), b3(ComboColorDepth);
        ComboFontID->setCurrentIndex(0);
        ComboOrientation->setCurrentIndex(0);
        ComboColorDepth->setCurrentIndex(0);
    }
    conv_.FontID = 0;
    conv_.Orientation = 0;
    // The cells must exist before ComboColorDepth_Click calls ShowFontInfo, which skips missing
    // cells and would leave the values blank.
    InitFontInfoGrid();
    ComboColorDepth_Click(0);
    ComboOrientation->setEnabled(false);
    CmdSaveFont->setEnabled(false);
    // DrawGlyphView paints into this image, so it is created before the first RenderGlyph.
    glyphView_ = QImage(GlyphViewSize, GlyphViewSize, QImage::Format_RGB32);
    glyphView_.fill(Qt::white);
    PicChr->setImage(glyphView_);
    // Column 1 of row 4 is code 4 * 16 + 1 = 65, the letter A, used as the sample character at the
    // start and after an import.
    DrawCharacterTable(1, 4);
    RenderGlyph(1, 4);
}

void frmFontEditor::ComboColorDepth_Click(int index) {
    // An index of -1 means no entry is selected; the depth then stays as it was.
    if (index < 0) return;
    conv_.SetColorDepth(index);
    ShowFontInfo();
}

void frmFontEditor::InitFontInfoGrid() {
    FG->clearContents();
    const auto& labels = FontConverter::FontInfoLabels();
    for (int row = 0; row < 10; ++row) {
        FG->setItem(row, 0, new QTableWidgetItem(labels[row]));
        auto* value = new QTableWidgetItem;
        if (row >= 3) value->setTextAlignment(Qt::AlignCenter);
        FG->setItem(row, 1, value);
    }
}

// Refills the value column from conv_. The ten rows match the labels set in InitFontInfoGrid by
// position.
void frmFontEditor::ShowFontInfo() {
    const auto values = conv_.FontInfo();
    for (int row = 0; row < 10; ++row) {
        QTableWidgetItem* item = FG->item(row, 1);
        if (!item) continue;
        // The first row is the font's name, which may be longer than its cell.
        if (row == 0)
            QtWindowHelpers::setNameCell(item, values[row]);
        else
            item->setText(values[row]);
    }
}

// Draws the 16-column table with one character selected. Column and row count from 0 here, unlike
// hoverColumn_ and hoverRow_. Without a face name nothing is drawn and the old picture stays.
void frmFontEditor::DrawCharacterTable(int column, int row) {
    if (conv_.FaceName.isEmpty()) return;
    tableFont_ = CharacterMap::MapFont(conv_.FaceName, conv_.Bold != 0, conv_.Italic != 0,
                                       conv_.Underline != 0, conv_.Strikeout != 0);
    CharacterMap::Draw(table_, &tableFont_, row * 16 + column);
    PicList->setImage(table_);
}

// Shows the glyph conv_ holds at present, so the caller must have rendered, converted or opened
// one first. The space width and the facts are refreshed along with it, as they come from the same
// converter.
void frmFontEditor::showGlyph() {
    conv_.DrawGlyphView(glyphView_);
    PicChr->setImage(glyphView_);
    txtSpaceCHRWidth->setText(QString::number(conv_.SpaceWidth));
    ShowFontInfo();
}

void frmFontEditor::RenderGlyph(int column, int row) {
    // When the converter reports that it rendered nothing, the glyph shown before stays.
    if (conv_.RenderGlyph(row * 16 + column)) showGlyph();
}

// Turns a position in the picture into a cell counted from 1: x from 0 to CellWidth - 1 is column
// 1, and x = CellWidth is column 2. If either coordinate is negative, both are set to 1.
void frmFontEditor::PicList_MouseMove(QPoint pos) {
    int x = pos.x();
    int y = pos.y();
    if (x < 0 || y < 0) x = y = 1;
    hoverColumn_ = x / CharacterMap::CellWidth + 1;
    hoverRow_ = y / CharacterMap::CellHeight + 1;
}

void frmFontEditor::PicList_Click(QPoint pos) {
    // The cell is worked out from the click itself, so it does not depend on an earlier mouse
    // move.
    PicList_MouseMove(pos);
    // A point beyond the right or bottom edge of the table gives 17 or more and is ignored.
    if (hoverColumn_ < 1 || hoverColumn_ > 16 || hoverRow_ < 1 || hoverRow_ > 16) return;
    // The hover cell counts from 1 and the drawing methods from 0, hence the - 1.
    DrawCharacterTable(hoverColumn_ - 1, hoverRow_ - 1);
    RenderGlyph(hoverColumn_ - 1, hoverRow_ - 1);
}

void frmFontEditor::cmdLoadSysFont_Click() {
    const auto chosen = d_.ui->pickFont(conv_.SystemFont());
    // Cancelling the font dialog keeps the present font and pictures.
    if (!chosen) return;
    conv_.SetSystemFont(*chosen);
    DrawCharacterTable(1, 4);
    RenderGlyph(1, 4);
}

void frmFontEditor::setBusy(bool busy) {
    CmdOpenFont->setEnabled(!busy);
    cmdConvert->setEnabled(!busy);
    cmdLoadSysFont->setEnabled(!busy);
    ComboColorDepth->setEnabled(!busy);
    // Save needs a conversion as well as an idle window, so it can stay off when the other
    // controls come back.
    CmdSaveFont->setEnabled(!busy && conv_.HasConversion);
}

// Converts the characters one by one, showing each as it is made. Events are handled between
// characters so that the window repaints and can be closed, which also means other handlers can
// run in the middle of this loop.
void frmFontEditor::cmdConvert_Click() {
    if (converting_) return;
    converting_ = true;
    bool finished = true;
    {
        WaitCursor wait;
        // The bar receives the loop index, whose last value is CharCount - 1, so that is where it
        // must be full.
        PB->setRange(0, FontFile::CharCount - 1);
        PB->setValue(0);
        SB->showMessage(QStringLiteral("Converting in progress"));
        // Save stays off until this conversion has finished: it would write a half-filled store.
        CmdSaveFont->setEnabled(false);
        // These controls would replace the font or the depth in conv_ while the loop is reading
        // it, leaving characters converted under different settings.
        CmdOpenFont->setEnabled(false);
        cmdConvert->setEnabled(false);
        cmdLoadSysFont->setEnabled(false);
        ComboColorDepth->setEnabled(false);
        // The events handled in the loop may destroy this window. The pointer then becomes null
        // and the method returns without touching a member; the wait cursor is a local object and
        // is still restored.
        const QPointer<frmFontEditor> self(this);
        for (int i = 0; i < FontFile::CharCount; ++i) {
            QApplication::processEvents();
            if (!self) return;
            // Set by closeEvent during processEvents. The loop stops before the next character,
            // and the partial run is not finished off below.
            if (closeRequested_) {
                finished = false;
                break;
            }
            // The table works with codes and the converter with indexes from 0: index 33 is code
            // 32 + 33 = 65, which lies in column 1 of row 4.
            const int code = FontFile::FirstChar + i;
            DrawCharacterTable(code % 16, code / 16);
            conv_.ConvertCharacter(i);
            showGlyph();
            PB->setValue(i);
        }
        if (finished) {
            conv_.FinishConversion();
            SB->showMessage(QStringLiteral("Converting complete"));
        }
        // This must be cleared before the close() below, or closeEvent would ignore that request
        // as well.
        converting_ = false;
        // Comes after FinishConversion because setBusy reads HasConversion to decide whether Save
        // is offered.
        setBusy(false);
    }
    // The postponed close happens here, once the wait cursor has been restored and the loop is
    // over.
    if (closeRequested_) close();
}

void frmFontEditor::closeEvent(QCloseEvent* event) {
    // The conversion loop runs inside this window's handler: it ends first, then the window closes.
    if (converting_) {
        // The flag is noticed before the next character is converted; ignoring the event keeps the
        // window alive until then.
        closeRequested_ = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void frmFontEditor::CmdSaveFont_Click() {
    if (converting_ || !conv_.HasConversion) return;
    auto chosen = d_.ui->saveFile({.filter = QString::fromLatin1(FontFile::Filter),
                                   .folder = ResFileDialogFolder(d_.ProjectFolder),
                                   .fileName = conv_.ProposedFileName(),
                                   .defaultSuffix = QStringLiteral("pxf"),
                                   .confirmOverwrite = true});
    if (!chosen || chosen->isEmpty()) return;
    QString path = *chosen;
    // A name typed without a suffix gets one, so "arial" becomes "arial.pxf"; a name that has a
    // suffix is kept.
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pxf");
    bool saved = false;
    {
        // Pending events, such as repaints after the file dialog, are handled before the save
        // occupies the GUI thread.
        QApplication::processEvents();
        WaitCursor wait;
        // The name passed on is taken from the final path, so it includes a suffix added above.
        saved = conv_.SaveFontFile(path, QFileInfo(path).fileName());
    }
    // Shown after the block has ended, so the message does not appear under a wait cursor.
    if (!saved) d_.ui->message(QStringLiteral("Error saving the Font file!"));
}

void frmFontEditor::CmdOpenFont_Click() {
    // Opening replaces what conv_ holds, which must not happen under a running conversion.
    if (converting_) return;
    const auto chosen = d_.ui->openFiles({.filter = QString::fromLatin1(FontFile::Filter),
                                          .folder = ResFileDialogFolder(d_.ProjectFolder),
                                          .multiSelect = false});
    if (!chosen || chosen->isEmpty() || chosen->first().isEmpty()) return;
    FontConverter::OpenResult result;
    {
        QApplication::processEvents();
        WaitCursor wait;
        result = conv_.OpenFontFile(chosen->first());
    }
    if (result == FontConverter::OpenResult::NotFontFile) {
        d_.ui->message(QStringLiteral(" The file you have selected is not a supported font file"));
        return;
    }
    // The pictures and combo boxes are brought up to date only for a file that was really opened.
    if (result != FontConverter::OpenResult::Opened) return;
    DrawCharacterTable(1, 4);
    {
        // The converter already holds the file's font ID and colour depth with its limits.
        const QSignalBlocker b1(ComboFontID), b2(ComboColorDepth);
        // The ID and the depth serve directly as list positions. With the signals blocked, the
        // handlers do not send these values back into conv_.
        ComboFontID->setCurrentIndex(conv_.FontID);
        ComboColorDepth->setCurrentIndex(conv_.ColorDepth);
    }
    showGlyph();
}

// The lambda builds a dialog only when none is open; otherwise the existing one is raised with its
// font and conversion intact.
frmFontEditor* OpenFontEditor(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmFontEditor>([&] { return new frmFontEditor(d, parent); });
}
