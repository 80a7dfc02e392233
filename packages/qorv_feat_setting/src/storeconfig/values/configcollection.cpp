/*
 * Holds the fixed choice tables of the store configuration and the lookups over them. Each table
 * is a function-local static, built on the first call and returned by reference, so callers share
 * one list for the run. Tables carry translation keys rather than display text; labelOf() and
 * serviceLabel() turn a stored value into its key, and toVariant() reshapes a table for QML.
 */
#include "configcollection.h"

#include <QVariantMap>

namespace qorv {

const QList<InvoiceService> &ConfigCollection::listInvoiceService()
{
    static const QList<InvoiceService> list{
        {QStringLiteral("BILLEXA"), QStringLiteral("config_invoiceServiceBillexa")},
        {QStringLiteral("NGP"), QStringLiteral("config_invoiceServiceNGP")},
        {QStringLiteral("VTE"), QStringLiteral("config_invoiceServiceVTE")},
    };
    return list;
}

QString ConfigCollection::serviceLabel(const QString &code)
{
    // The comparison is exact and case-sensitive, so "vte" finds nothing and gives an empty key.
    for (const auto &s : listInvoiceService()) {
        if (s.code == code)
            return s.key;
    }
    return {};
}

const QList<ConfigChoice> &ConfigCollection::invoiceTypes()
{
    // These values are the ones ConfigUtils::invoiceTypeForPattern() works with: a pattern
    // starting with "2" forces 0, and other non-empty patterns allow 1 or 2.
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_invSale")}, {1, QStringLiteral("config_invVAT")},
        {2, QStringLiteral("config_prodVAT")}};
    return t;
}

const QList<ConfigChoice> &ConfigCollection::invoiceMethods()
{
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_invoiceMethodTypeAuto")},
        {1, QStringLiteral("config_invoiceMethodTypeManual")}, {2, QStringLiteral("config_invoiceMethodTypeCreate")},
        {3, QStringLiteral("config_invoiceMethodTypeNewly")}};
    return t;
}

const QList<ConfigChoice> &ConfigCollection::discountTypes()
{
    // The value 1 shows the long label, not its short form.
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_discountByOrderValueShort")},
        {1, QStringLiteral("config_discountByProduct")}, {2, QStringLiteral("config_discountByProductAndOderShort")},
        {3, QStringLiteral("config_discountNone")}};
    return t;
}

const QList<ConfigChoice> &ConfigCollection::discountVats()
{
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_noReduction")}, {1, QStringLiteral("config_reduce")}};
    return t;
}

const QList<ConfigChoice> &ConfigCollection::taxReductionTypes()
{
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_general")}, {1, QStringLiteral("config_seperate")}};
    return t;
}

const QList<ConfigChoice> &ConfigCollection::defaultUsers()
{
    static const QList<ConfigChoice> t{{0, QStringLiteral("config_pillar")}, {1, QStringLiteral("config_faucet")}};
    return t;
}

const QList<PrintTemplate> &ConfigCollection::printTemplates()
{
    static const QList<PrintTemplate> t{
        {0, QStringLiteral("config_printerSettingNewly"), QStringLiteral("config_printerSettingNewlyHelp")},
        {1, QStringLiteral("config_printerSettingDone"), QStringLiteral("config_printerSettingDoneHelp")},
        {2, QStringLiteral("config_printerSettingProcessing"), QStringLiteral("config_printerSettingProcessingHelp")},
        {3, QStringLiteral("config_printerSettingCancel"), QStringLiteral("config_printerSettingCancelHelp")},
        {4, QStringLiteral("config_printerSettingServe"), QStringLiteral("config_printerSettingServeHelp")},
    };
    return t;
}

QString ConfigCollection::labelOf(const QList<ConfigChoice> &table, int value)
{
    // The value is matched against the stored field, not used as an index, so an unknown value
    // such as 4 in discountTypes() gives an empty key rather than reading past the end.
    for (const auto &c : table) {
        if (c.value == value)
            return c.key;
    }
    return {};
}

QVariantList ConfigCollection::toVariant(const QList<ConfigChoice> &table)
{
    QVariantList out;
    // List order is kept, so QML rows match the table: the first entry of discountVats() becomes
    // {value: 0, key: "config_noReduction"}.
    for (const auto &c : table)
        out.append(QVariantMap{{QStringLiteral("value"), c.value}, {QStringLiteral("key"), c.key}});
    return out;
}

} // namespace qorv
