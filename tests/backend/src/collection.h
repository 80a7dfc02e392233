#pragma once

#include "collectionspec.h"
#include "pagequery.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <functional>
#include <optional>

namespace qorv::backend {

/// The in-memory records of one collection, with the list, paging, search and change operations
/// that its endpoints serve. A store id of 0 means "every store" (for tests).
class Collection
{
public:
    struct Page
    {
        QJsonArray data;
        qint64 count = 0; ///< matching records over all pages
    };

    explicit Collection(CollectionSpec shape);

    [[nodiscard]] const CollectionSpec &shape() const { return m_spec; }
    [[nodiscard]] const QString &name() const { return m_spec.name; }

    /// Replaces the records with those of its CollectionSpec's seed file.
    bool loadSeed(QString *error);

    /// A further condition a listed record meets, beside its store and the keyword.
    using Filter = std::function<bool(const QJsonObject &)>;

    /// One page of the store's records that match the keyword and, when given, `keep`.
    [[nodiscard]] Page list(qint64 comId, const PageQuery &query, const Filter &keep = {}) const;
    [[nodiscard]] QJsonArray all(qint64 comId) const;
    [[nodiscard]] std::optional<QJsonObject> get(qint64 comId, qint64 id) const;
    /// Adds a record with the next id, the store id and the time stamps; returns it as stored.
    QJsonObject create(qint64 comId, QJsonObject fields, const QDateTime &now);
    /// Changes the keys given in `fields` of the record with its "id"; "id" and "comId" stay.
    std::optional<QJsonObject> update(qint64 comId, const QJsonObject &fields, const QDateTime &now);
    /// Whether another record of the store than `exceptId` has `text` under `key`, compared
    /// trimmed, without case or accents (a name the store already uses).
    [[nodiscard]] bool textTaken(qint64 comId, const QString &key, const QString &text, qint64 exceptId) const;
    /// Removes a record; returns it.
    std::optional<QJsonObject> remove(qint64 comId, qint64 id);

    /// Test hooks: every record (of one store, or of all with 0), adding one as given (an id is
    /// assigned when missing), emptying the collection.
    [[nodiscard]] QList<QJsonObject> records(qint64 comId = 0) const;
    QJsonObject insert(QJsonObject record);
    void clear();

    [[nodiscard]] static QString timeText(const QDateTime &t);

private:
    [[nodiscard]] bool visible(const QJsonObject &record, qint64 comId) const;
    [[nodiscard]] bool matchesKeyword(const QJsonObject &record, const QString &foldedKeyword) const;
    [[nodiscard]] qsizetype indexOf(qint64 comId, qint64 id) const;

    CollectionSpec m_spec;
    QList<QJsonObject> m_records;
    qint64 m_nextId = 1;
};

} // namespace qorv::backend
