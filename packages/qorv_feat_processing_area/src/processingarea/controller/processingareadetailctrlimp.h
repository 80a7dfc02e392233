#pragma once

#include "processingareadetailctrl.h"
#include "repository/processingareadetailrepository.h"

#include "controller/services.h"

#include <functional>

namespace qorv {

/// The processing-area form's controller. Every request names the session's store as it is when
/// the request is built. Only the answer of the latest read of the selected area is applied, and
/// the form cannot be saved or deleted while that read runs (it would send a product list still
/// on its way). A save or a delete that is on its way ignores a second press.
class ProcessingAreaDetailCtrlImp : public ProcessingAreaDetailCtrl
{
    Q_OBJECT

public:
    /// `routeArgument`: an AreaModel to edit, nothing to create, or on the tablet-and-desktop
    /// layout a map {"showDefaultScreen": bool}.
    explicit ProcessingAreaDetailCtrlImp(
        const QVariant &routeArgument = {}, const Services &services = Services::process(), QObject *parent = nullptr);

    /// The detail route's (and the tablet list route's) controller: the one registered under
    /// ProcessingAreaDetailCtrl, else a new one registered for the route's life.
    static ProcessingAreaDetailCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process());

    static inline const QString kCodeCreate = QStringLiteral("1201");
    static inline const QString kCodeUpdate = QStringLiteral("1203");
    static inline const QString kCodeDelete = QStringLiteral("1204");
    /// The picker's page, shown in the bottom sheet.
    static QUrl addProductPage();

    /// The placeholder on the tablet layout, the route's argument, the read of the given area.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    [[nodiscard]] ProcessingAreaCtrl *processingAreaCtrl() const override;
    [[nodiscard]] CreateUpdateAreaRequest createUpdateRequest() const override;
    QCoro::Task<> fetchAreaDetail() override;
    void selectArea(std::optional<AreaModel> area) override;
    QCoro::Task<> saveArea() override;
    QCoro::Task<> deleteAreaConfirmed() override;
    QCoro::Task<> refresh() override;
    void createUpdateArea() override;
    void deleteArea() override;
    void deleteProductArea(qint64 id) override;
    void openAddProductBottomSheet() override;
    void goBack() override;
    /// The picker's sheet, registered under AddProductProcessingAreaCtrl while it is open; ends
    /// when the sheet closes.
    QCoro::Task<> showAddProductSheet();

private:
    bool guarded(const QString &code, const std::function<void()> &action = {}) const;
    [[nodiscard]] qint64 currentComId() const;
    /// The answer's first message, green or red; nothing when it has none.
    void showAnswer(const BaseResponsePos<> &answer);

    // Services, resolved once.
    const Services m_services; ///< handed to the picker it opens
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Permissions &m_permissions;

    const QVariant m_routeArgument;
    const bool m_isTablet;
    ProcessingAreaDetailRepository m_repository{this};
    /// Raised by each read and each change of area; an answer with an older ticket is dropped.
    quint64 m_fetchTicket = 0;
    bool m_changing = false;
};

} // namespace qorv
