#pragma once

#include "core/platform/ProgramFiles.h"
#include "upgrade/FileOperations.h"
#include "upgrade/UpgradeEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <set>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A program this computer runs, as far as the upgrade can tell: the header
// of the running test program with its one segment entry right after it and
// no sections, then `body`. A field of the header (a 16-bit number at its
// place) can be given another value.
inline QByteArray Program(const QByteArray& body, int field = 0, quint16 value = 0)
{
    QFile self(QCoreApplication::applicationFilePath());
    EXPECT_TRUE(self.open(QIODevice::ReadOnly));
    QByteArray header = self.read(64);
    const bool wide = header[4] == 2;
    const bool little = header[5] == 1;
    const auto set = [&](int at, int size, quint64 number) {
        for (int i = 0; i < size; ++i)
            header[at + (little ? i : size - 1 - i)] = char(number >> (8 * i));
    };
    const int headerSize = wide ? 64 : 52;
    const int entrySize = wide ? 56 : 32;
    header.truncate(headerSize);
    // Where the segment table starts, where the section table starts, the
    // size of a segment entry, the number of segments and of sections.
    const int at[] = {wide ? 32 : 28, wide ? 40 : 32, wide ? 54 : 42, wide ? 56 : 44, wide ? 60 : 48};
    const int size[] = {wide ? 8 : 4, wide ? 8 : 4, 2, 2, 2};
    const quint64 number[] = {quint64(headerSize), 0, quint64(entrySize), 1, 0};
    for (int i = 0; i < 5; ++i)
        set(at[i], size[i], number[i]);
    if (field > 0)
        set(field, 2, value);
    return header + QByteArray(entrySize, '\0') + body;
}

// The bytes of a file, or "<missing>".
inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Whether a process is still running: not when it is gone, nor when it has
// ended and waits only to be reaped.
inline bool Running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the program's name, which may hold anything.
    const QByteArray line = stat.readAll();
    const qsizetype name = line.lastIndexOf(") ");
    if (name < 0 || name + 2 >= line.size())
        return false;
    const char state = line[name + 2];
    return state != 'Z' && state != 'X';
}

// A program that answers as ZRV does when asked its version, told apart from
// others by `label` after its end, where nothing reads it.
inline QByteArray AnsweringProgram(const QByteArray& label) { return FileBytes(QStringLiteral(ZRV_DOUBLE)) + label; }

// An installed ZRV with a newer one beside it as upgrademe.bin (shipped
// without the execute bits), and ZRV's data folder with zr.mdb.
struct UpgradeFolder {
    static constexpr QFileDevice::Permissions kExecutable {0x7755}; // rwxr-xr-x, and the same for the user
    static QByteArray OldProgram() { return AnsweringProgram("old program"); }
    static QByteArray NewProgram() { return AnsweringProgram("new program"); }

    UpgradeFolder()
    {
        QDir(root.path()).mkpath(QStringLiteral("tool"));
        QDir(root.path()).mkpath(QStringLiteral("data"));
        write(paths.program, OldProgram());
        QFile::setPermissions(paths.program, kExecutable);
        write(paths.newProgram, NewProgram());
        write(paths.database, "database");
    }

    QString file(const QString& relative) const { return root.filePath(relative); }
    // A message as the tests spell it: without the temporary folder's path.
    QString relative(QString message) const { return message.remove(root.path() + u'/'); }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray read(const QString& path) { return FileBytes(path); }

    // Every file with its bytes and permissions, by its path under the root.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& folder : {QStringLiteral("tool"), QStringLiteral("data")}) {
            const QDir dir(file(folder));
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
                files[folder + u'/' + name]
                    = read(dir.filePath(name)) + ' ' + QByteArray::number(int(QFile::permissions(dir.filePath(name))));
        }
        return files;
    }

    // As a running ZRV does; or as the program of that name would, for the
    // lock names the program that holds it.
    void holdLock(const QString& as = {})
    {
        held = std::make_unique<QLockFile>(paths.lock);
        ASSERT_TRUE(held->tryLock(0));
        if (as.isEmpty())
            return;
        QList<QByteArray> lines = read(paths.lock).split('\n');
        ASSERT_GT(lines.size(), 1);
        lines[1] = as.toUtf8();
        write(paths.lock, lines.join('\n'));
    }

    QTemporaryDir root;
    UpgradePaths paths
        = UpgradePathsFor(file(QStringLiteral("tool/ZRV")), file(QStringLiteral("tool")), file(QStringLiteral("data")));
    std::unique_ptr<QLockFile> held;
};

// The real files, except that the actions (copy, rename, remove, setting
// permissions) numbered in `failing` fail, with `reason`, and the files in
// `unreadable` cannot be read.
class FailingFiles : public DiskFileOperations {
public:
    std::set<int> failing; // 1 for the first action
    int actions = 0;
    std::set<QString> unreadable;

    bool isReadable(const QString& path) override
    {
        return !unreadable.count(path) && DiskFileOperations::isReadable(path);
    }
    QString copy(const QString& from, const QString& to) override
    {
        return fails() ? reason : DiskFileOperations::copy(from, to);
    }
    QString rename(const QString& from, const QString& to) override
    {
        return fails() ? reason : DiskFileOperations::rename(from, to);
    }
    QString remove(const QString& path) override { return fails() ? reason : DiskFileOperations::remove(path); }
    QString setPermissions(const QString& path, QFileDevice::Permissions permissions) override
    {
        return fails() ? reason : DiskFileOperations::setPermissions(path, permissions);
    }

    QString reason = QStringLiteral("Disk on fire");

private:
    bool fails() { return failing.count(++actions) > 0; }
};
