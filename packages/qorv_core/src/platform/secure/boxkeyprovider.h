#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

namespace qorv {

class FallbackSecureStore;

/// The 256-bit key of the encrypted application box. The first start makes a random key and keeps
/// it in the secure store; without a credential service it goes to a file of the store folder that
/// only this user can read (0600), and once that file exists it stays the key's home. Nothing
/// (logout, change of user) deletes a usable key. A passing failure of the credential service
/// gives no key for this start (the splash shows it with its retry) and never moves the key to the
/// file; a key file or entry that is unusable (empty, short) with no encrypted box behind it counts
/// as absent, while an encrypted box that exists is never given a new key.
class BoxKeyProvider
{
public:
    /// The secure-store entry of the key.
    static constexpr const char *SecretName = "key_app_box_encryption";
    /// The file of the key inside the store folder, when there is no credential service.
    static constexpr const char *FileName = "box.key";
    static constexpr int KeySize = 32;

    BoxKeyProvider(FallbackSecureStore &secure, QString storeFolder);

    /// The key, created when absent and `mayCreate`; nothing (see lastError()) when it cannot be
    /// read or kept. Pass `mayCreate` false when the encrypted box already exists on disk
    /// (LocalStore::hasBox): a new key could not open it, so a key the credential store lost (or
    /// cannot give now) is reported instead of being replaced.
    QCoro::Task<std::optional<QByteArray>> boxKey(bool mayCreate = true);

    [[nodiscard]] const QString &lastError() const { return m_error; }
    [[nodiscard]] QString keyFilePath() const;

private:
    std::optional<QByteArray> fail(const QString &why);
    /// The key of the file; nothing with `why`, and `damaged` set when the file holds no whole key.
    std::optional<QByteArray> readFile(QString *why, bool *damaged) const;
    std::optional<QByteArray> createInFile(bool mayCreate);
    QCoro::Task<std::optional<QByteArray>> createInService();

    FallbackSecureStore &m_secure;
    QString m_folder;
    QString m_error;
};

} // namespace qorv
