#pragma once

#include "productprocessingareactrl.h"
#include "productprocessingarearepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv::product {

/// The picker's controller, alive while its sheet is open; each opening makes a new one from the
/// caller's area. Every request names the session's store as it is when the request is built; an
/// answer that a newer search or refresh overtook is dropped.
class ProductProcessingAreaCtrlImp : public ProductProcessingAreaCtrl
{
    Q_OBJECT

public:
    explicit ProductProcessingAreaCtrlImp(std::optional<ProcessingAreaModel> initialArea,
        const Services &services = Services::process(), QObject *parent = nullptr);

    static inline const QString kListRoute = QStringLiteral("/processing_area_list");
    static inline const QString kDetailRoute = QStringLiteral("/processing_area_detail");
    static inline const QString kTitle = QStringLiteral("processingArea_processingArea");
    [[nodiscard]] static QUrl pickerPage();

    /// Opens the picker in the shared bottom sheet with the caller's current area and answers what
    /// the sheet closed with: the result map after "Xong", anything else otherwise (read it with
    /// chosenArea).
    static QCoro::Task<QVariant> openPicker(
        std::optional<ProcessingAreaModel> currentArea, const Services &services = Services::process());

    /// The choice starts as the caller's area; the first page loads (online, with a store).
    void onInit() override;

    [[nodiscard]] AreaRequest areaRequest() const override;
    QCoro::Task<> getProcessingAreaList(bool isLoadmore = false) override;
    QCoro::Task<> search() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    QCoro::Task<> createProcessingArea() override;
    void submitArea() override;

private:
    [[nodiscard]] std::optional<qint64> currentComId() const;

    // Services, resolved once.
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;
    Router &m_router;

    ProductProcessingAreaRepository m_productProcessingRepository{this};
    PagedLoad<BaseResponseBoList<ProcessingAreaModel>> m_paged;
};

} // namespace qorv::product
