#pragma once

#include "shiftmanagementctrl.h"

#include "repository/shiftmanagementrepository.h"

#include "controller/services.h"

namespace qorv {
class DateFilterManager;
}

namespace qorv::shift {

/// The shift list's controller. First-page loads are numbered: an answer that a newer period or
/// refresh overtook is dropped, and so is a load-more of an older list. Opening and closing run
/// one at a time: a tap while one runs (its money sheet included) does nothing.
class ShiftManagementCtrlImp : public ShiftManagementCtrl
{
    Q_OBJECT

public:
    /// `dates`: the date filter's presets and sheet (the run's when none is given).
    explicit ShiftManagementCtrlImp(
        const Services &services = Services::process(), DateFilterManager *dates = nullptr, QObject *parent = nullptr);

    /// The registered ShiftManagementCtrl, else a new one registered for the route's life.
    static ShiftManagementCtrl *obtain(const Services &services = Services::process());

    /// On a tablet or desktop the detail pane's controller first, then the first page.
    void onInit() override;

    [[nodiscard]] bool showOpenShiftBanner() const override;
    [[nodiscard]] QVariantList presets() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] ShiftDetailCtrl *shiftDetailCtrl() const override;
    [[nodiscard]] ListShiftRequest listShiftRequest() const override;
    QCoro::Task<> getListShift(bool isLoadmore = false) override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> filterDate(DateFilterModel period) override;
    QCoro::Task<> clearFilter() override;
    void showFilterPage() override;
    void applyFilterResult(const QVariant &result) override;
    [[nodiscard]] OpenShiftRequest getOpenShiftRequest(const QString &description, qint64 amount) const override;
    [[nodiscard]] CloseShiftRequest getCloseShiftRequest(
        const QString &description, double expectedCash, qint64 amount, qint64 shiftId) const override;
    QCoro::Task<> openShift(QString description, qint64 amount) override;
    QCoro::Task<> closeShift(QString description, double expectedCash, qint64 amount, qint64 shiftId) override;
    QCoro::Task<> checkShiftStatus() override;
    QCoro::Task<> goToDetail(qint64 shiftId) override;
    QCoro::Task<> openShiftFromBanner() override;
    QCoro::Task<> closeShiftOfRow(int row) override;
    void tapPreset(int index) override;

    /// An open or a close is running (from its money sheet to its answer).
    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    /// "Hôm nay", "Hôm qua", "7 ngày trước" of the day the presets were computed for.
    [[nodiscard]] QList<DateFilterModel> chips() const;
    /// The store owner's id of the session (the person label of the rows).
    [[nodiscard]] static std::optional<qint64> ownerId();
    /// The answer's reason in the snack bar, green on success and red otherwise.
    void showReply(const BaseResponsePos<> &answer);

    // Services, resolved once.
    const Services m_services; ///< handed to the detail pane's controller
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Clock &m_clock;
    DateFilterManager &m_dates;

    const bool m_isTablet;
    const qint64 m_comId;
    ShiftManagementRepository m_repository{this};
    /// Raised by each first-page load; an answer with an older ticket is dropped.
    quint64 m_loadTicket = 0;
    bool m_busy = false;
};

} // namespace qorv::shift
