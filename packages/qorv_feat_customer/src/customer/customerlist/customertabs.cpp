/*
 * Turns the store's display configuration into the tabs of the customer list, and the tabs into
 * the maps the views bind to. Each code is looked up through the caller's function, so nothing
 * here depends on where the configuration is kept.
 */
#include "customertabs.h"

#include "model/customerresponse.h"

#include "platform/record/recordio.h"
#include "platform/tr/tr.h"

#include <algorithm>

namespace qorv::customer {

QList<CustomerFilterModel> CustomerTabs::build(
    const std::function<std::optional<DisplayConfigModel>(const QString &code)> &entry, const Tr &tr)
{
    struct Code
    {
        QString code;
        int type;
        QString defaultName;
    };
    const QList<Code> codes{
        {kCustomer, int(CustomerType::Customer), QStringLiteral("customer_customer")},
        {kCustomerAndSupplier, int(CustomerType::CustomerAndSupplier),
            QStringLiteral("customer_bothCustomerAndSupplier")},
        {kSupplier, int(CustomerType::Supplier), QStringLiteral("customer_supplier")},
    };
    QList<CustomerFilterModel> tabs;
    for (const Code &c : codes) {
        const std::optional<DisplayConfigModel> config = entry(c.code);
        // A code without an entry counts as inactive and gets no tab.
        if (!config || !config->active)
            continue;
        CustomerFilterModel tab;
        tab.type = c.type;
        tab.name = config->displayName.isEmpty() ? tr.t(c.defaultName) : config->displayName;
        tab.position = config->position;
        tabs.append(tab);
    }
    // Stable: equal positions keep the order KH, KHCC, NCC.
    std::stable_sort(tabs.begin(), tabs.end(),
        [](const CustomerFilterModel &a, const CustomerFilterModel &b) { return a.position < b.position; });
    // Added after the sort, so that an entry at position 0 or below cannot come before it. With KH
    // at 2, KHCC inactive and NCC at 1 the tabs are: all, NCC, KH.
    CustomerFilterModel all;
    all.type = int(CustomerType::All);
    all.name = tr.t(QStringLiteral("customer_all"));
    all.position = 0;
    tabs.prepend(all);
    return tabs;
}

QVariantList CustomerTabs::toVariantList(const QList<CustomerFilterModel> &tabs)
{
    QVariantList out;
    for (const CustomerFilterModel &tab : tabs)
        out.append(rec::toVariantMap(tab));
    return out;
}

} // namespace qorv::customer
