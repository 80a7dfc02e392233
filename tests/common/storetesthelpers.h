#pragma once

// Local-store tests: a store opened as the application opens it, and damage done to a closed
// store's file from outside, as a flipped bit on disk or another program would do it.

#include "platform/store/localstore.h"
#include "session/model/sessionadapters.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include <sqlite3.h>

namespace qorvtest {

/// The store in `folder`, with the session's adapters registered; the test stops when it cannot open.
inline std::unique_ptr<qorv::LocalStore> openStore(const QString &folder)
{
    auto store = std::make_unique<qorv::LocalStore>();
    qorv::session::registerAdapters(*store);
    if (!store->open(folder))
        qFatal("store did not open: %s", qPrintable(store->lastError()));
    return store;
}

inline QByteArray storeFile(const QString &folder)
{
    return QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(qorv::LocalStore::FileName));
}

/// Runs SQL on the closed store's file; true when it changed something.
inline bool tamper(const QString &folder, const char *sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(storeFile(folder).constData(), &db) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) > 0;
    sqlite3_close(db);
    return ok;
}

/// Runs SQL that changes the schema (sqlite3_changes counts no rows there).
inline bool alterSchema(const QString &folder, const char *sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(storeFile(folder).constData(), &db) != SQLITE_OK)
        return false;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

/// The stored bytes of a text key of a box (empty when absent).
inline QByteArray storedValue(const QString &folder, const char *box, const char *key)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(storeFile(folder).constData(), &db) != SQLITE_OK)
        return {};
    QByteArray value;
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE box = ?1 AND key = ?2", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, box, -1, SQLITE_STATIC);
    sqlite3_bind_text(select, 2, key, -1, SQLITE_STATIC);
    if (sqlite3_step(select) == SQLITE_ROW)
        value = QByteArray(static_cast<const char *>(sqlite3_column_blob(select, 0)), sqlite3_column_bytes(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

/// Flips the bits of `mask` in byte `byte` of a stored value (counted from the end when negative).
inline bool flipBit(const QString &folder, const char *box, const char *key, int byte, quint8 mask = 0x01)
{
    QByteArray value = storedValue(folder, box, key);
    const qsizetype at = byte < 0 ? value.size() + byte : byte;
    if (at < 0 || at >= value.size())
        return false;
    value[at] = char(quint8(value[at]) ^ mask);
    sqlite3 *db = nullptr;
    if (sqlite3_open(storeFile(folder).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE entries SET value = ?3 WHERE box = ?1 AND key = ?2", -1, &update, nullptr);
    sqlite3_bind_text(update, 1, box, -1, SQLITE_STATIC);
    sqlite3_bind_text(update, 2, key, -1, SQLITE_STATIC);
    sqlite3_bind_blob(update, 3, value.constData(), int(value.size()), SQLITE_STATIC);
    const bool ok = sqlite3_step(update) == SQLITE_DONE && sqlite3_changes(db) == 1;
    sqlite3_finalize(update);
    sqlite3_close(db);
    return ok;
}

} // namespace qorvtest
