#pragma once

#include "platform/record/record.h"
#include "session/model/lastcompany.h"

namespace qorv {

/// The store configuration: invoice, discount, VAT-reduction, promotion, stock and gas settings
/// and the display configuration (JSON text). Also the body of its update, all 17 keys.
struct StoreConfigResponse
{
    qint64 comId = 0;
    QString taxCode;
    int invoiceType = 0; ///< 0 sales invoice, 1 VAT one rate, 2 VAT several rates
    QString invoicePattern;
    int typeDiscount = 1;  ///< 0 by order value, 1 by product, 2 both, 3 none
    int invoiceMethod = 1; ///< 0 HSM automatic, 1 HSM manual, 2 HSM newly created, 3 token newly created
    int overStock = 0;
    int discountVat = 0;
    int isBuyer = 0;
    int taxReductionType = 0; ///< 0 general, 1 separate
    int invDynamicDiscountName = 0;
    int voucherApply = 0;
    int combineVoucherApply = 0;
    int businessType = 0; ///< 4 is a gas business
    QString displayConfig;
    int defaultUser = 0; ///< gas: accounts by 0 pump, 1 hose
    std::optional<qint64> refId;

    friend bool operator==(const StoreConfigResponse &, const StoreConfigResponse &) = default;

    static constexpr auto fields()
    {
        using S = StoreConfigResponse;
        return std::tuple{
            rec::field("comId", &S::comId),
            rec::field("taxCode", &S::taxCode),
            rec::field("invoiceType", &S::invoiceType),
            rec::field("invoicePattern", &S::invoicePattern),
            rec::field("typeDiscount", &S::typeDiscount, 1),
            rec::field("invoiceMethod", &S::invoiceMethod, 1),
            rec::field("overStock", &S::overStock),
            rec::field("discountVat", &S::discountVat),
            rec::field("isBuyer", &S::isBuyer),
            rec::field("taxReductionType", &S::taxReductionType),
            rec::field("invDynamicDiscountName", &S::invDynamicDiscountName),
            rec::field("voucherApply", &S::voucherApply),
            rec::field("combineVoucherApply", &S::combineVoucherApply),
            rec::field("businessType", &S::businessType),
            rec::field("displayConfig", &S::displayConfig),
            rec::field("defaultUser", &S::defaultUser),
            rec::field("refId", &S::refId),
        };
    }

    /// Copies the configuration into the session's store record ("comId" and "taxCode" stay out).
    void applyTo(LastCompany &company) const
    {
        applySettingsTo(company);
        company.displayConfig = displayConfig;
        company.refId = refId;
    }

    /// The settings the store-configuration page edits and saves: the invoice part, the discount,
    /// VAT-reduction, promotion and gas settings. The display configuration and the reference id
    /// stay: the session's display configuration is edited on a page of its own.
    void applySettingsTo(LastCompany &company) const
    {
        applyInvoiceTo(company);
        company.discountVat = discountVat;
        company.isBuyer = isBuyer;
        company.taxReductionType = taxReductionType;
        company.invDynamicDiscountName = invDynamicDiscountName;
        company.voucherApply = voucherApply;
        company.combineVoucherApply = combineVoucherApply;
        company.businessType = businessType;
        company.defaultUser = defaultUser;
    }

    /// The invoice part only (the stand-alone start of a feature package copies no more).
    void applyInvoiceTo(LastCompany &company) const
    {
        company.invoicePattern = invoicePattern;
        company.invoiceType = invoiceType;
        company.discountType = typeDiscount;
        company.invoiceMethod = invoiceMethod;
        company.overStock = overStock;
    }
};

} // namespace qorv
