#pragma once
// Small things the designer's windows share: centring on the screen, the product picture and
// controls that carry the program's control names.
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QAbstractItemView;
class QBoxLayout;
class QHBoxLayout;
class QLayout;
class QVBoxLayout;
class QComboBox;
class QFontMetrics;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidgetItem;
class QWidget;

namespace QtWindowHelpers {

// A label that shows a file name, a path or a message made with them, as plain text. It is as wide as
// its window makes it, whatever its text, so a long name never widens the window: a text too wide for
// it is shown cut in the middle with "…" (again at each new width), keeping its start and its end (a
// file's extension), and whole in its tool tip while it is cut (see textTip).
// text() is always the whole text; a text that fits is shown as any label shows it.
class NameLabel : public QLabel {
public:
    explicit NameLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textRect() const;
    bool cut() const;
    void tipWhenCut();
};

// Moves a top-level window to the centre of the screen it is on (or of the primary screen).
void centreOnScreen(QWidget* window);
// Moves a top-level window that is about to be shown for the first time over the centre of the window
// it belongs to (its parent's window), kept on that screen; on the screen's centre when it has none.
void centreOverOwner(QWidget* window);

// The product picture of the splash window and the About box: a display module showing a form,
// `size` pixels wide and three quarters of that high.
QPixmap productPicture(int size);

// Names, paths and any text that comes from a file, the user or the module are shown as plain text,
// exactly as they are: a label or a tool tip takes a text that looks like markup ("<b>", "&amp;",
// "<img src=...>") for markup unless it is told otherwise. Every label made here shows plain text.

// A label that shows plain text (a value, a name, a status line, a reply of the module).
QLabel* textLabel(const char* name, QWidget* parent);
// The tool tip that shows `text` as it is: a text Qt would take for markup is escaped, and a long run
// (a path, a file name) is given places to break (see breakableText), so that a tip that wraps breaks
// it instead of running off the screen. A tool tip cannot be selected, so its places to break are never
// copied. Empty for an empty text.
QString textTip(const QString& text);
// Sets a window's title to `title` as it is: Qt takes "[*]" in a title for the place of the changed
// mark and leaves it out.
void setTitle(QWidget* window, const QString& title);

// A push button that is never the window's default button.
QPushButton* namedButton(const char* name, const QString& text, QWidget* parent);
// A sunken panel label that shows a value (as plain text).
QLabel* valueLabel(const char* name, QWidget* parent, int minimumWidth = 40);
// A sunken panel label that shows a file name or a path (see NameLabel), `width` pixels wide at least.
QLabel* nameValueLabel(const char* name, QWidget* parent, int width);
// A label that shows a file name or a path (see NameLabel), `width` pixels wide at least.
QLabel* nameLabel(const char* name, QWidget* parent, int width);
// A small square button that shows a colour (see setSwatch).
QPushButton* colourButton(const char* name, QWidget* parent);
// A label that shows its text in red (as plain text).
QLabel* redLabel(const char* name, QWidget* parent);
// A red label for messages that may name files or folders (see NameLabel).
QLabel* redNameLabel(const char* name, QWidget* parent);
QComboBox* namedCombo(const char* name, const QStringList& entries, QWidget* parent);
QLineEdit* namedLineEdit(const char* name, QWidget* parent);
// Limits what the user types or pastes into a box to `length` characters: an edit that would make the
// text longer is refused. A longer text set from code stays whole; it can be shortened by editing, but
// not lengthened.
void limitTyping(QLineEdit* box, int length);
// A list's choice is its current entry, however it became current: a click, the arrow or page keys, a
// typed first letter, or code. `choose` runs on every change of the current entry, except while the
// list's signals are blocked. In a list that selects one entry the current entry is kept selected, so
// the entry the list highlights is always the one chosen.
void onChoice(QAbstractItemView* list, const std::function<void()>& choose);
// A box that holds a file name or a path: it never widens for its text (it scrolls), and while the text
// is wider than the box its tool tip holds it whole, which a disabled box, that cannot be scrolled, needs.
void pathBox(QLineEdit* box);
// Shows a file name or a path in a grid cell: cut in the middle when the column is too narrow for it,
// and then whole in the cell's tool tip.
void setNameCell(QTableWidgetItem* cell, const QString& text);
// Where a run of the text that is wider than `width` pixels (a path, a file name) may break so that no
// piece of it is wider: after each of its separators (/ \ _ - .), and where a piece between two
// separators is itself too wide, after as many characters as fit. Never inside a character: not between
// a letter and its combining marks, nor within a character outside the basic plane. Each place is the
// index of the character a new line would start with. Shorter runs, and so every short text, have none.
QList<qsizetype> breakPlaces(const QString& text, const QFontMetrics& metrics, int width);
// The text with a zero-width space at each of its breakPlaces, for a label that wraps only where a line
// may break (a tool tip). Not for text that can be selected: the spaces would be copied with it.
QString breakableText(const QString& text, const QFontMetrics& metrics, int width);
// Refuses a text that Windows-1252 cannot hold, so such characters can be neither typed nor pasted.
void acceptAnsiOnly(QLineEdit* box);
// Shows a designer colour (0x00BBGGRR, as the single it is held in) as the back colour of a control.
void setSwatch(QWidget* control, float colour);
// Style of a usage gauge: a bar of the given colour on black.
QString gaugeStyle(const QColor& bar);
// Gives a progress bar the gauge style and repaints it on every change of value: a progress bar alone
// skips the repaint of a change smaller than its chunk width, which leaves a few units as an empty bar.
void styleGauge(QProgressBar* gauge, const QColor& bar);
// A gauge takes a value (rounded half to even) only when it lies within its range; anything else,
// or a value that is not a number, leaves it showing what it showed.
void setGauge(QProgressBar* gauge, double value);
// A resource window's usage gauge: an upright bar without text, red on black.
QProgressBar* usageGauge(const char* name, QWidget* parent);

// One piece of a row or column of a window: a control, a layout, fixed space or a stretch.
class LayoutPiece {
public:
    LayoutPiece(QWidget* control, int stretch = 0, Qt::Alignment alignment = {})
        : control_(control), stretch_(stretch), alignment_(alignment) {}
    LayoutPiece(QLayout* layout, int stretch = 0) : layout_(layout), stretch_(stretch) {}
    // Empty space of a fixed number of pixels.
    static LayoutPiece space(int pixels) { return LayoutPiece(Spacing, pixels); }
    // Space that takes what the other pieces leave, in proportion to `factor`.
    static LayoutPiece stretch(int factor = 0) { return LayoutPiece(Stretch, factor); }

    void addTo(QBoxLayout* box) const;

private:
    enum Filler { None, Spacing, Stretch };
    LayoutPiece(Filler filler, int amount) : stretch_(amount), filler_(filler) {}

    QWidget* control_ = nullptr;
    QLayout* layout_ = nullptr;
    int stretch_ = 0;
    Qt::Alignment alignment_;
    Filler filler_ = None;
};

// The pieces side by side, from left to right; `owner` (when given) takes the row as its layout.
QHBoxLayout* row(std::initializer_list<LayoutPiece> pieces, QWidget* owner = nullptr);
// The pieces one under the other, from top to bottom; `owner` (when given) takes the column as its layout.
QVBoxLayout* column(std::initializer_list<LayoutPiece> pieces, QWidget* owner = nullptr);
// The row of a window's closing buttons ("OK", "Cancel", "Close", ...): at its right end, in the order
// given.
QHBoxLayout* closingButtons(std::initializer_list<QPushButton*> buttons);
// Moves `widgets` to the end of `window`'s tab order, in the order given: a row made before the
// controls above it is still reached last with Tab.
void tabLast(QWidget* window, std::initializer_list<QWidget*> widgets);
// Puts `widgets` one after the other in the tab order, from the first given.
void tabOrder(std::initializer_list<QWidget*> widgets);

} // namespace QtWindowHelpers
