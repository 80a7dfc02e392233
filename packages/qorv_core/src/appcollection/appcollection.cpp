/*
 * Builds the picker tables as function-local statics and hands out const references to them. Texts
 * that go through tr_ are looked up once, on the first call of each method, so the translations
 * must be loaded before then: a later load does not change a list already built. The VAT and
 * tax-deduction tables hold fixed texts and do not depend on that order.
 */
#include "appcollection.h"

#include "platform/tr/tr.h"

namespace qorv {

const QList<AppCollection::Entry> &AppCollection::listTaxDeduction()
{
    static const QList<Entry> list{
        {1, QStringLiteral("1%")}, {2, QStringLiteral("2%")}, {3, QStringLiteral("3%")}, {5, QStringLiteral("5%")}};
    return list;
}

const QList<AppCollection::Entry> &AppCollection::listTypeCustomer()
{
    // Keys are not positions: index 1 holds key 3, so a stored key must be matched against the
    // entries' keys.
    static const QList<Entry> list{
        {1, tr_(QStringLiteral("customerDetail_customer"))},
        {3, tr_(QStringLiteral("customerDetail_supplier"))},
        {2, tr_(QStringLiteral("customerDetail_bothCustomerAndSupplier"))},
    };
    return list;
}

const QList<VatModel> &AppCollection::listVATRate()
{
    // The last two choices have no percentage and carry a named VatModel constant where the others
    // hold their rate.
    static const QList<VatModel> list{
        {0, QStringLiteral("0%"), QStringLiteral("Thuế suất 0%")},
        {5, QStringLiteral("5%"), QStringLiteral("Thuế suất 5%")},
        {8, QStringLiteral("8%"), QStringLiteral("Thuế suất 8%")},
        {10, QStringLiteral("10%"), QStringLiteral("Thuế suất 10%")},
        {VatModel::NotSubjectToVat, QStringLiteral("KCT"), QStringLiteral("Không chịu thuế")},
        {VatModel::VatNotCalculated, QStringLiteral("KTT"), QStringLiteral("Không tính thuế")},
    };
    return list;
}

const QList<AppCollection::Entry> &AppCollection::listStatusVoucher()
{
    // The order matters: moving an entry changes which two states come first.
    static const QList<Entry> list{
        {1, tr_(QStringLiteral("voucher_statusRunning"))},
        {0, tr_(QStringLiteral("voucher_statusNotRunning"))},
        {2, tr_(QStringLiteral("voucher_statusPause"))},
        {3, tr_(QStringLiteral("voucher_statusDone"))},
    };
    return list;
}

const QList<AppCollection::Entry> &AppCollection::listTypeVoucher()
{
    static const QList<Entry> list{
        {0, tr_(QStringLiteral("voucher_accordingPercent"))},
        {1, tr_(QStringLiteral("voucher_accordingMoney"))},
    };
    return list;
}

} // namespace qorv
