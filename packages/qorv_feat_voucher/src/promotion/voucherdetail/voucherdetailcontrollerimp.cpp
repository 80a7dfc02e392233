/*
 * Runs the promotion form from opening to saving. start() copies the given record into working
 * fields, the page's actions change those fields and redraw the row models, and getVoucher()
 * builds a new record from them for the repository. The tiers and the four lists of their products
 * and groups are matched by index, so they have to grow and shrink together. The detail page's
 * texts come from the given record instead of the working fields. Coroutines hold a QPointer to
 * the controller, because the page may close while an answer is awaited.
 */
#include "voucherdetailcontrollerimp.h"

#include "apply/promotionapplycontrollerimp.h"
#include "model/promotiontype.h"
#include "productlist/productlistcontrollerimp.h"
#include "promotionlog.h"
#include "util/datetimerange.h"
#include "util/iterablesx.h"
#include "util/voucherstring.h"
#include "util/weekdays.h"
#include "voucherlist/voucherlistcontroller.h"

#include "datefilter/timefilterdatetimeext.h"
#include "platform/clock/clock.h"
#include "platform/record/recordio.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"
#include "utils/keyboard.h"

#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <limits>

namespace qorv::promotion {

namespace {

// A slot is stored as "start-end" text. A lone "-" is a row with both halves empty, which keeps
// one row on the form to type in; it is filtered out when the record is built.
const QString kPlaceholderSlot = QStringLiteral("-");
const QString &kDaysOfWeek = PromotionExtTimeCondition::kWeekdays;
const QString &kMonths = PromotionExtTimeCondition::kMonths;
const QString &kDays = PromotionExtTimeCondition::kDays;
const QString &kTimeSlots = PromotionExtTimeCondition::kTimeSlots;
const QString &kIgnoreDays = PromotionExtTimeCondition::kIgnoreDays;
const QString kDateWire = QStringLiteral("yyyy-MM-dd");

// These names must match the keys of the maps refreshTiers() builds. A role added here needs its
// value there too.
const QStringList kTierRoles{QStringLiteral("index"), QStringLiteral("minValue"), QStringLiteral("maxValue"),
    QStringLiteral("getQuantity"), QStringLiteral("buyQuantity"), QStringLiteral("percentMode"),
    QStringLiteral("discountText"), QStringLiteral("getGoodsText"), QStringLiteral("buyGoodsText"),
    QStringLiteral("showClose"), QStringLiteral("showAdd")};
const QStringList kSlotRoles{QStringLiteral("value"), QStringLiteral("start"), QStringLiteral("end"),
    QStringLiteral("showRemove"), QStringLiteral("showAdd"), QStringLiteral("isFirst")};
const QStringList kIgnoreRoles{QStringLiteral("value"), QStringLiteral("text")};
const QStringList kChoiceRoles{QStringLiteral("value"), QStringLiteral("text"), QStringLiteral("selected")};

/// A stored whole value as the number fields show it: plain digits, "" for none.
template<class N> QString digits(const std::optional<N> &value)
{
    return value ? QString::number(*value) : QString();
}

/// The whole number of a number field's text ("150,000" -> 150000); none for an empty text.
std::optional<qint64> wholeOf(const QString &text)
{
    // An emptied field has to become "none" and not 0: the checks refuse a missing lower bound,
    // while a stored 0 counts as a bound.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return qint64(CurrencyUtils::formatNumberCurrency(text));
}

/// A whole number in a field of int width (quantities, percents); none stays none.
std::optional<int> narrow(const std::optional<qint64> &value)
{
    if (!value)
        return std::nullopt;
    // The value is held to the int range before the cast, so 3000000000 becomes 2147483647 instead
    // of wrapping to a negative quantity.
    return int(std::clamp<qint64>(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A slot row's halves: the text before the first "-" and after the last.
std::pair<QString, QString> halvesOf(const QString &slot)
{
    // "08:00-11:30" gives "08:00" and "11:30", and "-" gives two empty halves because the first
    // and last dash are the same. A text without a dash is taken as a start alone. With more
    // dashes the middle is dropped: "08:00-09:00-10:00" gives "08:00" and "10:00".
    const qsizetype first = slot.indexOf(QLatin1Char('-'));
    if (first < 0)
        return {slot, QString()};
    const qsizetype last = slot.lastIndexOf(QLatin1Char('-'));
    return {slot.left(first), slot.mid(last + 1)};
}

/// "HH:mm" as minutes of the day; a part that is not a number counts as 0.
int minutesOf(const QString &time)
{
    // "08:30" gives 8 * 60 + 30 = 510. value() answers an empty text for a missing part, so "" and
    // "8" give 0 and 480 without an index error.
    const QStringList parts = time.split(QLatin1Char(':'));
    const int hours = parts.value(0).trimmed().toInt();
    const int minutes = parts.value(1).trimmed().toInt();
    return hours * 60 + minutes;
}

QString timeText(int hour, int minute)
{
    // Both numbers are padded to two digits, so 8 and 5 give "08:05".
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

/// Month and day texts in numeric order (a text that is not a number counts as 1).
void sortNumeric(QStringList &values)
{
    const auto number = [](const QString &v) {
        bool ok = false;
        const int n = v.toInt(&ok);
        return ok ? n : 1;
    };
    // Comparing numbers puts "2" before "10", which comparing the texts would reverse. The sort is
    // stable, so texts with the same number keep their order.
    std::stable_sort(
        values.begin(), values.end(), [&](const QString &a, const QString &b) { return number(a) < number(b); });
}

QStringList keepOnly(const QStringList &values, const QStringList &allowed)
{
    QStringList out;
    for (const QString &v : values)
        if (allowed.contains(v))
            out << v;
    return out;
}

template<class T> QList<T> entryAt(const QList<QList<T>> &lists, int index)
{
    // A goods list may be shorter than the tiers, for instance before the lookups answer or when
    // tiers of kind 100 are added. A missing entry then reads as no goods.
    return index >= 0 && index < lists.size() ? lists.at(index) : QList<T>();
}

bool containsId(const QList<qint64> &ids, qint64 id)
{
    return ids.contains(id);
}

std::optional<qint64> productIdOf(const OrderProductMB &product)
{
    return product.productProductUnitId;
}

std::optional<qint64> groupIdOf(const ProductGroup &group)
{
    return group.id;
}

/// Every record a by-ids lookup holds for `request.ids`, in the order the pages came. The lookup
/// is paged: `ask` is called page after page until every id came (or a page came short), so a
/// promotion naming more goods than one page holds keeps them all. None when a page could not be
/// read, or when `alive` went away while a page was on its way.
template<class Item, class Ask, class IdOf, class Owner>
QCoro::Task<std::optional<QList<Item>>> allByIds(ProductRequest request, Ask ask, IdOf idOf, QPointer<Owner> alive)
{
    // Sets are used because several tiers may name the same id. The wanted ids are then compared
    // without counting repeats.
    const QSet<qint64> wanted(request.ids.cbegin(), request.ids.cend());
    QList<Item> answered;
    QSet<qint64> found;
    // An upper limit that ends the loop even if full pages keep coming without the wanted ids.
    // With 45 ids and a page size of 20 it is 45 / 20 + 1 = 3, so pages 0 to 3 may be asked. qMax
    // keeps a size of 0 from dividing by zero.
    const int lastPage = int(request.ids.size() / qMax(1, request.size)) + 1;
    for (int page = 0; page <= lastPage; ++page) {
        request.page = page;
        const auto answer = co_await ask(request);
        // The owner is tested first, since `ask` uses it again for the next page. A failed page
        // gives up the pages already read, so the caller doesn't take a partial list for the
        // whole.
        if (!alive || !answer || !answer->status)
            co_return std::nullopt;
        for (const Item &item : answer->data) {
            answered << item;
            if (const std::optional<qint64> id = idOf(item))
                found.insert(*id);
        }
        // A page with fewer records than asked for is the last one. The other test asks whether
        // the found ids include the wanted ones; with no ids wanted it holds at once, so the loop
        // ends after the first page.
        if (answer->data.size() < request.size || found.contains(wanted))
            break;
    }
    co_return answered;
}

/// The records of `answered` that `ids` names, each once, in the order they came.
template<class Item, class IdOf> QList<Item> namedIn(const QList<Item> &answered, const QList<qint64> &ids, IdOf idOf)
{
    QList<Item> out;
    QSet<qint64> seen;
    for (const Item &item : answered) {
        const std::optional<qint64> id = idOf(item);
        // The id is tested before it is read, so a record without one is skipped. `seen` removes
        // repeats within this one call; another tier that names the same id still gets its own
        // copy.
        if (id && containsId(ids, *id) && !seen.contains(*id)) {
            out << item;
            seen.insert(*id);
        }
    }
    return out;
}

QVariantMap line(const QString &label, const QString &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

} // namespace

VoucherDetailControllerImp::VoucherDetailControllerImp(Voucher voucher, const Services &services, QObject *parent)
    : VoucherDetailController(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_clock(*services.clock)
    , m_permissions(*services.permissions)
    , m_services(services)
    , m_voucher(std::move(voucher))
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_repository(this, *services.appInfor)
    , m_tiersModel(kTierRoles)
    , m_slotsModel(kSlotRoles)
    , m_ignoreModel(kIgnoreRoles)
    , m_choicesModel(kChoiceRoles)
{
    // Gives the page a valid start and one slot row to bind to until start() fills the fields from
    // the record.
    m_startTime = m_clock.now();
    m_timeSlots = {kPlaceholderSlot};
    refreshSlots();
}

QString VoucherDetailControllerImp::tagOf(const QObject *page)
{
    // The address tells living pages apart. It is unique only while the page exists.
    return QString::number(quintptr(page));
}

VoucherDetailControllerImp *VoucherDetailControllerImp::obtain(
    const QString &tag, Voucher voucher, const Services &services)
{
    // A controller already registered under the tag wins, and the promotion passed in is then
    // dropped. A page that shows another promotion therefore needs another tag.
    if (auto *found = services.registry->find<VoucherDetailControllerImp>(tag))
        return found;
    return services.registry->put<VoucherDetailControllerImp>(
        makeShared<VoucherDetailControllerImp>(std::move(voucher), services), tag);
}

QObject *VoucherDetailControllerImp::forRoute(const QVariant &arguments, const Services &services)
{
    Voucher voucher;
    const QJsonObject json = arguments.metaType() == QMetaType::fromType<Voucher>()
        ? QJsonObject()
        : QJsonObject::fromVariantMap(arguments.toMap());
    // The argument comes in two shapes: the shared record itself, as routeArgument() packs it, or
    // the promotion's JSON as a map. An empty argument, or JSON that can't be read, leaves the
    // pointer null, which stands for no promotion given.
    if (arguments.metaType() == QMetaType::fromType<Voucher>()) {
        voucher = arguments.value<Voucher>();
    } else if (!json.isEmpty()) {
        QString error;
        const qint64 store = services.appInfor->lastCompany() ? services.appInfor->lastCompany()->id.value_or(0) : 0;
        if (auto read = VoucherResponse::fromJson(json, store, &error))
            voucher = std::make_shared<const VoucherResponse>(std::move(*read));
        else
            qCWarning(lcPromotion) << "the promotion given to the page could not be read:" << error;
    }
    // The scope number ties the controller to the registry's current scope. Asking again in that
    // scope finds the same controller, and a form opened in another scope gets its own.
    const QString tag = QStringLiteral("page-") + QString::number(services.registry->currentScope());
    return obtain(tag, std::move(voucher), services);
}

QVariant VoucherDetailControllerImp::routeArgument(const Voucher &voucher)
{
    // A null record becomes an invalid QVariant. forRoute() reads that as an empty map, and so as
    // no promotion.
    return voucher ? QVariant::fromValue(voucher) : QVariant();
}

QUrl VoucherDetailControllerImp::pickerPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/productlist/ProductListPage.qml"));
}

// ---- opening ----

void VoucherDetailControllerImp::onInit()
{
    VoucherDetailController::onInit();
    // Not awaited. The task runs at once up to its first wait, so the fields are filled when this
    // call returns, and only the goods of the tiers arrive later.
    start();
}

QCoro::Task<> VoucherDetailControllerImp::start()
{
    // Null without a given promotion, and each assignment below then picks its default. The
    // pointer is borrowed from m_voucher and isn't used after the first wait.
    const VoucherResponse *p = m_voucher.get();
    loadHeader(p && p->code ? *p->code : QString(), p ? p->name : QString());
    // A new promotion starts active (1). A loaded one without a status stays without, so neither
    // radio is selected.
    m_status = p ? p->status : std::optional<int>(1);
    Q_EMIT statusChanged();
    m_startTime = p ? p->startTime : m_clock.now();
    m_endTime = p ? p->endTime : QDateTime();
    Q_EMIT datesChanged();
    const auto options = p ? p->differentExtConditions : std::nullopt;
    // An absent flag counts as on in the form; only a stored false turns it off. The same reading
    // applies when the whole options object is missing.
    setAutoApply(!options || !options->autoApplyVoucher || *options->autoApplyVoucher);
    setFixedQuantity(!options || !options->isFixedQuantity || *options->isFixedQuantity);
    // Set directly and not through chooseType(), which would replace the loaded tiers with one
    // empty tier.
    m_type = p ? p->promotionType() : std::nullopt;
    Q_EMIT promotionTypeChanged();
    setBirthday(p ? p->birthday() : true);
    m_conditions = p ? p->conditions : QList<PromotionCondition>();
    QStringList weekdays, months, days, slotTexts, ignore;
    if (p) {
        // Values are appended, so two conditions of the same type end up in one list. A condition
        // without a type, or with one not named here, adds nothing.
        for (const PromotionExtTimeCondition &c : p->extTimeConditions) {
            const QString type = c.type.value_or(QString());
            if (type == kDaysOfWeek) {
                for (const QString &code : c.values) {
                    // A code of no weekday is kept as it is, shown and sent back unchanged.
                    const QString label = WeekDays::labelOf(code);
                    weekdays << (label.isEmpty() ? code : label);
                }
            } else if (type == kMonths) {
                months << c.values;
            } else if (type == kDays) {
                days << c.values;
            } else if (type == kTimeSlots) {
                slotTexts << c.values;
            } else if (type == kIgnoreDays) {
                ignore << c.values;
            }
        }
    }
    // Keeps the rule that the form has at least one slot row, here for a new promotion or one
    // without time slots.
    if (slotTexts.isEmpty())
        slotTexts << kPlaceholderSlot;
    // The five lists are assigned before the first signal, so a listener that reads several of
    // them doesn't see a mix of old and new.
    m_weekdays = weekdays;
    m_months = months;
    m_days = days;
    m_timeSlots = slotTexts;
    m_ignoreDays = ignore;
    Q_EMIT weekdaysChanged();
    Q_EMIT monthsChanged();
    Q_EMIT daysChanged();
    Q_EMIT ignoreDaysChanged();
    refreshSlots();
    refreshIgnore();
    refreshTiers();
    Q_EMIT tiersChanged();
    // Without tiers there are no goods to look up, so the spinner isn't shown.
    if (m_conditions.isEmpty())
        co_return;
    // The tier cards show the spinner until the goods they name are read.
    const QPointer<VoucherDetailControllerImp> self(this);
    showLoading();
    // The two lookups run one after the other. Each ends normally when its answer fails, so the
    // second still runs and the spinner is still hidden. The controller is tested after each wait,
    // because the page may have closed meanwhile.
    co_await fetchProducts();
    if (!self)
        co_return;
    co_await fetchProductGroups();
    if (self)
        hideLoading();
}

// ---- state ----

QVariant VoucherDetailControllerImp::status() const
{
    return m_status ? QVariant(*m_status) : QVariant();
}

void VoucherDetailControllerImp::setStatus(const QVariant &status)
{
    std::optional<int> value;
    // Null and invalid both mean no status. Without this test toInt() would turn them into 0,
    // which means not active.
    if (status.isValid() && !status.isNull())
        value = status.toInt();
    if (value == m_status)
        return;
    m_status = value;
    Q_EMIT statusChanged();
}

void VoucherDetailControllerImp::setPromotionType(std::optional<PromotionTypeEnum::Value> type)
{
    // Changes the kind alone and leaves the tiers and their goods as they are. chooseType() is the
    // way to change the kind and start over with one empty tier.
    if (type == m_type)
        return;
    m_type = type;
    refreshTiers();
    Q_EMIT promotionTypeChanged();
}

int VoucherDetailControllerImp::promotionTypeCode() const
{
    // The namespace is spelled out because the plain name would find this member function, which
    // hides the free function that takes a kind.
    return m_type ? promotion::promotionTypeCode(*m_type) : 0;
}

QString VoucherDetailControllerImp::typeText() const
{
    return VoucherString::getPromotionType(m_type, true);
}

void VoucherDetailControllerImp::setConditions(const QList<PromotionCondition> &conditions)
{
    // The goods lists aren't touched, so a caller that changes the number or order of tiers has to
    // bring them in line itself. Unlike most setters here, it redraws and signals even for equal
    // content.
    m_conditions = conditions;
    refreshTiers();
    Q_EMIT tiersChanged();
}

void VoucherDetailControllerImp::editTier(int index, const std::function<void(PromotionCondition &)> &edit)
{
    // The common path for changing one tier: the index is checked, the change is made in place,
    // and then the rows are redrawn. A wrong index means `edit` isn't called. No tiersChanged is
    // needed, because the number of tiers stays the same.
    if (index < 0 || index >= m_conditions.size())
        return;
    edit(m_conditions[index]);
    refreshTiers();
}

void VoucherDetailControllerImp::setStartTime(const QDateTime &time)
{
    // An equal value stops here, so chooseStartDate() and others can call the setter without first
    // comparing. The setters of the end, months, days and weekdays follow the same rule.
    if (time == m_startTime)
        return;
    m_startTime = time;
    Q_EMIT datesChanged();
}

void VoucherDetailControllerImp::setEndTime(const QDateTime &time)
{
    if (time == m_endTime)
        return;
    m_endTime = time;
    Q_EMIT datesChanged();
}

void VoucherDetailControllerImp::setMonths(const QStringList &values)
{
    if (values == m_months)
        return;
    m_months = values;
    Q_EMIT monthsChanged();
}

void VoucherDetailControllerImp::setDays(const QStringList &values)
{
    if (values == m_days)
        return;
    m_days = values;
    Q_EMIT daysChanged();
}

void VoucherDetailControllerImp::setWeekdays(const QStringList &values)
{
    if (values == m_weekdays)
        return;
    m_weekdays = values;
    Q_EMIT weekdaysChanged();
}

void VoucherDetailControllerImp::setTimeSlots(const QStringList &values)
{
    // Redraws without comparing, since the slot rows have no signal of their own and the model is
    // what the page sees.
    m_timeSlots = values;
    refreshSlots();
}

void VoucherDetailControllerImp::setIgnoreDayValues(const QStringList &values)
{
    if (values == m_ignoreDays)
        return;
    m_ignoreDays = values;
    refreshIgnore();
    Q_EMIT ignoreDaysChanged();
}

QVariantList VoucherDetailControllerImp::ignoreDates() const
{
    QVariantList out;
    for (const QString &day : m_ignoreDays) {
        // A text that isn't a "yyyy-MM-dd" date is left out here but keeps its chip. The result
        // may therefore be shorter than the chips, and its positions can't be used as rows for
        // removeIgnoreDay().
        const QDate date = QDate::fromString(day, kDateWire);
        if (date.isValid())
            out << date;
    }
    return out;
}

QString VoucherDetailControllerImp::choiceTitle() const
{
    switch (m_choice) {
    case Choice::Type: return m_tr.t(QStringLiteral("promotion_type"));
    case Choice::Months: return m_tr.t(QStringLiteral("promotion_byMonth"));
    case Choice::Days: return m_tr.t(QStringLiteral("promotion_byDay"));
    case Choice::Weekdays: return m_tr.t(QStringLiteral("promotion_byWeekday"));
    case Choice::None: break;
    }
    return {};
}

// ---- the goods of the tiers ----

QCoro::Task<> VoucherDetailControllerImp::fetchProducts()
{
    if (m_conditions.isEmpty())
        co_return;
    ProductRequest request;
    // One request carries the ids of both sides of all tiers. The single answer is split up again
    // by tier below.
    for (const PromotionCondition &tier : m_conditions)
        request.ids << tier.getProductProductUnitId << tier.buyProductProductUnitId;
    const QPointer<VoucherDetailControllerImp> self(this);
    const auto answered = co_await allByIds<OrderProductMB>(
        request, [this](const ProductRequest &page) { return m_repository.getProductUnitsById(page); }, productIdOf,
        self);
    // The controller may have been destroyed during the wait, so no member may be read before this
    // test.
    if (!self)
        co_return;
    if (!answered) {
        qCWarning(lcPromotion) << "the goods of the promotion's tiers could not be read";
        co_return; // the lists stay as they were
    }
    // One entry is appended per tier, even an empty one, so that entry i belongs to tier i. This
    // holds only if the lists were empty before and the tiers are still those the request was
    // built from.
    for (const PromotionCondition &tier : m_conditions) {
        m_tierGetProducts << namedIn(*answered, tier.getProductProductUnitId, productIdOf);
        m_tierBuyProducts << namedIn(*answered, tier.buyProductProductUnitId, productIdOf);
    }
    // The tier rows contain the goods as text, so they are rebuilt. goodsChanged is emitted as
    // well because the detail page's condition cards depend on it.
    refreshTiers();
    Q_EMIT goodsChanged();
}

QCoro::Task<> VoucherDetailControllerImp::fetchProductGroups()
{
    if (m_conditions.isEmpty())
        co_return;
    ProductRequest request;
    for (const PromotionCondition &tier : m_conditions)
        request.ids << tier.getProductGroupId << tier.buyProductGroupId;
    const QPointer<VoucherDetailControllerImp> self(this);
    const auto answered = co_await allByIds<ProductGroup>(
        request, [this](const ProductRequest &page) { return m_repository.getProductGroupsById(page); }, groupIdOf,
        self);
    if (!self)
        co_return;
    // Products that were already read stay shown when only the groups fail, as the two lookups
    // fill separate lists.
    if (!answered) {
        qCWarning(lcPromotion) << "the product groups of the promotion's tiers could not be read";
        co_return;
    }
    // Fills the group lists with one entry per tier, under the same index rule as the products.
    for (const PromotionCondition &tier : m_conditions) {
        m_tierGetGroups << namedIn(*answered, tier.getProductGroupId, groupIdOf);
        m_tierBuyGroups << namedIn(*answered, tier.buyProductGroupId, groupIdOf);
    }
    refreshTiers();
    Q_EMIT goodsChanged();
}

// ---- checks ----

void VoucherDetailControllerImp::refused(const QString &reason)
{
    qCWarning(lcPromotion) << "the back-end refused the promotion change:" << reason;
    // A refusal that gives no reason still tells the user something: the general system error.
    showSnackBar(reason.isEmpty() ? m_tr.t(QStringLiteral("error_errorSystem1")) : reason, 2000, false);
}

void VoucherDetailControllerImp::fail(const QString &key)
{
    showSnackBar(m_tr.t(key), 2000, false);
}

bool VoucherDetailControllerImp::validate()
{
    // The kind comes first because the tier checks depend on it, and it is read without a further
    // test in the switch below. Each failure returns at once, so the user gets one message at a
    // time.
    if (!m_type) {
        fail(QStringLiteral("promotion_validateType"));
        return false;
    }
    if (codeText().isEmpty()) {
        fail(QStringLiteral("promotion_validateCode"));
        return false;
    }
    if (nameText().isEmpty()) {
        fail(QStringLiteral("promotion_validateName"));
        return false;
    }
    bool ok = true;
    switch (*m_type) {
    case PromotionTypeEnum::t100: ok = validateType100(); break;
    case PromotionTypeEnum::t102: ok = validateType102(); break;
    case PromotionTypeEnum::t200: ok = validateType200(); break;
    // This kind has no tier check, so only the time slots can still stop it.
    case PromotionTypeEnum::t300: break;
    }
    // The slots are checked only after the tiers passed; otherwise a second message could follow
    // the first.
    return ok && validateTimeSlots();
}

bool VoucherDetailControllerImp::validateType100()
{
    // The tiers must form rising bill ranges that don't overlap, in the order they are listed.
    // Within a tier the bounds are checked before the discount, because the discount is compared
    // with them.
    const qsizetype n = m_conditions.size();
    for (qsizetype i = 0; i < n; ++i) {
        const PromotionCondition &tier = m_conditions.at(i);
        if (!tier.minValue) {
            fail(QStringLiteral("promotion_validateMinValue"));
            return false;
        }
        // Equal bounds are refused too: 100000 to 100000 fails. A missing upper bound is accepted
        // here, and the neighbour check below decides whether this tier may leave it open.
        if (tier.maxValue && *tier.minValue >= *tier.maxValue) {
            fail(QStringLiteral("promotion_validateMaxValue"));
            return false;
        }
        // A discountType of 1 means an amount of money. Any other value is checked as a percent.
        if (tier.discountType == 1) {
            // The missing amount is caught first, so the comparison with the lower bound below can
            // read the value. An amount equal to the upper bound passes this test.
            if (!tier.discountValue || (tier.maxValue && *tier.discountValue > *tier.maxValue)) {
                fail(QStringLiteral("promotion_validateDiscountValue"));
                return false;
            }
            // A bill at the tier's lower bound would be discounted by more than it costs.
            if (*tier.discountValue > *tier.minValue) {
                fail(QStringLiteral("promotion_validateDiscountOverMinValue"));
                return false;
            }
        } else {
            if (!tier.discountPercent) {
                fail(QStringLiteral("promotion_validateDiscountPercent"));
                return false;
            }
            // setDiscountText() caps what is typed at 100, but a loaded tier hasn't gone through
            // it, so the range is tested again. Both 0 and 100 pass.
            if (*tier.discountPercent < 0 || *tier.discountPercent > 100) {
                fail(QStringLiteral("promotion_validateDiscountPercentNotValid"));
                return false;
            }
        }
        if (i >= 1) {
            const PromotionCondition &previous = m_conditions.at(i - 1);
            // Only the last tier may be open at the top. With three tiers, a missing upper bound
            // on the first is found here as `previous` of the second, and one on the second as the
            // tier itself.
            if ((i != n - 1 && !tier.maxValue) || !previous.maxValue) {
                fail(QStringLiteral("promotion_validateMaxValueNotEmpty"));
                return false;
            }
            // The bounds count as inclusive, so touching ranges are refused. After 100000 to
            // 200000 the next tier may start at 200001 but not at 200000.
            if (*previous.maxValue >= *tier.minValue) {
                fail(QStringLiteral("promotion_validateMinValue"));
                return false;
            }
        }
    }
    return true;
}

bool VoucherDetailControllerImp::validateType102()
{
    // The bill ranges follow the same rules as for kind 100. In place of a discount, each tier
    // needs a quantity and the goods that are given.
    const qsizetype n = m_conditions.size();
    for (qsizetype i = 0; i < n; ++i) {
        const PromotionCondition &tier = m_conditions.at(i);
        if (!tier.minValue) {
            fail(QStringLiteral("promotion_validateMinValue"));
            return false;
        }
        if (tier.maxValue && *tier.minValue >= *tier.maxValue) {
            fail(QStringLiteral("promotion_validateMaxValue"));
            return false;
        }
        if (!tier.getQuantity) {
            fail(QStringLiteral("promotion_validateGetProduct"));
            return false;
        }
        // The gift may be named by product groups or by single product units, and one of the two
        // is enough.
        if (tier.getProductGroupId.isEmpty() && tier.getProductProductUnitId.isEmpty()) {
            fail(QStringLiteral("promotion_validateGetProductGroupId"));
            return false;
        }
        // A missing upper bound is reported on the tier itself, before the next tier's own fields
        // are looked at. The check of `previous` below reads the bound only after testing it
        // again.
        if (i != n - 1 && !tier.maxValue) {
            fail(QStringLiteral("promotion_validateMaxValueNotEmpty"));
            return false;
        }
        if (i >= 1) {
            const PromotionCondition &previous = m_conditions.at(i - 1);
            if (!previous.maxValue) {
                fail(QStringLiteral("promotion_validateMaxValueNotEmpty"));
                return false;
            }
            if (*previous.maxValue >= *tier.minValue) {
                fail(QStringLiteral("promotion_validateMinValue"));
                return false;
            }
        }
    }
    return true;
}

bool VoucherDetailControllerImp::validateType200()
{
    // These tiers have no bill range, so each is checked alone and their order doesn't matter.
    for (const PromotionCondition &tier : m_conditions) {
        // The discount is either a percent or an amount, and only the value that belongs to the
        // tier's mode is required.
        if (tier.discountType != 1) {
            if (!tier.discountPercent) {
                fail(QStringLiteral("promotion_validateDiscountPercent"));
                return false;
            }
            if (*tier.discountPercent < 0 || *tier.discountPercent > 100) {
                fail(QStringLiteral("promotion_validateDiscountPercentNotValid"));
                return false;
            }
        } else if (!tier.discountValue) {
            fail(QStringLiteral("promotion_validateDiscountValue"));
            return false;
        }
        if (!tier.buyQuantity) {
            fail(QStringLiteral("promotion_validateBuyProduct"));
            return false;
        }
        if (!tier.getQuantity) {
            fail(QStringLiteral("promotion_validateGetProduct"));
            return false;
        }
        // Each side, bought and given, needs its own goods. The buy side is reported first, and
        // groups or product units will do for either.
        if (tier.buyProductGroupId.isEmpty() && tier.buyProductProductUnitId.isEmpty()) {
            fail(QStringLiteral("promotion_validateBuyProductGroupId"));
            return false;
        }
        if (tier.getProductGroupId.isEmpty() && tier.getProductProductUnitId.isEmpty()) {
            fail(QStringLiteral("promotion_validateGetProductGroupId"));
            return false;
        }
    }
    return true;
}

bool VoucherDetailControllerImp::validateTimeSlots()
{
    // Rows are edited in any order after they were added; every complete row is checked here.
    QList<std::pair<int, int>> spans;
    for (const QString &slot : m_timeSlots) {
        const auto [start, end] = halvesOf(slot);
        if (start.isEmpty() || end.isEmpty())
            continue; // dropped when the record is built
        const int from = minutesOf(start);
        const int to = minutesOf(end);
        // An end equal to the start is refused as well. A slot can't run past midnight:
        // "22:00-02:00" is 1320 to 120 minutes and fails.
        if (to <= from) {
            fail(QStringLiteral("promotion_invalidTime"));
            return false;
        }
        spans.append({from, to});
    }
    // Pairs sort by start and then by end. After that an overlap anywhere shows up between two
    // neighbours, so one pass is enough.
    std::sort(spans.begin(), spans.end());
    for (qsizetype i = 1; i < spans.size(); ++i) {
        // Slots may touch: 08:00-11:30 and 11:30-13:00 meet at minute 690, and 690 < 690 is false.
        // A second slot from 11:00 starts at 660 and is refused.
        if (spans.at(i).first < spans.at(i - 1).second) {
            fail(QStringLiteral("promotion_overlapTime"));
            return false;
        }
    }
    return true;
}

// ---- the record ----

VoucherResponse VoucherDetailControllerImp::getVoucher(const Voucher &edited)
{
    // Besides building the record, this tidies the form: incomplete slot rows and empty excluded
    // days are removed from the page too. `edited` gives only the id; the other values come from
    // the working fields.
    QStringList slotTexts;
    for (const QString &slot : std::as_const(m_timeSlots)) {
        const auto [start, end] = halvesOf(slot);
        if (!start.isEmpty() && !end.isEmpty())
            slotTexts << slot;
    }
    // The form keeps one empty row to type in, also after a save the back-end refused; the record
    // carries only the complete slots.
    QStringList kept = slotTexts;
    if (kept.isEmpty())
        kept << kPlaceholderSlot;
    // Redraws only if a row was dropped. {"08:00-11:30", "-"} becomes {"08:00-11:30"}, while a
    // lone "-" compares equal and stays.
    if (kept != m_timeSlots) {
        m_timeSlots = kept;
        refreshSlots();
    }
    // A copy is changed, because setIgnoreDayValues() compares with the member and would skip the
    // redraw if both were already equal.
    QStringList ignore = m_ignoreDays;
    ignore.removeAll(QString());
    setIgnoreDayValues(ignore);

    VoucherResponse record;
    // The id marks the record as an existing promotion. Without `edited` it stays empty, as for a
    // new one.
    record.id = edited ? edited->id : std::nullopt;
    record.code = codeText();
    record.name = nameText();
    record.startTime = m_startTime;
    record.endTime = m_endTime;
    record.status = m_status;
    record.type = m_type ? std::optional<int>(promotion::promotionTypeCode(*m_type)) : std::nullopt;
    record.conditions = m_conditions;
    PromotionDiffExtCondition options;
    options.autoApplyVoucher = autoApply();
    options.isFixedQuantity = fixedQuantity();
    record.differentExtConditions = options;
    // The form has no field for these values. They are sent empty and aren't taken over from the
    // edited promotion.
    record.applyType = std::nullopt;
    record.voucherValue = QJsonValue();
    record.historyUsage = std::nullopt;
    record.comId = std::nullopt;

    QList<PromotionExtTimeCondition> times;
    const auto condition = [](const QString &type, const QStringList &values) {
        PromotionExtTimeCondition c;
        c.type = type;
        c.values = values;
        return c;
    };
    if (!m_weekdays.isEmpty()) {
        QStringList codes;
        for (const QString &label : std::as_const(m_weekdays)) {
            // The reverse of the reading in start(). A text that WeekDays knows neither as a label
            // nor with a code was kept as it came, and goes back unchanged.
            const QString code = WeekDays::codeOf(label);
            codes << (code.isEmpty() && !WeekDays::labels().contains(label) ? label : code);
        }
        times << condition(kDaysOfWeek, codes);
    }
    if (!m_months.isEmpty())
        times << condition(kMonths, m_months);
    // This condition is sent even when no day is chosen, because it carries the birthday flag. The
    // other conditions are left out when they have no values.
    PromotionExtTimeCondition days = condition(kDays, m_days);
    days.birthday = birthday();
    times << days;
    // Uses the complete slots and not m_timeSlots, which may hold the "-" row.
    if (!slotTexts.isEmpty())
        times << condition(kTimeSlots, slotTexts);
    if (!m_ignoreDays.isEmpty())
        times << condition(kIgnoreDays, m_ignoreDays);
    record.extTimeConditions = times;
    return record;
}

// ---- saving ----

bool VoucherDetailControllerImp::guarded(const QString &code) const
{
    // Turns the permission helper, which runs a callback when the action is allowed, into a yes or
    // no. The callback writes to a local variable by reference, so this relies on it running
    // before the call returns.
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(code));
    if (!allowed)
        qCWarning(lcPromotion) << "a promotion change was stopped by the guard of" << code;
    return allowed;
}

VoucherListController *VoucherDetailControllerImp::list() const
{
    // Null when no promotion list is registered, so callers test the result.
    return m_registry.find<VoucherListController>();
}

QCoro::Task<> VoucherDetailControllerImp::saveVoucher()
{
    if (isSaving())
        co_return;
    if (isCreate()) {
        // An empty code or name stops at checkHeader(), which shows the message under the field,
        // so no snack bar is added. The guard comes last here: a new promotion is checked in full
        // before the permission is asked for.
        if (!checkHeader() || !validate() || !guarded(kCodeCreate))
            co_return;
        co_await createVoucher();
    } else {
        // For an update the guard comes first, so without the permission the fields are neither
        // marked nor checked.
        if (!guarded(kCodeUpdate) || !checkHeader() || !validate())
            co_return;
        co_await updateVoucher();
    }
}

QCoro::Task<> VoucherDetailControllerImp::createVoucher()
{
    if (isSaving())
        co_return;
    const QPointer<VoucherDetailControllerImp> self(this);
    // The record is a copy held by the coroutine, so typing while the request runs doesn't change
    // what is sent. It is built before setSaving() because building it may still tidy the form.
    const VoucherResponse record = getVoucher();
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.createVoucher(record);
    if (!self)
        co_return;
    // The saving state ends before the answer is judged, so the button works again after a failure
    // or a refusal as well as after a success.
    setSaving(false);
    hideLoadingOverlay();
    if (!answer)
        co_return; // reported by the request framework; the form keeps its input
    // An answer that arrived but says no: the back-end's reason is shown, and the form stays
    // filled in for another try.
    if (!answer->status) {
        refused(answer->reason);
        co_return;
    }
    showSnackBar(m_tr.t(QStringLiteral("promotion_createSuccess")), 2000, true);
    co_await refreshVouchers();
}

QCoro::Task<> VoucherDetailControllerImp::updateVoucher()
{
    // Without a given promotion there is no id to update, so nothing is sent.
    if (isSaving() || !m_voucher)
        co_return;
    const QPointer<VoucherDetailControllerImp> self(this);
    const VoucherResponse record = getVoucher(m_voucher);
    setSaving(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.updateVoucher(record);
    if (!self)
        co_return;
    setSaving(false);
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        refused(answer->reason);
        co_return;
    }
    showSnackBar(m_tr.t(QStringLiteral("promotion_updateSuccess")), 2000, true);
    // On a phone the detail page under this one closes too, back to the list.
    co_await refreshVouchers(1);
}

QCoro::Task<> VoucherDetailControllerImp::deleteVoucher()
{
    if (isSaving() || !m_voucher)
        co_return;
    const QPointer<VoucherDetailControllerImp> self(this);
    setSaving(true);
    showLoadingOverlay();
    // The promotion is sent as it was given to the controller, without the changes made in the
    // form.
    const auto answer = co_await m_repository.deleteVoucher(*m_voucher);
    if (!self)
        co_return;
    setSaving(false);
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        refused(answer->reason);
        co_return;
    }
    showSnackBar(m_tr.t(QStringLiteral("promotion_deleteSuccess")), 2000, true);
    // Not awaited, so this task ends once the delete is answered, while the reload and the closing
    // of the page go on. refreshVouchers() keeps its own guard against a destroyed controller.
    refreshVouchers();
}

QCoro::Task<> VoucherDetailControllerImp::refreshVouchers(int extraBacks)
{
    const QPointer<VoucherDetailControllerImp> self(this);
    // A registered list is told to show its hint and reload, and the form is emptied only when the
    // reload is done. Without a list the form is emptied right away.
    if (VoucherListController *vouchers = list()) {
        vouchers->showHint();
        co_await vouchers->refreshList();
        if (!self)
            co_return;
    }
    clearData();
    if (m_isTablet)
        co_return;
    KeyBoard::hide();
    // The page and whatever it opened close after the message had a moment on screen.
    Router &router = m_router;
    // Taken as local references because going back may destroy this page and its controller, after
    // which the members can't be read. The loop below then works without `this`.
    UiBus &ui = m_ui;
    co_await m_clock.sleep(1000);
    if (!self)
        co_return;
    // Dialogs and sheets are closed first, one after another until none is left, so that going
    // back then acts on pages.
    while (ui.dismissTopDialog()) { }
    while (ui.closeTopSheet()) { }
    // The count includes the form itself: 0 goes back once, and 1 goes back twice, past the detail
    // page as well.
    for (int i = 0; i <= extraBacks; ++i)
        router.back();
    KeyBoard::hide();
}

void VoucherDetailControllerImp::clearData()
{
    // Puts the form back to what start() sets for a new promotion. loadHeader() is used so the
    // emptied fields don't show their messages. m_voucher is kept, so the detail page's texts stay
    // as they were.
    loadHeader(QString(), QString());
    // The goods lists go together with the tiers. Entries left behind would be shown on the next
    // tiers with the same index.
    m_tierBuyProducts.clear();
    m_tierBuyGroups.clear();
    m_tierGetProducts.clear();
    m_tierGetGroups.clear();
    m_status = 1;
    Q_EMIT statusChanged();
    m_startTime = m_clock.now();
    m_endTime = QDateTime();
    Q_EMIT datesChanged();
    m_type = std::nullopt;
    Q_EMIT promotionTypeChanged();
    m_conditions.clear();
    refreshTiers();
    Q_EMIT tiersChanged();
    Q_EMIT goodsChanged();
    setBirthday(true);
    setMonths({});
    setDays({});
    setWeekdays({});
    setIgnoreDayValues({});
    // Assigned directly and then redrawn, so one empty row remains to type in.
    m_timeSlots = {kPlaceholderSlot};
    refreshSlots();
    setAutoApply(true);
    setFixedQuantity(true);
}

void VoucherDetailControllerImp::cancel()
{
    clearData();
    // The form is emptied in either case; without a registered list nothing else happens.
    if (VoucherListController *vouchers = list()) {
        vouchers->onRefresh();
        vouchers->showHint();
    }
}

void VoucherDetailControllerImp::askDelete()
{
    // guarded() is asked last because it logs a refusal. A press that couldn't delete anything
    // then leaves no such entry.
    if (!m_voucher || isSaving() || !guarded(kCodeDelete))
        return;
    confirmDelete();
}

QUrl VoucherDetailControllerImp::menuPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Voucher/qml/promotion/voucherdetail/PromotionMenuSheet.qml"));
}

void VoucherDetailControllerImp::openMenu()
{
    // A second press while the menu is open does nothing. The flag is cleared by showMenu() once
    // the sheet has closed.
    if (!m_voucher || m_menuOpen)
        return;
    showMenu();
}

QCoro::Task<> VoucherDetailControllerImp::showMenu()
{
    SheetRequest request;
    request.component = menuPage();
    request.controller = this;
    request.title = QStringLiteral("label_menu");
    m_menuOpen = true;
    // The sheet is opened here but awaited further down, since its id has to be read while it is
    // open. That relies on the new sheet already being the last in the list when this call
    // returns.
    QCoro::Task<QVariant> shown = m_ui.showSheet(std::move(request));
    const QVariantList sheets = m_ui.sheets();
    // An id of 0 stands for no sheet, which is what closeMenu() tests.
    m_menuSheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    const QPointer<VoucherDetailControllerImp> self(this);
    co_await std::move(shown);
    if (!self)
        co_return;
    // Reached however the sheet was closed. If the user closed it, the id is still set and must be
    // forgotten, or closeMenu() would later ask for a sheet that is gone.
    m_menuSheetId = 0;
    m_menuOpen = false;
}

void VoucherDetailControllerImp::closeMenu()
{
    // The id is cleared before the close, so a second call does nothing. m_menuOpen is left to
    // showMenu(), which goes on when the sheet is gone.
    if (const quint64 id = std::exchange(m_menuSheetId, 0))
        m_ui.closeSheet(id);
}

void VoucherDetailControllerImp::menuApply()
{
    if (!m_voucher || !guarded(kCodeApply))
        return;
    // Reached only after the guard agreed, so a refusal leaves the menu open.
    closeMenu();
    PromotionApplyControllerImp::open(m_voucher, m_services);
}

void VoucherDetailControllerImp::menuDelete()
{
    if (!m_voucher || isSaving() || !guarded(kCodeDelete))
        return;
    closeMenu();
    confirmDelete();
}

void VoucherDetailControllerImp::confirmDelete()
{
    // The dialog may still be open when the page is gone, so its callback holds a guarded pointer.
    // deleteVoucher() tests the saving state again, because time passes before the user confirms.
    const QPointer<VoucherDetailControllerImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("promotion_confirmDelete"), QStringLiteral("promotion_confirm"), [self] {
            if (self)
                self->deleteVoucher();
        });
}

bool VoucherDetailControllerImp::guardApply()
{
    return m_voucher && guarded(kCodeApply);
}

void VoucherDetailControllerImp::edit()
{
    if (!m_voucher)
        return;
    // On a tablet the list shows the form in its other half, and without a list nothing happens.
    // On a phone the promotion travels as the route's argument, which forRoute() unpacks.
    if (m_isTablet) {
        if (VoucherListController *vouchers = list())
            vouchers->showUpdate(m_voucher);
        return;
    }
    m_router.push(kCreateRoute, routeArgument(m_voucher));
}

// ---- kind and tiers ----

void VoucherDetailControllerImp::chooseType(int code)
{
    const std::optional<PromotionTypeEnum::Value> kind = promotionTypeOf(code);
    // An unknown code changes nothing. Kind 300 can come with a loaded promotion, but it can't be
    // chosen here.
    if (!kind || *kind == PromotionTypeEnum::t300)
        return;
    // Confirming the kind that is already set keeps the tiers and their goods.
    if (kind != m_type) {
        // Another kind discards every tier and every chosen product or group.
        m_conditions = {PromotionCondition::fromType(*kind)};
        // Each list gets one empty entry to match the one new tier. With no entry at all,
        // applyPickedGoods() would find no place for the first pick.
        m_tierGetProducts = {{}};
        m_tierGetGroups = {{}};
        m_tierBuyProducts = {{}};
        m_tierBuyGroups = {{}};
        Q_EMIT goodsChanged();
    }
    m_type = kind;
    refreshTiers();
    Q_EMIT tiersChanged();
    Q_EMIT promotionTypeChanged();
}

bool VoucherDetailControllerImp::addTier()
{
    if (!m_type)
        return false;
    switch (*m_type) {
    case PromotionTypeEnum::t100:
    case PromotionTypeEnum::t102: {
        // The existing tiers have to pass their checks before another is added, and the failed
        // check has already shown its message.
        if (!(*m_type == PromotionTypeEnum::t100 ? validateType100() : validateType102()))
            return false;
        // The checks let the last tier stay open at the top. Once a tier follows it that is no
        // longer possible, because the new lower bound must lie above its upper bound.
        if (!m_conditions.isEmpty() && !m_conditions.last().maxValue) {
            fail(QStringLiteral("promotion_validateMaxValueNotEmpty"));
            return false;
        }
        // Kind 100 gives no goods, so its lists don't grow with the tiers. Kind 102 uses only the
        // two lists of given goods.
        if (*m_type == PromotionTypeEnum::t102) {
            m_tierGetProducts.append(QList<OrderProductMB>());
            m_tierGetGroups.append(QList<ProductGroup>());
        }
        break;
    }
    case PromotionTypeEnum::t200:
        if (!validateType200())
            return false;
        // Tiers of this kind name goods on both sides, so all four lists get an entry before the
        // rows are redrawn from them.
        m_tierBuyProducts.append(QList<OrderProductMB>());
        m_tierBuyGroups.append(QList<ProductGroup>());
        m_tierGetProducts.append(QList<OrderProductMB>());
        m_tierGetGroups.append(QList<ProductGroup>());
        break;
    case PromotionTypeEnum::t300: return false;
    }
    m_conditions.append(PromotionCondition::fromType(*m_type));
    refreshTiers();
    Q_EMIT tiersChanged();
    return true;
}

void VoucherDetailControllerImp::removeTier(int index)
{
    if (index < 0 || index >= m_conditions.size())
        return;
    // After a failed lookup a list may be shorter than the tiers, so the index is tested for each
    // list separately.
    const auto drop = [index](auto &lists) {
        if (index < lists.size())
            lists.removeAt(index);
    };
    // The lists this kind uses lose the same index as the tiers. If card 0 of three goes, tier 1
    // becomes tier 0 and its goods have to move with it.
    if (m_type == PromotionTypeEnum::t102) {
        drop(m_tierGetProducts);
        drop(m_tierGetGroups);
    } else if (m_type == PromotionTypeEnum::t200) {
        drop(m_tierBuyProducts);
        drop(m_tierBuyGroups);
        drop(m_tierGetProducts);
        drop(m_tierGetGroups);
    }
    m_conditions.removeAt(index);
    refreshTiers();
    Q_EMIT tiersChanged();
    Q_EMIT goodsChanged();
}

void VoucherDetailControllerImp::setTierNumber(int index, const QString &field, const QString &text)
{
    const std::optional<qint64> value = wholeOf(text);
    // The lower and upper bounds keep the full 64-bit value, while quantities are narrowed to int.
    // A field name that isn't known is logged and leaves the tier unchanged.
    editTier(index, [&](PromotionCondition &tier) {
        if (field == QLatin1String("minValue"))
            tier.minValue = value;
        else if (field == QLatin1String("maxValue"))
            tier.maxValue = value;
        else if (field == QLatin1String("getQuantity"))
            tier.getQuantity = narrow(value);
        else if (field == QLatin1String("buyQuantity"))
            tier.buyQuantity = narrow(value);
        else
            qCWarning(lcPromotion) << "no tier field" << field;
    });
}

void VoucherDetailControllerImp::setDiscountMode(int index, bool percent)
{
    editTier(index, [percent](PromotionCondition &tier) {
        // 0 stands for percent and 1 for an amount. Both values are emptied, so a 10 typed as
        // percent doesn't turn into an amount of 10.
        tier.discountType = percent ? 0 : 1;
        tier.discountPercent = std::nullopt;
        tier.discountValue = std::nullopt;
    });
}

QString VoucherDetailControllerImp::setDiscountText(int index, const QString &text)
{
    // The text is given back unchanged, so the field keeps what it shows.
    if (index < 0 || index >= m_conditions.size())
        return text;
    QString shown = text;
    const bool kind200 = m_type == PromotionTypeEnum::t200;
    editTier(index, [&](PromotionCondition &tier) {
        const std::optional<qint64> value = wholeOf(text);
        if (tier.discountType != 1) {
            // The value of the other mode is emptied, so a tier holds one kind of discount at a
            // time.
            tier.discountValue = std::nullopt;
            tier.discountPercent = narrow(value);
            // "150" is stored as 100, and "100" is returned for the field to show. "50" is stored
            // as 50 and returned as typed.
            if (value && *value > 100) {
                tier.discountPercent = 100;
                shown = QStringLiteral("100");
            }
            // A tier whose mode is neither 0 nor 1 becomes a percent tier with the first typed
            // value. refreshTiers() reports percent mode only for 0.
            if (kind200)
                tier.discountType = 0;
        } else {
            tier.discountPercent = std::nullopt;
            tier.discountValue = value;
            if (kind200)
                tier.discountType = 1;
        }
    });
    return shown;
}

QList<OrderProductMB> VoucherDetailControllerImp::excludedProductsFor(int index, bool buySide) const
{
    // Goods are held back only on the buy side of kind 200. The other cases offer everything.
    if (!buySide || m_type != PromotionTypeEnum::t200)
        return {};
    const QList<OrderProductMB> own = entryAt(m_tierBuyProducts, index);
    QList<OrderProductMB> out;
    for (const OrderProductMB &product : reduced(m_tierBuyProducts)) {
        // The tier's own products aren't held back, since the picker opens with them chosen. If
        // tier 0 buys A and tier 1 buys B, the result for tier 0 is B.
        const bool mine = std::any_of(own.cbegin(), own.cend(),
            [&](const OrderProductMB &p) { return p.productProductUnitId == product.productProductUnitId; });
        if (!mine)
            out << product;
    }
    return out;
}

QList<ProductGroup> VoucherDetailControllerImp::excludedGroupsFor(int index, bool buySide) const
{
    if (!buySide || m_type != PromotionTypeEnum::t200)
        return {};
    const QList<ProductGroup> own = entryAt(m_tierBuyGroups, index);
    QList<ProductGroup> out;
    for (const ProductGroup &group : reduced(m_tierBuyGroups)) {
        // The same rule for groups, compared by id: those of the other tiers are held back, and
        // the tier's own are not.
        const bool mine
            = std::any_of(own.cbegin(), own.cend(), [&](const ProductGroup &g) { return g.id == group.id; });
        if (!mine)
            out << group;
    }
    return out;
}

void VoucherDetailControllerImp::pickGoods(int index, bool buySide)
{
    pickGoodsFor(index, buySide);
}

QCoro::Task<> VoucherDetailControllerImp::pickGoodsFor(int index, bool buySide)
{
    if (m_picking || index < 0 || index >= m_conditions.size())
        co_return;
    // The buy side exists only for kind 200. For other kinds the request falls back to the given
    // goods, whatever the caller passed.
    const bool buy = buySide && m_type == PromotionTypeEnum::t200;
    const QPointer<VoucherDetailControllerImp> self(this);
    // The picker starts from the tier's current goods, plus those that other tiers already use.
    // The coroutine holds the shared pointer, so the picker lives until its answer has been
    // handled.
    auto picker = makeShared<ProductListControllerImp>(
        buy ? entryAt(m_tierBuyProducts, index) : entryAt(m_tierGetProducts, index),
        buy ? entryAt(m_tierBuyGroups, index) : entryAt(m_tierGetGroups, index), excludedProductsFor(index, buy),
        excludedGroupsFor(index, buy), m_services);
    // One picker at a time, registered while its sheet is open.
    auto *shown = m_registry.put<ProductListController>(picker);
    m_picking = true;
    const std::optional<ProductResponse> picked = co_await picker->open(pickerPage());
    if (m_registry.find<ProductListController>() == shown)
        m_registry.remove<ProductListController>();
    if (!self)
        co_return;
    m_picking = false;
    // Without a result the tier keeps its goods. The index was checked before the wait, so
    // applyPickedGoods() checks it again in case tiers were removed.
    if (picked)
        applyPickedGoods(index, buy, *picked);
}

void VoucherDetailControllerImp::applyPickedGoods(int index, bool buySide, const ProductResponse &picked)
{
    if (index < 0 || index >= m_conditions.size())
        return;
    auto &products = buySide ? m_tierBuyProducts : m_tierGetProducts;
    auto &groups = buySide ? m_tierBuyGroups : m_tierGetGroups;
    // A card whose entry is missing (a failed lookup) keeps its pick only where the lists line up.
    const auto setEntry = [index](auto &lists, const auto &value) {
        if (index < lists.size())
            lists[index] = value;
    };
    // Computed once before the edit. It is stored on the side that was picked, also for a product
    // type that the branches below don't handle.
    const QString content = VoucherString::getProductType(picked.productType);
    editTier(index, [&](PromotionCondition &tier) {
        (buySide ? tier.conditionBuyContent : tier.conditionGetContent) = content;
        QList<qint64> &unitIds = buySide ? tier.buyProductProductUnitId : tier.getProductProductUnitId;
        QList<qint64> &groupIds = buySide ? tier.buyProductGroupId : tier.getProductGroupId;
        // 0 means that groups were picked and 1 single products. Both id lists are emptied before
        // one is filled, so a side names either groups or products and not a mix.
        if (picked.productType == 0) {
            unitIds.clear();
            groupIds.clear();
            for (const ProductGroup &group : picked.productGroups)
                if (group.id)
                    groupIds << *group.id;
            // The goods lists are set inside the edit because editTier() redraws the rows right
            // after it, and the rows read these lists. The list of the other kind is emptied so
            // its old text doesn't remain.
            setEntry(products, QList<OrderProductMB>());
            setEntry(groups, picked.productGroups);
        } else if (picked.productType == 1) {
            groupIds.clear();
            unitIds.clear();
            for (const OrderProductMB &product : picked.products)
                unitIds << product.productProductUnitId;
            setEntry(groups, QList<ProductGroup>());
            setEntry(products, picked.products);
        }
    });
    Q_EMIT goodsChanged();
}

QString VoucherDetailControllerImp::goodsText(int index, bool buySide) const
{
    const QList<OrderProductMB> products = entryAt(buySide ? m_tierBuyProducts : m_tierGetProducts, index);
    const QList<ProductGroup> groups = entryAt(buySide ? m_tierBuyGroups : m_tierGetGroups, index);
    return VoucherString::getProductProductGroups(products, groups).value_or(QString());
}

void VoucherDetailControllerImp::refreshTiers()
{
    // The rows are copies, so this must run after a change to the tiers or to their goods lists.
    // All of them are rebuilt, because adding or removing a tier also changes the buttons of its
    // neighbours.
    QList<QVariantMap> rows;
    const int n = int(m_conditions.size());
    for (int i = 0; i < n; ++i) {
        const PromotionCondition &tier = m_conditions.at(i);
        const bool percent = tier.discountType == 0;
        rows << QVariantMap{{QStringLiteral("index"), i}, {QStringLiteral("minValue"), digits(tier.minValue)},
            {QStringLiteral("maxValue"), digits(tier.maxValue)},
            {QStringLiteral("getQuantity"), digits(tier.getQuantity)},
            {QStringLiteral("buyQuantity"), digits(tier.buyQuantity)}, {QStringLiteral("percentMode"), percent},
            {QStringLiteral("discountText"), percent ? digits(tier.discountPercent) : digits(tier.discountValue)},
            {QStringLiteral("getGoodsText"), goodsText(i, false)}, {QStringLiteral("buyGoodsText"), goodsText(i, true)},
            {QStringLiteral("showClose"), n >= 2}, {QStringLiteral("showAdd"), i == n - 1}};
    }
    m_tiersModel.setRows(rows);
}

// ---- validity and time conditions ----

QDate VoucherDetailControllerImp::today() const
{
    return m_clock.now().date();
}

void VoucherDetailControllerImp::chooseStartDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // The validity starts at the beginning of the chosen day, without a time of day.
    const QDateTime start(date, QTime(0, 0));
    setStartTime(start);
    // An end before the new start is removed and not moved. An end on the same day as the start is
    // kept.
    if (m_endTime.isValid() && date > m_endTime.date())
        setEndTime(QDateTime());
    // A promotion that starts later is set to not active. A start today or earlier leaves the
    // status as the user set it.
    if (date > today())
        setStatus(0);
    // Runs after both dates are settled, because it measures the chosen values against them.
    prune();
}

void VoucherDetailControllerImp::chooseEndDate(const QDate &date)
{
    if (!date.isValid())
        return;
    // The sheet offers only [start, start + 10 years]; a date outside is held to those bounds.
    const QDate end = std::clamp(date, endDateMin(), endDateMax());
    setEndTime(QDateTime(end, QTime(0, 0)));
    // The start may lie in the past, so the end can too. The promotion is over then and is set to
    // not active; an end today changes nothing.
    if (end < today())
        setStatus(0);
    prune();
}

void VoucherDetailControllerImp::clearEndDate()
{
    // Removing the end can only widen the validity, so no chosen value falls outside it and
    // prune() isn't needed.
    setEndTime(QDateTime());
}

void VoucherDetailControllerImp::prune()
{
    // Drops choices that the new validity no longer covers. The setters stay quiet when nothing
    // was dropped, so the page redraws only the fields that changed.
    setDays(keepOnly(m_days, DateTimeRange::getDayRange(m_startTime, m_endTime)));
    setMonths(keepOnly(m_months, DateTimeRange::getMonthRange(m_startTime, m_endTime)));
    setWeekdays(keepOnly(m_weekdays, DateTimeRange::getWeekdayRange(m_startTime, m_endTime)));
    QStringList ignore;
    for (const QString &day : std::as_const(m_ignoreDays)) {
        const QDate date = QDate::fromString(day, kDateWire);
        // A text that can't be read as a date is dropped here, since it can't be compared with the
        // validity.
        if (!date.isValid())
            continue;
        // Both ends belong to the validity. With a validity from the 1st to the 10th of a month,
        // excluded days on the 1st and 10th stay and the 11th goes. Without an end only the start
        // limits.
        if (date < m_startTime.date() || (m_endTime.isValid() && date > m_endTime.date()))
            continue;
        ignore << day;
    }
    setIgnoreDayValues(ignore);
}

void VoucherDetailControllerImp::openChoice(
    Choice choice, const QStringList &values, const QStringList &texts, const QStringList &chosen)
{
    // `values` and `texts` match by index. `chosen` is copied, so taps change the working copy and
    // the form's own values stay as they are until confirmChoice().
    m_choice = choice;
    m_choiceValues = values;
    m_choiceTexts = texts;
    m_choiceWorking = chosen;
    refreshChoices();
    Q_EMIT choicesChanged();
}

void VoucherDetailControllerImp::openTypeChoice()
{
    QStringList values, texts;
    // Kind 300 isn't offered, in line with chooseType(), which refuses it.
    for (PromotionTypeEnum::Value kind : {PromotionTypeEnum::t100, PromotionTypeEnum::t102, PromotionTypeEnum::t200}) {
        values << QString::number(promotion::promotionTypeCode(kind));
        texts << VoucherString::getPromotionType(kind, true);
    }
    openChoice(Choice::Type, values, texts, m_type ? QStringList{QString::number(promotionTypeCode())} : QStringList());
}

void VoucherDetailControllerImp::openMonthChoice()
{
    const QStringList values = DateTimeRange::getMonthRange(m_startTime, m_endTime);
    QStringList texts;
    // The word in front is for display only. The value stays the plain number, which is what the
    // form stores and sends.
    for (const QString &v : values)
        texts << m_tr.t(QStringLiteral("promotion_month")) + QLatin1Char(' ') + v;
    openChoice(Choice::Months, values, texts, m_months);
}

void VoucherDetailControllerImp::openDayChoice()
{
    const QStringList values = DateTimeRange::getDayRange(m_startTime, m_endTime);
    QStringList texts;
    for (const QString &v : values)
        texts << m_tr.t(QStringLiteral("promotion_day")) + QLatin1Char(' ') + v;
    openChoice(Choice::Days, values, texts, m_days);
}

void VoucherDetailControllerImp::openWeekdayChoice()
{
    // The same list serves as values and texts, because the form stores weekdays by their labels.
    // They become codes only when the record is built.
    const QStringList values = DateTimeRange::getWeekdayRange(m_startTime, m_endTime);
    openChoice(Choice::Weekdays, values, values, m_weekdays);
}

void VoucherDetailControllerImp::toggleChoice(int row)
{
    if (row < 0 || row >= m_choiceValues.size())
        return;
    const QString value = m_choiceValues.at(row);
    // The kind is a single choice: a tap replaces it, and tapping the chosen row again doesn't
    // clear it. The other sheets turn a row on and off.
    if (m_choice == Choice::Type) {
        m_choiceWorking = {value};
    } else if (m_choiceWorking.contains(value)) {
        m_choiceWorking.removeAll(value);
    } else {
        m_choiceWorking << value;
        // Keeps the numbers in order while rows are tapped: "2" added after "10" moves before it.
        // Weekdays are left in the order of the taps and are sorted on confirming.
        if (m_choice == Choice::Months || m_choice == Choice::Days)
            sortNumeric(m_choiceWorking);
    }
    refreshChoices();
}

void VoucherDetailControllerImp::confirmChoice()
{
    // The sheet counts as closed before anything is written back, so a second confirm finds None
    // and changes nothing.
    const Choice choice = std::exchange(m_choice, Choice::None);
    switch (choice) {
    case Choice::Type:
        // Nothing is selected when no kind was set and none was tapped, and then the form stays
        // without a kind.
        if (!m_choiceWorking.isEmpty())
            chooseType(m_choiceWorking.first().toInt());
        break;
    case Choice::Months: setMonths(m_choiceWorking); break;
    case Choice::Days: setDays(m_choiceWorking); break;
    case Choice::Weekdays: {
        QStringList sorted = m_choiceWorking;
        // Labels would sort by letter, so the day behind each label is compared. The working copy
        // is in the order of the taps.
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const QString &a, const QString &b) { return WeekDays::dayOf(a) < WeekDays::dayOf(b); });
        setWeekdays(sorted);
        break;
    }
    case Choice::None: break;
    }
    // The title depends on the open sheet and is empty from here on, so this signal is needed even
    // when no value changed.
    Q_EMIT choicesChanged();
}

void VoucherDetailControllerImp::refreshChoices()
{
    QList<QVariantMap> rows;
    for (qsizetype i = 0; i < m_choiceValues.size(); ++i)
        rows << QVariantMap{{QStringLiteral("value"), m_choiceValues.at(i)},
            {QStringLiteral("text"), m_choiceTexts.value(i)},
            {QStringLiteral("selected"), m_choiceWorking.contains(m_choiceValues.at(i))}};
    m_choicesModel.setRows(rows);
}

void VoucherDetailControllerImp::setTimeSlotStart(int row, int hour, int minute)
{
    if (row < 0 || row >= m_timeSlots.size())
        return;
    // Only the start half is replaced. From "-" and 8:05 comes "08:05-", and an end that was
    // already set is kept. The order of the two times isn't checked here, so either half can be
    // picked first.
    m_timeSlots[row] = timeText(hour, minute) + QLatin1Char('-') + halvesOf(m_timeSlots.at(row)).second;
    refreshSlots();
}

void VoucherDetailControllerImp::setTimeSlotEnd(int row, int hour, int minute)
{
    if (row < 0 || row >= m_timeSlots.size())
        return;
    // The counterpart for the end: "08:05-" with 11:30 becomes "08:05-11:30".
    m_timeSlots[row] = halvesOf(m_timeSlots.at(row)).first + QLatin1Char('-') + timeText(hour, minute);
    refreshSlots();
}

void VoucherDetailControllerImp::removeTimeSlot(int row)
{
    if (row < 0 || row >= m_timeSlots.size())
        return;
    // Read before the removal. Removing the only row leaves an empty one in its place, so the form
    // still has a row to type in.
    const bool onlyRow = m_timeSlots.size() == 1;
    m_timeSlots.removeAt(row);
    if (onlyRow)
        m_timeSlots << kPlaceholderSlot;
    refreshSlots();
}

bool VoucherDetailControllerImp::addTimeSlot()
{
    if (m_timeSlots.isEmpty())
        return false;
    // Only the last row is looked at. Earlier rows may have been edited since they were added, and
    // validateTimeSlots() checks them all when saving.
    const auto [start, end] = halvesOf(m_timeSlots.last());
    if (start.isEmpty() || end.isEmpty())
        return false;
    // An incomplete row is refused silently above, as its add button isn't shown, while a wrong
    // order of times gets a message.
    if (minutesOf(end) <= minutesOf(start)) {
        fail(QStringLiteral("promotion_invalidTime"));
        return false;
    }
    // Sorted before the empty row is added: its start counts as 0 minutes, so it would otherwise
    // move to the front. "13:00-15:00" and "08:00-11:30" change places, at 780 and 480 minutes.
    std::stable_sort(m_timeSlots.begin(), m_timeSlots.end(),
        [](const QString &a, const QString &b) { return minutesOf(halvesOf(a).first) < minutesOf(halvesOf(b).first); });
    m_timeSlots << kPlaceholderSlot;
    refreshSlots();
    return true;
}

void VoucherDetailControllerImp::refreshSlots()
{
    QList<QVariantMap> rows;
    const int n = int(m_timeSlots.size());
    for (int i = 0; i < n; ++i) {
        const auto [start, end] = halvesOf(m_timeSlots.at(i));
        // A row can be removed as soon as one half is set. The add button needs the last row with
        // both halves, so an empty row isn't followed by another.
        rows << QVariantMap{{QStringLiteral("value"), m_timeSlots.at(i)}, {QStringLiteral("start"), start},
            {QStringLiteral("end"), end}, {QStringLiteral("showRemove"), !start.isEmpty() || !end.isEmpty()},
            {QStringLiteral("showAdd"), i == n - 1 && !start.isEmpty() && !end.isEmpty()},
            {QStringLiteral("isFirst"), i == 0}};
    }
    m_slotsModel.setRows(rows);
}

void VoucherDetailControllerImp::setIgnoreDates(const QVariantList &dates)
{
    QList<QDate> picked;
    for (const QVariant &v : dates) {
        const QDate date = v.toDate();
        // Values that aren't dates and repeated dates are skipped, so each excluded day gets one
        // chip.
        if (date.isValid() && !picked.contains(date))
            picked << date;
    }
    // Sorted as dates before they become text, so the chips run from the earliest day to the
    // latest.
    std::sort(picked.begin(), picked.end());
    QStringList values;
    for (const QDate &date : std::as_const(picked))
        values << date.toString(kDateWire);
    setIgnoreDayValues(values);
}

void VoucherDetailControllerImp::removeIgnoreDay(int row)
{
    if (row < 0 || row >= m_ignoreDays.size())
        return;
    // A copy is changed and handed to the setter. Changing the member directly would make both
    // sides equal, and the setter would skip the redraw and the signal.
    QStringList values = m_ignoreDays;
    values.removeAt(row);
    setIgnoreDayValues(values);
}

void VoucherDetailControllerImp::clearIgnoreDays()
{
    setIgnoreDayValues({});
}

void VoucherDetailControllerImp::refreshIgnore()
{
    QList<QVariantMap> rows;
    for (const QString &day : std::as_const(m_ignoreDays))
        rows << QVariantMap{
            {QStringLiteral("value"), day}, {QStringLiteral("text"), VoucherString::revertDateTime(day)}};
    m_ignoreModel.setRows(rows);
}

// ---- the detail page's texts ----

QVariantMap VoucherDetailControllerImp::voucherRecord() const
{
    return m_voucher ? m_voucher->toVariantMap() : QVariantMap();
}

QVariantList VoucherDetailControllerImp::detailLines() const
{
    if (!m_voucher)
        return {};
    // The lines come from the promotion that was given, so changes typed into a form don't appear
    // here.
    const VoucherResponse &v = *m_voucher;
    return {line(m_tr.t(QStringLiteral("promotion_promotionCode")), v.code.value_or(QString())),
        line(m_tr.t(QStringLiteral("promotion_promotionName")), v.name),
        line(m_tr.t(QStringLiteral("promotion_status")), VoucherString::getStatusVoucher(v.status)),
        line(m_tr.t(QStringLiteral("promotion_applyTime")),
            VoucherString::getApplyTime(v.startTime, v.endTime, QStringLiteral("dd/MM/yyyy"))),
        line(m_tr.t(QStringLiteral("promotion_applyMonth")),
            VoucherString::getExtTimeCondition(v.extTimeConditions, kMonths)),
        line(m_tr.t(QStringLiteral("promotion_applyDay")),
            VoucherString::getExtTimeCondition(v.extTimeConditions, kDays)),
        line(
            m_tr.t(QStringLiteral("promotion_applyWeekday")), VoucherString::getWeekdaysCondition(v.extTimeConditions)),
        line(m_tr.t(QStringLiteral("promotion_applyTimeslot")),
            VoucherString::getExtTimeCondition(v.extTimeConditions, kTimeSlots)),
        line(m_tr.t(QStringLiteral("promotion_applyIgnore")), VoucherString::getIgnoreCondition(v.extTimeConditions))};
}

QString VoucherDetailControllerImp::conditionHeading() const
{
    return VoucherString::getPromotionType(m_voucher ? m_voucher->promotionType() : std::nullopt);
}

QVariantList VoucherDetailControllerImp::conditionCards() const
{
    if (!m_voucher)
        return {};
    const QString vnd = m_tr.t(QStringLiteral("bills_vnd"));
    // A missing amount is written as 0 with the currency unit. The upper bound avoids this below:
    // a missing one is left empty, because it means no limit and not 0.
    const auto money = [&](const std::optional<qint64> &value) {
        return CurrencyUtils::formatCurrencyForeign(double(value.value_or(0))) + vnd;
    };
    const auto plain = [](const auto &value) { return value ? QString::number(*value) : QString(); };
    const int kind = m_voucher->type.value_or(0);
    QVariantList cards;
    const QList<PromotionCondition> &tiers = m_voucher->conditions;
    for (int i = 0; i < tiers.size(); ++i) {
        const PromotionCondition &t = tiers.at(i);
        // The goods come from the working lists at this tier's index, but only those whose ids the
        // given promotion names are kept. A goods list changed in the form therefore can't add
        // foreign goods to the card.
        const auto goods = [&](bool buySide) {
            const QList<qint64> &unitIds = buySide ? t.buyProductProductUnitId : t.getProductProductUnitId;
            const QList<qint64> &groupIds = buySide ? t.buyProductGroupId : t.getProductGroupId;
            QList<OrderProductMB> products;
            for (const OrderProductMB &p : entryAt(buySide ? m_tierBuyProducts : m_tierGetProducts, i))
                if (unitIds.contains(p.productProductUnitId))
                    products << p;
            QList<ProductGroup> groups;
            for (const ProductGroup &g : entryAt(buySide ? m_tierBuyGroups : m_tierGetGroups, i))
                if (g.id && groupIds.contains(*g.id))
                    groups << g;
            return VoucherString::getProductProductGroups(products, groups).value_or(QString());
        };
        const QString minLine = m_tr.t(QStringLiteral("promotion_minValue"));
        const QString maxLine = m_tr.t(QStringLiteral("promotion_maxValue"));
        const QString discountLine = m_tr.t(QStringLiteral("promotion_discountValue"));
        const QString percentText = plain(t.discountPercent) + m_tr.t(QStringLiteral("bills_percentSpace"));
        const QString amountText = CurrencyUtils::formatCurrency(double(t.discountValue.value_or(0))) + vnd;
        QVariantList rows;
        // The kind decides which rows a card has. Another kind gets no rows, but its card is still
        // added, so cards and tiers keep the same count.
        if (kind == 100) {
            rows << line(minLine, money(t.minValue)) << line(maxLine, t.maxValue ? money(t.maxValue) : QString())
                 << line(discountLine, t.discountType == 0 ? percentText : amountText);
        } else if (kind == 102) {
            rows << line(minLine, money(t.minValue)) << line(maxLine, t.maxValue ? money(t.maxValue) : QString())
                 << line(m_tr.t(QStringLiteral("promotion_getQuantity")), plain(t.getQuantity))
                 << line(m_tr.t(QStringLiteral("promotion_getProduct")), goods(false));
        } else if (kind == 200) {
            rows << line(m_tr.t(QStringLiteral("promotion_buyQuantity")), plain(t.buyQuantity))
                 << line(m_tr.t(QStringLiteral("promotion_buyProduct")), goods(true))
                 << line(discountLine, t.discountType == 0 ? percentText : amountText)
                 << line(m_tr.t(QStringLiteral("promotion_getQuantity")), plain(t.getQuantity))
                 << line(m_tr.t(QStringLiteral("promotion_getProduct")), goods(false));
        }
        if (kind == 100 || kind == 102 || kind == 200)
            rows << line(m_tr.t(QStringLiteral("promotion_note")), t.desc.value_or(QString()));
        // Wrapped in a QVariant so the rows go in as one entry. Adding the list itself would
        // append its rows one by one and lose the division into cards.
        cards << QVariant(rows);
    }
    return cards;
}

QVariantList VoucherDetailControllerImp::detailOptions() const
{
    if (!m_voucher)
        return {};
    const auto option = [this](const char *name, const char *key, bool checked) {
        return QVariantMap{{QStringLiteral("name"), QLatin1String(name)},
            {QStringLiteral("label"), m_tr.t(QLatin1String(key))}, {QStringLiteral("checked"), checked}};
    };
    const VoucherResponse &v = *m_voucher;
    const auto &options = v.differentExtConditions;
    QVariantList rows{option("birthday", "promotion_applyBirthday", v.birthday())};
    // A missing flag is shown unticked here, whereas start() opens the form with it on. A
    // promotion without a type matches neither branch and shows the birthday row alone.
    if (v.type == 100)
        rows << option("autoApply", "promotion_autoApply", options && options->autoApplyVoucher.value_or(false));
    else if (v.type == 200)
        rows << option("fixedQuantity", "promotion_fixedQuantity", options && options->isFixedQuantity.value_or(false));
    return rows;
}

QVariantList VoucherDetailControllerImp::historyCards() const
{
    // A promotion without a usage history gives an empty tab, the same as no promotion.
    if (!m_voucher || !m_voucher->historyUsage)
        return {};
    const QString vnd = m_tr.t(QStringLiteral("bills_vnd"));
    QVariantList cards;
    for (const HistoryUsage &use : *m_voucher->historyUsage) {
        // Wrapped in a QVariant for the same reason as the condition cards: one entry per use,
        // holding its own rows.
        cards << QVariant(QVariantList{line(m_tr.t(QStringLiteral("promotion_promotionCode")), use.billCode),
            line(m_tr.t(QStringLiteral("promotion_time")), use.createTime),
            line(m_tr.t(QStringLiteral("promotion_customer")), use.customerName),
            line(m_tr.t(QStringLiteral("promotion_applyCompany")), use.companyName),
            line(m_tr.t(QStringLiteral("promotion_billValue")),
                CurrencyUtils::formatCurrencyForeign(use.billValue) + vnd),
            line(m_tr.t(QStringLiteral("promotion_discountValue")),
                CurrencyUtils::formatCurrencyForeign(use.voucherValue) + vnd)});
    }
    return cards;
}

} // namespace qorv::promotion
