#pragma once

#include "model/warehousemodel.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QQmlEngine>
#include <QSet>

namespace qorv {
class Tr;
}

namespace qorv::warehouse {

/// The document list as it is drawn: one header row per day (newest day first, documents
/// without a date last), each followed by its documents (newest first) while the day is expanded
/// or a search is active. A change of what is shown moves only the rows it touches.
class WarehouseDayModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the document list fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Roles {
        IsHeaderRole = Qt::UserRole + 1,
        DayKeyRole,    ///< "yyyy-MM-dd"; "" for the documents without a date
        DayLabelRole,  ///< "Hôm nay", "Hôm qua", "3 ngày trước", "05/05/2024"
        DaySumRole,    ///< the day's amount as money text with " ₫"
        DayCountRole,  ///< the day's documents
        ExpandedRole,  ///< the day's documents are shown (expanded, or a search is active)
        IsReceiptRole, ///< header: the day's icon is the receipts' one; document: it is a receipt
        DocumentIdRole,
        TimeRole,   ///< "HH:mm"
        AmountRole, ///< the document's total as money text with " ₫"
        ProductTypesRole,
        NumberRole,
        CustomerNameRole,
        HighlightedRole,
    };
    Q_ENUM(Roles)

    struct Row
    {
        bool isHeader = false;
        QString dayKey;
        QString dayLabel;
        double daySum = 0;
        int dayCount = 0;
        bool expanded = false;
        bool isReceipt = false;
        InOutWardList document;
        bool highlighted = false;

        [[nodiscard]] QString key() const
        {
            return isHeader ? QStringLiteral("h:") + dayKey : QStringLiteral("d:") + QString::number(document.id);
        }
        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit WarehouseDayModel(const Tr &tr, QObject *parent = nullptr);

    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }

    /// The rows for these documents (in the order they came) and this state (pure).
    [[nodiscard]] static QList<Row> build(const QList<InOutWardList> &documents, const QSet<QString> &expandedDays,
        bool searchActive, qint64 highlightedId, const QDateTime &now, const Tr &tr);
    /// Shows `rows`: the rows before and after the first and last difference stay (changed ones
    /// redrawn in place), those between are removed and inserted.
    void show(const QList<Row> &rows);

    /// The day key of a document: its date as "yyyy-MM-dd", "" without a date.
    [[nodiscard]] static QString dayKeyOf(const InOutWardList &document);

Q_SIGNALS:
    void countChanged();

private:
    const Tr &m_tr;
    QList<Row> m_rows;
};

} // namespace qorv::warehouse
