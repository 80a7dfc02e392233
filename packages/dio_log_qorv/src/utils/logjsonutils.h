#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace qorv {

/// The text forms of recorded values (maps, lists, texts, numbers, truth values, none).
class LogJsonUtils
{
public:
    /// JSON indented by two blanks per level; only the quotation mark, the backslash and control
    /// characters are escaped, so Vietnamese stays readable.
    [[nodiscard]] static QString toJson(const QVariant &value);
    /// "{\n" then one "key:value\n" per entry (values in plain text form) then "}"; none gives "".
    [[nodiscard]] static QString map2Json(const QVariant &map);
    [[nodiscard]] static QString map2Json(const QList<QPair<QString, QVariant>> &entries);
    /// A text as it is, none as null, numbers as digits (2.0 for a whole double), lists as
    /// [a, b], maps as {k: v}, anything else as a short description of its kind.
    [[nodiscard]] static QString plainText(const QVariant &value);

    /// The entries of a map in a stable order: a QVariantMap's own (by key), a hash sorted by key.
    [[nodiscard]] static QList<QPair<QString, QVariant>> entries(const QVariant &map);
    /// JSON values held in a variant (value, object, array, document) as plain variants; any
    /// other value as it is.
    [[nodiscard]] static QVariant plain(const QVariant &value);
};

} // namespace qorv
