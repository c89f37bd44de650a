#pragma once
// The text of a message box.

#include <QTextEdit>

#include <vector>

class QMimeData;

// A message's text as plain text, wrapped within the box's width and selectable with the mouse (and
// then the keyboard). A long path or file name in it breaks at the places breakPlaces gives
// (QtWindowHelpers), never inside a character, so it wraps instead of widening the box; those places are
// the widget's own: what a user selects and copies (or drags) is the message's text, character for
// character. Ctrl+C with nothing selected copies the whole message, which is what a box is copied for.
class MessageText : public QTextEdit {
public:
    MessageText(const QString& text, QWidget* parent);

    // The message, exactly as given.
    const QString& text() const { return text_; }
    // The lines it shows, as they are laid out at its width: each a piece of text(), in order, without
    // the line breaks of the text.
    QStringList shownLines() const;
    // The text that takes the selection: the part of text() the selection covers.
    QString selectedText() const;
    // What Ctrl+C copies, wherever the focus is in the box: the selection, or with none the whole text.
    void copyMessage() const;

    // Lines wrap at `width` pixels (and no text is wider than the widest line it would be unwrapped).
    void setWrapWidth(int width);
    // The width of the widest line, unwrapped.
    int naturalWidth() const { return naturalWidth_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    QMimeData* createMimeDataFromSelection() const override;
    // Copy is taken here: the editor accepts it even with nothing selected, so the box never sees it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lay();
    // Where in text_ the character at a document position begins.
    qsizetype origin(int position) const;

    QString text_;
    int wrapWidth_;
    int naturalWidth_ = 0; // measured when the text is laid out
    // For each position of the document (and its end), the index in text_ where it begins: a place to
    // break inserted for the layout has the index of the character after it.
    std::vector<qsizetype> origins_;
};
