/*
 * Every dialog call is turned into a Question and passed through one funnel, ask(), which settles
 * the answer, logs the pair and hands it back for the override to convert to its own return type.
 * Overrides share two pieces of state: the queue of answers still to be given and the log of
 * questions already asked. Tests queue answers before running the code that opens dialogs, then
 * read the log. Only the head of the queue is tried, so an answer that does not fit holds back
 * those behind it.
 */
#include "ScriptedUiHooks.h"

namespace {

using Kind = ScriptedUiHooks::Kind;
using Answer = ScriptedUiHooks::Answer;

// Besides matching types, this checks the number of paths, which lets the overrides read an
// accepted answer without further checks.
bool fits(const Answer& answer, const ScriptedUiHooks::Question& question) {
    using T = Answer::Type;
    switch (question.kind) {
    case Kind::Message:
    case Kind::Information:
        return answer.type == T::Ok;
    case Kind::YesNo:
        return answer.type == T::Yes || answer.type == T::No;
    // Two queued paths fit only a multi-select dialog; a single-file one leaves them queued and is
    // cancelled. An empty list never fits.
    case Kind::OpenFiles:
        return answer.type == T::Cancel || (answer.type == T::Files && !answer.files.isEmpty() &&
                                            (question.open.multiSelect || answer.files.size() == 1));
    // Exactly one path is required because saveFile() takes the first element of the list.
    case Kind::SaveFile:
        return answer.type == T::Cancel || (answer.type == T::Files && answer.files.size() == 1);
    case Kind::Folder:
        return answer.type == T::Cancel || answer.type == T::Folder;
    case Kind::Color:
        return answer.type == T::Cancel || answer.type == T::Color;
    case Kind::Font:
        return answer.type == T::Cancel || answer.type == T::Font;
    }
    return false;
}

Answer defaultAnswer(Kind kind) {
    switch (kind) {
    case Kind::Message:
    case Kind::Information:
        return Answer::ok();
    case Kind::YesNo:
        return Answer::no();
    default:
        return Answer::cancel();
    }
}

} // namespace

QString ScriptedUiHooks::kindName(Kind kind) {
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("Message");
    case Kind::YesNo:
        return QStringLiteral("YesNo");
    case Kind::Information:
        return QStringLiteral("Information");
    case Kind::OpenFiles:
        return QStringLiteral("OpenFiles");
    case Kind::SaveFile:
        return QStringLiteral("SaveFile");
    case Kind::Folder:
        return QStringLiteral("Folder");
    case Kind::Color:
        return QStringLiteral("Color");
    case Kind::Font:
        return QStringLiteral("Font");
    }
    return {};
}

QString describe(const ScriptedUiHooks::Answer& answer) {
    using T = Answer::Type;
    switch (answer.type) {
    case T::Ok:
        return QStringLiteral("OK");
    case T::Yes:
        return QStringLiteral("Yes");
    case T::No:
        return QStringLiteral("No");
    case T::Cancel:
        return QStringLiteral("Cancel");
    case T::Files:
        return answer.files.join(QLatin1Char(';'));
    case T::Folder:
        return answer.folder;
    case T::Color:
        return QString::number(answer.color);
    case T::Font:
        return answer.font.toString();
    }
    return {};
}

// The returned reference points into questions_, so the next ask() or a clear() can invalidate it;
// the overrides copy what they need at once. Example: with Yes then Cancel queued, a message box
// gets the default OK and Yes stays; the next askYesNo() takes Yes, and Cancel becomes the head.
const Answer& ScriptedUiHooks::ask(Question question) {
    if (!answers_.empty() && fits(answers_.front(), question)) {
        // The answer is moved out before pop_front() destroys the element it came from.
        question.answer = std::move(answers_.front());
        question.scripted = true;
        answers_.pop_front();
    } else {
        question.answer = defaultAnswer(question.kind);
        question.scripted = false;
    }
    questions_.push_back(std::move(question));
    return questions_.back().answer;
}

QStringList ScriptedUiHooks::messages() const {
    QStringList texts;
    for (const Question& q : questions_) {
        // File, folder, colour and font dialogs are left out, so their titles do not mix with the
        // box texts.
        if (q.kind == Kind::Message || q.kind == Kind::YesNo || q.kind == Kind::Information)
            texts.append(q.text);
    }
    return texts;
}

std::vector<ScriptedUiHooks::Question> ScriptedUiHooks::unscripted() const {
    std::vector<Question> result;
    for (const Question& q : questions_) {
        if (!q.scripted) result.push_back(q);
    }
    return result;
}

// Drops the unused answers as well as the log, so anything queued beforehand must be queued again.
void ScriptedUiHooks::clear() {
    answers_.clear();
    questions_.clear();
}

void ScriptedUiHooks::message(const QString& text) {
    ask({.kind = Kind::Message, .text = text});
}

bool ScriptedUiHooks::askYesNo(const QString& text) {
    // With nothing fitting queued the default is No, so this returns false.
    return ask({.kind = Kind::YesNo, .text = text}).type == Answer::Type::Yes;
}

void ScriptedUiHooks::information(const QString& text) {
    ask({.kind = Kind::Information, .text = text});
}

std::optional<QStringList> ScriptedUiHooks::openFiles(const OpenFileRequest& request) {
    Question q{.kind = Kind::OpenFiles, .text = request.title, .open = request};
    const Answer& a = ask(std::move(q));
    // Only a Files or a Cancel answer can arrive here, so nullopt means the dialog was cancelled.
    if (a.type != Answer::Type::Files) return std::nullopt;
    return a.files;
}

std::optional<QString> ScriptedUiHooks::saveFile(const SaveFileRequest& request) {
    Question q{.kind = Kind::SaveFile, .text = request.title, .save = request};
    const Answer& a = ask(std::move(q));
    if (a.type != Answer::Type::Files) return std::nullopt;
    return a.files.first();
}

std::optional<QString> ScriptedUiHooks::pickFolder(const QString& title) {
    const Answer& a = ask({.kind = Kind::Folder, .text = title});
    if (a.type != Answer::Type::Folder) return std::nullopt;
    return a.folder;
}

std::optional<std::uint32_t> ScriptedUiHooks::pickColor(std::uint32_t startColor) {
    // No text is set, so the log entry is told apart by its kind and start colour.
    Question q{.kind = Kind::Color, .startColor = startColor};
    const Answer& a = ask(std::move(q));
    if (a.type != Answer::Type::Color) return std::nullopt;
    return a.color;
}

std::optional<QFont> ScriptedUiHooks::pickFont(const QFont& startFont) {
    Question q{.kind = Kind::Font, .startFont = startFont};
    const Answer& a = ask(std::move(q));
    if (a.type != Answer::Type::Font) return std::nullopt;
    return a.font;
}
