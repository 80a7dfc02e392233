#pragma once

#include <QDateTime>
#include <QString>

namespace qorv {

/// How a notification is shown: the title and icon of its subject, and its age.
class NotificationComponent
{
public:
    /// The title key of a subject (exact, case-sensitive); empty for any other subject.
    [[nodiscard]] static QString translateTitle(const QString &subject);
    /// The icon of a subject: "processing", "processed", "cancel", or "Layer_1" for any other.
    [[nodiscard]] static QString iconName(const QString &subject);
    /// The age of a notification created at `createTime` ("yyyy-MM-dd HH:mm:ss", local time) as
    /// seen at `now`: "3 ngày trước", "1 giờ trước", "5 phút trước", "59 giây trước", or
    /// "vừa mới xong" under a second (a time in the future too). Empty when the text is not
    /// such a time.
    [[nodiscard]] static QString convertDatetime(const QString &createTime, const QDateTime &now);
    /// The same, at the process clock's now.
    [[nodiscard]] static QString convertDatetime(const QString &createTime);
};

} // namespace qorv
