#pragma once

#include "secretresult.h"

#include <QCoroTask>
#include <QString>

namespace qorv {

/// Texts kept by key in the operating system's credential store (or a stand-in). Every operation
/// completes asynchronously and reports its outcome as a value.
class SecureStore
{
public:
    virtual ~SecureStore() = default;

    /// The text under `key`; NotFound when there is none.
    virtual QCoro::Task<SecretResult> read(QString key) = 0;
    virtual QCoro::Task<SecretResult> write(QString key, QString value) = 0;
    /// Removes `key`; removing an absent key succeeds.
    virtual QCoro::Task<SecretResult> remove(QString key) = 0;
};

} // namespace qorv
