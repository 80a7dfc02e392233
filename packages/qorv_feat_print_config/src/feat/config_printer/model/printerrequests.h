#pragma once

#include "printermodel.h"

namespace qorv {

/// The query of one page of the printer list.
struct ListPrinterRequest
{
    qint64 page = 0;
    qint64 size = 10;
    QString keyword; ///< trimmed by the caller

    friend bool operator==(const ListPrinterRequest &, const ListPrinterRequest &) = default;

    static constexpr auto fields()
    {
        using R = ListPrinterRequest;
        return std::tuple{
            rec::field("page", &R::page),
            rec::field("size", &R::size, qint64(10)),
            rec::field("keyword", &R::keyword),
        };
    }
};

/// The body of a new printer; the template type always goes as null.
struct CreatePrinterRequest
{
    qint64 comId = 0; ///< the store logged into ("key_com_id"), 0 when none
    QString printName;
    QString ipAddress;
    PrinterTypeEnum type = PrinterTypeEnum::lan;
    PageSizeEnum pageSize = PageSizeEnum::size58;
    std::optional<TypeTemplateEnum> typeTemplate;

    friend bool operator==(const CreatePrinterRequest &, const CreatePrinterRequest &) = default;

    static constexpr auto fields()
    {
        using R = CreatePrinterRequest;
        return std::tuple{
            rec::field("comId", &R::comId),
            rec::field("printName", &R::printName),
            rec::field("ipAddress", &R::ipAddress),
            rec::field("type", &R::type, PrinterTypeEnum::lan),
            rec::field("pageSize", &R::pageSize, PageSizeEnum::size58),
            rec::field("typeTemplate", &R::typeTemplate),
        };
    }
};

/// The body of a changed printer: the new one's keys after its "id".
struct UpdatePrinterRequest
{
    qint64 id = 0;
    qint64 comId = 0;
    QString printName;
    QString ipAddress;
    PrinterTypeEnum type = PrinterTypeEnum::lan;
    PageSizeEnum pageSize = PageSizeEnum::size58;
    std::optional<TypeTemplateEnum> typeTemplate;

    friend bool operator==(const UpdatePrinterRequest &, const UpdatePrinterRequest &) = default;

    static constexpr auto fields()
    {
        using R = UpdatePrinterRequest;
        return std::tuple{
            rec::field("id", &R::id),
            rec::field("comId", &R::comId),
            rec::field("printName", &R::printName),
            rec::field("ipAddress", &R::ipAddress),
            rec::field("type", &R::type, PrinterTypeEnum::lan),
            rec::field("pageSize", &R::pageSize, PageSizeEnum::size58),
            rec::field("typeTemplate", &R::typeTemplate),
        };
    }
};

} // namespace qorv
