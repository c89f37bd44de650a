#include "resources/Audio.h"

#include "core/Designer.h"

int ClearAudioTable(Designer& d) {
    for (auto& a : d.AudioTable) a.FileName.clear();
    return 0;
}
