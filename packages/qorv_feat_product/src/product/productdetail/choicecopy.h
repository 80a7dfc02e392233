#pragma once

#include <QList>

#include <algorithm>
#include <optional>

namespace qorv::product {

/// Whether two picker items are the same choice: by default the same `id`. A record whose ids
/// come from more than one table adds its own overload next to it.
template<class T> [[nodiscard]] bool sameChoice(const T &a, const T &b)
{
    return a.id == b.id;
}

/// A picker's choice edited on a working copy: opening copies the form's choice, ticking changes
/// only the copy, confirming hands the copy back; closing any other way changes nothing. Items
/// are matched by `sameChoice`.
template<class T> class ChoiceCopy
{
public:
    [[nodiscard]] const QList<T> &chosen() const { return m_chosen; }
    [[nodiscard]] const QList<T> &pending() const { return m_pending; }
    void setChosen(QList<T> items) { m_chosen = std::move(items); }
    void append(const QList<T> &items) { m_chosen += items; }

    /// The picker opens: the working copy starts as the form's choice.
    void open() { m_pending = m_chosen; }
    /// Ticks `item` on (appended) or off (every entry that is the same choice goes).
    void tick(const T &item, bool on)
    {
        if (on) {
            m_pending.append(item);
            return;
        }
        m_pending.erase(
            std::remove_if(m_pending.begin(), m_pending.end(), [&item](const T &p) { return sameChoice(p, item); }),
            m_pending.end());
    }
    [[nodiscard]] bool isPending(const T &item) const
    {
        return std::any_of(m_pending.begin(), m_pending.end(), [&item](const T &p) { return sameChoice(p, item); });
    }
    /// "Bỏ chọn tất cả": the working copy empties; the form's choice stays.
    void clearPending() { m_pending.clear(); }
    /// The done button: the working copy becomes the form's choice.
    void confirm()
    {
        m_chosen = m_pending;
        m_pending.clear();
    }
    /// A chip of the form removes the chosen item at its place; false when there is none.
    bool removeChosenAt(int index)
    {
        if (index < 0 || index >= m_chosen.size())
            return false;
        m_chosen.removeAt(index);
        return true;
    }
    void clear()
    {
        m_chosen.clear();
        m_pending.clear();
    }

private:
    QList<T> m_chosen;
    QList<T> m_pending;
};

} // namespace qorv::product
