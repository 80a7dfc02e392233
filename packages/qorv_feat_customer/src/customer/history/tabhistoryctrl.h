#pragma once

#include "model/historycard.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::customer {

/// The card history of one customer, the detail's third tab: two lists, the point changes and
/// the money changes, fetched page by page, with pull-down refresh and pull-up load-more.
class TabHistoryCtrl : public BaseRefreshGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the history view obtains its controller for its customer")
    /// The rows of the list shown; each row's record is a HistoryCardResponse (cardName,
    /// usageDate, typeName, billCode, amount, point, description, type).
    Q_PROPERTY(qorv::RecordListModelBase *histories READ historiesModel CONSTANT)
    /// The list shown: 0 points, 1 money.
    Q_PROPERTY(int indexTab READ indexTab NOTIFY indexTabChanged)
    Q_PROPERTY(qint64 customerId READ customerId CONSTANT)

public:
    /// The list of index 0 asks the changes of this kind, the list of index 1 the next one.
    static constexpr int kPointType = 1;
    static constexpr int kMoneyType = 2;
    static constexpr int kPageSize = 10;

    explicit TabHistoryCtrl(
        qint64 customerId, const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] RecordListModelBase *historiesModel() { return &m_listHistories; }
    [[nodiscard]] const QList<HistoryCardResponse> &listHistories() const { return m_listHistories.items(); }
    [[nodiscard]] int indexTab() const { return m_indexTab; }
    [[nodiscard]] qint64 customerId() const { return m_customerId; }
    /// The query of the next load (its page is the page counter's when it is sent).
    [[nodiscard]] const HistoryCardRequestParam &historyParam() const { return m_historyParam; }

    /// The page of the page counter appended (page 0 replacing the list).
    virtual QCoro::Task<> getListHistories() = 0;
    /// Shows the list of `index` (0 points, 1 money) from page 0, also the one already shown.
    virtual QCoro::Task<> onPageViewChange(int index) = 0;
    virtual QCoro::Task<> refresh() = 0;
    virtual QCoro::Task<> loadMore() = 0;

    // What the view calls.
    Q_INVOKABLE void onTapList(int index) { onPageViewChange(index); }
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void onLoadMore() { loadMore(); }
    /// A row's value as list `index` shows it: its points on the point list (0), its money on
    /// the money list (1), as a whole number grouped with ",".
    Q_INVOKABLE QString valueText(const QVariantMap &record, int index) const;
    /// The colour role of a row's value: "blue" for type 5, "red" for 2 or 3, else "green".
    Q_INVOKABLE QString valueTone(const QVariantMap &record) const;
    /// The second line's left text of a row: the type name, then "(bill code)" when there is one.
    Q_INVOKABLE QString typeText(const QVariantMap &record) const;

Q_SIGNALS:
    void indexTabChanged();

protected:
    void setIndexTab(int index);

    const qint64 m_customerId;
    RecordListModel<HistoryCardResponse> m_listHistories;
    HistoryCardRequestParam m_historyParam;

private:
    int m_indexTab = 0;
};

} // namespace qorv::customer
