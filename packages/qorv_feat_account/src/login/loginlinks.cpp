#include "loginlinks.h"

#include "platform/tr/tr.h"

#include <QDesktopServices>

namespace qorv {

LoginLinks::LoginLinks(QObject *parent)
    : QObject(parent)
{
}

QUrl LoginLinks::urlOf(const QString &key)
{
    const QString text = tr_(key);
    // An unset link reads back as its key: no address at all.
    if (text.isEmpty() || text == key)
        return {};
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() ? url : QUrl();
}

bool LoginLinks::canOpen(const QString &key)
{
    return !urlOf(key).isEmpty();
}

bool LoginLinks::open(const QString &key)
{
    const QUrl url = urlOf(key);
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

} // namespace qorv
