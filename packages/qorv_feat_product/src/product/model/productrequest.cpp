/*
 * Builds the multipart body that a product create or update sends. The form method writes the
 * fields in a fixed order through small helpers, which leave out absent numbers and turn the rest
 * into text. Units and toppings are first cut down to their request records, then each list
 * travels as one JSON text field.
 */
#include "productrequest.h"

#include "platform/record/recordio.h"

#include <QFileInfo>
#include <QLocale>

namespace qorv::product {

QString ProductRequest::decimalText(double value)
{
    // The 'f' format with the shortest precision gives the fewest digits that still read back as
    // the same double, without an exponent. 2.5 stays "2.5", while 5 comes out as "5" and needs
    // the ".0" added below.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1String(".0");
    return text;
}

HttpMultipart ProductRequest::form(FormKind kind) const
{
    HttpMultipart f;
    // Zero is a value here and is sent as "0"; only an empty optional drops the field.
    const auto integer = [&f](const char *key, std::optional<qint64> value) {
        if (value)
            f.addText(QLatin1String(key), QString::number(*value));
    };
    const auto decimal = [&f](const char *key, std::optional<double> value) {
        if (value)
            f.addText(QLatin1String(key), decimalText(*value));
    };
    const auto truth = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };

    if (kind == FormKind::Update)
        integer("id", id);
    f.addText(QStringLiteral("comId"), QString::number(comId));
    f.addText(QStringLiteral("code2"), code2);
    f.addText(QStringLiteral("name"), name);
    f.addText(QStringLiteral("unit"), unit);
    integer("unitId", unitId);
    decimal("purchasePrice", purchasePrice);
    decimal("salePrice", salePrice);
    // Unlike discountVatRate just below, this field is present in every form: with no rate chosen
    // it reads "-4".
    f.addText(QStringLiteral("vatRate"), QString::number(vatRate.value_or(kNoVatRate)));
    if (discountVatRate)
        f.addText(QStringLiteral("discountVatRate"), QString::number(*discountVatRate));
    f.addText(QStringLiteral("barcode"), barcode);
    decimal("inventoryCount", inventoryCount);
    f.addText(QStringLiteral("description"), description);
    for (qint64 group : groups)
        f.addText(QStringLiteral("groups"), QString::number(group));

    QList<ConversionUnitRequest> units;
    units.reserve(conversionUnits.size());
    for (const ConversionUnit &u : conversionUnits)
        units.append(u.toRequest());
    f.addText(QStringLiteral("conversionUnits"), QString::fromUtf8(rec::listToJsonText(units)));
    f.addText(QStringLiteral("inventoryTracking"), truth(inventoryTracking));
    f.addText(QStringLiteral("isTopping"), truth(isTopping));
    QList<ToppingOfProductRequest> links;
    // Only id and isTopping of each topping are kept; its name, picture and price stay behind.
    links.reserve(toppings.size());
    for (const ToppingOfProductResponseList &t : toppings)
        links.append(t.mapToToppingOfProductRequest());
    f.addText(QStringLiteral("toppings"), QString::fromUtf8(rec::listToJsonText(links)));
    integer("processingArea", processingArea);
    // The file part goes last; its name is the file's own (a full path would tell the server
    // where the user keeps files).
    if (!imagePath.isEmpty())
        f.addFileFromPath(QStringLiteral("images"), imagePath, QFileInfo(imagePath).fileName());
    return f;
}

} // namespace qorv::product
