#pragma once

#include "shiftdetailctrl.h"

#include "repository/shiftmanagementrepository.h"

#include "controller/services.h"

namespace qorv::shift {

/// The shift detail's controller: on a phone it loads the route's shift (an integer argument;
/// anything else loads nothing); on a tablet or desktop the list loads shifts into it. Closing
/// runs one at a time: a tap while one runs (its money sheet included) does nothing.
class ShiftDetailCtrlImp : public ShiftDetailCtrl
{
    Q_OBJECT

public:
    explicit ShiftDetailCtrlImp(
        const QVariant &arguments, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered ShiftDetailCtrl, else a new one for `arguments`, registered for the route's life.
    static ShiftDetailCtrl *obtain(const QVariant &arguments, const Services &services = Services::process());
    /// The route argument when it is a whole number, else none.
    [[nodiscard]] static std::optional<qint64> getShiftId(const QVariant &arguments);

    /// The base start, then the route's shift, when it has one.
    void onInit() override;

    [[nodiscard]] QVariantMap shiftView() const override;
    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    QCoro::Task<> getShiftDetail(qint64 id) override;
    [[nodiscard]] CloseShiftRequest getCloseShiftRequest(
        const QString &note, qint64 amount, qint64 shiftId) const override;
    QCoro::Task<> closeShift(QString note, qint64 amount, qint64 shiftId) override;
    QCoro::Task<> closeShownShift() override;
    [[nodiscard]] ShiftManagementCtrl *shiftManagementCtrl() const override;

    [[nodiscard]] bool isBusy() const { return m_busy; }

private:
    // Services, resolved once.
    Registry &m_registry;
    Router &m_router;
    AppConfig &m_appConfig;

    const QVariant m_arguments;
    const bool m_isTablet;
    const qint64 m_comId;
    ShiftManagementRepository m_repository{this};
    /// Raised by each load: only the last one asked applies its answer and ends the loading flag.
    quint64 m_loadTicket = 0;
    bool m_busy = false;
};

} // namespace qorv::shift
