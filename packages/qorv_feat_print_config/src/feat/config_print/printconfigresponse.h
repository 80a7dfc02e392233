/*
 * Defines the template row as it travels to and from the back-end, and converts it to and from the
 * row kept in the template box. A row carries its identity and title, and a nested detail carries
 * the text and layout. toStored() is used when fetched rows are imported, and the static from()
 * functions go the other way for saving. The stored form has optional members and a detail that
 * may be null, so the way back fills gaps with zeros or defaults.
 */
#pragma once

#include "lastprintconfig.h"

namespace qorv {

/// The detail of a template row in the back-end's form; a reply without one of the required keys
/// cannot be read.
struct PrintConfigDetail
{
    QString code;
    QString content;
    int fontSize = 0;
    int alignText = 0;
    // The flags are integers here, 0 or 1 as SettingPrintDBRepository writes them for the default
    // rows, not the bools of PrintConfigJson.
    int isBold = 0;
    int isPrint = 0;
    int isHeader = 0;
    int isEditable = 0;
    int isBody = 0;
    int position = 0;

    friend bool operator==(const PrintConfigDetail &, const PrintConfigDetail &) = default;

    static constexpr auto fields()
    {
        using D = PrintConfigDetail;
        // Only content and position may be absent from a detail; every other key must be there for
        // the reply to be read.
        return std::tuple{
            rec::field("code", &D::code).required(),
            rec::field("content", &D::content),
            rec::field("fontSize", &D::fontSize).required(),
            rec::field("alignText", &D::alignText).required(),
            rec::field("isBold", &D::isBold).required(),
            rec::field("isPrint", &D::isPrint).required(),
            rec::field("isHeader", &D::isHeader).required(),
            rec::field("isEditable", &D::isEditable).required(),
            rec::field("isBody", &D::isBody).required(),
            rec::field("position", &D::position),
        };
    }

    [[nodiscard]] LastPrintConfigDetail mapToLastPrintConfigDetail() const
    {
        // Filled by order, so this list has to follow the member order of LastPrintConfigDetail.
        return {code, content, fontSize, alignText, isBold, isPrint, isHeader, isEditable, isBody, position};
    }
    [[nodiscard]] static PrintConfigDetail from(const LastPrintConfigDetail &d)
    {
        // Follows this struct's own member order, where isEditable comes before isBody;
        // PrintConfigJson has those two the other way round. A stored detail without isBody or
        // position goes back with 0.
        return {d.code, d.content, d.fontSize, d.alignText, d.isBold, d.isPrint, d.isHeader, d.isEditable,
            d.isBody.value_or(0), d.position.value_or(0)};
    }
};

/// One template row as the back-end sends and takes it.
struct PrintConfigResponse
{
    qint64 id = 0;
    qint64 comId = 0;
    QString title;
    int type = 1;
    PrintConfigDetail value;

    friend bool operator==(const PrintConfigResponse &, const PrintConfigResponse &) = default;

    static constexpr auto fields()
    {
        using R = PrintConfigResponse;
        return std::tuple{
            rec::field("id", &R::id).required(),
            rec::field("comId", &R::comId).required(),
            rec::field("title", &R::title),
            rec::field("type", &R::type, 1),
            rec::field("value", &R::value),
        };
    }

    /// The row as the template box keeps it.
    [[nodiscard]] std::shared_ptr<LastPrintConfig> toStored() const
    {
        auto row = std::make_shared<LastPrintConfig>();
        row->id = id;
        row->comId = comId;
        row->name = title;
        row->type = type;
        // The detail is a fresh object for each call, so changing the stored row does not touch
        // this response. It is also never null on rows made here.
        row->lastPrintConfigDetail = std::make_shared<LastPrintConfigDetail>(value.mapToLastPrintConfigDetail());
        return row;
    }
    /// The stored row as the back-end takes it back (the editor's save).
    [[nodiscard]] static PrintConfigResponse from(const LastPrintConfig &row)
    {
        PrintConfigResponse r;
        r.id = row.id.value_or(0);
        r.comId = row.comId;
        r.title = row.name;
        // A stored row without a type goes back as type 0, while a newly made response starts at
        // 1.
        r.type = row.type.value_or(0);
        // Without a detail, value keeps its defaults: an empty code, empty content and zeros.
        if (row.lastPrintConfigDetail)
            r.value = PrintConfigDetail::from(*row.lastPrintConfigDetail);
        return r;
    }
};

} // namespace qorv
