#pragma once
// "Audio Converter": reads a WAV recording (mono 16-bit PCM), shows its facts, plays it, and writes it as
// an audio file of signed 8-bit samples. It neither reads nor changes the project's audio table.
#include "resources/WavReader.h"

#include <QString>
#include <QWidget>

struct Designer;
class QComboBox;
class QPushButton;
class QSoundEffect;
class QTableWidget;

class frmAudioConverter : public QWidget {
    Q_OBJECT
public:
    explicit frmAudioConverter(Designer& d, QWidget* parent = nullptr);

    // The WAV file read last (empty before the first successful read).
    const QString& waveFilePath() const { return WaveFilePath; }

private:
    void SetupWaveFactsGrid();
    void ClearWaveFacts();
    void ShowWaveFacts();
    void ReadWaveFile(const QString& path);
    void cmdOpenFile_Click();
    void cmdPlay_Click();
    void cmdConvert_Click();

    Designer& d_;
    QString WaveFileTitle;
    QString WaveFilePath;
    WaveFile wave_;
    QSoundEffect* sound_ = nullptr; // made on the first Play

    QTableWidget* FG = nullptr;
    QPushButton* cmdOpenFile = nullptr;
    QPushButton* cmdPlay = nullptr;
    QComboBox* ComboFormat = nullptr;
    QPushButton* cmdConvert = nullptr;
    QPushButton* cmdClose = nullptr;
};

// Tools > Audio Converter: opens the window, or raises it when it is open.
frmAudioConverter* ShowAudioConverter(Designer& d, QWidget* parent = nullptr);
