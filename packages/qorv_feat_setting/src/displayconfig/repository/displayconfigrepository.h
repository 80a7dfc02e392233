#pragma once

#include "model/displayconfiginfo.h"

#include "controller/basegetxcontroller.h"
#include "request/baserepository.h"
#include "response/baseresponsepos.h"

namespace qorv {

/// The store's display configuration record at the back-end.
class DisplayConfigRepository : public BaseRepository
{
public:
    using BaseRepository::BaseRepository;

    /// GET "/api/client/page/config/get-display_config".
    QCoro::Task<std::optional<BaseResponsePos<DisplayConfigInfo>>> getListDisplayConfig();
    /// PUT "/api/client/page/config/update-display_config" with the record ("value" as a JSON text).
    QCoro::Task<std::optional<BaseResponsePos<QJsonValue>>> updateDisplayConfig(DisplayConfigInfo info);
};

} // namespace qorv
