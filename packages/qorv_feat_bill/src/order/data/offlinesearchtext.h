#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace qorv {

/// The searched texts of the offline records, folded once: lower case by the Unicode rules, the
/// accents kept (a keyword without them does not find a name written with them). A record's texts
/// are folded the first time a search meets it after it was stored or loaded (a new record object
/// is a new entry), not at each keystroke.
template<class T> class OfflineSearchText
{
public:
    using Texts = QStringList (*)(const T &);

    explicit OfflineSearchText(Texts texts)
        : m_texts(texts)
    {
    }

    [[nodiscard]] static QString fold(const QString &text) { return text.toLower(); }

    /// Whether one of the record's searched texts contains `foldedKey` (an empty key matches).
    bool matches(const std::shared_ptr<T> &record, const QString &foldedKey)
    {
        if (foldedKey.isEmpty())
            return true;
        for (const QString &text : folded(record)) {
            if (text.contains(foldedKey))
                return true;
        }
        return false;
    }

    /// Forgets the entries of records that are gone (their box replaced or emptied them).
    void prune()
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->record.expired())
                it = m_entries.erase(it);
            else
                ++it;
        }
    }

    [[nodiscard]] qsizetype size() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::weak_ptr<T> record;
        QStringList texts;
    };

    const QStringList &folded(const std::shared_ptr<T> &record)
    {
        Entry &entry = m_entries[record.get()];
        // An address reused by a newer record finds the older entry expired.
        if (entry.record.expired() || entry.record.lock() != record) {
            entry.record = record;
            entry.texts = m_texts(*record);
            for (QString &t : entry.texts)
                t = fold(t);
        }
        return entry.texts;
    }

    Texts m_texts;
    QHash<const T *, Entry> m_entries;
};

} // namespace qorv
