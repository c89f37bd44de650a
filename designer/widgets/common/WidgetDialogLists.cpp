/*
 * Builds the captions and list texts of the property dialogs from a kind code, keeping no state
 * between calls. In the lists, the number in an entry equals its position, so the order of entries
 * carries meaning and must not change. Where kinds differ, a switch picks the list, and its
 * default covers the kinds without a case of their own.
 */
#include "widgets/common/WidgetDialogLists.h"

#include "core/Kinds.h"

namespace {

QString kindText(int kind) {
    const auto name = Kind::name(kind);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QString WidgetDialogCaption(int kind) {
    return QStringLiteral("Object Properties [") + kindText(kind) + QLatin1Char(']');
}

QString FunctionFrameCaption(int kind) {
    return kindText(kind) + QStringLiteral(" Functions");
}

QStringList TouchZoneOffsetEntries() {
    // Entry 0 is set apart because its unit is spelled with a capital; the loop adds 1 to 8, so
    // the index is the offset in pixels.
    QStringList out{QStringLiteral("0 Pixel")};
    for (int i = 1; i <= 8; ++i) out << QString::number(i) + QStringLiteral(" pixel");
    return out;
}

QStringList SoundEventEntries() {
    static constexpr const char* names[] = {
        "None",     "Buzzer",  "DTMF0",  "DTMF1",  "DTMF2",  "DTMF3",    "DTMF4",    "DTMF5",   "DTMF6",
        "DTMF7",    "DTMF8",   "DTMF9",  "DTMF*",  "DTMF#",  "CLICK16A", "CLICK17A", "CLICK1A", "CLICK1B",
        "CLICK20A", "CLICK4C", "CLICKD", "CLICKO", "CLICKR", "CLICKT",   "CLICKU",   "SWITCH"};
    QStringList out;
    int n = 0;
    // The number comes from the position in names: DTMF0 is 2 and SWITCH is 25. A name inserted in
    // the middle would renumber those after it.
    for (const char* name : names) out << QString::number(n++) + QStringLiteral(" - ") + QLatin1String(name);
    return out;
}

QStringList FunctionByteEntries() {
    QStringList out;
    // Eight entries, matching the eight FunctionByte values that WidgetDialogCore copies.
    for (int i = 0; i < 8; ++i) out << QStringLiteral("Byte ") + QString::number(i);
    return out;
}

QStringList NotifyHostEntries(int kind) {
    // The same value differs in meaning by kind: 1 is OnChange for a Button, OnRelease for a
    // Slider and OnPress elsewhere.
    switch (kind) {
    case Kind::Button:
        return {QStringLiteral("0 - None"), QStringLiteral("1 - OnChange"),
                QStringLiteral("2 - OnPressAndHold")};
    case Kind::Slider:
        return {QStringLiteral("0 - None"), QStringLiteral("1 - OnRelease"), QStringLiteral("2 - OnChange")};
    default:
        return {QStringLiteral("0 - None"), QStringLiteral("1 - OnPress")};
    }
}

// The member pointer lets a caller reach the right field of a record without its own switch on the
// kind. TextBox and Image share SpecialEvent but not its values: 2 is offered for a TextBox and
// not for an Image.
std::optional<OwnEventList> OwnEventListOf(int kind) {
    const QStringList noYes{QStringLiteral("0 - No"), QStringLiteral("1 - Yes")};
    switch (kind) {
    case Kind::Button:
        return OwnEventList{QStringLiteral("ComboToggleEvent"), QStringLiteral("Toggle State"), noYes,
                            &WidgetRecord::ToggleEvent};
    case Kind::Slider:
        return OwnEventList{QStringLiteral("ComboMoveEvent"), QStringLiteral("Move Thumb"), noYes,
                            &WidgetRecord::MoveEvent};
    case Kind::TextBox:
        return OwnEventList{
            QStringLiteral("ComboSpecialEvent"),
            QStringLiteral("Special"),
            {QStringLiteral("0 - None"), QStringLiteral("1 - HighLight"), QStringLiteral("2 - Invert")},
            &WidgetRecord::SpecialEvent};
    case Kind::Image:
        return OwnEventList{QStringLiteral("ComboSpecialEvent"),
                            QStringLiteral("Special"),
                            {QStringLiteral("0 - None"), QStringLiteral("1 - Play")},
                            &WidgetRecord::SpecialEvent};
    case Kind::PictureBox:
        return OwnEventList{QStringLiteral("ComboSketchEvent"), QStringLiteral("Sketch"), noYes,
                            &WidgetRecord::SketchEvent};
    default:
        return std::nullopt;
    }
}
