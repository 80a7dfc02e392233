#pragma once

#include "demostore.h"

#include <QList>
#include <QString>

namespace qorv::backend {

/// What the back-end shares with the application for the one-time-code flows, and the contacts
/// (telephone, e-mail) of the demo accounts. Read once from data/account.json.
struct AccountSeed
{
    struct Contact
    {
        QString username;
        QString phone;
        QString email;
    };

    /// Ends the text of the sign-up and password-reset digests (32 hexadecimal characters).
    QString digestConstant;
    /// The length of the time slot whose number the password-reset digest carries.
    qint64 timeSlotMs = 0;
    /// The code every "sent" one-time code has (nothing is really sent).
    QString otpCode;
    /// The password a new account gets ("sent to the telephone").
    QString defaultPassword;
    QList<Contact> contacts;

    /// The compiled-in seed; a seed that does not read is a fatal error of the stand-in.
    static const AccountSeed &demo();

    /// The user an account text names: its user name, or the telephone or e-mail of its contact.
    [[nodiscard]] DemoUser *userOf(DemoStore &store, const QString &account) const;
    /// The lower-case hexadecimal MD5 digest of the text's UTF-8 bytes.
    [[nodiscard]] static QString md5(const QString &text);
};

} // namespace qorv::backend
