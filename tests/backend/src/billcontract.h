#pragma once

#include "jsonshape.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace qorv::backend {

/// The bill body that create and update accept: the bill's 37 keys, each line's 38 and the
/// payment's 12, every one present, in this order and of its kind, as the back-end's bill
/// records declare them. The tables here are the stand-in's oracle of the wire format.
class BillContract
{
public:
    enum class Kind {
        Integer,         ///< a whole number
        OptionalInteger, ///< a whole number or null
        Number,          ///< any number
        OptionalNumber,
        Text,
        OptionalText,
        Bool,
        OptionalBool,
        OptionalObject,
        List,
        OptionalList,
        IntegerList,
    };

    struct Key
    {
        QString name;
        Kind kind;
    };

    [[nodiscard]] static const QList<Key> &billKeys();
    [[nodiscard]] static const QList<Key> &lineKeys();
    [[nodiscard]] static const QList<Key> &paymentKeys();
    [[nodiscard]] static QStringList names(const QList<Key> &keys);
    /// A record of `keys` at their defaults: 0, empty text, false, an empty list, else null.
    [[nodiscard]] static QJsonObject defaults(const QList<Key> &keys);

    /// `value` as compact JSON text; an object whose keys are the bill's (or a line's, a payment's)
    /// is written in the record's key order, as the back-end writes its records, other objects
    /// with their keys in the usual sorted order.
    [[nodiscard]] static QByteArray orderedText(const QJsonValue &value);

    /// Empty when `body` (read from the text whose shape is `shape`) keeps the contract;
    /// otherwise the first breach, in words for the answer's reason.
    [[nodiscard]] static QString check(const JsonShape &shape, const QJsonObject &body);
    /// The breach of one record's keys and kinds against `keys`; `what` names the record.
    [[nodiscard]] static QString checkRecord(
        const JsonShape &shape, const QJsonObject &record, const QList<Key> &keys, const QString &what);
};

} // namespace qorv::backend
