#pragma once

// UiHooks for tests: answers every question from a queue of scripted answers and records each question
// with its answer, in order.
//
// A question takes the answer at the head of the queue when that answer fits its kind (OK fits a
// message or information box, Yes and No a question, Cancel any dialog, files an open dialog, a file a
// save dialog or a single-file open dialog, a folder the folder picker, a colour the colour dialog, a font
// the font dialog). Otherwise, or when the queue is empty, the answer stays queued and the question gets its
// default: OK for a message box, No for a question, Cancel for a dialog; the record then says `scripted ==
// false`, so a test can assert that nothing unexpected was asked.

#include "platform/UiHooks.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

class ScriptedUiHooks : public UiHooks {
public:
    enum class Kind { Message, YesNo, Information, OpenFiles, SaveFile, Folder, Color, Font };

    struct Answer {
        enum class Type { Ok, Yes, No, Cancel, Files, Folder, Color, Font };
        Type type = Type::Ok;
        QStringList files{}; // Files: the chosen paths (one path for a save dialog)
        QString folder{};
        std::uint32_t color = 0;
        QFont font{};

        static Answer ok() { return {.type = Type::Ok}; }
        static Answer yes() { return {.type = Type::Yes}; }
        static Answer no() { return {.type = Type::No}; }
        static Answer cancel() { return {.type = Type::Cancel}; }
        static Answer chooseFiles(QStringList paths) {
            return {.type = Type::Files, .files = std::move(paths)};
        }
        static Answer chooseFile(const QString& path) { return {.type = Type::Files, .files = {path}}; }
        static Answer chooseFolder(const QString& path) { return {.type = Type::Folder, .folder = path}; }
        static Answer chooseColor(std::uint32_t bgr) { return {.type = Type::Color, .color = bgr}; }
        static Answer chooseFont(const QFont& f) { return {.type = Type::Font, .font = f}; }
    };

    struct Question {
        Kind kind = Kind::Message;
        QString text{};               // message text, or a dialog's title
        OpenFileRequest open{};       // OpenFiles
        SaveFileRequest save{};       // SaveFile
        std::uint32_t startColor = 0; // Color
        QFont startFont{};            // Font
        Answer answer{};              // what was answered
        bool scripted = false;        // false: the default answer, nothing fitting was queued
    };

    void queue(Answer answer) { answers_.push_back(std::move(answer)); }
    void queueOk() { queue(Answer::ok()); }
    void queueYes() { queue(Answer::yes()); }
    void queueNo() { queue(Answer::no()); }
    void queueCancel() { queue(Answer::cancel()); }
    void queueFiles(const QStringList& paths) { queue(Answer::chooseFiles(paths)); }
    void queueFile(const QString& path) { queue(Answer::chooseFile(path)); }
    void queueFolder(const QString& path) { queue(Answer::chooseFolder(path)); }
    void queueColor(std::uint32_t bgr) { queue(Answer::chooseColor(bgr)); }
    void queueFont(const QFont& font) { queue(Answer::chooseFont(font)); }

    const std::vector<Question>& questions() const { return questions_; }
    // Texts of the message boxes, questions and information boxes, in order.
    QStringList messages() const;
    // Questions that got the default answer because no fitting answer was queued.
    std::vector<Question> unscripted() const;
    qsizetype pendingAnswers() const { return static_cast<qsizetype>(answers_.size()); }
    void clear();

    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void information(const QString& text) override;
    std::optional<QStringList> openFiles(const OpenFileRequest& request) override;
    std::optional<QString> saveFile(const SaveFileRequest& request) override;
    std::optional<QString> pickFolder(const QString& title) override;
    std::optional<std::uint32_t> pickColor(std::uint32_t startColor) override;
    std::optional<QFont> pickFont(const QFont& startFont) override;

    static QString kindName(Kind kind);

private:
    // Takes the fitting head answer, or the default; records the question and returns its answer.
    const Answer& ask(Question question);

    std::deque<Answer> answers_;
    std::vector<Question> questions_;
};

// "Yes", "Cancel", "/tmp/a.bmp", ... for test failure messages.
QString describe(const ScriptedUiHooks::Answer& answer);
