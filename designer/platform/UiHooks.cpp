#include "platform/UiHooks.h"

std::vector<FileFilter> parseFileFilter(const QString& filter) {
    std::vector<FileFilter> result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A trailing description without patterns is dropped, as the common dialog does.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts[i];
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            if (!pattern.isEmpty()) f.patterns.append(pattern);
        }
        result.push_back(std::move(f));
    }
    return result;
}
