#pragma once

#include "versionctrl.h"

#include "platform/http/httpclient.h"

namespace qorv {

/// Loads the version history once, when the page opens, from the store page's address (setting
/// `links/versionPage`) with a client of its own: the back-end's token and headers never go to
/// the store.
class VersionCtrlImp : public VersionCtrl
{
    Q_OBJECT

public:
    explicit VersionCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// Loads the versions under the page's loading state.
    void onInit() override;
    /// Abandons a load still running.
    void onClose() override;
    QCoro::Task<> getVersionData() override;

    /// The store page's address.
    [[nodiscard]] QUrl pageUrl() const;

private:
    AppSettings &m_settings;

    QCoro::Task<> load();

    HttpClient m_client{this};
    std::shared_ptr<CancelToken> m_cancel;
};

} // namespace qorv
