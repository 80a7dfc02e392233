#include "boxkeyprovider.h"

#include "fallbacksecurestore.h"
#include "securelog.h"

#include "platform/store/boxcipher.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace qorv {

namespace {
constexpr auto OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
} // namespace

BoxKeyProvider::BoxKeyProvider(FallbackSecureStore &secure, QString storeFolder)
    : m_secure(secure)
    , m_folder(std::move(storeFolder))
{
}

QString BoxKeyProvider::keyFilePath() const
{
    return m_folder + QLatin1Char('/') + QLatin1String(FileName);
}

std::optional<QByteArray> BoxKeyProvider::fail(const QString &why)
{
    m_error = why;
    qCWarning(lcSecure).noquote() << why;
    return std::nullopt;
}

std::optional<QByteArray> BoxKeyProvider::readFile()
{
    QFile f(keyFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Không đọc được tệp khóa %1 (%2)").arg(f.fileName(), f.errorString()));
    const QByteArray key = f.read(KeySize + 1);
    if (key.size() != KeySize)
        return fail(QStringLiteral("Tệp khóa %1 bị hỏng").arg(f.fileName()));
    f.setPermissions(OwnerReadWrite); // in case someone loosened them
    return key;
}

std::optional<QByteArray> BoxKeyProvider::createInFile(bool mayCreate)
{
    if (!mayCreate)
        return fail(QStringLiteral("Không lấy được khóa của hộp dữ liệu đã có: không có dịch vụ lưu mật khẩu"));
    const QByteArray key = BoxCipher::randomBytes(KeySize);
    if (key.size() != KeySize)
        return fail(QStringLiteral("Không tạo được khóa ngẫu nhiên"));
    if (!QDir().mkpath(m_folder))
        return fail(QStringLiteral("Không tạo được thư mục %1").arg(m_folder));
    QFile f(keyFilePath());
    // Created as 0600 from the start (never readable by others, not even for a moment); NewOnly
    // never overwrites a key some box may already depend on.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerReadWrite))
        return fail(QStringLiteral("Không tạo được tệp khóa %1 (%2)").arg(f.fileName(), f.errorString()));
    if (f.write(key) != key.size() || !f.flush() || ::fsync(f.handle()) != 0) {
        f.close();
        f.remove();
        return fail(QStringLiteral("Không ghi được tệp khóa %1").arg(f.fileName()));
    }
    f.close();
    return key;
}

QCoro::Task<std::optional<QByteArray>> BoxKeyProvider::boxKey(bool mayCreate)
{
    m_error.clear();
    // A key file means the machine had no credential service when the box was made: the box
    // depends on that key, whatever the service says now.
    if (QFile::exists(keyFilePath()))
        co_return readFile();

    const SecretResult stored = co_await m_secure.read(QString::fromLatin1(SecretName));
    if (m_secure.usingFallback())
        co_return createInFile(mayCreate);
    switch (stored.status) {
    case SecretResult::Status::Ok: {
        const auto decoded
            = QByteArray::fromBase64Encoding(stored.value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.size() != KeySize)
            co_return fail(QStringLiteral("Khóa hộp dữ liệu trong kho mật khẩu bị hỏng"));
        co_return decoded.decoded;
    }
    case SecretResult::Status::NotFound: {
        if (!mayCreate)
            co_return fail(QStringLiteral("Khóa của hộp dữ liệu đã có không còn trong kho mật khẩu"));
        const QByteArray key = BoxCipher::randomBytes(KeySize);
        if (key.size() != KeySize)
            co_return fail(QStringLiteral("Không tạo được khóa ngẫu nhiên"));
        const SecretResult written
            = co_await m_secure.write(QString::fromLatin1(SecretName), QString::fromLatin1(key.toBase64()));
        if (m_secure.usingFallback())
            co_return createInFile(mayCreate);
        if (!written.ok())
            co_return fail(QStringLiteral("Không lưu được khóa hộp dữ liệu (%1)").arg(written.error));
        co_return key;
    }
    case SecretResult::Status::Unavailable:
    case SecretResult::Status::Failed: break;
    }
    co_return fail(QStringLiteral("Không đọc được khóa hộp dữ liệu (%1)").arg(stored.error));
}

} // namespace qorv
