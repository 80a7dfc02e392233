/*
 * Passes QML search steps to the debouncer shared by the process, through one object created at
 * first use and never deleted.
 */
#include "searchdebounce.h"

#include "utils/debouncer.h"

namespace qorv {

SearchDebounce &SearchDebounce::instance()
{
    static SearchDebounce *d = new SearchDebounce;
    return *d;
}

SearchDebounce *SearchDebounce::create(QQmlEngine *, QJSEngine *)
{
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void SearchDebounce::onTextChange(QObject *context, const QJSValue &step, bool isOnline)
{
    if (!step.isCallable())
        return;
    // The qualified name selects the free function; unqualified, it would find this member.
    qorv::onTextChange([step]() mutable { step.call(); }, isOnline, context);
}

void SearchDebounce::cancel()
{
    Debouncer::shared().cancel();
}

} // namespace qorv
