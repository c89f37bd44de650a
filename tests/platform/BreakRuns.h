#pragma once
// Runs of text that need a place to break just at a given character, for the tests of the places to
// break and of the message box.
#include <QFontMetrics>
#include <QString>

// The characters after which a long name may break.
inline bool separator(QChar c) {
    return QStringLiteral("/\\_-.").contains(c);
}

// Two runs, a blank between them, each too wide for `width` just at `character` (a letter with its
// mark, a character outside the basic plane): the run fits up to the character's last code unit and not
// up to its end, so the place to break is before the character, and a place stepped by code unit would
// fall inside it. A pixel to spare on either side keeps it so where a line is laid out in fractions. The
// runs follow `before`; counted from its start, the character starts at an even index in the first run,
// an odd one in the second. Empty when the font gives no such run (a mark it draws without width).
inline QString breaksAt(const QString& before, const QString& character, const QFontMetrics& metrics,
                        int width) {
    QString text = before;
    for (const int parity : {0, 1}) {
        if (text.size() > before.size()) text += QLatin1Char(' ');
        QString run;
        for (int wide = width / metrics.horizontalAdvance(QLatin1Char('a')); wide >= 0 && run.isEmpty();
             --wide)
            for (int narrow = 0; narrow < 8 && run.isEmpty(); ++narrow) {
                const QString letters = QString(wide, QLatin1Char('a')) + QString(narrow, QLatin1Char('i'));
                if ((text.size() + letters.size()) % 2 == parity &&
                    metrics.horizontalAdvance(letters + character.chopped(1)) < width &&
                    metrics.horizontalAdvance(letters + character) > width + 1)
                    run = letters + character + QStringLiteral("aaaaaaaa");
            }
        if (run.isEmpty()) return {};
        text += run;
    }
    return text.mid(before.size());
}
