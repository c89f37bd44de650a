#include "platform/QtWindowHelpers.h"

#include "platform/Ansi.h"
#include "platform/VbNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>
#include <QWidget>

namespace QtWindowHelpers {

namespace {

// What a cut name shows in place of the characters left out.
const QString Ellipsis = QStringLiteral("\u2026");

} // namespace

NameLabel::NameLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

// The text's room, as a label lays out plain text: inside the frame and margin, less the indent that a
// framed label keeps on the side its text is aligned to.
QRect NameLabel::textRect() const {
    QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    int indentation = indent();
    if (indentation < 0 && frameWidth() > 0)
        indentation = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (indentation > 0) {
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        if (align & Qt::AlignLeft) room.setLeft(room.left() + indentation);
        if (align & Qt::AlignRight) room.setRight(room.right() - indentation);
    }
    return room;
}

bool NameLabel::cut() const {
    return fontMetrics().horizontalAdvance(text()) > textRect().width();
}

void NameLabel::tipWhenCut() {
    const QString tip = cut() ? textTip(text()) : QString();
    if (toolTip() != tip) setToolTip(tip);
}

// As wide as the label's own minimum width, or narrower for a short text, but never wider for a long
// one: the window's width does not follow the name.
QSize NameLabel::sizeHint() const {
    QSize hint = QLabel::sizeHint();
    hint.setWidth(std::min(hint.width(), std::max(minimumWidth(), minimumSizeHint().width())));
    return hint;
}

QSize NameLabel::minimumSizeHint() const {
    QSize hint = QLabel::minimumSizeHint();
    // The frame, margin and indent, and room for a character on either side of the ellipsis.
    const int least =
        width() - textRect().width() + fontMetrics().horizontalAdvance(QStringLiteral("xx") + Ellipsis);
    hint.setWidth(std::min(hint.width(), least));
    return hint;
}

bool NameLabel::event(QEvent* event) {
    // The tip follows the width the label has when the pointer rests on it.
    if (event->type() == QEvent::ToolTip) tipWhenCut();
    return QLabel::event(event);
}

void NameLabel::paintEvent(QPaintEvent* event) {
    tipWhenCut();
    if (!cut()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect room = textRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, int(QStyle::visualAlignment(layoutDirection(), alignment())),
                          palette(), isEnabled(), shown, foregroundRole());
}

void centreOnScreen(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void centreOverOwner(QWidget* window) {
    if (!window) return;
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible()) {
        centreOnScreen(window);
        return;
    }
    if (!window->testAttribute(Qt::WA_Resized)) window->adjustSize();
    const QRect over = owner->frameGeometry();
    const QSize size = window->size();
    QPoint at = over.center() - QPoint(size.width() / 2, size.height() / 2);
    if (QScreen* screen = owner->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    }
    window->move(at);
}

QPixmap productPicture(int size) {
    const int w = size, h = size * 3 / 4;
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The module's bezel and its display.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(45, 45, 50));
    p.drawRoundedRect(QRectF(0, 0, w, h), w * 0.06, w * 0.06);
    const QRectF display(w * 0.08, h * 0.1, w * 0.84, h * 0.8);
    QLinearGradient sky(display.topLeft(), display.bottomLeft());
    sky.setColorAt(0, QColor(20, 90, 200));
    sky.setColorAt(1, QColor(10, 40, 110));
    p.setBrush(sky);
    p.drawRect(display);
    // A form on it: a title bar, two buttons and a bar graph.
    const qreal u = display.width() / 20.0;
    p.setBrush(QColor(240, 240, 240));
    p.drawRect(QRectF(display.left() + u, display.top() + u, 18 * u, 2 * u));
    p.setBrush(QColor(0, 200, 90));
    p.drawRoundedRect(QRectF(display.left() + u, display.top() + 4.5 * u, 7 * u, 3 * u), u * 0.6, u * 0.6);
    p.setBrush(QColor(250, 170, 30));
    p.drawRoundedRect(QRectF(display.left() + u, display.top() + 8.5 * u, 7 * u, 3 * u), u * 0.6, u * 0.6);
    p.setBrush(QColor(120, 220, 255));
    for (int i = 0; i < 5; ++i) {
        const qreal barHeight = (i + 2) * 1.2 * u;
        p.drawRect(QRectF(display.left() + (10 + i * 1.8) * u, display.bottom() - u - barHeight, 1.3 * u,
                          barHeight));
    }
    return pm;
}

QPushButton* namedButton(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* textLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString textTip(const QString& text) {
    // A tip wraps a text wider than the screen (and a tip taken for markup at about 80 characters), but
    // only where a line may break.
    constexpr int LongestUnbroken = 400;
    const QString tip = breakableText(text, QFontMetrics(QToolTip::font()), LongestUnbroken);
    if (!Qt::mightBeRichText(tip)) return tip;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + tip.toHtmlEscaped() +
           QStringLiteral("</p>");
}

void setTitle(QWidget* window, const QString& title) {
    // Qt shows "[*][*]" as "[*]".
    QString escaped = title;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(escaped);
}

QLabel* valueLabel(const char* name, QWidget* parent, int minimumWidth) {
    QLabel* l = textLabel(name, parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minimumWidth);
    // A value is one box as high as its text: a taller grid row must not stretch it.
    l->setSizePolicy(l->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return l;
}

QLabel* nameLabel(const char* name, QWidget* parent, int width) {
    auto* l = new NameLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(width);
    return l;
}

QLabel* nameValueLabel(const char* name, QWidget* parent, int width) {
    QLabel* l = nameLabel(name, parent, width);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setSizePolicy(l->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    return l;
}

QPushButton* colourButton(const char* name, QWidget* parent) {
    QPushButton* b = namedButton(name, QString(), parent);
    b->setFixedSize(24, 24);
    return b;
}

QLabel* redLabel(const char* name, QWidget* parent) {
    QLabel* l = textLabel(name, parent);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return l;
}

QLabel* redNameLabel(const char* name, QWidget* parent) {
    QLabel* l = nameLabel(name, parent, 0);
    l->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    return l;
}

QComboBox* namedCombo(const char* name, const QStringList& entries, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(entries);
    return c;
}

QLineEdit* namedLineEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

namespace {
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* box, int length)
        : QValidator(box), box_(box), length_(length), shown_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
    }
    // `input` is the text the edit would leave; the box already holds it, so the text before the edit
    // is the one last shown.
    State validate(QString& input, int&) const override {
        // Text set from code comes with the box's undo history cleared, and is taken whole.
        if (!box_->isUndoAvailable()) return Acceptable;
        return input.size() <= std::max<qsizetype>(length_, shown_.size()) ? Acceptable : Invalid;
    }

private:
    QLineEdit* box_;
    int length_;
    QString shown_;
};

class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        return Ansi::canEncode(input) ? Acceptable : Invalid;
    }
};
} // namespace

void limitTyping(QLineEdit* box, int length) {
    box->setValidator(new TypingLimit(box, length));
}

void onChoice(QAbstractItemView* list, const std::function<void()>& choose) {
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
                     [list, choose](const QModelIndex& current) {
                         // A window that blocks the list's signals while it fills it runs the choice itself.
                         if (list->signalsBlocked()) return;
                         QItemSelectionModel* selection = list->selectionModel();
                         if (list->selectionMode() == QAbstractItemView::SingleSelection &&
                             current.isValid() && !selection->isSelected(current))
                             selection->select(current, QItemSelectionModel::ClearAndSelect);
                         choose();
                     });
}

namespace {

// Keeps a box's tool tip on its whole text while the box is too narrow to show it.
class WholeTextTip : public QObject {
public:
    explicit WholeTextTip(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this] { update(); });
        update();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) update();
        return false;
    }

private:
    void update() {
        // The text's room: the box less its frame and the text margins on both sides.
        const int room = box_->contentsRect().width() - box_->textMargins().left() -
                         box_->textMargins().right() -
                         2 * box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box_) - 4;
        const QString tip =
            box_->fontMetrics().horizontalAdvance(box_->text()) > room ? textTip(box_->text()) : QString();
        if (box_->toolTip() != tip) box_->setToolTip(tip);
    }

    QLineEdit* box_;
};

} // namespace

void pathBox(QLineEdit* box) {
    new WholeTextTip(box);
}

void setNameCell(QTableWidgetItem* cell, const QString& text) {
    cell->setText(text);
    QTableWidget* grid = cell->tableWidget();
    if (!grid) return;
    grid->setTextElideMode(Qt::ElideMiddle);
    // The item view's text margins on both sides of the cell.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const bool fits =
        grid->fontMetrics().horizontalAdvance(text) <= grid->columnWidth(cell->column()) - margins;
    cell->setToolTip(fits ? QString() : textTip(text));
}

QList<qsizetype> breakPlaces(const QString& text, const QFontMetrics& metrics, int width) {
    const auto separator = [](QStringView c) {
        return c.size() == 1 &&
               (c[0] == QLatin1Char('/') || c[0] == QLatin1Char('\\') || c[0] == QLatin1Char('_') ||
                c[0] == QLatin1Char('-') || c[0] == QLatin1Char('.'));
    };
    QList<qsizetype> places;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype end = at;
        const bool blank = text[at].isSpace();
        while (end < text.size() && text[end].isSpace() == blank) ++end;
        const QStringView run = QStringView(text).mid(at, end - at);
        if (blank || metrics.horizontalAdvance(run.toString()) <= width) {
            at = end;
            continue;
        }
        // The run character by character (a letter with its marks, a pair of surrogates); a piece is
        // measured whole, as it is drawn.
        qsizetype piece = at; // where the piece since the last place to break starts
        characters.setPosition(at);
        for (qsizetype from = at; from < end;) {
            qsizetype to = characters.toNextBoundary();
            if (to < 0 || to > end) to = end;
            if (from > piece && metrics.horizontalAdvance(text.mid(piece, to - piece)) > width) {
                places.append(from);
                piece = from;
            }
            if (separator(QStringView(text).mid(from, to - from)) && to < end) {
                places.append(to);
                piece = to;
            }
            from = to;
        }
        at = end;
    }
    return places;
}

QString breakableText(const QString& text, const QFontMetrics& metrics, int width) {
    const QList<qsizetype> places = breakPlaces(text, metrics, width);
    if (places.isEmpty()) return text;
    QString out;
    out.reserve(text.size() + places.size());
    qsizetype from = 0;
    for (const qsizetype place : places) {
        out += QStringView(text).mid(from, place - from);
        out += QChar(0x200B);
        from = place;
    }
    out += QStringView(text).mid(from);
    return out;
}

void acceptAnsiOnly(QLineEdit* box) {
    box->setValidator(new AnsiValidator(box));
}

void setSwatch(QWidget* control, float colour) {
    const double v = std::nearbyint(static_cast<double>(colour));
    const auto c = (std::isfinite(v) && v >= -2147483648.0 && v <= 4294967295.0)
                       ? static_cast<std::uint32_t>(static_cast<std::int64_t>(v))
                       : 0u;
    const QColor q(int(c & 255), int((c >> 8) & 255), int((c >> 16) & 255));
    control->setStyleSheet(QStringLiteral("background-color: %1;").arg(q.name()));
}

QString gaugeStyle(const QColor& bar) {
    return QStringLiteral("QProgressBar { background-color: black; border: 1px solid gray; }"
                          "QProgressBar::chunk { background-color: %1; }")
        .arg(bar.name());
}

void styleGauge(QProgressBar* gauge, const QColor& bar) {
    if (!gauge) return;
    gauge->setStyleSheet(gaugeStyle(bar));
    QObject::connect(gauge, &QProgressBar::valueChanged, gauge, [gauge] { gauge->update(); });
}

void setGauge(QProgressBar* gauge, double value) {
    if (!std::isfinite(value)) return;
    const double v = VbNumber::roundHalfEven(value);
    if (v >= gauge->minimum() && v <= gauge->maximum()) gauge->setValue(static_cast<int>(v));
}

QProgressBar* usageGauge(const char* name, QWidget* parent) {
    auto* g = new QProgressBar(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setOrientation(Qt::Vertical);
    g->setTextVisible(false);
    g->setFixedWidth(24);
    g->setMinimumHeight(120);
    styleGauge(g, Qt::red);
    return g;
}

void LayoutPiece::addTo(QBoxLayout* box) const {
    switch (filler_) {
    case Spacing:
        box->addSpacing(stretch_);
        return;
    case Stretch:
        box->addStretch(stretch_);
        return;
    case None:
        break;
    }
    if (control_)
        box->addWidget(control_, stretch_, alignment_);
    else if (layout_)
        box->addLayout(layout_, stretch_);
}

namespace {

template <class Box> Box* boxOf(std::initializer_list<LayoutPiece> pieces, QWidget* owner) {
    auto* box = owner ? new Box(owner) : new Box;
    for (const LayoutPiece& piece : pieces) piece.addTo(box);
    return box;
}

} // namespace

QHBoxLayout* row(std::initializer_list<LayoutPiece> pieces, QWidget* owner) {
    return boxOf<QHBoxLayout>(pieces, owner);
}

QVBoxLayout* column(std::initializer_list<LayoutPiece> pieces, QWidget* owner) {
    return boxOf<QVBoxLayout>(pieces, owner);
}

QHBoxLayout* closingButtons(std::initializer_list<QPushButton*> buttons) {
    auto* box = new QHBoxLayout;
    box->addStretch();
    for (QPushButton* b : buttons) box->addWidget(b);
    return box;
}

void tabLast(QWidget* window, std::initializer_list<QWidget*> widgets) {
    // Qt moves a widget in the tab order only after one that takes focus.
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus &&
            std::find(widgets.begin(), widgets.end(), w) == widgets.end()) {
            if (!first) first = w;
            last = w;
        }
    if (!last) return;
    for (QWidget* w : widgets) {
        // Qt takes the order as a ring and leaves a widget that already follows `last` round the ring
        // where it is, even at the ring's start; moved behind another control first, it is put after `last`.
        if (first != last) QWidget::setTabOrder(first, w);
        QWidget::setTabOrder(last, w);
        last = w;
    }
}

void tabOrder(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* w : widgets) {
        if (previous) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace QtWindowHelpers
