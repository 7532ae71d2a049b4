import QtQuick
import QtTest
import Qorvalynx.Tests 1.0

Item {
    id: root
    width: 200
    height: 200

    BindingProbe {
        id: probe
    }

    Text {
        id: label
        text: probe.Name
    }

    property bool handlerOnMainThread: false
    property int changes: 0

    // PascalCase signals are connected from script (Connections maps handlers to camelCase names).
    Component.onCompleted: probe.NameChanged.connect(function() {
        root.changes += 1
        root.handlerOnMainThread = probe.IsOnMainThread()
    })

    Column {
        Repeater {
            id: list
            model: probe.Rows
            delegate: Text {
                required property var item
                required property string typeName
                text: typeName + ":" + item.Title
            }
        }
    }

    TestCase {
        name: "Binding"
        when: windowShown

        function test_valueSetOnWorkerReachesTheBindingOnTheMainThread() {
            probe.SetNameOnWorker("Derby")
            tryCompare(label, "text", "Derby")
            compare(root.changes, 1)
            verify(root.handlerOnMainThread)
            verify(probe.LastNameChangeOnMainThread)
        }

        function test_mergedRowsShowTheirItemAndTypeName() {
            probe.MergeRows(["first", "second"])
            tryCompare(list, "count", 2)
            compare(list.itemAt(0).text, "BindingRow:first")
            probe.MergeRows(["changed", "second"])
            compare(list.count, 2)
            tryCompare(list.itemAt(0), "text", "BindingRow:changed")
        }
    }
}
