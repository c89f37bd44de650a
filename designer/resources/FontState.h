#pragma once
// Working state of the font table and the character map hand-shake.
struct FontState {};
