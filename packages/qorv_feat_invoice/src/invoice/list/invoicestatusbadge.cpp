/*
 * Maps the two numeric states of an invoice to a translation key and colours. The same number
 * means different things in the two tables, so a status must not be passed to the tax check's
 * lookup or the other way round. A publishing status gives a badge whatever its value, while the
 * tax check may give none. toMap() then turns a badge into named values for a view.
 */
#include "invoicestatusbadge.h"

namespace qorv::invoice {

InvoiceStatusBadge InvoiceStatusBadge::forStatus(std::optional<int> status)
{
    // INT_MIN matches no case, so an absent status lands in the default, whereas 0 is a real
    // status with a badge of its own.
    switch (status.value_or(INT_MIN)) {
    case 0: return {QStringLiteral("invoice_invoiceStatusNewly"), QStringLiteral("#44ACA0")};
    case 1: return {QStringLiteral("invoice_invoiceStatusPublished"), QStringLiteral("#34A853")};
    case 2:
        // The only publishing status with its own text colour and opacity; the others keep the
        // struct's defaults.
        return {QStringLiteral("invoice_invoiceStatusTaxDeclared"), QStringLiteral("#394BA0"),
            QStringLiteral("#09B409"), 0.2};
    case 3: return {QStringLiteral("invoice_invoiceStatusReplaced"), QStringLiteral("#EF4444")};
    case 4: return {QStringLiteral("invoice_invoiceStatusHandle"), QStringLiteral("#FD754A")};
    case 5: return {QStringLiteral("invoice_invoiceStatusCanceled"), QStringLiteral("#E73526")};
    case 6: return {QStringLiteral("invoice_invoiceStatusApproved"), QStringLiteral("#690FBB")};
    case -1: return {QStringLiteral("invoice_invoiceStatusWait"), QStringLiteral("#088AEC")};
    default: return {QStringLiteral("invoice_invoiceStatusNotYetPublish"), QStringLiteral("#ECBB00")};
    }
}

std::optional<InvoiceStatusBadge> InvoiceStatusBadge::forTaxCheck(std::optional<int> taxCheckStatus)
{
    // Must come first, since reading an empty optional is undefined.
    if (!taxCheckStatus)
        return std::nullopt;
    switch (*taxCheckStatus) {
    case 0:
        // Shares its text key with forStatus's default badge but not its colours, so the key alone
        // does not tell the two apart.
        return InvoiceStatusBadge{
            QStringLiteral("invoice_invoiceStatusNotYetPublish"), QStringLiteral("#FEEBC6"), QStringLiteral("#FFD54F")};
    case -1: return InvoiceStatusBadge{QStringLiteral("invoice_invoiceStatusChecking"), QStringLiteral("#58647A")};
    case 1:
        return InvoiceStatusBadge{
            QStringLiteral("invoice_invoiceStatusBillValid"), QStringLiteral("#E6F1F8"), QStringLiteral("#0074BD")};
    case -2:
        return InvoiceStatusBadge{QStringLiteral("invoice_invoiceStatusBillNotValid"), QStringLiteral("#FFC7C7"),
            QStringLiteral("#EF4444"), 0.8};
    default: return std::nullopt;
    }
}

QVariantMap InvoiceStatusBadge::toMap() const
{
    // Views look values up by these names, so renaming one means changing its readers too.
    return {{QStringLiteral("key"), key}, {QStringLiteral("color"), color}, {QStringLiteral("textColor"), textColor},
        {QStringLiteral("textOpacity"), textOpacity}};
}

} // namespace qorv::invoice
