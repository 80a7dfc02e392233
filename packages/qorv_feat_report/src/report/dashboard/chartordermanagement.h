#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace qorv {
class Prefs;
}

namespace qorv::report {

/// The remembered order of the dashboard cards, kept in the preference store under
/// "key_chart_order" as an ordered map from chart key to card identity (stored as a list of
/// [key, identity] pairs, because a plain map would lose the order). Reading merges a stored
/// order that lacks some of the six chart keys and writes the merged order back.
class ChartOrderManagement
{
public:
    /// Chart key -> card identity, in display order.
    using OrderMap = QList<QPair<QString, int>>;
    static constexpr const char *PrefsKey = "key_chart_order";

    explicit ChartOrderManagement(Prefs &prefs)
        : m_prefs(prefs)
    {
    }

    /// The six chart keys with their identities, in the default order.
    [[nodiscard]] static const OrderMap &defaultOrderMap();
    /// The first chart key of the default map with identity `identity`; empty when none has it.
    [[nodiscard]] static QString chartKeyOf(int identity);

    /// Stores the order of the cards shown, by their identities in display order.
    void updateOrder(const QList<int> &identities);
    /// The stored order, merged to the six chart keys when it has fewer (and written back then),
    /// handed to `apply`; `apply` is not called when nothing (or an empty order) is stored.
    void updateChartsByOrders(const std::function<void(const OrderMap &)> &apply);

    /// What is stored now, as read (no merge); empty when nothing usable is stored.
    [[nodiscard]] OrderMap stored() const;

private:
    void write(const OrderMap &order);

    Prefs &m_prefs;
};

} // namespace qorv::report
