/*
 * Splits a multipart/form-data body into its parts and answers lookups on them by name. parse()
 * takes the boundary from the Content-Type, walks the body from one delimiter to the next, and
 * gives each stretch between them to readPart, which separates headers from data. The first
 * malformed part ends the whole parse with no form and a reason in `error`. Lookups scan the parts
 * in the order sent.
 */
#include "multipartform.h"

namespace qorv::backend {

namespace {
// Always returns false, so that readPart can set the reason and give up in one statement; a null
// `error` is allowed.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// A parameter of a header value ("name" of `form-data; name="groups"`), quotes removed.
std::optional<QByteArray> parameter(const QByteArray &header, const QByteArray &key)
{
    const QList<QByteArray> pieces = header.split(';');
    for (const QByteArray &piece : pieces) {
        const QByteArray p = piece.trimmed();
        const qsizetype eq = p.indexOf('=');
        // The parameter's name is lowercased before comparing, so `key` must be given in lower
        // case.
        if (eq < 0 || p.left(eq).trimmed().toLower() != key)
            continue;
        QByteArray value = p.mid(eq + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

bool readPart(const QByteArray &raw, MultipartForm::Part *part, QString *error)
{
    const qsizetype end = raw.indexOf("\r\n\r\n");
    if (end < 0)
        return fail(error, QStringLiteral("a part has no header end"));
    const QList<QByteArray> lines = raw.left(end).split('\n');
    bool named = false;
    for (QByteArray line : lines) {
        line = line.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (key == "content-disposition") {
            if (const auto name = parameter(value, "name")) {
                part->name = QString::fromUtf8(*name);
                named = true;
            }
            if (const auto file = parameter(value, "filename"))
                part->fileName = QString::fromUtf8(*file);
        } else if (key == "content-type") {
            part->contentType = value;
        }
    }
    if (!named)
        return fail(error, QStringLiteral("a part has no name"));
    // The first blank line ends the headers; skipping those 4 bytes leaves the data byte for byte,
    // later blank lines included.
    part->data = raw.mid(end + 4);
    return true;
}
} // namespace

std::optional<MultipartForm> MultipartForm::parse(const QByteArray &contentType, const QByteArray &body, QString *error)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data")) {
        fail(error, QStringLiteral("Current request is not a multipart request"));
        return std::nullopt;
    }
    const std::optional<QByteArray> boundary = parameter(contentType, "boundary");
    if (!boundary || boundary->isEmpty()) {
        fail(error, QStringLiteral("the multipart body has no boundary"));
        return std::nullopt;
    }
    const QByteArray delimiter = "--" + *boundary;
    qsizetype at = body.indexOf(delimiter);
    if (at < 0) {
        fail(error, QStringLiteral("the multipart body has no part"));
        return std::nullopt;
    }
    MultipartForm form;
    while (true) {
        // `at` stands on a delimiter at the top of each pass. What follows it decides: two dashes
        // end the form, a line break opens a part, and anything else is reported as cut short.
        at += delimiter.size();
        if (body.mid(at, 2) == "--")
            return form; // the closing delimiter
        if (body.mid(at, 2) != "\r\n")
            break;
        at += 2;
        // The line break before a delimiter belongs to the delimiter, not to the data, so it is
        // part of the search; next + 2 then steps over it onto the dashes.
        const qsizetype next = body.indexOf("\r\n" + delimiter, at);
        if (next < 0)
            break;
        Part part;
        if (!readPart(body.mid(at, next - at), &part, error))
            return std::nullopt;
        form.m_parts.append(std::move(part));
        at = next + 2;
    }
    fail(error, QStringLiteral("the multipart body is cut short"));
    return std::nullopt;
}

QStringList MultipartForm::names() const
{
    QStringList out;
    for (const Part &p : m_parts)
        out << p.name;
    return out;
}

const MultipartForm::Part *MultipartForm::part(const QString &name) const
{
    // The result points into m_parts, so it is valid only while the form lives and its parts stay
    // unchanged.
    for (const Part &p : m_parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::optional<QString> MultipartForm::text(const QString &name) const
{
    for (const Part &p : m_parts) {
        if (p.name == name && !p.fileName)
            return p.text();
    }
    return std::nullopt;
}

QStringList MultipartForm::texts(const QString &name) const
{
    QStringList out;
    for (const Part &p : m_parts) {
        if (p.name == name && !p.fileName)
            out << p.text();
    }
    return out;
}

} // namespace qorv::backend
