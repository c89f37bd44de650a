/*
 * Builds the Audio Converter window and carries a recording from a chosen WAV file to a saved
 * audio file. A successful read replaces wave_, WaveFilePath and WaveFileTitle together, and the
 * later steps draw on them: Play hands the path to a sound effect, and Convert turns the held
 * samples into the output. Play and Convert stay disabled until a first read succeeds, so neither
 * starts without a file. Messages and file dialogs go through the designer's ui hooks, and
 * ShowAudioConverter goes through the window registry.
 */
#include "resources/frmAudioConverter.h"

#include "core/Designer.h"
#include "core/QtWindowRegistry.h"
#include "platform/Ansi.h"
#include "platform/QtWindowHelpers.h"
#include "platform/UiHooks.h"
#include "resources/AudioConverter.h"
#include "resources/AudioFile.h"
#include "resources/ResFolderFiles.h"

#include <QAudioDevice>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMediaDevices>
#include <QPushButton>
#include <QSoundEffect>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int FactRows = 5;
// Width of the two columns together, without the table's frame.
constexpr int GridWidth = 300;
constexpr int RowHeight = 22;

const QString InvalidWave = QStringLiteral("Invalid .wav file");
const QString FailedToOpen = QStringLiteral("Failed to open file");

} // namespace

frmAudioConverter::frmAudioConverter(Designer& d, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      d_(d) {
    setObjectName(QStringLiteral("frmAudioConverter"));
    setWindowTitle(QStringLiteral("Audio Converter"));
    // Closing destroys the window and the recording it holds; a window opened later starts empty.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* open = new QGroupBox(QStringLiteral("Open \".wav\" Audio File (Signed 16-bit PCM)"), this);
    FG = new QTableWidget(FactRows, 2, open);
    FG->setObjectName(QStringLiteral("FG"));
    FG->horizontalHeader()->hide();
    FG->verticalHeader()->hide();
    FG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FG->setSelectionMode(QAbstractItemView::NoSelection);
    FG->setFocusPolicy(Qt::NoFocus);
    FG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FG->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The frame lies inside the widget's size, so it is added on both sides: the rows take 5 * 22
    // = 110 pixels, plus two frame widths. With the scroll bars off, a smaller table would cut off
    // the last row with no way to reach it.
    FG->setFixedSize(GridWidth + 2 * FG->frameWidth(), FactRows * RowHeight + 2 * FG->frameWidth());
    cmdOpenFile = QtWindowHelpers::namedButton("cmdOpenFile", QStringLiteral("Open File..."), open);
    cmdPlay = QtWindowHelpers::namedButton("cmdPlay", QStringLiteral("Play"), open);
    auto* openButtons = new QHBoxLayout;
    openButtons->addWidget(cmdOpenFile);
    openButtons->addWidget(cmdPlay);
    openButtons->addStretch(1);
    auto* openLayout = new QVBoxLayout(open);
    openLayout->addWidget(FG);
    openLayout->addLayout(openButtons);

    auto* convert = new QGroupBox(QStringLiteral("Convert"), this);
    ComboFormat =
        QtWindowHelpers::namedCombo("ComboFormat", {QStringLiteral("0 - 8-bit Signed PCM")}, convert);
    cmdConvert = QtWindowHelpers::namedButton("cmdConvert", QStringLiteral("Convert..."), convert);
    auto* convertLayout = new QHBoxLayout(convert);
    convertLayout->addWidget(new QLabel(QStringLiteral("Format"), convert));
    convertLayout->addWidget(ComboFormat, 1);
    convertLayout->addWidget(cmdConvert);

    cmdClose = QtWindowHelpers::namedButton("cmdClose", QStringLiteral("Close"), this);
    QHBoxLayout* bottom = QtWindowHelpers::closingButtons({cmdClose});
    auto* all = new QVBoxLayout(this);
    all->addWidget(open);
    all->addWidget(convert);
    all->addLayout(bottom);

    connect(cmdOpenFile, &QPushButton::clicked, this, [this] { cmdOpenFile_Click(); });
    connect(cmdPlay, &QPushButton::clicked, this, [this] { cmdPlay_Click(); });
    connect(cmdConvert, &QPushButton::clicked, this, [this] { cmdConvert_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    // Load.
    ComboFormat->setCurrentIndex(0);
    // The list has a single entry, so there is nothing to choose.
    ComboFormat->setEnabled(false);
    cmdConvert->setEnabled(false);
    cmdPlay->setEnabled(false);
    // This has to come before any read: ClearWaveFacts and ShowWaveFacts use the value cells
    // without checking that they exist.
    SetupWaveFactsGrid();
    setFixedSize(sizeHint());
}

void frmAudioConverter::SetupWaveFactsGrid() {
    FG->clearContents();
    // Whole-number division gives (300 + 1) / 3 = 100 for the captions. The values get the
    // remainder, 200, so the columns add up to GridWidth exactly.
    const int first = (GridWidth + 1) / 3;
    FG->setColumnWidth(0, first);
    FG->setColumnWidth(1, GridWidth - first);
    const QString captions[FactRows] = {QStringLiteral("File Name"), QStringLiteral("Size"),
                                        QStringLiteral("Duration"), QStringLiteral("Sample Rate"),
                                        QStringLiteral("Channels")};
    for (int row = 0; row < FactRows; ++row) {
        FG->setRowHeight(row, RowHeight);
        FG->setItem(row, 0, new QTableWidgetItem(captions[row]));
        // The value cells are made once, empty, and later only have their text replaced.
        auto* value = new QTableWidgetItem;
        value->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        FG->setItem(row, 1, value);
    }
}

void frmAudioConverter::ClearWaveFacts() {
    for (int row = 0; row < FactRows; ++row) FG->item(row, 1)->setText(QString());
}

// The row numbers follow the captions in SetupWaveFactsGrid, so a change of order there must be
// made here too. wave_ and WaveFileTitle must already belong to the new file.
void frmAudioConverter::ShowWaveFacts() {
    QtWindowHelpers::setNameCell(FG->item(0, 1), WaveFileTitle);
    FG->item(1, 1)->setText(QString::number(wave_.WaveDataSize) + QStringLiteral(" Bytes"));
    FG->item(2, 1)->setText(AudioDurationText(wave_.SampleTotal, wave_.SamplesPerSecond));
    FG->item(3, 1)->setText(QString::number(wave_.SamplesPerSecond) + QStringLiteral(" Hz"));
    FG->item(4, 1)->setText(QString::number(wave_.ChannelCount));
}

void frmAudioConverter::ReadWaveFile(const QString& path) {
    // A file that cannot be used changes nothing: the file read before stays shown and convertible.
    WaveFile wave;
    // The leading :: picks the free function; without it the name would resolve to this
    // one-argument member and not compile. MaxSamples limits only what is kept in memory: a longer
    // recording still reads Ok and can be shown and played, but SamplesHeld stays false and
    // cmdConvert_Click refuses it.
    switch (::ReadWaveFile(path, wave, AudioFile::MaxSamples)) {
    case WaveReadStatus::Invalid:
        d_.ui->message(InvalidWave);
        return;
    case WaveReadStatus::CannotOpen:
        d_.ui->message(FailedToOpen);
        return;
    case WaveReadStatus::Ok:
        break;
    }
    // From here on nothing can fail, so the samples, the path and the title change together. The
    // move spares a copy of the sample vector.
    wave_ = std::move(wave);
    WaveFilePath = path;
    WaveFileTitle = QFileInfo(path).fileName();
    ClearWaveFacts();
    ShowWaveFacts();
    cmdConvert->setEnabled(true);
    cmdPlay->setEnabled(true);
}

void frmAudioConverter::cmdOpenFile_Click() {
    const auto chosen = d_.ui->openFiles({.filter = QStringLiteral("WAV Files (*.wav)|*.wav")});
    // A cancelled dialog leaves the present recording in place.
    if (!chosen || chosen->isEmpty()) return;
    ReadWaveFile(chosen->first());
}

void frmAudioConverter::cmdPlay_Click() {
    if (WaveFilePath.isEmpty()) return;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        d_.ui->message(QStringLiteral("No audio device detected: the file cannot be played."));
        return;
    }
    // The effect is made and connected once, so an error is reported once however often Play is
    // pressed. As a child of the window it is destroyed with it. A load failure arrives through
    // statusChanged, since play() returns nothing.
    if (!sound_) {
        sound_ = new QSoundEffect(this);
        connect(sound_, &QSoundEffect::statusChanged, this, [this] {
            if (sound_->status() == QSoundEffect::Error)
                d_.ui->message(QStringLiteral("The file could not be played."));
        });
    }
    // The chosen WAV file itself plays, in the background.
    sound_->stop();
    const QUrl source = QUrl::fromLocalFile(WaveFilePath);
    // Pressing Play again for the same file keeps the source already set; only another path
    // replaces it.
    if (sound_->source() != source) sound_->setSource(source);
    sound_->play();
}

void frmAudioConverter::cmdConvert_Click() {
    // SamplesHeld is tested as well as the length, because WaveSamples holds the recording only
    // when that flag is set.
    if (!wave_.SamplesHeld || !AudioClipFits(wave_.SampleTotal)) {
        d_.ui->message(QStringLiteral("The recording is too long for an Audio File: at most %1 samples "
                                      "(%2 pages) fit in the audio memory.")
                           .arg(AudioFile::MaxSamples)
                           .arg(AudioFile::MaxPages));
        return;
    }
    SaveFileRequest request;
    request.filter = QString::fromLatin1(AudioFile::Filter);
    request.fileName = ProposedAudioFileName(WaveFileTitle);
    request.defaultSuffix = QString::fromLatin1(AudioFile::Extension);
    request.confirmOverwrite = true;
    request.folder = ResFileDialogFolder(d_.ProjectFolder);
    const auto path = d_.ui->saveFile(request);
    // Nothing has been converted or written yet, so cancelling leaves no trace.
    if (!path || path->isEmpty()) return;

    // The file keeps the name it is saved under; the project's audio table finds it by that name.
    const auto title = Ansi::fromUnicode(QFileInfo(*path).fileName());
    if (!title) {
        d_.ui->message(QStringLiteral("The file name holds characters that an Audio File cannot store."));
        return;
    }
    // The reader accepts only 8000, 22050 and 44100 Hz, so AudioRateCode is given one of these
    // three. The title goes in as ANSI bytes, which is why the name was converted and checked
    // first.
    const ConvertedAudio converted =
        ConvertWaveSamples(wave_.WaveSamples, AudioRateCode(wave_.SamplesPerSecond), *title);
    if (!AudioFile::Write(*path, converted.Header, converted.Samples))
        d_.ui->message(QStringLiteral("Error writing the Audio file!"));
}

// The lambda runs only when no converter is open. Centring is part of it, so a window that is
// merely raised stays where the user moved it.
frmAudioConverter* ShowAudioConverter(Designer& d, QWidget* parent) {
    return WindowRegistry::of(d).showOrRaise<frmAudioConverter>([&] {
        auto* w = new frmAudioConverter(d, parent);
        QtWindowHelpers::centreOnScreen(w);
        return w;
    });
}
