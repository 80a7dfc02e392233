import QtQuick
import QtTest
import Qorv.Shared

// The app bar's back arrow goes through the leave guard of its page, whatever the page calls it.
TestCase {
    id: testCase
    name: "BackGuard"
    when: windowShown
    visible: true
    width: 390
    height: 300

    Component {
        id: pageComponent
        QORVBackButton {
            property alias bar: bar
            width: 390
            height: 300
            isCustomBack: true
            QORVBackgroundAppBar {
                id: bar
                objectName: "guardedBar"
                width: 390
            }
        }
    }

    SignalSpy { id: backSpy; signalName: "customBack" }

    function test_arrowAsksTheGuard_data() {
        return [
            { tag: "the guard's own name", name: "backButtonGuard" },
            { tag: "a page's own name", name: "configPageM" },
        ]
    }

    function test_arrowAsksTheGuard(data) {
        const page = createTemporaryObject(pageComponent, testCase, { objectName: data.name })
        backSpy.target = page
        backSpy.clear()
        mouseClick(findChild(page, "guardedBar_back"))
        compare(backSpy.count, 1)
    }
}
