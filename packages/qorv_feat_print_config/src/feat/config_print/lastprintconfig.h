#pragma once

#include "platform/record/record.h"
#include "platform/store/recordadapter.h"
#include "platform/store/storedfield.h"

#include <QMetaType>
#include <QString>

#include <memory>
#include <optional>

namespace qorv {

/// What one template row prints: its element (code), the fixed text, and how it is laid out.
/// Stored as type 53, inside its row.
struct LastPrintConfigDetail
{
    QString code;
    QString content; ///< a "#" starts a new line when printed
    int fontSize = 0;
    int alignText = 0; ///< 0 left, 1 centre, 2 right
    int isBold = 0;
    int isPrint = 0;
    int isHeader = 0;
    int isEditable = 0;
    std::optional<int> isBody;   ///< 1 for the columns of the product lines
    std::optional<int> position; ///< place within its block, from 1

    friend bool operator==(const LastPrintConfigDetail &, const LastPrintConfigDetail &) = default;

    static constexpr auto fields()
    {
        using D = LastPrintConfigDetail;
        return std::tuple{
            rec::field("code", &D::code),
            rec::field("content", &D::content),
            rec::field("fontSize", &D::fontSize),
            rec::field("alignText", &D::alignText),
            rec::field("isBold", &D::isBold),
            rec::field("isPrint", &D::isPrint),
            rec::field("isHeader", &D::isHeader),
            rec::field("isEditable", &D::isEditable),
            rec::field("isBody", &D::isBody, 0),
            rec::field("position", &D::position, 1),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using D = LastPrintConfigDetail;
        return std::tuple{
            stored::field(0, &D::code),
            stored::field(1, &D::content),
            stored::field(2, &D::fontSize),
            stored::field(3, &D::alignText),
            stored::field(4, &D::isBold),
            stored::field(5, &D::isPrint),
            stored::field(6, &D::isHeader),
            stored::field(7, &D::isEditable),
            stored::field(8, &D::isBody),
            stored::field(9, &D::position),
        };
    }
};

/// One template row as the template box keeps it, under the key `id`. Stored as type 52.
struct LastPrintConfig
{
    std::optional<qint64> id;
    qint64 comId = 0; ///< the store the row belongs to
    QString name;     ///< the row's label
    std::shared_ptr<LastPrintConfigDetail> lastPrintConfigDetail;
    std::optional<int> type; ///< 0 provisional bill, 1 receipt, 2 kitchen, 3 cancel, 4 serve

    static constexpr auto fields()
    {
        using C = LastPrintConfig;
        return std::tuple{
            rec::field("id", &C::id),
            rec::field("comId", &C::comId),
            rec::field("name", &C::name),
            rec::field("type", &C::type, 0),
            rec::field("lastPrintConfigDetail", &C::lastPrintConfigDetail),
        };
    }

    /// Field numbers of the stored format. Never renumber.
    static constexpr auto storedFields()
    {
        using C = LastPrintConfig;
        return std::tuple{
            stored::field(0, &C::id),
            stored::field(1, &C::comId),
            stored::field(2, &C::name),
            stored::field(3, &C::lastPrintConfigDetail),
            stored::field(4, &C::type),
        };
    }

    /// Equal rows: the same fields and an equal detail (not the same object).
    friend bool operator==(const LastPrintConfig &a, const LastPrintConfig &b)
    {
        const bool sameDetail = a.lastPrintConfigDetail && b.lastPrintConfigDetail
            ? *a.lastPrintConfigDetail == *b.lastPrintConfigDetail
            : a.lastPrintConfigDetail == b.lastPrintConfigDetail;
        return a.id == b.id && a.comId == b.comId && a.name == b.name && a.type == b.type && sameDetail;
    }
};

} // namespace qorv

Q_DECLARE_METATYPE(std::shared_ptr<qorv::LastPrintConfigDetail>)
Q_DECLARE_METATYPE(std::shared_ptr<qorv::LastPrintConfig>)

namespace qorv {

class LastPrintConfigAdapter final : public RecordAdapter<LastPrintConfig, 52>
{
};

class LastPrintConfigDetailAdapter final : public RecordAdapter<LastPrintConfigDetail, 53>
{
};

} // namespace qorv
