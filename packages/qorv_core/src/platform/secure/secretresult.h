#pragma once

#include <QString>

namespace qorv {

/// The outcome of one secure-store operation.
struct SecretResult
{
    enum class Status {
        Ok,
        NotFound,    ///< read of a key that holds nothing
        Unavailable, ///< no credential service on this machine (or it refused access)
        Failed,      ///< the service answered with another failure
    };

    Status status = Status::Ok;
    QString value; ///< the text read (Ok reads only)
    QString error;

    [[nodiscard]] bool ok() const { return status == Status::Ok; }

    static SecretResult found(QString v) { return {Status::Ok, std::move(v), {}}; }
    static SecretResult done() { return {Status::Ok, {}, {}}; }
    static SecretResult notFound() { return {Status::NotFound, {}, {}}; }
    static SecretResult unavailable(QString why) { return {Status::Unavailable, {}, std::move(why)}; }
    static SecretResult failed(QString why) { return {Status::Failed, {}, std::move(why)}; }
};

} // namespace qorv
