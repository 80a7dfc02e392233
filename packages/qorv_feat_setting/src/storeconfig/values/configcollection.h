#pragma once

#include <QList>
#include <QString>
#include <QVariantList>

namespace qorv {

/// One choice of a store-configuration picker: the value stored in the record and the
/// translation key of its label.
struct ConfigChoice
{
    int value = 0;
    QString key;
};

/// One e-invoice service: its code and the translation key of its label.
struct InvoiceService
{
    QString code;
    QString key;
};

/// One print template of the printer section: the template type the editor is opened with, the
/// translation keys of its title and of its help note.
struct PrintTemplate
{
    int type = 0;
    QString titleKey;
    QString helpKey;
};

/// The fixed tables of the store configuration: the choices of every picker in the order they are
/// listed, the e-invoice services and the print templates.
class ConfigCollection
{
public:
    static const QList<InvoiceService> &listInvoiceService();
    /// The label key of a service code; empty for a code without one.
    [[nodiscard]] static QString serviceLabel(const QString &code);

    static const QList<ConfigChoice> &invoiceTypes();
    static const QList<ConfigChoice> &invoiceMethods();
    static const QList<ConfigChoice> &discountTypes();
    static const QList<ConfigChoice> &discountVats();
    static const QList<ConfigChoice> &taxReductionTypes();
    static const QList<ConfigChoice> &defaultUsers();
    static const QList<PrintTemplate> &printTemplates();

    /// The label key of `value` in `table`; empty when the value has none.
    [[nodiscard]] static QString labelOf(const QList<ConfigChoice> &table, int value);
    /// The table as QML reads it: a list of {value, key}.
    [[nodiscard]] static QVariantList toVariant(const QList<ConfigChoice> &table);
};

} // namespace qorv
