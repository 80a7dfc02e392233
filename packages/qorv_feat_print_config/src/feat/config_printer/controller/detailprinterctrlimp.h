#pragma once

#include "detailprinterctrl.h"

namespace qorv {

/// The printer detail over the back-end. Nothing is kept locally: after a change the list beside
/// it (or under the page) reloads its first page. One change is sent at a time, so a second tap
/// while the first is on its way sends nothing twice.
class DetailPrinterCtrlImp : public DetailPrinterCtrl
{
    Q_OBJECT

public:
    using DetailPrinterCtrl::DetailPrinterCtrl;

    /// The base start-up, the store's id, and the route's record when there is one.
    void onInit() override;

    QCoro::Task<> updatePrinter() override;
    quint64 deletePrinter() override;
    QCoro::Task<> confirmDelete() override;

private:
    /// After an answer: on success the list reloads and the detail closes; its first message
    /// shows, green or red.
    void afterAnswer(const BaseResponsePos<> &answer);

    bool m_sending = false;
};

} // namespace qorv
