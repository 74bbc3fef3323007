#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Puts the bytes in place of the file's content in one step: the file is
// either replaced whole or left as it was. The reason when it could not be
// written whole. A write cut short (a full disk) counts as failed: a
// buffered file would take it at the final flush without a word.
std::optional<QString> SaveWholeFile(const QString& path, const QByteArray& bytes);
