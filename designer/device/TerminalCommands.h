#pragma once
// The Terminal Commands window without its window: its state, the values its lists put into the
// drawing boxes, the checks of its number boxes, the chain of commands each of its buttons sends, and
// what a query's reply shows. A refused box shows its message and yields no chain, so nothing is sent.
// The window sends a chain command by command and stops at the first reply that is not ACK.
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Designer;

// The most characters the text box holds; with its zero byte the text field carries 256 bytes.
inline constexpr int MaxTerminalText = 255;

// The entries of the shape list, in list order.
namespace TerminalShape {
enum : int {
    Line,
    Rectangle,
    Bevel,
    Circle,
    Pixel,
    FilledBevel,
    FilledCircle,
    FilledRectangle,
    CopyArea,
    PasteArea,
};
} // namespace TerminalShape

// What the window keeps while it is open; the defaults are those of a fresh window.
struct TerminalState {
    float ForeColor = 255;
    float TextColor = 0;
    float BackColor = 16777215;
    std::int16_t DrawWidth = 0;
    std::int16_t DrawStyle = 0;
    std::int16_t Shape = 0;
    std::int16_t FontNumber = 0;
    std::int16_t Orientation = 0;
    std::int16_t Mirror = 0;
    std::int16_t BitmapQuery = 0;
    std::int16_t TextQuery = 0;
    std::int16_t InfoQuery = 0;
    std::string Text;                // Windows-1252 bytes, line breaks as CR LF
    std::int16_t CharacterCount = 1; // the text's bytes and its zero byte
    std::int16_t LineCount = 1;
};

// The four drawing boxes, as numbers or as the texts the user typed.
template <class T> struct DrawBoxes { T X{}, Y{}, Width{}, Height{}; };

// The values choosing a shape puts into the drawing boxes.
DrawBoxes<int> ShapeDefaults(const Designer& d, int shape);

// Takes the text box's bytes and counts its characters (with the zero byte) and its lines.
void SetTerminalText(TerminalState& s, std::string text);

// "Face,height,<depth>bpp" of the font slot, or "None" for an empty one.
std::string TerminalFontLabel(const Designer& d, int font);

// A number box's value: its text read as a number and rounded half to even, when it is one whose
// absolute value fits the signed 16-bit field it goes to.
std::optional<int> TerminalBoxValue(QStringView text);

// The commands of one button, each bound to the values it sends.
using TerminalChain = std::vector<std::function<void(Designer&)>>;

// The chains of the buttons whose boxes are checked first: nothing when a box is refused, after its
// message has been shown.
std::optional<TerminalChain> DrawChain(Designer& d, const TerminalState& s,
                                       const DrawBoxes<QStringView>& boxes);
std::optional<TerminalChain> ShowBitmapChain(Designer& d, const TerminalState& s, QStringView id,
                                             QStringView x, QStringView y);
std::optional<TerminalChain> BitmapQueryChain(Designer& d, const TerminalState& s, QStringView id);
std::optional<TerminalChain> WriteTextChain(Designer& d, const TerminalState& s, QStringView cursorX,
                                            QStringView cursorY);

// The chains of the buttons without boxes.
TerminalChain ClearScreenChain();
TerminalChain BackColorChain(const TerminalState& s);
TerminalChain DisplayChain(bool on);
TerminalChain TextQueryChain(const TerminalState& s);
TerminalChain InfoQueryChain(const TerminalState& s);

// What the result labels show once a query's chain was acknowledged (Windows-1252 bytes), read from
// the last reply.
std::string BitmapQueryShown(const Designer& d, const TerminalState& s);
std::string TextQueryShown(const Designer& d);
std::string InfoQueryShown(const Designer& d, const TerminalState& s);
