/*
 * Maps the printer kinds and paper sizes to translation keys, and the sizes to and from their wire
 * text.
 */
#include "printermodel.h"

namespace qorv {

QString PrinterTypeEnumExt::title(PrinterTypeEnum type)
{
    return type == PrinterTypeEnum::bluetooth ? QStringLiteral("printerSetting_bluetooth")
                                              : QStringLiteral("printerSetting_lan");
}

std::optional<PageSizeEnum> PageSizeEnumExt::parseString(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    // Upper-cased first, so "k80" gives size80; "80" gives nothing, and the caller picks the
    // default.
    const QString upper = text->toUpper();
    if (upper == QLatin1String("K58"))
        return PageSizeEnum::size58;
    if (upper == QLatin1String("K80"))
        return PageSizeEnum::size80;
    return std::nullopt;
}

QString PageSizeEnumExt::wire(PageSizeEnum size)
{
    // parseString() must accept both texts, or a written size would not read back.
    return size == PageSizeEnum::size80 ? QStringLiteral("K80") : QStringLiteral("K58");
}

QString PageSizeEnumExt::title(PageSizeEnum size)
{
    return size == PageSizeEnum::size80 ? QStringLiteral("printerSetting_k80") : QStringLiteral("printerSetting_k58");
}

} // namespace qorv
