#include "resources/ResFolderFiles.h"

#include "core/Designer.h"
#include "platform/UiHooks.h"

std::optional<QStringList> PickResFiles(Designer& d, const QString& filter, int limit,
                                        const std::function<void(const QString&)>& refused) {
    OpenFileRequest request;
    request.filter = filter;
    request.multiSelect = true;
    request.folder = ResFileDialogFolder(d.ProjectFolder);
    const auto chosen = d.ui->openFiles(request);
    if (!chosen) return std::nullopt;
    if (!chosen->isEmpty()) {
        const QString refusal = NotInResFolderMessage(d.ProjectFolder, chosen->first());
        if (!refusal.isEmpty()) {
            refused(refusal);
            d.ui->message(refusal);
            return std::nullopt;
        }
    }
    QStringList names;
    for (const QString& path : *chosen) {
        if (names.size() == limit) break;
        names.append(QFileInfo(path).fileName());
    }
    return names;
}
