import QtQuick
import QtTest
import Qorv.Core
import Qorv.Shared

// The connection banner: hidden online, the red band while offline (a tap shows the two hints,
// a second hides them), the green band only in the back-online window after a reconnection.
TestCase {
    id: tc
    name: "Banner"
    when: windowShown
    visible: true
    width: 390
    height: 400

    Component {
        id: banner
        QORVNoInternetBanner { width: 390 }
    }

    function hints(b) {
        let n = 0
        const walk = (item) => {
            for (let i = 0; i < item.children.length; ++i) {
                const c = item.children[i]
                if (c.objectName === "noInternetBanner_hint" && c.visible)
                    ++n
                walk(c)
            }
        }
        walk(b)
        return n
    }

    function test_states() {
        AppConfig.showOnline = true
        AppConfig.isOffline = false
        const b = createTemporaryObject(banner, tc)
        // A fresh start: online, nothing lost yet.
        compare(b.visible, false)
        compare(b.height, 0)
        // Offline (the watcher clears the back-online flag first).
        AppConfig.showOnline = false
        AppConfig.isOffline = true
        compare(b.visible, true)
        compare(b.onlineLook, false)
        compare(findChild(b, "noInternetBanner_text").text, "Bạn đang không kết nối đến hệ thống Tillora")
        compare(hints(b), 0)
        mouseClick(b)
        compare(hints(b), 2)
        mouseClick(b)
        compare(hints(b), 0)
        // Still offline while the flag is set again: never the online look.
        AppConfig.showOnline = true
        compare(b.onlineLook, false)
        AppConfig.showOnline = false
        // Back online: the green band for the window, then nothing.
        AppConfig.isOffline = false
        AppConfig.showOnline = true
        compare(b.visible, true)
        compare(b.onlineLook, true)
        compare(findChild(b, "noInternetBanner_text").text, "Đã kết nối mạng")
        AppConfig.showOnline = false
        compare(b.visible, false)
        compare(b.height, 0)
    }
}
