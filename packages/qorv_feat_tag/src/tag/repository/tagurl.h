#pragma once

#include <QString>

namespace qorv::tag {

/// The member-card paths. The list path keeps its slash before the query.
struct TagUrl
{
    static inline const QString kPrefix = QStringLiteral("/api/client/page/card/");
    static inline const QString kGetAll = kPrefix + QStringLiteral("get-all/");
    static inline const QString kById = kPrefix + QStringLiteral("by-id/");
    static inline const QString kCreate = kPrefix + QStringLiteral("create");
    static inline const QString kUpdate = kPrefix + QStringLiteral("update");
    static inline const QString kDelete = kPrefix + QStringLiteral("delete/");
    static inline const QString kSort = kPrefix + QStringLiteral("sort");
    static inline const QString kPolicyGetAll = QStringLiteral("/api/client/page/card-policy/get-all");
    static inline const QString kPolicyUpdate = QStringLiteral("/api/client/page/card-policy/update");

    /// The list as it goes on the wire: the path, "?keyword=" and the keyword percent-encoded
    /// (the request sends it as its query, so "x&comId=7" stays one value).
    [[nodiscard]] static QString getAll(const QString &keyword);
    [[nodiscard]] static QString getTagById(qint64 id);
    [[nodiscard]] static QString deleteTag(qint64 id);
};

} // namespace qorv::tag
