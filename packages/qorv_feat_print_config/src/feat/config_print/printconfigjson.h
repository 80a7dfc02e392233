#pragma once

#include "platform/record/record.h"

#include <QList>
#include <QString>

namespace qorv {

class AppSettings;

/// One default template row, as the application ships it.
struct PrintConfigJson
{
    QString code;
    QString title; ///< the row's label
    QString name;  ///< the printed text
    int fontSize = 0;
    int alignText = 0;
    bool isBold = false;
    bool isPrint = false;
    bool isHeader = false;
    bool isBody = false;
    bool isEditable = false;
    int version = 0;
    int position = 0;
    int type = 1;

    friend bool operator==(const PrintConfigJson &, const PrintConfigJson &) = default;

    static constexpr auto fields()
    {
        using J = PrintConfigJson;
        return std::tuple{
            rec::field("code", &J::code),
            rec::field("title", &J::title),
            rec::field("name", &J::name),
            rec::field("fontSize", &J::fontSize),
            rec::field("alignText", &J::alignText),
            rec::field("isBold", &J::isBold),
            rec::field("isPrint", &J::isPrint),
            rec::field("isHeader", &J::isHeader),
            rec::field("isBody", &J::isBody),
            rec::field("isEditable", &J::isEditable),
            rec::field("version", &J::version),
            rec::field("position", &J::position),
            rec::field("type", &J::type, 1),
        };
    }
};

/// The default templates: the provisional bill (type 0, list indexes 0 to 28) and the payment
/// receipt (type 1, indexes 29 to 57), the same 29 rows each.
struct DefaultPrintTemplates
{
    static constexpr int RowsPerType = 29;
    /// Settings of the store texts printed until the store gives its own.
    static inline const QString storeNameKey = QStringLiteral("print/defaultStoreName");
    static inline const QString phoneKey = QStringLiteral("print/defaultPhone");
    static inline const QString addressKey = QStringLiteral("print/defaultAddress");

    /// The 58 rows, the store texts read from `settings`.
    static QList<PrintConfigJson> rows(const AppSettings &settings);
};

} // namespace qorv
