/*
 * Writes recorded variants as text in two forms: indented JSON, built in one UTF-8 buffer, and a
 * looser plain form, built by joining strings. Both first unwrap Qt's JSON types with `plain`,
 * then branch on the single `Shape` that `shapeOf` gives, and recurse into lists and maps.
 * `entries` supplies the map members to both, so their order agrees. No state is kept between
 * calls.
 */
#include "logjsonutils.h"

#include "bean/logformdata.h"

#include "platform/record/jsonwriter.h"
#include "platform/record/varianttypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace qorv {

namespace {

enum class Shape { None, Text, Bool, Whole, Decimal, List, Map, Other };

Shape shapeOf(const QVariant &v)
{
    if (!v.isValid())
        return Shape::None;
    // Whole number types are settled before the switch, so whatever the helper accepts never
    // reaches the cases below.
    if (isWholeNumberType(v.typeId()))
        return Shape::Whole;
    switch (v.typeId()) {
    case QMetaType::Nullptr: return Shape::None;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar: return Shape::Text;
    case QMetaType::Bool: return Shape::Bool;
    case QMetaType::Double:
    case QMetaType::Float: return Shape::Decimal;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return Shape::List;
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: return Shape::Map;
    default: return Shape::Other;
    }
}

QString textOf(const QVariant &v)
{
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

QString wholeText(const QVariant &v)
{
    // Unsigned values need their own conversion: the largest 64-bit one, 18446744073709551615,
    // would come out as -1 through `toLongLong`.
    if (isUnsignedWholeNumberType(v.typeId()))
        return QString::number(v.toULongLong());
    return QString::number(v.toLongLong());
}

// Names the values that are not finite, for the plain form only; the JSON writer calls
// `formatDouble` directly, since JSON has no such numbers.
QString decimalText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    return QString::fromLatin1(JsonWriter::formatDouble(d));
}

QString otherText(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<LogFormFile>()) {
        const auto f = v.value<LogFormFile>();
        // A negative length stands for an unknown size, and the size is then left out of the text.
        return f.length >= 0 ? QStringLiteral("MultipartFile(%1, %2 bytes)").arg(f.fileName).arg(f.length)
                             : QStringLiteral("MultipartFile(%1)").arg(f.fileName);
    }
    if (v.metaType() == QMetaType::fromType<LogFormData>()) {
        const auto d = v.value<LogFormData>();
        return QStringLiteral("FormData(%1 fields, %2 files)").arg(d.fields.size()).arg(d.files.size());
    }
    // `typeName` can be null, and building the string from a null pointer would lose the
    // description.
    return QStringLiteral("Instance of '%1'").arg(QLatin1String(v.typeName() ? v.typeName() : "unknown"));
}

// Appends the value at the current position without leading blanks or a closing line break; the
// caller has already written the indentation and key, and adds the comma afterwards.
void writeIndented(QByteArray &out, const QVariant &value, int level)
{
    // Unwrapped again at each level, so a JSON object sitting inside an ordinary list is still
    // opened as a map.
    const QVariant v = LogJsonUtils::plain(value);
    // Members sit one step deeper than the closing bracket: at level 1 they get 4 blanks and the
    // bracket gets 2.
    const QByteArray inner(2 * (level + 1), ' ');
    const QByteArray outer(2 * level, ' ');
    switch (shapeOf(v)) {
    case Shape::None: out.append("null"); return;
    case Shape::Text: JsonWriter::appendString(out, textOf(v)); return;
    case Shape::Bool: out.append(v.toBool() ? "true" : "false"); return;
    case Shape::Whole: out.append(wholeText(v).toLatin1()); return;
    case Shape::Decimal: out.append(JsonWriter::formatDouble(v.toDouble())); return; // NaN has no JSON: null
    case Shape::List: {
        const QVariantList list = v.toList();
        if (list.isEmpty()) {
            out.append("[]");
            return;
        }
        out.append("[\n");
        for (qsizetype i = 0; i < list.size(); ++i) {
            out.append(inner);
            writeIndented(out, list.at(i), level + 1);
            // The comma goes between elements only, because JSON allows none after the last.
            out.append(i + 1 < list.size() ? ",\n" : "\n");
        }
        out.append(outer);
        out.append(']');
        return;
    }
    case Shape::Map: {
        const auto entries = LogJsonUtils::entries(v);
        if (entries.isEmpty()) {
            out.append("{}");
            return;
        }
        out.append("{\n");
        for (qsizetype i = 0; i < entries.size(); ++i) {
            out.append(inner);
            JsonWriter::appendString(out, entries.at(i).first);
            out.append(": ");
            writeIndented(out, entries.at(i).second, level + 1);
            out.append(i + 1 < entries.size() ? ",\n" : "\n");
        }
        out.append(outer);
        out.append('}');
        return;
    }
    // Written as a quoted string, so a value JSON cannot express still leaves the whole output
    // parseable.
    case Shape::Other: JsonWriter::appendString(out, otherText(v)); return;
    }
}

} // namespace

QVariant LogJsonUtils::plain(const QVariant &v)
{
    switch (v.typeId()) {
    // JSON null and undefined both end up as variants that `shapeOf` reports as `None`.
    case QMetaType::QJsonValue: return v.toJsonValue().toVariant();
    case QMetaType::QJsonObject: return v.toJsonObject().toVariantMap();
    case QMetaType::QJsonArray: return v.toJsonArray().toVariantList();
    case QMetaType::QJsonDocument: {
        const QJsonDocument d = v.toJsonDocument();
        // A document without an object goes down the array path, so an empty document becomes an
        // empty list and prints as [].
        return d.isObject() ? QVariant(d.object().toVariantMap()) : QVariant(d.array().toVariantList());
    }
    default: return v;
    }
}

QList<QPair<QString, QVariant>> LogJsonUtils::entries(const QVariant &map)
{
    QList<QPair<QString, QVariant>> out;
    if (map.typeId() == QMetaType::QVariantHash) {
        // A hash has no order of its own: sorted, so the same map gives the same text.
        const QVariantHash h = map.toHash();
        for (auto it = h.begin(); it != h.end(); ++it)
            out.append({it.key(), it.value()});
        std::sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        return out;
    }
    // A value that cannot convert to a map gives an empty map here, and so an empty entry list.
    const QVariantMap m = map.toMap();
    for (auto it = m.begin(); it != m.end(); ++it)
        out.append({it.key(), it.value()});
    return out;
}

QString LogJsonUtils::toJson(const QVariant &value)
{
    QByteArray out;
    writeIndented(out, value, 0);
    return QString::fromUtf8(out);
}

QString LogJsonUtils::plainText(const QVariant &value)
{
    const QVariant v = LogJsonUtils::plain(value);
    switch (shapeOf(v)) {
    case Shape::None: return QStringLiteral("null");
    case Shape::Text: return textOf(v);
    case Shape::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case Shape::Whole: return wholeText(v);
    case Shape::Decimal: return decimalText(v.toDouble());
    case Shape::List: {
        QStringList parts;
        const QVariantList list = v.toList();
        for (const QVariant &e : list)
            parts.append(plainText(e));
        return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
    }
    case Shape::Map: {
        QStringList parts;
        for (const auto &e : LogJsonUtils::entries(v))
            parts.append(e.first + QLatin1String(": ") + plainText(e.second));
        return QLatin1Char('{') + parts.join(QLatin1String(", ")) + QLatin1Char('}');
    }
    case Shape::Other: return otherText(v);
    }
    // Each shape has returned above; this covers only a value outside the enum.
    return {};
}

// Keys and values are neither quoted nor escaped, so the result is for reading, not parsing. An
// empty list gives an opening brace, a line break and a closing brace.
QString LogJsonUtils::map2Json(const QList<QPair<QString, QVariant>> &entries)
{
    QString out = QStringLiteral("{\n");
    for (const auto &e : entries)
        out += e.first + QLatin1Char(':') + plainText(e.second) + QLatin1Char('\n');
    out += QLatin1Char('}');
    return out;
}

QString LogJsonUtils::map2Json(const QVariant &map)
{
    const QVariant v = LogJsonUtils::plain(map);
    if (shapeOf(v) == Shape::None)
        return {};
    // Must come before the general path: a form is not a map, so `entries` would find nothing in
    // it.
    if (v.metaType() == QMetaType::fromType<LogFormData>())
        return map2Json(v.value<LogFormData>().fieldMap());
    return map2Json(LogJsonUtils::entries(v));
}

} // namespace qorv
