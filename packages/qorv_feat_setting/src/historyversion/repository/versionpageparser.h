#pragma once

#include "model/versionmodel.h"

#include <QByteArray>
#include <QJsonValue>
#include <QList>

#include <optional>

namespace qorv {

/// Reads the released versions out of the application's public store page: the page embeds its
/// data as JSON in one script element, split over the values of an object that are joined in
/// the order written before they are decoded.
class VersionPageParser
{
public:
    /// The id of the script element that holds the data.
    static inline const QString kScriptId = QStringLiteral("shoebox-media-api-cache-apps");

    /// The versions of the page, in the page's order; nothing (with `error` set) when the page
    /// lacks the element or the data lacks the list. Entries that do not read are left out.
    [[nodiscard]] static std::optional<QList<VersionModel>> parse(const QByteArray &html, QString *error = nullptr);

    /// The text inside the first "script" element whose id is `id`; nothing when there is none.
    [[nodiscard]] static std::optional<QByteArray> scriptText(const QByteArray &html, const QString &id);
    /// The values of a JSON object text in the order they are written (a decoded object forgets
    /// it); nothing when the text is not an object.
    [[nodiscard]] static std::optional<QList<QJsonValue>> valuesInOrder(const QByteArray &objectText);
    /// The value's text: a text as itself, anything else as its compact JSON.
    [[nodiscard]] static QString valueText(const QJsonValue &value);
};

} // namespace qorv
