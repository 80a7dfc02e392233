#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QUrl>

namespace qorv {

/// Encodes query parameters. The rule, for every pair in the map's key order:
///  - key and value are UTF-8 and percent-encoded, everything but A-Z a-z 0-9 - . _ ~ is escaped
///    (a blank is %20, "+" %2B, "&" %26, "=" %3D), so no server can mistake a value for syntax;
///  - a text is sent as it is; a truth value as true or false; a whole number as its digits (no
///    fraction, however the JSON held it); another number as its shortest exact text (0.5);
///  - null sends the key with an empty value ("key=");
///  - a list repeats the key once per element (ids=1&ids=2), an empty list sends nothing;
///  - an object, or a list inside a list, is sent as its compact JSON text.
/// The pairs follow any query the address already has.
class HttpQuery
{
public:
    [[nodiscard]] static QByteArray encode(const QJsonObject &params);
    /// `url` with `params` appended to its query.
    [[nodiscard]] static QUrl withParams(const QUrl &url, const QJsonObject &params);
    /// The text a scalar value is sent as.
    [[nodiscard]] static QString valueText(const QJsonValue &value);
    [[nodiscard]] static QByteArray percentEncode(const QString &text);
};

} // namespace qorv
