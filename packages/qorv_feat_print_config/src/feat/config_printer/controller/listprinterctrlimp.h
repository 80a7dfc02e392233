#pragma once

#include "listprinterctrl.h"

namespace qorv {

/// The printer list over the back-end. There is no local copy: offline nothing is asked and the
/// list stays as it is. An answer meant for a list replaced since (a newer search or refresh) is
/// dropped, so a slow page cannot land in the wrong list.
class ListPrinterCtrlImp : public ListPrinterCtrl
{
    Q_OBJECT

public:
    using ListPrinterCtrl::ListPrinterCtrl;

    /// Loads page 0.
    void onInit() override;

    QCoro::Task<> getListPrinter(bool isLoadmore = false) override;
    QCoro::Task<> functionSearch() override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    std::optional<PrinterInput> selectDeviceToPrint(const PrinterModel &printer) override;
    void gotoDetailPage(const PrinterModel &printer) override;
    void gotoCreatePage() override;

private:
    /// Bumped by every load that replaces the list.
    quint64 m_generation = 0;
};

} // namespace qorv
