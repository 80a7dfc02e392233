/*
 * Keeps texts in a hash and answers each operation without suspending. An operation first counts
 * itself, then checks the two test switches, and only then touches the entries, so refused calls
 * are counted too but change nothing.
 */
#include "memorysecurestore.h"

namespace qorv {

namespace {
SecretResult noService()
{
    return SecretResult::unavailable(QStringLiteral("no credential service (test)"));
}
SecretResult passingFailure()
{
    return SecretResult::failed(QStringLiteral("the service failed this time (test)"));
}
} // namespace

QCoro::Task<SecretResult> MemorySecureStore::read(QString key)
{
    ++m_operations;
    // Checked before m_failing: with both switches set, the answer is Unavailable.
    if (m_unavailable)
        co_return noService();
    if (m_failing)
        co_return passingFailure();
    // An iterator rather than value() tells an absent key from one that holds an empty text.
    const auto it = m_entries.constFind(key);
    co_return it == m_entries.constEnd() ? SecretResult::notFound() : SecretResult::found(*it);
}

QCoro::Task<SecretResult> MemorySecureStore::write(QString key, QString value)
{
    ++m_operations;
    if (m_unavailable)
        co_return noService();
    if (m_failing)
        co_return passingFailure();
    m_entries.insert(key, value);
    co_return SecretResult::done();
}

QCoro::Task<SecretResult> MemorySecureStore::remove(QString key)
{
    ++m_operations;
    if (m_unavailable)
        co_return noService();
    if (m_failing)
        co_return passingFailure();
    m_entries.remove(key);
    co_return SecretResult::done();
}

} // namespace qorv
