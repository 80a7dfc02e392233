import QtQuick
import QtTest
import Qorv.Shared

TestCase {
    name: "Divider"
    when: windowShown

    Component {
        id: divider
        QORVDivider {}
    }

    function test_height() {
        const d = createTemporaryObject(divider, this)
        compare(d.height, 1)
    }
}
