#pragma once

#include "displayconfigctrl.h"
#include "repository/displayconfigrepository.h"

namespace qorv {

/// The display configuration list: loads the record (online only) and opens a function's detail,
/// beside the list on a tablet-size screen, as a page of its own on a phone.
class DisplayConfigCtrlImp : public DisplayConfigCtrl
{
    Q_OBJECT

public:
    explicit DisplayConfigCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Starts loading the record.
    void onInit() override;
    QCoro::Task<> getDisplayConfig() override;
    void gotoDetail(const DisplayConfigModel &parent) override;

private:
    Registry &m_registry;
    Router &m_router;
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;

    DisplayConfigRepository m_displaySettingRepo{this};
};

} // namespace qorv
