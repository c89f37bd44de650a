/*
 * Shows a message in a read-only editor whose document can differ from it: break places become
 * zero-width spaces, and "\r\n" becomes one block boundary. lay() builds that document together
 * with origins_, the table leading from document positions back to the message. Selecting, copying
 * and listing lines translate positions through the table and cut their result from the original
 * string, so no inserted character gets out. A new wrap width rebuilds both, since neither is
 * usable with the other's older state.
 */
#include "platform/QtMessageText.h"

#include "platform/QtWindowHelpers.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// Characters that end a paragraph of the document; "\r\n" is one line break.
bool endsParagraph(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

} // namespace

MessageText::MessageText(const QString& text, QWidget* parent)
    : QTextEdit(parent), text_(text), wrapWidth_(std::numeric_limits<int>::max() / 4) {
    setReadOnly(true);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    // As a message box's label: selected with the mouse, and once clicked, Ctrl+A and Ctrl+C work; the
    // box's buttons keep the focus it starts with.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    // With a transparent base the text lies on the box's own background, so it takes the colour
    // meant for that.
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
    setPalette(colours);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    lay();
}

void MessageText::lay() {
    const QList<qsizetype> places = QtWindowHelpers::breakPlaces(text_, fontMetrics(), wrapWidth_);
    origins_.clear();
    origins_.reserve(std::size_t(text_.size() + places.size() + 1));
    document()->clear();
    QTextCursor cursor(document());
    QString shown;
    qsizetype next = 0; // the next place to break
    for (qsizetype i = 0; i < text_.size();) {
        // A break place adds a position but uses up no character: "ab/cd" broken at 3 gives
        // origins 0, 1, 2, 3, 3, 4, 5, so a selection edge on either side of the break means index
        // 3.
        if (next < places.size() && places[next] == i) {
            shown += QChar(0x200B);
            origins_.push_back(i);
            ++next;
            continue;
        }
        const QChar c = text_[i];
        if (endsParagraph(c)) {
            cursor.insertText(shown);
            shown.clear();
            cursor.insertBlock();
            origins_.push_back(i);
            // Breaks lie inside runs without white space, so skipping both characters of "\r\n"
            // cannot pass one and leave `next` stuck. "a\r\nb" gives origins 0, 1, 3, 4.
            i += c == QLatin1Char('\r') && i + 1 < text_.size() && text_[i + 1] == QLatin1Char('\n') ? 2 : 1;
            continue;
        }
        shown += c;
        origins_.push_back(i);
        ++i;
    }
    cursor.insertText(shown);
    origins_.push_back(text_.size());

    // Measured on a copy, as unwrapping the shown document would disturb the editor's layout.
    const std::unique_ptr<QTextDocument> unwrapped(document()->clone());
    unwrapped->setTextWidth(-1);
    naturalWidth_ = int(std::ceil(unwrapped->idealWidth()));
}

qsizetype MessageText::origin(int position) const {
    if (origins_.empty()) return 0;
    // Negative positions are raised to 0 before the cast, which would otherwise turn them into
    // huge values and so into the text's end.
    const auto at = std::clamp<std::size_t>(std::size_t(std::max(position, 0)), 0, origins_.size() - 1);
    return origins_[at];
}

QString MessageText::selectedText() const {
    const QTextCursor cursor = textCursor();
    const qsizetype from = origin(cursor.selectionStart());
    return text_.mid(from, origin(cursor.selectionEnd()) - from);
}

QMimeData* MessageText::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

void MessageText::copyMessage() const {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(textCursor().hasSelection() ? selectedText() : text_);
}

void MessageText::keyPressEvent(QKeyEvent* event) {
    if (event == QKeySequence::Copy) {
        copyMessage();
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

QStringList MessageText::shownLines() const {
    QStringList lines;
    document()->documentLayout()->documentSize(); // lays the document out at the widget's width
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A line's start counts from its block, the table from the document.
            const int start = block.position() + line.textStart();
            const qsizetype from = origin(start);
            lines << text_.mid(from, origin(start + line.textLength()) - from);
        }
    }
    return lines;
}

void MessageText::setWrapWidth(int width) {
    // Rebuilding the document drops any selection.
    wrapWidth_ = std::max(1, width);
    lay();
    updateGeometry();
}

int MessageText::heightForWidth(int width) const {
    const std::unique_ptr<QTextDocument> probe(document()->clone());
    probe->setTextWidth(width);
    return int(std::ceil(probe->size().height()));
}

QSize MessageText::sizeHint() const {
    const int width = std::min(naturalWidth(), wrapWidth_);
    return {width, heightForWidth(width)};
}

// The box's layout must see the full text width as its minimum: fitText() subtracts it to find the
// rest of the box. With 700 natural, 780 whole and a limit of 500, the text wraps at 420.
QSize MessageText::minimumSizeHint() const {
    return sizeHint();
}
