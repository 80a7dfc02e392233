#pragma once

#include "addproductprocessingareactrl.h"
#include "repository/processingareadetailrepository.h"

#include "controller/pagedload.h"
#include "controller/services.h"

namespace qorv {

/// The product picker's controller, alive while its sheet is open. Every request names the
/// session's store as it is when the request is built; an answer that a newer search or refresh
/// overtook is dropped.
class AddProductProcessingAreaCtrlImp : public AddProductProcessingAreaCtrl
{
    Q_OBJECT

public:
    explicit AddProductProcessingAreaCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The selection starts as the form's products; the first page loads (online).
    void onInit() override;

    [[nodiscard]] ProcessingAreaDetailCtrl *processingAreaDetailCtrl() const override;
    [[nodiscard]] ProductAreaRequest productListRequest() const override;
    QCoro::Task<> getListProductToAdd(bool isLoadmore = false) override;
    QCoro::Task<> search() override;
    QCoro::Task<> refresh() override;
    QCoro::Task<> loadMore() override;
    void submit() override;

private:
    [[nodiscard]] qint64 currentComId() const;

    // Services, resolved once.
    Registry &m_registry;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;

    ProcessingAreaDetailRepository m_repository{this};
    PagedLoad<BaseResponseBoList<ProductAreaModel>> m_paged;
};

} // namespace qorv
