#include "boxkeyprovider.h"

#include "fallbacksecurestore.h"
#include "securelog.h"

#include "platform/store/boxcipher.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace qorv {

namespace {
constexpr auto OwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// Makes the renames of `folder` durable (best effort: some file systems refuse it).
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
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

std::optional<QByteArray> BoxKeyProvider::readFile(QString *why, bool *damaged) const
{
    *damaged = false;
    QFile f(keyFilePath());
    if (!f.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("Không đọc được tệp khóa %1 (%2)").arg(f.fileName(), f.errorString());
        return std::nullopt;
    }
    const QByteArray key = f.read(KeySize + 1);
    if (key.size() != KeySize) {
        *damaged = true;
        *why = QStringLiteral("Tệp khóa %1 bị hỏng").arg(f.fileName());
        return std::nullopt;
    }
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
    // Written whole under a temporary name, synced, then renamed over: a crash leaves no key file
    // or a whole one, never an empty or short one. The temporary file is 0600 before the key goes
    // in. Only called when no usable key file exists, so no key a box depends on is replaced.
    QSaveFile f(keyFilePath());
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly) || !f.setPermissions(OwnerReadWrite))
        return fail(QStringLiteral("Không tạo được tệp khóa %1 (%2)").arg(keyFilePath(), f.errorString()));
    if (f.write(key) != key.size() || !f.commit())
        return fail(QStringLiteral("Không ghi được tệp khóa %1 (%2)").arg(keyFilePath(), f.errorString()));
    syncFolder(m_folder);
    return key;
}

QCoro::Task<std::optional<QByteArray>> BoxKeyProvider::createInService()
{
    const QByteArray key = BoxCipher::randomBytes(KeySize);
    if (key.size() != KeySize)
        co_return fail(QStringLiteral("Không tạo được khóa ngẫu nhiên"));
    const SecretResult written
        = co_await m_secure.write(QString::fromLatin1(SecretName), QString::fromLatin1(key.toBase64()));
    if (m_secure.usingFallback())
        co_return createInFile(true);
    if (!written.ok())
        co_return fail(QStringLiteral("Không lưu được khóa hộp dữ liệu (%1)").arg(written.error));
    co_return key;
}

QCoro::Task<std::optional<QByteArray>> BoxKeyProvider::boxKey(bool mayCreate)
{
    m_error.clear();
    // A key file means the machine had no credential service when the box was made: the box
    // depends on that key, whatever the service says now.
    if (QFile::exists(keyFilePath())) {
        QString why;
        bool damaged = false;
        if (auto fromFile = readFile(&why, &damaged))
            co_return fromFile;
        if (!damaged || !mayCreate)
            co_return fail(why);
        // Empty or short (left by a crash between creating and writing it) with no encrypted box
        // behind it: no box can need it, so it counts as absent.
        if (!QFile::remove(keyFilePath()))
            co_return fail(QStringLiteral("Không xóa được tệp khóa hỏng %1").arg(keyFilePath()));
        qCWarning(lcSecure).noquote() << "Unusable box key file with no encrypted box behind it: removed, a new key"
                                         " is made";
    }

    const QString name = QString::fromLatin1(SecretName);
    // The key of a box that exists can only come from the service: ask it even when this run has
    // gone without it (the user retrying after unlocking the keyring).
    const bool askService = !mayCreate && m_secure.usingFallback();
    SecretResult stored;
    if (askService)
        stored = co_await m_secure.readFromService(name);
    else
        stored = co_await m_secure.read(name);
    if (m_secure.usingFallback() && !askService)
        co_return createInFile(mayCreate);
    switch (stored.status) {
    case SecretResult::Status::Ok: {
        const auto decoded
            = QByteArray::fromBase64Encoding(stored.value.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && decoded.decoded.size() == KeySize)
            co_return decoded.decoded;
        if (!mayCreate)
            co_return fail(QStringLiteral("Khóa hộp dữ liệu trong kho mật khẩu bị hỏng"));
        // As with the file: a damaged key with no box behind it is replaced.
        qCWarning(lcSecure).noquote() << "Unusable box key in the credential store with no encrypted box behind it:"
                                         " a new key is made";
        co_return co_await createInService();
    }
    case SecretResult::Status::NotFound:
        if (!mayCreate)
            co_return fail(QStringLiteral("Khóa của hộp dữ liệu đã có không còn trong kho mật khẩu"));
        co_return co_await createInService();
    case SecretResult::Status::Unavailable:
    case SecretResult::Status::Failed: break;
    }
    // A passing failure of the service (or, for a box that exists, still no service): no key this
    // time, and none goes to a file, where it would be in the clear because of a hiccup. The
    // service is asked again at the splash's retry and at the next start.
    co_return fail(QStringLiteral("Không đọc được khóa hộp dữ liệu (%1)").arg(stored.error));
}

} // namespace qorv
