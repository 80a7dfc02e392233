#pragma once

#include "filterbillctrl.h"
#include "filterbillperiods.h"

#include <QUrl>
#include <QVariantList>

namespace qorv {

/// The bill filter: the days from the list's query, the calendars' limits, the ready-made
/// periods of the current day and the query it closes with.
class FilterBillCtrlImp : public FilterBillCtrl
{
    Q_OBJECT

public:
    explicit FilterBillCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The base start, then the days of the list's query.
    void onInit() override;
    void getDateFromListOrderPage() override;
    QCoro::Task<> pickFromDateAsync() override;
    QCoro::Task<> pickToDateAsync() override;
    QCoro::Task<> pickPeriodAsync() override;
    void clearPeriod() override;
    void apply() override;
    void removeFilter() override;

    /// The ready-made periods sheet.
    [[nodiscard]] static QUrl periodsSheet();
    /// What the periods sheet is given: "groups" ([{heading, chips: [chip keys]}], texts
    /// translated) and "chipWidthRatio" (a chip's share of the window's width).
    [[nodiscard]] QVariantMap periodsProperties(const QList<PeriodGroup> &groups) const;

private:
    [[nodiscard]] QDate today() const;
    /// The status of the list's selected tab; none for every status or without a list.
    [[nodiscard]] std::optional<int> listStatus() const;
    void closeWith(const OrderRequest &request);
};

} // namespace qorv
