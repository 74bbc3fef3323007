#include "core/platform/WholeFile.h"

#include <QSaveFile>

std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write shows in write()'s count.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    if (const qint64 written = file.write(bytes); written != bytes.size()) {
        // A write cut short by a full disk sets no error of its own.
        const QString reason = written < 0
            ? file.errorString()
            : QStringLiteral("the disk took only %1 of its %2 bytes").arg(written).arg(bytes.size());
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}
