/*
 * Runs the date-range sheets and feeds QML the presets, the picker limits and the chip sizes. A
 * request signalled by the manager starts a coroutine that registers a new controller, shows the
 * filter sheet and waits; the controller's finished signal closes that sheet, and the result
 * travels back through finishPick. QML passes the controller to the invokable methods as a plain
 * QObject, which is cast here and ignored when it is of another type. The presets stay with the
 * manager and are copied into maps at each read. install has to run before the first request, or
 * no sheet answers it.
 */
#include "datefilterviews.h"

#include "datefiltercontroller.h"
#include "datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/uibus/uibus.h"
#include "utils/dateutils.h"

#include <QJSEngine>
#include <QPointer>

namespace qorv {

namespace {

const QString kDayPattern = QStringLiteral("dd/MM/yyyy");

// An empty text gives an invalid date, which the two bounds functions read as "not set".
QDate dayOf(const QString &text)
{
    if (text.isEmpty())
        return {};
    return convertStringToDate(text, kDayPattern).date();
}

/// A day as the shared date picker takes it: "yyyy-MM-dd", or null.
QVariant dayText(const std::optional<QDate> &d)
{
    // A missing day and an invalid one both become a JavaScript null; a default QVariant would
    // reach QML as undefined instead.
    if (!d || !d->isValid())
        return QVariant::fromValue(nullptr);
    return d->toString(Qt::ISODate);
}

QVariantMap boundsMap(const DateFilterViews::PickerBounds &b)
{
    return {{QStringLiteral("initial"), dayText(b.initial)}, {QStringLiteral("first"), dayText(b.first)},
        {QStringLiteral("last"), dayText(b.last)}};
}

/// The day a picker gave back ("yyyy-MM-dd"); invalid for null or an unreadable text.
QDate pickedDay(const QVariant &day)
{
    // The null that stands for "nothing picked" is not a string, so it ends here as an invalid
    // date and the choose methods leave the range alone.
    if (day.typeId() != QMetaType::QString)
        return {};
    return QDate::fromString(day.toString(), Qt::ISODate);
}

QVariantList mapsOf(const QList<DateFilterModel> &models)
{
    QVariantList out;
    out.reserve(models.size());
    for (const DateFilterModel &m : models)
        out.append(DateFilterViews::toMap(m));
    return out;
}

// Taken from the process clock, not from QDate::currentDate, so the picker limits agree with the
// day the manager's presets follow.
QDate today()
{
    return Clock::instance().now().date();
}

// One flag for the whole process: after the first install, a second call is ignored even when it
// brings another manager.
bool &installed()
{
    static bool done = false;
    return done;
}

} // namespace

DateFilterViews::DateFilterViews()
{
    // The preset properties here only mirror the manager, so its signal is passed on to make QML
    // bindings read them again.
    connect(&DateFilterManager::instance(), &DateFilterManager::presetsChanged, this, &DateFilterViews::presetsChanged);
}

DateFilterViews &DateFilterViews::instance()
{
    static DateFilterViews *views = new DateFilterViews; // lives for the run, like the manager
    return *views;
}

DateFilterViews *DateFilterViews::create(QQmlEngine *, QJSEngine *)
{
    // The QML engine would otherwise own the object returned here and could delete it while
    // instance() still hands it out.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

void DateFilterViews::install(DateFilterManager &manager)
{
    if (installed())
        return;
    installed() = true;
    DateFilterManager *m = &manager;
    connect(m, &DateFilterManager::pickTimeRequested, m, [m](const QVariantMap &arguments) {
        // The inner lambda captures nothing on purpose. Its parameters are copied into the
        // coroutine frame, whereas captures would belong to a temporary lambda that is gone once
        // the coroutine first suspends.
        [](QVariantMap args, DateFilterManager *mgr) -> QCoro::Task<> {
            const QVariant result = co_await openFilterSheet(std::move(args), mgr);
            mgr->finishPick(result);
        }(arguments, m);
    });
}

QCoro::Task<QVariant> DateFilterViews::openFilterSheet(QVariantMap arguments, DateFilterManager *manager)
{
    // The sheet's parts find the controller by its type while it is open.
    auto owned = makeShared<DateFilterController>(manager);
    Registry::instance().put<DateFilterController>(owned);
    QPointer<DateFilterController> controller = owned.get();
    controller->onInit(arguments);

    SheetRequest request;
    request.component = kFilterPage;
    request.controller = controller.data();
    request.title = QStringLiteral("Bộ lọc");
    request.maxWidthFraction = 0; // the sheet's own width: it holds two rows of chips
    // The task is kept and awaited further down. QCoro tasks start running at the call, so the
    // sheet's id can be read and the finished signal connected before this coroutine waits.
    QCoro::Task<QVariant> shown = UiBus::instance().showSheet(std::move(request));
    // The sheet just opened is the top one.
    const QVariantList sheets = UiBus::instance().sheets();
    const quint64 sheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    // Apply and the drop-filter button close the sheet with their result; the result stays a C++
    // value (never round-tripped through QML).
    const auto connection = connect(controller.data(), &DateFilterController::finished, controller.data(),
        [sheetId](const QVariant &result) { UiBus::instance().closeSheet(sheetId, result); });
    QVariant result = co_await std::move(shown);
    if (controller) {
        // The sheet has already given its result, so a late finished signal must not ask to close
        // it again.
        disconnect(connection);
        // Another opening may have registered its own controller under the same type in the
        // meantime; only this opening's entry is removed.
        if (Registry::instance().find<DateFilterController>() == controller.data())
            Registry::instance().remove<DateFilterController>();
    }
    co_return result;
}

QVariantMap DateFilterViews::toMap(const DateFilterModel &model)
{
    return {{QStringLiteral("name"), model.name}, {QStringLiteral("displayName"), model.displayName()},
        {QStringLiteral("fromDate"), model.fromDate}, {QStringLiteral("toDate"), model.toDate},
        {QStringLiteral("isSelect"), model.isSelect}};
}

QVariantList DateFilterViews::pastModels() const
{
    return mapsOf(DateFilterManager::instance().pastModels());
}

QVariantList DateFilterViews::suggestModels() const
{
    return mapsOf(DateFilterManager::instance().suggestModels());
}

QVariantList DateFilterViews::monthModels() const
{
    return mapsOf(DateFilterManager::instance().monthModels());
}

QVariantList DateFilterViews::quarterModels() const
{
    return mapsOf(DateFilterManager::instance().quarterModels());
}

DateFilterController *DateFilterViews::asController(QObject *controller)
{
    return qobject_cast<DateFilterController *>(controller);
}

// An unknown group leaves the list empty, so every index fails the range check and the answer is
// none. The check also turns the -1 that openCustomize uses for a dismissed sheet into none.
std::optional<DateFilterModel> DateFilterViews::preset(const QString &group, int index)
{
    DateFilterManager &m = DateFilterManager::instance();
    QList<DateFilterModel> list;
    if (group == QLatin1String("past"))
        list = m.pastModels();
    else if (group == QLatin1String("suggest"))
        list = m.suggestModels();
    else if (group == QLatin1String("month"))
        list = m.monthModels();
    else if (group == QLatin1String("quarter"))
        list = m.quarterModels();
    if (index < 0 || index >= list.size())
        return std::nullopt;
    return list.at(index);
}

void DateFilterViews::pickPreset(QObject *controller, const QString &group, int index)
{
    auto *c = asController(controller);
    const auto model = preset(group, index);
    // A tap that matches no preset is dropped here, while openCustomize passes "none" on to the
    // controller.
    if (c && model)
        c->pickTimeFilterModel(model);
}

void DateFilterViews::openCustomize(QObject *controller)
{
    // A guarded pointer, because the controller may be destroyed while the customise sheet is
    // still open; it is tested again after the wait.
    QPointer<DateFilterController> c = asController(controller);
    if (!c)
        return;
    [](QPointer<DateFilterController> ctrl) -> QCoro::Task<> {
        SheetRequest request;
        request.component = kCustomizePage;
        request.controller = ctrl.data();
        request.title = QStringLiteral("Chọn khoảng thời gian");
        // The chip's group and position, or nothing when the sheet was dismissed.
        const QVariant closed = co_await UiBus::instance().showSheet(std::move(request));
        if (!ctrl)
            co_return;
        // A dismissed sheet gives no map, so the group reads as empty and the index as -1, and the
        // controller receives none.
        const QVariantMap chosen = closed.toMap();
        ctrl->pickTimeFilterModel(preset(
            chosen.value(QStringLiteral("group")).toString(), chosen.value(QStringLiteral("index"), -1).toInt()));
    }(c);
}

// With no first day and a last day of "15/03/2024", the picker opens on 15 March 2024 and offers
// nothing later. With neither day set, today serves as both the initial and the last day.
DateFilterViews::PickerBounds DateFilterViews::fromBounds(
    const QString &fromDate, const QString &toDate, const QDate &today)
{
    const QDate from = dayOf(fromDate);
    const QDate to = dayOf(toDate);
    PickerBounds b;
    b.initial = from.isValid() ? from : (to.isValid() ? to : today);
    // The first day offered is the picker's own (1 January ten years back); a first day never
    // after the last day.
    b.last = to.isValid() ? to : today;
    return b;
}

// With a first day of "01/03/2024", no last day and today at 20 March 2024, the picker opens on 20
// March and starts at 1 March. The last limit stays none.
DateFilterViews::PickerBounds DateFilterViews::toBounds(
    const QString &fromDate, const QString &toDate, const QDate &today)
{
    const QDate from = dayOf(fromDate);
    const QDate to = dayOf(toDate);
    PickerBounds b;
    b.initial = to.isValid() ? to : today;
    // A last day never before the first day.
    b.first = from.isValid() ? from : defaultFirstDay(today);
    return b;
}

QDate DateFilterViews::defaultFirstDay(const QDate &today)
{
    // Any day of 2024 gives 1 January 2014.
    return QDate(today.year() - 10, 1, 1);
}

QVariantMap DateFilterViews::fromPicker(QObject *controller) const
{
    const auto *c = asController(controller);
    if (!c)
        return {};
    return boundsMap(fromBounds(c->fromDate(), c->toDate(), today()));
}

QVariantMap DateFilterViews::toPicker(QObject *controller) const
{
    const auto *c = asController(controller);
    if (!c)
        return {};
    return boundsMap(toBounds(c->fromDate(), c->toDate(), today()));
}

void DateFilterViews::chooseFrom(QObject *controller, const QVariant &day)
{
    if (auto *c = asController(controller); c && pickedDay(day).isValid())
        c->chooseFromDate(pickedDay(day));
}

void DateFilterViews::chooseTo(QObject *controller, const QVariant &day)
{
    if (auto *c = asController(controller); c && pickedDay(day).isValid())
        c->chooseToDate(pickedDay(day));
}

double DateFilterViews::layoutWidth(double windowWidth, bool tablet, bool desktop)
{
    // The desktop flag counts only for tablet-class screens; a phone window of 400 gives 392.
    if (!tablet)
        return windowWidth - 8;
    return desktop ? windowWidth / 2 : 1200;
}

double DateFilterViews::chipWidth(double width, int perRow)
{
    // For a width of 1200 and 3 chips, 400 - 36 gives 364. A row count of zero or less returns the
    // full width, which avoids a division by zero.
    return perRow > 0 ? width / perRow - 12.0 * perRow : width;
}

double DateFilterViews::chipSpacing(double width, int perRow)
{
    // Continuing with 1200 and 3 chips of 364, the 108 left over is split into five parts of 21.6.
    return (width - chipWidth(width, perRow) * perRow) / 5;
}

} // namespace qorv
