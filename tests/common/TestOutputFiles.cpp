#include "TestOutputFiles.h"

namespace {

QString withClassName(const QString &file, const QString &className)
{
    const qsizetype nameStart = file.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    // A leading dot starts a hidden name, not an extension.
    const qsizetype at = dot > nameStart ? dot : file.size();
    return file.left(at) + QLatin1Char('-') + className + file.mid(at);
}

} // namespace

QStringList ArgumentsForClass(const QStringList &args, const QString &className)
{
    QStringList out = args;
    for (qsizetype i = 1; i + 1 < out.size(); ++i) {
        if (out.at(i) != QLatin1String("-o")) {
            continue;
        }
        // QtTest reads "file,format" up to the first comma, or a plain "file".
        QString &target = out[++i];
        const qsizetype comma = target.indexOf(QLatin1Char(','));
        const QString file = comma < 0 ? target : target.left(comma);
        if (file.isEmpty() || file == QLatin1String("-")) {
            continue;
        }
        target = withClassName(file, className) + (comma < 0 ? QString() : target.mid(comma));
    }
    return out;
}
