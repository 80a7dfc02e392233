/*
 * Holds the form of one processing area and derives from it what the page shows. Product edits go
 * to the working list; m_products is only its filtered view, so a change to the working list or
 * the search text must be followed by filterListProduct(). The loaded list keeps the products as
 * they were read, and isDataChanged() compares the two lists and the name. The setters emit the
 * signals that make the page read derived values such as the title again.
 */
#include "processingareadetailctrl.h"

#include "platform/tr/tr.h"

#include <QHash>

namespace qorv {

namespace {
/// One text per value of a product record, so that equal records meet in a hash.
QString valueKey(const ProductAreaModel &p)
{
    // The separator keeps neighbouring fields apart: without it, ids 1 and 23 would give the same
    // text as 12 and 3. The selected flag is not in the key, so a tick alone does not make a
    // record differ.
    const QChar sep(0x1f);
    return QString::number(p.id) + sep + QString::number(p.comId) + sep + QString::number(p.processingAreaId) + sep
        + QString::number(p.productProductUnitId) + sep + p.code2 + sep + p.name + sep + p.unit + sep + p.searchName;
}
} // namespace

QString ProcessingAreaDetailCtrl::title() const
{
    if (isTabletLayout() && m_showDefaultScreen)
        return QString();
    return m_tr.t(
        hasSelectedArea() ? QStringLiteral("processingArea_areaDetail") : QStringLiteral("processingArea_createArea"));
}

QString ProcessingAreaDetailCtrl::saveButtonText() const
{
    return m_tr.t(
        hasSelectedArea() ? QStringLiteral("processingArea_update") : QStringLiteral("processingArea_createArea"));
}

void ProcessingAreaDetailCtrl::setNameText(const QString &text)
{
    if (m_nameText == text)
        return;
    m_nameText = text;
    // A blank text leaves the message standing, so it goes only once something is typed.
    if (!text.trimmed().isEmpty())
        setNameError(QString());
    Q_EMIT nameTextChanged();
    Q_EMIT formChanged();
}

void ProcessingAreaDetailCtrl::setNameError(const QString &text)
{
    if (m_nameError == text)
        return;
    m_nameError = text;
    Q_EMIT nameErrorChanged();
}

int ProcessingAreaDetailCtrl::stateCode() const
{
    return enumCode(m_state);
}

int ProcessingAreaDetailCtrl::settingCode() const
{
    return enumCode(m_setting);
}

void ProcessingAreaDetailCtrl::setSelectedArea(std::optional<AreaModel> area)
{
    m_selectedArea = std::move(area);
    Q_EMIT modeChanged();
    // isDataChanged() depends on the selected area too, so the form signal goes out with the mode
    // signal.
    Q_EMIT formChanged();
}

void ProcessingAreaDetailCtrl::setShowDefaultScreen(bool on)
{
    if (m_showDefaultScreen == on)
        return;
    m_showDefaultScreen = on;
    Q_EMIT modeChanged();
}

void ProcessingAreaDetailCtrl::setState(AreaStatusEnum state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void ProcessingAreaDetailCtrl::setSetting(AreaSettingEnum setting)
{
    if (m_setting == setting)
        return;
    m_setting = setting;
    Q_EMIT settingChanged();
}

void ProcessingAreaDetailCtrl::setWorkingList(QList<ProductAreaModel> products)
{
    m_workingList = std::move(products);
    Q_EMIT formChanged();
}

void ProcessingAreaDetailCtrl::setLoadedList(QList<ProductAreaModel> products)
{
    m_loadedList = std::move(products);
    Q_EMIT formChanged();
}

bool ProcessingAreaDetailCtrl::isDataChanged() const
{
    if (!m_selectedArea)
        return false;
    if (m_selectedArea->name.value_or(QString()) != m_nameText.trimmed())
        return true;
    if (m_loadedList.size() != m_workingList.size())
        return true;
    // The same units in another order are no change: only a unit the area did not hold is.
    QSet<QString> distinct;
    for (const ProductAreaModel &p : m_loadedList)
        distinct.insert(valueKey(p));
    for (const ProductAreaModel &p : m_workingList)
        distinct.insert(valueKey(p));
    // With A, B loaded, a working list B, A gives 2 distinct keys, not more than 2, so no change;
    // A, C gives 3, so a change.
    return distinct.size() > m_loadedList.size();
}

void ProcessingAreaDetailCtrl::mapDataToUI(
    const std::optional<AreaModel> &area, const QList<ProductAreaModel> &products)
{
    const std::optional<qint64> given = area ? std::optional<qint64>(area->id) : std::nullopt;
    const std::optional<qint64> selected = m_selectedArea ? std::optional<qint64>(m_selectedArea->id) : std::nullopt;
    // Data of another area must not reach the form. Two absent areas count as equal, so a new
    // area's form passes.
    if (given != selected)
        return;
    // A field the area lacks keeps the form's value, so the form is reset first when it switches
    // areas.
    if (area && area->name)
        setNameText(*area->name);
    if (area && area->active)
        setState(*area->active);
    if (area && area->setting)
        setSetting(*area->setting);
    // Appended, not replaced: a caller that reloads must empty the working list first, or 3
    // products would become 6.
    if (!products.isEmpty())
        setWorkingList(m_workingList + products);
    filterListProduct();
}

void ProcessingAreaDetailCtrl::resetController()
{
    setNameText(QString());
    // Needed apart from the name: setNameText() with a blank text does not clear the message.
    setNameError(QString());
    setSearchText(QString());
    setSearching(false);
    setState(AreaStatusEnum::active);
    setSetting(AreaSettingEnum::printer);
    m_products.clear();
    setWorkingList({});
    // The list as loaded belongs to the area left: the next one's answer brings its own.
    setLoadedList({});
}

void ProcessingAreaDetailCtrl::filterListProduct()
{
    const QString wanted = ProductAreaModel::searchFormOf(searchText());
    if (wanted.isEmpty()) {
        m_products.setItems(m_workingList);
        return;
    }
    QList<ProductAreaModel> shown;
    for (const ProductAreaModel &p : std::as_const(m_workingList)) {
        if (p.searchName.contains(wanted))
            shown.append(p);
    }
    m_products.setItems(std::move(shown));
}

void ProcessingAreaDetailCtrl::filter(const QString &text)
{
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    filterListProduct();
}

void ProcessingAreaDetailCtrl::updateListProductOfArea(const QList<ProductAreaModel> &products)
{
    setWorkingList(products);
    // The search text stays, so picked products that do not match it are held but not shown.
    filterListProduct();
}

void ProcessingAreaDetailCtrl::removeProductConfirmed(qint64 id)
{
    if (m_selectedArea && m_workingList.size() == 1) {
        // An existing area keeps at least one product; a new one is checked when it is saved.
        showSnackBar(m_tr.t(QStringLiteral("processingArea_cannotDeleleLastProduct"),
                         {{QStringLiteral("productName"), m_workingList.first().name}}),
            2000, false);
        return;
    }
    QList<ProductAreaModel> kept;
    for (const ProductAreaModel &p : std::as_const(m_workingList)) {
        if (p.id != id)
            kept.append(p);
    }
    setWorkingList(std::move(kept));
    filterListProduct();
}

} // namespace qorv
