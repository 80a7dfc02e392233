#pragma once

#include "platform/record/recordio.h"
#include "session/appinfor/displayconfigmodel.h"

#include <QMetaType>

namespace qorv {

/// The entries of a display configuration as the wire carries them: one JSON text holding the
/// list of entries.
struct DisplayConfigList
{
    QList<DisplayConfigModel> items;

    friend bool operator==(const DisplayConfigList &, const DisplayConfigList &) = default;
};

/// The store's display configuration record: identity, store, the entries and a free description.
struct DisplayConfigInfo
{
    qint64 id = 0;
    qint64 companyId = 0;
    DisplayConfigList value;
    QString description;

    static constexpr auto fields()
    {
        using D = DisplayConfigInfo;
        return std::tuple{
            rec::field("id", &D::id),
            rec::field("companyId", &D::companyId),
            rec::field("value", &D::value),
            rec::field("description", &D::description),
        };
    }

    [[nodiscard]] const QList<DisplayConfigModel> &entries() const { return value.items; }
    /// The top-level entries (no parent code), by position.
    [[nodiscard]] QList<DisplayConfigModel> parents() const;
    /// The entries under `code`, by position.
    [[nodiscard]] QList<DisplayConfigModel> getSortedChildren(const QString &code) const;
    /// Orders entries by position only; entries of equal position keep their order.
    static void sortByPosition(QList<DisplayConfigModel> &entries);
};

/// What the list hands to the detail: the chosen top-level entry and the record it comes from.
struct DisplayConfigArgument
{
    DisplayConfigModel parent;
    DisplayConfigInfo record;
};

} // namespace qorv

namespace qorv::rec {

/// A list of entries written as, and read from, the JSON text of the list. An empty text (or
/// none) is no entries; a text that is not a list of entries fails the read.
template<> struct Kind<DisplayConfigList>
{
    static DisplayConfigList empty() { return {}; }
    static bool read(const QJsonValue &v, DisplayConfigList &out, ReadContext &ctx)
    {
        if (!v.isString())
            return detail::wrongKind(ctx, "a text", v);
        out.items.clear();
        const QByteArray text = v.toString().toUtf8();
        if (text.trimmed().isEmpty())
            return true;
        QJsonParseError pe{};
        const QJsonDocument doc = QJsonDocument::fromJson(text, &pe);
        if (pe.error != QJsonParseError::NoError || !doc.isArray())
            return ctx.fail(
                QStringLiteral("expected the text of a list, got %1")
                    .arg(pe.error != QJsonParseError::NoError ? pe.errorString() : QStringLiteral("no list")));
        return Kind<QList<DisplayConfigModel>>::read(QJsonValue(doc.array()), out.items, ctx);
    }
    static void write(JsonWriter &w, const DisplayConfigList &v)
    {
        w.value(QString::fromUtf8(listToJsonText(v.items)));
    }
    static QVariant toVariant(const DisplayConfigList &v)
    {
        return Kind<QList<DisplayConfigModel>>::toVariant(v.items);
    }
};

} // namespace qorv::rec

Q_DECLARE_METATYPE(qorv::DisplayConfigArgument)
