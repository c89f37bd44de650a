/*
 * Turns a stage's result code and failing name into the text to show. The functions keep no state
 * and do not read the build's results themselves; the caller passes them in. The same code is
 * worded differently for each kind of resource, so it must go to the function of the stage that
 * set it. In the check functions, a code without a case of its own gets the general run-time error
 * text.
 */
#include "compile/BuildMessages.h"

#include "core/BuildState.h"

// Codes about the whole list (TooMany, TooLarge, Empty) ignore the name.
std::string BitmapCheckMessage(std::int16_t code, const std::string& name) {
    switch (code) {
    case BuildCheckCode::Ok:
        return {};
    case BuildCheckCode::Invalid:
        return " The width and/or height of bitmap [" + name + "] is higher than the LCD width or height.";
    case BuildCheckCode::Missing:
        return " The bitmap [" + name + "] does not exist in the res directory.";
    case BuildCheckCode::TooMany:
        return " The total number of bitmaps is larger than the allowable number.";
    case BuildCheckCode::TooLarge:
        return " The total size of all bitmaps is larger than the allowable buffer size.";
    case BuildCheckCode::Mismatch:
        return " The width and/or height of bitmap [" + name + "] is different than the one in the list.";
    case BuildCheckCode::Empty:
        return " The bitmaps list is empty.";
    case BuildCheckCode::StillChanging:
        return " The bitmap [" + name + "] is still being written: build again when it is saved.";
    default:
        return std::string(RunTimeErrorMessage);
    }
}

// A compile can fail while the code is still Ok from the check. BitmapCheckMessage would give an
// empty text for that, so every code but StillChanging becomes the run-time error here.
std::string BitmapCompileMessage(std::int16_t code, const std::string& name) {
    return code == BuildCheckCode::StillChanging ? BitmapCheckMessage(code, name)
                                                 : std::string(RunTimeErrorMessage);
}

// An empty name gets no special treatment and would give "Waiting for [] to be written...".
std::string BitmapWaitStatus(const std::string& name) {
    return "Waiting for [" + name + "] to be written...";
}

std::string FontCheckMessage(std::int16_t code, const std::string& name) {
    switch (code) {
    case BuildCheckCode::Ok:
        return {};
    case BuildCheckCode::Invalid:
        return " The font [" + name + "] is not a valid font file.";
    case BuildCheckCode::Missing:
        return " The font [" + name + "] does not exist in the res directory.";
    case BuildCheckCode::TooMany:
        return " The total number of fonts is larger than the allowable number.";
    case BuildCheckCode::TooLarge:
        return " The total size of all fonts is larger than the allowable buffer size.";
    // For fonts a mismatch concerns the ID, where for bitmaps it concerns the width and height.
    case BuildCheckCode::Mismatch:
        return " The ID of font [" + name + "] is different than the one in the list.";
    case BuildCheckCode::Empty:
        return " The fonts list is empty.";
    default:
        return std::string(RunTimeErrorMessage);
    }
}

std::string AudioCheckMessage(std::int16_t code, const std::string& name) {
    switch (code) {
    case BuildCheckCode::Ok:
    // Unlike an empty bitmap or font list, an empty audio list yields no text, just as success
    // does.
    case BuildCheckCode::Empty:
        return {};
    case BuildCheckCode::Invalid:
        return " The Audio File [" + name + "] is not a valid audio file.";
    case BuildCheckCode::Missing:
        return " The Audio File [" + name + "] does not exist in the res directory.";
    case BuildCheckCode::TooMany:
        return " The total number of Audio Files is larger than the allowable number.";
    case BuildCheckCode::TooLarge:
        return " The total size of all Audio Files is larger than the allowable buffer size.";
    default:
        return std::string(RunTimeErrorMessage);
    }
}
