#pragma once

#include "model/receiptpaymentitem.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QStringList>

namespace qorv {
class Tr;
}

namespace qorv::receiptpayment {

/// The cash-book entries as the list draws them: one header row per day (newest day first, entries
/// without a readable date last), each followed by its entries (newest first) while the day is open
/// or a search is on. A change of what is shown moves only the rows it touches.
class ReceiptPaymentDayModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the cash-book list fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IsHeaderRole = Qt::UserRole + 1,
        DayKeyRole,          ///< the day as "dd/MM/yyyy"; "" for the entries without a date
        DayLabelRole,        ///< "Hôm nay", "Hôm qua", "3 ngày trước", "05/05/2024"
        DayReceiptRole,      ///< the day's receipts as "150,000 ₫"
        DayPaymentRole,      ///< the day's payments as "70,000 ₫"
        ShowDayReceiptRole,  ///< the day's receipts are not 0
        ShowDayPaymentRole,  ///< the day's payments are not 0
        KeepTotalsSpaceRole, ///< a hidden day total keeps its place (the all tab)
        DayCountRole,        ///< the day's loaded entries, both types
        ExpandedRole,        ///< the day's entries show (open, or a search is on)
        EntryIdRole,
        IsPaymentRole,
        BusinessTypeNameRole, ///< "" when the entry has none
        AmountRole,           ///< "150,000 ₫"
        TimeRole,             ///< "dd/MM/yyyy HH:mm"
        NoteRole,
    };
    Q_ENUM(Roles)

    struct Row
    {
        bool isHeader = false;
        QString dayKey;
        QString dayLabel;
        double dayReceipt = 0;
        double dayPayment = 0;
        bool keepTotalsSpace = false;
        int dayCount = 0;
        bool expanded = false;
        ReceiptPaymentItem entry;

        [[nodiscard]] QString key() const
        {
            return isHeader ? QStringLiteral("h:") + dayKey : QStringLiteral("e:%1:%2").arg(entry.type).arg(entry.id);
        }
        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit ReceiptPaymentDayModel(const Tr &tr, QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }

    /// The rows of these entries (in the order they came) for the open days (as "dd/MM/yyyy"), a
    /// search on or not, and whether hidden day totals keep their place (pure but for the clock of
    /// the relative day labels).
    [[nodiscard]] static QList<Row> build(const QList<ReceiptPaymentItem> &entries, const QStringList &openDays,
        bool isSearching, bool keepTotalsSpace, const Tr &tr);
    /// Shows `rows`: the rows before and after the first and last difference stay (changed ones
    /// redrawn in place), those between are removed and inserted.
    void show(const QList<Row> &rows);

    /// The day of an entry as "dd/MM/yyyy" (its date's first ten characters read as "yyyy-MM-dd");
    /// "" when they are not a day.
    [[nodiscard]] static QString dayKeyOf(const ReceiptPaymentItem &entry);
    /// The entry's date and time as "dd/MM/yyyy HH:mm" ("dd/MM/yyyy" without a readable time; ""
    /// without a readable day).
    [[nodiscard]] static QString timeOf(const ReceiptPaymentItem &entry);
    /// A day total or an entry's amount as money, with a blank before the sign: "150,000 ₫".
    [[nodiscard]] static QString money(double value, const Tr &tr);

Q_SIGNALS:
    void countChanged();

private:
    const Tr &m_tr;
    QList<Row> m_rows;
};

} // namespace qorv::receiptpayment
