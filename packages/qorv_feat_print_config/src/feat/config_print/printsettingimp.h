#pragma once

#include "controller/services.h"
#include "print/printsetting.h"
#include "printconfigrepository.h"
#include "settingprintdbrepository.h"

#include <functional>
#include <memory>

namespace qorv {

class BaseGetxController;
class LocalStore;

/// The print settings of the run: the template box and its two repositories. The templates in
/// use are always the current store's: the back-end's rows when it has some, else the defaults.
class PrintSettingImp final : public PrintSetting
{
public:
    /// The local store the box lives in (the splash's, once it is open).
    using StoreOf = std::function<LocalStore *()>;

    explicit PrintSettingImp(StoreOf store, const Services &services = Services::process());
    ~PrintSettingImp() override;

    QCoro::Task<bool> initPrint() override;
    QCoro::Task<> initPrintConfig() override;

    bool registerAdapters();
    QCoro::Task<bool> openBox();

    /// "LastPrintConfigAdapter" and the application's name.
    [[nodiscard]] QString boxName() const;
    [[nodiscard]] const std::shared_ptr<Box> &templateBox() const { return m_templateBox; }
    [[nodiscard]] SettingPrintDBRepository &local() { return m_local; }
    [[nodiscard]] PrintConfigRepository *remote() const { return m_remote.get(); }
    [[nodiscard]] bool isSunmi() const { return m_isSunmi; }

private:
    [[nodiscard]] qint64 companyId() const;
    QCoro::Task<> defaults(qint64 companyId);

    StoreOf m_store;
    Services m_services;
    SettingPrintDBRepository m_local;
    std::shared_ptr<Box> m_templateBox;
    std::shared_ptr<BaseGetxController> m_controller;
    std::unique_ptr<PrintConfigRepository> m_remote;
    bool m_isSunmi = false; // no built-in printer on the desktop
};

} // namespace qorv
