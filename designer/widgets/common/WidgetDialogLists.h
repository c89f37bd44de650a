#pragma once
// Texts of the controls that every widget property dialog shares, and the lists that differ by kind.
#include "core/AllWidgets.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// "Object Properties [TextBox]" (the Chart's reads "Object Properties [Graph]").
QString WidgetDialogCaption(int kind);
// The frame of the "Functions" tab: "TextBox Functions".
QString FunctionFrameCaption(int kind);

// ComboTZOffset: "0 Pixel", "1 pixel" .. "8 pixel".
QStringList TouchZoneOffsetEntries();
// ComboSoundEvent: "0 - None" .. "25 - SWITCH".
QStringList SoundEventEntries();
// ComboFunctionByte: "Byte 0" .. "Byte 7".
QStringList FunctionByteEntries();
// ComboNotifyHostEvent of the kind: the values of the slot's NotifyHostEvent byte, which tells the
// module when to send the host a message about the widget. A kind other than the Button and the Slider
// offers "0 - None" and "1 - OnPress" (a message at each press); a kind whose module reads other
// values of that byte lists its own here.
QStringList NotifyHostEntries(int kind);

// A kind's own list on the "Events" tab and the record field behind it.
struct OwnEventList {
    QString objectName; // ComboSpecialEvent, ComboToggleEvent, ...
    QString label;      // "Special", "Toggle State", ...
    QStringList entries;
    std::int16_t WidgetRecord::*field = nullptr;
};
// Nothing for the kinds without one (BarGraph, NumberBox, Shape, Needle, Chart): their Events tab
// holds only the boxes every kind has. A kind whose slot carries an event field of its own (as the
// Button's ToggleEvent) lists it here, or the user has no box to set it in.
std::optional<OwnEventList> OwnEventListOf(int kind);
