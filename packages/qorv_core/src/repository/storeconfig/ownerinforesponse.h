#pragma once

#include "invoicepattern.h"
#include "session/model/lastcompany.h"

namespace qorv {

/// The owner information of a store: the cash register's tax-authority code, the rounding scales
/// of amounts, unit prices and quantities, the e-invoice account and the invoice patterns.
struct OwnerInfoResponse
{
    /// 0 when the answer has none.
    qint64 comId = 0;
    QString name;
    QString taxCode;
    QString taxRegisterCode;
    QString taxRegisterTime;
    QString taxRegisterMessage;
    int roundScaleAmount = 0;
    int roundScaleUnitPrice = 6;
    int roundScaleQuantity = 6;
    std::optional<QString> billexaUrl;
    std::optional<QString> billexaAccount;
    /// In the encrypted form the e-invoice account link reads; never decrypted here.
    std::optional<QString> billexaPass;
    QList<InvoicePattern> patterns;

    static constexpr auto fields()
    {
        using O = OwnerInfoResponse;
        return std::tuple{
            rec::field("comId", &O::comId),
            rec::field("name", &O::name),
            rec::field("taxCode", &O::taxCode),
            rec::field("taxRegisterCode", &O::taxRegisterCode),
            rec::field("taxRegisterTime", &O::taxRegisterTime),
            rec::field("taxRegisterMessage", &O::taxRegisterMessage),
            rec::field("roundScaleAmount", &O::roundScaleAmount),
            rec::field("roundScaleUnitPrice", &O::roundScaleUnitPrice, 6),
            rec::field("roundScaleQuantity", &O::roundScaleQuantity, 6),
            rec::field("billexaUrl", &O::billexaUrl),
            rec::field("billexaAccount", &O::billexaAccount),
            rec::field("billexaPass", &O::billexaPass),
            rec::field("patterns", &O::patterns),
        };
    }

    /// Copies the register code, the scales and the e-invoice account into the store record.
    void applyTo(LastCompany &company) const
    {
        company.taxAuthCodePrefix = taxRegisterCode;
        company.roundScaleAmount = roundScaleAmount;
        company.roundScaleUnitPrice = roundScaleUnitPrice;
        company.roundScaleQuantity = roundScaleQuantity;
        company.billexaUrl = billexaUrl;
        company.billexaAccount = billexaAccount;
        company.billexaPass = billexaPass;
    }
};

} // namespace qorv
