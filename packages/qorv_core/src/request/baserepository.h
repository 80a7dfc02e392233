#pragma once

#include "baserequest.h"

#include <QPointer>

namespace qorv {

/// The base of every feature repository: sends its calls through the shared request service,
/// tying each to the controller that owns the repository (its cancel tokens, its failure report).
class BaseRepository
{
public:
    explicit BaseRepository(BaseGetxController *controller);
    virtual ~BaseRepository() = default;

    QCoro::Task<std::optional<QJsonValue>> baseSendRequest(
        QString path, RequestMethod method, RequestOptions options = {});

    [[nodiscard]] BaseGetxController *controller() const { return m_controller; }

protected:
    BaseRequest *m_baseRequest = nullptr;
    QPointer<BaseGetxController> m_controller;
};

} // namespace qorv
