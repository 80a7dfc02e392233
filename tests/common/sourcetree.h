#pragma once

// Test helper: the project's own source files, for the tests that check a rule over the whole
// tree (no colour value in QML, every translation key in the table).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace qorvtest {

/// The files under the project's source folders (packages, tillora, tests, bench) whose names
/// match `nameFilters`, relative to `root` and sorted. A build tree configured inside the source
/// tree (a folder holding CMakeCache.txt) is left out: what it holds is generated.
inline QStringList sourceFiles(const QString &root, const QStringList &nameFilters)
{
    QStringList out;
    const QDir base(root);
    for (const char *top : {"packages", "tillora", "tests", "bench"}) {
        QDirIterator it(base.filePath(QLatin1String(top)), nameFilters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            bool generated = false;
            for (QString dir = QFileInfo(path).absolutePath();
                 !generated && dir.length() > base.absolutePath().length(); dir = QFileInfo(dir).absolutePath())
                generated = QFile::exists(dir + QLatin1String("/CMakeCache.txt"));
            if (!generated)
                out.append(base.relativeFilePath(path));
        }
    }
    out.sort();
    return out;
}

/// The text of `root`/`relativePath`, read as UTF-8.
inline QString readSource(const QString &root, const QString &relativePath)
{
    QFile f(QDir(root).filePath(relativePath));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace qorvtest
