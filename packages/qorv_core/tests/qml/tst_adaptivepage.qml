import QtQuick
import QtTest
import Qorv.Core

// The adaptive page: the layout AppConfig's tablet rule picks, swapped when the view crosses the
// breakpoint, both layouts bound to the page's controller, and the page's focus handed on.
TestCase {
    id: tc
    name: "AdaptivePage"
    when: windowShown
    visible: true
    width: 400
    height: 800

    QtObject {
        id: sharedController
        property int taps: 0
    }

    Component {
        id: page
        AdaptivePage {
            id: root
            objectName: "samplePage"
            property QtObject controller: sharedController
            width: 300
            height: 400
            phone: Component {
                FocusScope {
                    objectName: "samplePageM"
                    property QtObject controller: root.controller
                    // As a layout that handles keys does (the back key of a form).
                    focus: true
                    Item {
                        objectName: "samplePageM_field"
                        focus: true
                    }
                }
            }
            wide: Component {
                Item {
                    objectName: "samplePageW"
                    property QtObject controller: root.controller
                }
            }
        }
    }

    function cleanup() {
        AppConfig.viewSize = Qt.size(390, 844)
    }

    function test_layoutBySize_data() {
        return [
            { tag: "phone portrait", size: Qt.size(390, 844), layout: "samplePageM" },
            { tag: "phone landscape", size: Qt.size(844, 390), layout: "samplePageM" },
            { tag: "shortest side at the breakpoint", size: Qt.size(600, 1000), layout: "samplePageM" },
            { tag: "shortest side past the breakpoint", size: Qt.size(601, 1000), layout: "samplePageW" },
            { tag: "desktop", size: Qt.size(1280, 800), layout: "samplePageW" },
        ]
    }
    function test_layoutBySize(data) {
        AppConfig.viewSize = data.size
        const p = createTemporaryObject(page, tc)
        verify(p)
        compare(p.layout.objectName, data.layout)
        compare(p.layout.controller, sharedController)
        // The layout fills the page.
        compare(p.layout.width, p.width)
        compare(p.layout.height, p.height)
        verify(findChild(p, "samplePage_layout"))
    }

    function test_crossingTheBreakpointSwapsTheLayout() {
        AppConfig.viewSize = Qt.size(390, 844)
        const p = createTemporaryObject(page, tc)
        compare(p.layout.objectName, "samplePageM")
        const phoneLayout = p.layout
        // A resize that stays on the phone side keeps the layout made.
        AppConfig.viewSize = Qt.size(400, 900)
        compare(p.layout, phoneLayout)
        AppConfig.viewSize = Qt.size(1280, 800)
        compare(p.layout.objectName, "samplePageW")
        compare(p.layout.controller, sharedController)
        AppConfig.viewSize = Qt.size(390, 844)
        compare(p.layout.objectName, "samplePageM")
    }

    function test_focusGoesIntoTheLayout() {
        AppConfig.viewSize = Qt.size(390, 844)
        const p = createTemporaryObject(page, tc)
        p.forceActiveFocus()
        verify(findChild(p, "samplePageM_field").activeFocus)
    }
}
