/*
 * Extracts the version list from the HTML of the store page. parse finds a script element by id,
 * reads the JSON object in it and joins the texts of its values in their written order; the joined
 * text is itself JSON, from which the version entries are taken. QJsonObject sorts its keys and so
 * loses the written order, which is why valuesInOrder scans the raw bytes with the small helpers
 * below. A failing step ends the parse with an error text, while a single bad entry is only left
 * out.
 */
#include "versionpageparser.h"

#include "platform/record/recordio.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <memory>

namespace qorv {

// Shares its name with the controller's category, so one logging rule governs both.
Q_LOGGING_CATEGORY(lcVersionPage, "qorv.setting.version")

namespace {

// Lets unique_ptr release the libxml2 tree on every return path.
struct DocFree
{
    void operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }
};

bool hasId(xmlNode *node, const QByteArray &id)
{
    // xmlGetProp returns an allocated copy, which must be released with xmlFree; null means the
    // attribute is absent.
    xmlChar *value = xmlGetProp(node, reinterpret_cast<const xmlChar *>("id"));
    if (!value)
        return false;
    const bool same = QByteArray(reinterpret_cast<const char *>(value)) == id;
    xmlFree(value);
    return same;
}

/// Depth first, in document order: the first element named `tag` with that id.
xmlNode *findElement(xmlNode *node, const char *tag, const QByteArray &id)
{
    for (xmlNode *n = node; n; n = n->next) {
        // The element test comes first, because text and comment nodes have no attributes to read.
        // The tag is compared without regard to case, the id exactly.
        if (n->type == XML_ELEMENT_NODE && n->name
            && xmlStrcasecmp(n->name, reinterpret_cast<const xmlChar *>(tag)) == 0 && hasId(n, id))
            return n;
        if (xmlNode *found = findElement(n->children, tag, id))
            return found;
    }
    return nullptr;
}

void skipBlanks(const QByteArray &t, qsizetype &i)
{
    while (i < t.size() && (t[i] == ' ' || t[i] == '\n' || t[i] == '\r' || t[i] == '\t'))
        ++i;
}

/// From the opening quote at `i`, past the closing quote.
qsizetype endOfString(const QByteArray &t, qsizetype i)
{
    for (++i; i < t.size(); ++i) {
        // A backslash also skips the character after it, so an escaped quote does not end the
        // string. For "a\"b" starting at 0, the quote at 3 is skipped and the one at 5 gives 6.
        if (t[i] == '\\')
            ++i;
        else if (t[i] == '"')
            return i + 1;
    }
    return -1;
}

/// From the first character of a value, past its last one.
qsizetype endOfValue(const QByteArray &t, qsizetype i)
{
    if (i >= t.size())
        return -1;
    if (t[i] == '"')
        return endOfString(t, i);
    if (t[i] == '{' || t[i] == '[') {
        int depth = 0;
        while (i < t.size()) {
            const char c = t[i];
            // Strings are jumped over whole, so brackets inside them do not count.
            if (c == '"') {
                i = endOfString(t, i);
                if (i < 0)
                    return -1;
                continue;
            }
            // One depth serves both kinds of bracket, as the decoder has already checked that they
            // pair up. In {"a":[1]} it runs 1, 2, 1, 0 and the result is 9.
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i + 1;
            ++i;
        }
        return -1;
    }
    // A number, true, false or null has no closing mark; it ends before the comma, brace or blank
    // that follows.
    while (i < t.size() && t[i] != ',' && t[i] != '}' && t[i] != ' ' && t[i] != '\n' && t[i] != '\r' && t[i] != '\t')
        ++i;
    return i;
}

} // namespace

std::optional<QByteArray> VersionPageParser::scriptText(const QByteArray &html, const QString &id)
{
    if (html.isEmpty())
        return std::nullopt;
    // Recover from the faults real pages have; never touch the network (no external entities).
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    const std::unique_ptr<xmlDoc, DocFree> doc(
        htmlReadMemory(html.constData(), int(html.size()), nullptr, "UTF-8", options));
    if (!doc)
        return std::nullopt;
    // The node belongs to the document, so its text is copied out before doc is released.
    xmlNode *script = findElement(xmlDocGetRootElement(doc.get()), "script", id.toUtf8());
    if (!script)
        return std::nullopt;
    xmlChar *content = xmlNodeGetContent(script);
    const QByteArray text = content ? QByteArray(reinterpret_cast<const char *>(content)) : QByteArray();
    xmlFree(content);
    return text;
}

std::optional<QList<QJsonValue>> VersionPageParser::valuesInOrder(const QByteArray &objectText)
{
    // The decoder checks the whole text; the scan below only finds where each value lies.
    QJsonParseError pe{};
    // Once the text is known to be a valid object, the scan can step over braces and colons
    // without checking them.
    const QJsonDocument whole = QJsonDocument::fromJson(objectText, &pe);
    if (pe.error != QJsonParseError::NoError || !whole.isObject())
        return std::nullopt;

    QList<QJsonValue> values;
    const QByteArray &t = objectText;
    qsizetype i = 0;
    skipBlanks(t, i);
    ++i; // the opening brace
    while (true) {
        skipBlanks(t, i);
        if (i >= t.size() || t[i] == '}')
            break;
        const qsizetype keyEnd = endOfString(t, i);
        if (keyEnd < 0)
            return std::nullopt;
        i = keyEnd;
        skipBlanks(t, i);
        ++i; // the colon
        skipBlanks(t, i);
        const qsizetype valueEnd = endOfValue(t, i);
        if (valueEnd < 0)
            return std::nullopt;
        // QJsonDocument expects an array or object at the top, so the value is wrapped: 12 is
        // parsed as [12] and taken out again.
        const QJsonDocument one = QJsonDocument::fromJson("[" + t.mid(i, valueEnd - i) + "]");
        if (!one.isArray() || one.array().size() != 1)
            return std::nullopt;
        // A repeated key adds a value for each occurrence.
        values.append(one.array().at(0));
        i = valueEnd;
        skipBlanks(t, i);
        if (i < t.size() && t[i] == ',')
            ++i;
    }
    return values;
}

QString VersionPageParser::valueText(const QJsonValue &value)
{
    switch (value.type()) {
    // The bare content without quotes or escapes, which is what lets fragments of JSON held in
    // strings join up.
    case QJsonValue::String: return value.toString();
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    default: {
        // Numbers, booleans and null are printed inside an array and the brackets cut off: [12]
        // has 4 characters, and the middle 2 give 12.
        const QJsonDocument wrapped(QJsonArray{value});
        const QByteArray text = wrapped.toJson(QJsonDocument::Compact);
        return QString::fromUtf8(text.mid(1, text.size() - 2));
    }
    }
}

std::optional<QList<VersionModel>> VersionPageParser::parse(const QByteArray &html, QString *error)
{
    const auto fail = [error](const QString &what) -> std::optional<QList<VersionModel>> {
        if (error)
            *error = what;
        return std::nullopt;
    };
    const std::optional<QByteArray> script = scriptText(html, kScriptId);
    if (!script)
        return fail(QStringLiteral("the page has no script element \"%1\"").arg(kScriptId));
    const auto parts = valuesInOrder(script->trimmed());
    if (!parts)
        return fail(QStringLiteral("the script element does not hold a JSON object"));
    // For {"b":"{\"d\":","a":"[]}"} the parts are {"d": and []}, which join to {"d":[]}. Sorted by
    // key they would join the other way round and not parse.
    QString joined;
    for (const QJsonValue &part : *parts)
        joined += valueText(part);

    QJsonParseError pe{};
    const QJsonDocument data = QJsonDocument::fromJson(joined.toUtf8(), &pe);
    if (pe.error != QJsonParseError::NoError)
        return fail(QStringLiteral("the joined data is not JSON: %1").arg(pe.errorString()));
    // A missing or differently typed step yields an empty or undefined value instead of failing,
    // so one array test at the end covers the whole path.
    const QJsonValue list = data.object()
                                .value(QLatin1String("d"))
                                .toArray()
                                .at(0)
                                .toObject()
                                .value(QLatin1String("attributes"))
                                .toObject()
                                .value(QLatin1String("platformAttributes"))
                                .toObject()
                                .value(QLatin1String("ios"))
                                .toObject()
                                .value(QLatin1String("versionHistory"));
    if (!list.isArray())
        return fail(QStringLiteral("the data has no version list"));

    QList<VersionModel> versions;
    const QJsonArray entries = list.toArray();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QString why;
        // An entry that cannot be read is logged and skipped, so the others still show. An empty
        // list is a success, not an error.
        const auto version = rec::fromJson<VersionModel>(entries.at(i), &why);
        if (version)
            versions.append(*version);
        else
            qCWarning(lcVersionPage) << "version entry" << i << "left out:" << why;
    }
    return versions;
}

} // namespace qorv
