#pragma once

#include "platform/record/recordio.h"

#include <QString>

#include <optional>

namespace qorv {

/// How a registered printer is reached; the wire values are 0 and 1.
enum class PrinterTypeEnum {
    bluetooth = 0,
    lan = 1,
};

/// The paper width of a printer: "K58" or "K80" on the wire.
enum class PageSizeEnum {
    size58,
    size80,
};

/// The print template types, numbered as the templates are.
enum class TypeTemplateEnum {
    temporaryPrintForm = 0,
    paymentPrintingForm = 1,
    processing = 2,
    cancel = 3,
    serve = 4,
};

struct PrinterTypeEnumExt
{
    /// The translation key of the type's title.
    [[nodiscard]] static QString title(PrinterTypeEnum type);
};

struct PageSizeEnumExt
{
    /// "K58" or "K80" in any case; anything else (or no text) gives nothing.
    [[nodiscard]] static std::optional<PageSizeEnum> parseString(const std::optional<QString> &text);
    [[nodiscard]] static QString wire(PageSizeEnum size);
    /// The translation key of the size's title.
    [[nodiscard]] static QString title(PageSizeEnum size);
};

/// A printer registered with the back-end. The readers are forgiving on purpose: a record the
/// back-end sends with an unknown type, size or template still lists (as a LAN printer on 58 mm
/// paper, with no template), so the store can open and correct it.
struct PrinterModel
{
    qint64 id = 0;
    QString printName;
    /// The dotted IPv4 address of a LAN printer, the device address of a Bluetooth one.
    std::optional<QString> ipAddress;
    PrinterTypeEnum type = PrinterTypeEnum::lan;
    /// Stored and edited only: printing chooses the width by the connection.
    PageSizeEnum pageSize = PageSizeEnum::size58;
    /// Kept as the back-end sent it; no screen reads or sets it.
    std::optional<TypeTemplateEnum> typeTemplate;

    friend bool operator==(const PrinterModel &, const PrinterModel &) = default;

    static constexpr auto fields()
    {
        using P = PrinterModel;
        return std::tuple{
            rec::field("id", &P::id).required(),
            rec::field("printName", &P::printName).required(),
            rec::field("ipAddress", &P::ipAddress),
            rec::field("type", &P::type, PrinterTypeEnum::lan),
            rec::field("pageSize", &P::pageSize, PageSizeEnum::size58),
            rec::field("typeTemplate", &P::typeTemplate),
        };
    }
};

} // namespace qorv

namespace qorv::rec {

/// 0 is Bluetooth, 1 (or any other value) LAN.
template<> struct Kind<PrinterTypeEnum>
{
    static PrinterTypeEnum empty() { return PrinterTypeEnum::lan; }
    static bool read(const QJsonValue &v, PrinterTypeEnum &out, ReadContext &)
    {
        out = v.isDouble() && v.toDouble() == 0 ? PrinterTypeEnum::bluetooth : PrinterTypeEnum::lan;
        return true;
    }
    static void write(JsonWriter &w, PrinterTypeEnum v) { w.value(qint64(v)); }
    static QVariant toVariant(PrinterTypeEnum v) { return QVariant::fromValue(qint64(v)); }
};

/// "K80" in any case is 80 mm; any other value 58 mm.
template<> struct Kind<PageSizeEnum>
{
    static PageSizeEnum empty() { return PageSizeEnum::size58; }
    static bool read(const QJsonValue &v, PageSizeEnum &out, ReadContext &)
    {
        const std::optional<QString> text = v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
        out = PageSizeEnumExt::parseString(text).value_or(PageSizeEnum::size58);
        return true;
    }
    static void write(JsonWriter &w, PageSizeEnum v) { w.value(PageSizeEnumExt::wire(v)); }
    static QVariant toVariant(PageSizeEnum v) { return PageSizeEnumExt::wire(v); }
};

/// A whole number 0 to 4 is that template type; anything else is none.
template<> struct Kind<std::optional<TypeTemplateEnum>>
{
    static std::optional<TypeTemplateEnum> empty() { return std::nullopt; }
    static bool read(const QJsonValue &v, std::optional<TypeTemplateEnum> &out, ReadContext &)
    {
        out.reset();
        if (!v.isDouble())
            return true;
        const double d = v.toDouble();
        for (int n = 0; n <= 4; ++n) {
            if (d == n)
                out = TypeTemplateEnum(n);
        }
        return true;
    }
    static void write(JsonWriter &w, const std::optional<TypeTemplateEnum> &v)
    {
        if (v)
            w.value(qint64(*v));
        else
            w.null();
    }
    static QVariant toVariant(const std::optional<TypeTemplateEnum> &v)
    {
        return v ? QVariant::fromValue(qint64(*v)) : QVariant();
    }
};

} // namespace qorv::rec
