#pragma once

#include "model/invoiceresponse.h"

#include <QAbstractListModel>
#include <QQmlEngine>
#include <QSet>

namespace qorv::invoice {

/// The rows of the invoice list grouped into date sections: the loaded invoices (kept in load
/// order) shown group by group, the groups in the order each date first came and the invoices of
/// a group in load order. A page inserts its rows where their groups are (precise inserts, no
/// reset); the section count of a date is countOf(date), which `revision` announces.
class InvoiceSectionModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the invoice list makes it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// Raised whenever a section's count may have changed.
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Roles {
        RecordRole = Qt::UserRole + 1,
        SectionRole,     ///< the invoice date ("dd/MM/yyyy"; empty: no header)
        SelectableRole,  ///< neither numbered nor checked
        SelectedRole,    ///< in the selection
        StatusBadgeRole, ///< {key, color, textColor, textOpacity}
        CheckBadgeRole,  ///< the same, or an empty map for none
        HasErrorRole,    ///< the last publishing left an error
        IsDetailRole,    ///< shown in the detail pane
        TotalTextRole,   ///< the amount to pay as whole money
    };
    Q_ENUM(Roles)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] int count() const { return int(m_order.size()); }
    [[nodiscard]] int revision() const { return m_revision; }

    /// The loaded invoices in load order.
    [[nodiscard]] const QList<InvoiceResponse> &items() const { return m_items; }
    /// The invoice shown at `row`.
    [[nodiscard]] const InvoiceResponse &atRow(int row) const { return m_items.at(m_order.at(row)); }
    /// The sections as shown: (date, number of invoices), in order.
    [[nodiscard]] QList<QPair<QString, int>> sections() const;
    /// How many loaded invoices carry `date`.
    Q_INVOKABLE int countOf(const QString &date) const;

    void clear();
    /// The invoices of a page, after those loaded.
    void appendPage(const QList<InvoiceResponse> &page);
    /// The ids in the selection; rows whose tick changes are announced.
    void setSelectedIds(const QSet<qint64> &ids);
    /// The invoice of the detail pane (0: none).
    void setDetailId(qint64 id);

Q_SIGNALS:
    void countChanged();
    void revisionChanged();

private:
    QList<InvoiceResponse> m_items;
    /// Row -> index in m_items.
    QList<int> m_order;
    QSet<qint64> m_selected;
    qint64 m_detailId = 0;
    int m_revision = 0;
};

} // namespace qorv::invoice
