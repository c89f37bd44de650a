#pragma once
// The kinds whose folders are not written yet: what the editor already needs of them (names, toolbar
// place and picture, touch block, resize rule) without drawing, dialog or device contract. A kind
// that gets its own descriptor replaces its PendingKind line in KindList.cpp.
#include "core/KindRegistry.h"

KindDescriptor PendingKind(int kind);
