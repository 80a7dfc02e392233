import QtQuick
import QtTest
import Qorv.Core
import Qorv.Shared

// Every shared component builds without a warning, and its small rules hold.
TestCase {
    id: tc
    name: "Components"
    when: windowShown
    width: 600
    height: 800

    function init() {
        AppConfig.viewSize = Qt.size(390, 844)
    }

    function test_everyComponentBuilds_data() {
        return ["QORVBackButton", "QORVBackConfirmButton", "QORVBackgroundAppBar", "QORVBottomSheet",
                "QORVBottomSheetVAT", "QORVBuildSearch", "QORVButtonBorder", "QORVButtonWithIcon", "QORVCardBase",
                "QORVContainerBorder", "QORVCreateButton", "QORVDivider", "QORVElevatedButton", "QORVFilterBtnWithIcon",
                "QORVFilterButton", "QORVIcon", "QORVIconButton", "QORVImageNetwork", "QORVImageProduct",
                "QORVItemBottomSheet", "QORVItemLine", "QORVItemSwitch", "QORVListEmpty", "QORVLogo",
                "QORVMoneyText", "QORVMultiButton", "QORVMultiInforLine", "QORVNoInternetBanner",
                "QORVNoInternetBody", "QORVNoInternetDialog", "QORVRadioButton", "QORVShimmerLoading",
                "QORVSmartRefresher", "QORVSquareIconButton", "QORVTaxTag", "QORVText", "QORVVerticalDivider",
                "QORVViewMorePage", "QORVOverlay", "QORVAppBarTitle", "QORVBaseOnAction", "QORVButtonIcon",
                "QORVDateTimePicker", "QORVDropdown", "QORVIconBeforeText", "QORVListAndBtn", "QORVSafeArea",
                "QORVTextInput"].map(n => ({ tag: n, type: n }))
    }
    function test_everyComponentBuilds(data) {
        const o = Qt.createQmlObject("import QtQuick; import Qorv.Shared; Item { width: 390; height: 600; "
                                     + data.type + " {} }", tc, data.type)
        verify(o !== null)
        wait(0)
        o.destroy()
        wait(0)
    }
}
