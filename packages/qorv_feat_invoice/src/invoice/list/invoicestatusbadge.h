#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

namespace qorv::invoice {

/// The two badges of an invoice card: its publishing status and the tax authority's check. Each
/// is a translation key with its fill and text colours (a text colour with its opacity).
struct InvoiceStatusBadge
{
    QString key;
    QString color;
    QString textColor = QStringLiteral("#FFFFFF");
    double textOpacity = 1.0;

    friend bool operator==(const InvoiceStatusBadge &, const InvoiceStatusBadge &) = default;

    /// The publishing status's badge; an unknown or absent status reads "Chưa phát hành".
    [[nodiscard]] static InvoiceStatusBadge forStatus(std::optional<int> status);
    /// The tax check's badge; none while the invoice has not been sent or for an unknown value.
    [[nodiscard]] static std::optional<InvoiceStatusBadge> forTaxCheck(std::optional<int> taxCheckStatus);
    /// 50 + 5 per character of the shown text.
    [[nodiscard]] static double widthFor(const QString &shownText) { return 50 + 5 * shownText.size(); }

    /// {key, color, textColor, textOpacity} for a view.
    [[nodiscard]] QVariantMap toMap() const;
};

} // namespace qorv::invoice
