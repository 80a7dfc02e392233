/*
 * Keeps records as JSON objects in one list held in memory and serves reads and changes on it.
 * Reads walk the list in stored order and pass each record through the same store check;
 * single-record work finds its position through indexOf first. Seeding and creating both end in
 * insert, which alone hands out ids and keeps them unique. A missing record, or one of another
 * store, comes back as an empty optional rather than an error.
 */
#include "collection.h"

#include "textfold.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace qorv::backend {

namespace {
const QString kId = QStringLiteral("id");
const QString kComId = QStringLiteral("comId");

// Gives a negative, zero or positive result for the sort in list. Texts are folded before the
// locale compares them, so the order follows the same folding as the keyword search. Two booleans,
// lists or objects count as equal and so keep their stored order.
int compareValues(const QJsonValue &a, const QJsonValue &b)
{
    if (a.isDouble() && b.isDouble())
        return a.toDouble() < b.toDouble() ? -1 : a.toDouble() > b.toDouble() ? 1 : 0;
    if (a.isString() && b.isString())
        return QString::localeAwareCompare(TextFold::fold(a.toString()), TextFold::fold(b.toString()));
    // Missing values sort first, as nulls do on the back-end's database.
    const bool aEmpty = a.isUndefined() || a.isNull();
    const bool bEmpty = b.isUndefined() || b.isNull();
    return aEmpty == bEmpty ? 0 : aEmpty ? -1 : 1;
}
} // namespace

Collection::Collection(CollectionSpec shape)
    : m_spec(std::move(shape))
{
}

// Empties the collection before reading, so a failed load does not bring the former records back.
// `error` must point to a string; it is written only on failure.
bool Collection::loadSeed(QString *error)
{
    m_records.clear();
    m_nextId = 1;
    // A collection without a seed file is valid: it starts empty and its first id is 1.
    if (m_spec.seedFile.isEmpty())
        return true;
    QFile file(m_spec.seedFile);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: cannot open %2").arg(m_spec.name, m_spec.seedFile);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (!doc.isArray()) {
        *error = QStringLiteral("%1: %2 is not a JSON list (%3)")
                     .arg(m_spec.name, m_spec.seedFile, parseError.errorString());
        return false;
    }
    for (const QJsonValue &v : doc.array()) {
        if (!v.isObject()) {
            *error = QStringLiteral("%1: a seed record is not an object").arg(m_spec.name);
            return false;
        }
        // Goes through insert so that seeded ids are kept and the id counter moves past them.
        insert(v.toObject());
    }
    return true;
}

// A record without "comId" belongs to no store in particular and is seen by all of them.
bool Collection::visible(const QJsonObject &record, qint64 comId) const
{
    return comId == 0 || !record.contains(kComId) || record.value(kComId).toInteger() == comId;
}

// Expects a keyword that is already folded, so that list folds it once rather than for each
// record. One matching key is enough, and values that are not texts are passed over.
bool Collection::matchesKeyword(const QJsonObject &record, const QString &foldedKeyword) const
{
    if (foldedKeyword.isEmpty())
        return true;
    for (const QString &key : m_spec.keywordKeys) {
        const QJsonValue v = record.value(key);
        if (v.isString() && TextFold::fold(v.toString()).contains(foldedKeyword))
            return true;
    }
    return false;
}

// Returns -1 both for an unknown id and for a record of another store, so callers cannot tell the
// two apart.
qsizetype Collection::indexOf(qint64 comId, qint64 id) const
{
    for (qsizetype i = 0; i < m_records.size(); ++i) {
        if (m_records[i].value(kId).toInteger() == id && visible(m_records[i], comId))
            return i;
    }
    return -1;
}

Collection::Page Collection::list(qint64 comId, const PageQuery &query, const Filter &keep) const
{
    const QString keyword = TextFold::fold(query.keyword);
    QList<QJsonObject> matching;
    for (const QJsonObject &r : m_records) {
        if (visible(r, comId) && matchesKeyword(r, keyword) && (!keep || keep(r)))
            matching << r;
    }
    // The sort text is "key,direction"; without a direction, or with one other than "desc", the
    // order is ascending.
    if (!query.sort.isEmpty()) {
        const QStringList parts = query.sort.split(QLatin1Char(','));
        const QString key = parts.value(0).trimmed();
        const bool descending = parts.value(1).trimmed().compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
        std::stable_sort(matching.begin(), matching.end(), [&](const QJsonObject &a, const QJsonObject &b) {
            const int c = compareValues(a.value(key), b.value(key));
            // Descending swaps the test instead of reversing the result, so records with equal
            // values stay in stored order both ways.
            return descending ? c > 0 : c < 0;
        });
    }
    Page page;
    // Counted before the page is cut out, so the client learns the total over all pages.
    page.count = matching.size();
    // Pages count from 0: page 2 of size 20 starts at index 40 and ends at 59, or earlier when the
    // matches run out.
    const qint64 first = query.page * query.size;
    for (qint64 i = first; i < qint64(matching.size()) && i < first + query.size; ++i)
        page.data.append(matching[i]);
    return page;
}

QJsonArray Collection::all(qint64 comId) const
{
    QJsonArray out;
    for (const QJsonObject &r : m_records) {
        if (visible(r, comId))
            out.append(r);
    }
    return out;
}

std::optional<QJsonObject> Collection::get(qint64 comId, qint64 id) const
{
    const qsizetype i = indexOf(comId, id);
    if (i < 0)
        return std::nullopt;
    return m_records[i];
}

QJsonObject Collection::create(qint64 comId, QJsonObject fields, const QDateTime &now)
{
    // An id sent by the client is dropped, so that insert assigns the next one and no existing
    // record is replaced.
    fields.remove(kId);
    // The caller's store overrides a "comId" in the fields; with store 0 the fields keep their
    // own.
    if (comId != 0)
        fields.insert(kComId, comId);
    if (!m_spec.createTimeKey.isEmpty())
        fields.insert(m_spec.createTimeKey, timeText(now));
    if (!m_spec.updateTimeKey.isEmpty())
        fields.insert(m_spec.updateTimeKey, timeText(now));
    return insert(fields);
}

std::optional<QJsonObject> Collection::update(qint64 comId, const QJsonObject &fields, const QDateTime &now)
{
    const qsizetype i = indexOf(comId, fields.value(kId).toInteger());
    if (i < 0)
        return std::nullopt;
    QJsonObject &record = m_records[i];
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key() == kId || it.key() == kComId || it.key() == m_spec.createTimeKey)
            continue;
        record.insert(it.key(), it.value());
    }
    // Stamped after the merge, so the server's time wins over one sent in the fields.
    if (!m_spec.updateTimeKey.isEmpty())
        record.insert(m_spec.updateTimeKey, timeText(now));
    return record;
}

bool Collection::textTaken(qint64 comId, const QString &key, const QString &text, qint64 exceptId) const
{
    // Both sides are trimmed and folded alike. A record without the key reads as empty text.
    const QString folded = TextFold::fold(text.trimmed());
    return std::any_of(m_records.begin(), m_records.end(), [&](const QJsonObject &r) {
        return visible(r, comId) && r.value(kId).toInteger() != exceptId
            && TextFold::fold(r.value(key).toString().trimmed()) == folded;
    });
}

std::optional<QJsonObject> Collection::remove(qint64 comId, qint64 id)
{
    const qsizetype i = indexOf(comId, id);
    if (i < 0)
        return std::nullopt;
    return m_records.takeAt(i);
}

QList<QJsonObject> Collection::records(qint64 comId) const
{
    QList<QJsonObject> out;
    for (const QJsonObject &r : m_records) {
        if (visible(r, comId))
            out << r;
    }
    return out;
}

QJsonObject Collection::insert(QJsonObject record)
{
    qint64 id = record.value(kId).toInteger();
    if (id <= 0) {
        id = m_nextId;
        record.insert(kId, id);
    }
    // The counter only moves up here: after a record with id 7 the next assigned id is 8, and a
    // later record with id 3 leaves it at 8. Removing a record does not free its id.
    m_nextId = qMax(m_nextId, id + 1);
    // Ids are unique: a record given with a taken id replaces the old one.
    m_records.removeIf([&](const QJsonObject &r) { return r.value(kId).toInteger() == id; });
    m_records.append(record);
    return record;
}

void Collection::clear()
{
    m_records.clear();
    m_nextId = 1;
}

QString Collection::timeText(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace qorv::backend
