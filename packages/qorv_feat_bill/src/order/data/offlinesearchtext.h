#pragma once

#include "platform/store/box.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringMatcher>

#include <algorithm>
#include <memory>
#include <vector>

namespace qorv {

/// The records of one offline box with their searched texts folded: lower case by the Unicode
/// rules, the accents kept (a keyword without them does not find a name written with them). The
/// texts are folded when the box is first read and again after it changed (a pull stored records),
/// never at each keystroke.
template<class T> class OfflineSearchText
{
public:
    using Texts = QStringList (*)(const T &);

    struct Entry
    {
        std::shared_ptr<T> record;
        qint64 comId = 0;
        QString texts; ///< folded, joined by Separator
    };

    /// Between the texts of an entry: no keyword typed on a keyboard holds it.
    static constexpr QChar Separator = QChar(0x1F);

    /// One keyword, folded and prepared once for the whole scan.
    class Query
    {
    public:
        explicit Query(const QString &key)
            : m_key(fold(key))
            , m_matcher(m_key)
            , m_spans(m_key.contains(Separator))
        {
        }
        /// Whether one of the entry's texts contains the keyword (an empty keyword matches).
        [[nodiscard]] bool matches(const Entry &entry) const
        {
            if (m_key.isEmpty())
                return true;
            if (!m_spans)
                return m_matcher.indexIn(QStringView(entry.texts)) >= 0;
            // A keyword holding the separator must not match across two texts.
            const QStringList texts = entry.texts.split(Separator);
            return std::any_of(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(m_key); });
        }

    private:
        QString m_key;
        QStringMatcher m_matcher;
        bool m_spans = false;
    };

    explicit OfflineSearchText(Texts texts)
        : m_texts(texts)
    {
    }
    ~OfflineSearchText() { QObject::disconnect(m_changed); }
    OfflineSearchText(const OfflineSearchText &) = delete;
    OfflineSearchText &operator=(const OfflineSearchText &) = delete;

    [[nodiscard]] static QString fold(const QString &text) { return text.toLower(); }

    /// The records of type T in `box` (open), in key order, with their folded texts.
    const std::vector<Entry> &entries(const std::shared_ptr<Box> &box)
    {
        if (m_box.lock() != box) {
            QObject::disconnect(m_changed);
            m_box = box;
            m_changed = QObject::connect(box.get(), &Box::changed, [this](const BoxKey &) { m_dirty = true; });
            m_dirty = true;
        }
        if (m_dirty) {
            m_entries.clear();
            const QVariantList values = box->values();
            m_entries.reserve(size_t(values.size()));
            for (const QVariant &v : values) {
                auto record = v.value<std::shared_ptr<T>>();
                if (!record)
                    continue; // a value of another type
                const qint64 comId = record->comId;
                QString texts = fold(m_texts(*record).join(Separator));
                m_entries.push_back({std::move(record), comId, std::move(texts)});
            }
            m_dirty = false;
        }
        return m_entries;
    }

private:
    Texts m_texts;
    std::weak_ptr<Box> m_box;
    QMetaObject::Connection m_changed;
    bool m_dirty = true;
    std::vector<Entry> m_entries;
};

} // namespace qorv
