#pragma once

#include "categoryctrl.h"

namespace qorv {

class AppConfig;

/// The product-group page. Every opening builds a new one.
class CategoryCtrlImp : public CategoryCtrl
{
    Q_OBJECT

public:
    explicit CategoryCtrlImp(std::optional<qint64> initialGroupId, const Services &services = Services::process(),
        QObject *parent = nullptr);

    /// Chooses the group the page was opened with, then loads the first page.
    void onInit() override;

    QCoro::Task<> getListProductGroupFromBE(bool isLoadmore = false) override;
    void getListProductGroupFromHive() override;
    QCoro::Task<> functionSearch(QString text) override;
    QCoro::Task<> onRefresh() override;
    QCoro::Task<> onLoadMore() override;
    void selectGroup(int row) override;
    void apply() override;
    void skip() override;

private:
    AppConfig &m_appConfig;

    /// How many groups the last page brought; none when no answer came.
    std::optional<qsizetype> m_lastPageSize;
    /// Counts the lists started from page 0: an answer of an older one is dropped.
    quint64 m_listGeneration = 0;
};

} // namespace qorv
