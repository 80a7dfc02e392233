#pragma once

#include <QString>

namespace qorv {

/// A recorded failure: the client's description of its kind and message.
struct ErrOptions
{
    qint64 id = 0;
    QString errorMsg;
};

} // namespace qorv
