import QtQuick
import QtTest
import Qorvalynx.Controls

Item {
    id: root
    width: 400
    height: 400

    QtObject {
        id: command
        property bool allowed: true
        property int runs: 0
        function canExecute(parameter) { return allowed }
        function execute(parameter) { runs++ }
    }
    // A command whose run moves the button on, as a bound state does when the command changes it.
    QtObject {
        id: unmuteCommand
        property var button: null
        function canExecute(parameter) { return true }
        function execute(parameter) { button.currentState = ThreeStateAppBarButton.State1 }
    }
    Component {
        id: threeStateComponent
        ThreeStateButton {
            width: 40; height: 40
            state1ImageSource: Qt.resolvedUrl("images/one.svg")
            state2ImageSource: Qt.resolvedUrl("images/two.svg")
            state3ImageSource: Qt.resolvedUrl("images/three.svg")
        }
    }
    Component {
        id: appBarComponent
        ThreeStateAppBarButton {
            state1Label: "Follow"
            state1Content: "+"
            state2Content: "-"
            state3Label: "Muted"
            state3Content: "x"
        }
    }
    Component {
        id: favoritesComponent
        FavoritesButton {
            width: 40; height: 40
            inFavoritesImageSource: Qt.resolvedUrl("images/in.svg")
        }
    }
    Component {
        id: textComponent
        AnimatedTextBlock { width: 200; height: 30; text: "one" }
    }
    Component {
        id: contentComponent
        CustomContentControl {
            width: 100; height: 40
            contentTemplate: Component { Text { property var modelData; text: modelData ? modelData : "" } }
        }
    }
    Component {
        id: emptyStateComponent
        EmptyStateView {
            width: 300
            imageSize: 100
            header: "Nothing here"
            subheader: "Come back later"
        }
    }
    Component {
        id: smallControlsComponent
        Column {
            property alias button: button
            property alias badge: badge
            property alias menuItem: menuItem
            CustomButton {
                id: button
                text: "Go"
                backgroundColor: "white"
                disabledBackground: "grey"
                pressedForeground: "red"
                cornerRadius: 4
            }
            WDLIcon { id: badge; fill: "green"; text: "W" }
            CustomMenuFlyoutItem { id: menuItem; text: "Mute" }
        }
    }
    SignalSpy { id: tapSpy; signalName: "tap" }
    Component { id: signalSpyComponent; SignalSpy {} }
    SignalSpy { id: stateTapSpy }

    TestCase {
        name: "CustomControls"
        when: windowShown

        function test_threeStateButtonRunsTheCommandOfTheCurrentState() {
            command.runs = 0
            command.allowed = true
            var button = createTemporaryObject(threeStateComponent, root, { state2Command: command })
            tapSpy.target = button
            tapSpy.clear()
            stateTapSpy.target = button
            stateTapSpy.signalName = "state2Tap"
            stateTapSpy.clear()
            button.currentState = ThreeStateButton.State2
            compare(button.isInState2, true)
            mouseClick(button)
            compare(command.runs, 1)
            compare(tapSpy.count, 1)
            compare(stateTapSpy.count, 1)
            compare(button.currentState, ThreeStateButton.State2, "a click never moves the state")

            command.allowed = false
            button.Click()
            compare(command.runs, 1)
            compare(tapSpy.count, 2, "taps are raised whether or not the command runs")
            compare(stateTapSpy.count, 2)
            button.state2Command = null
            button.Click()
            compare(stateTapSpy.count, 3)
        }

        function test_theTapIsTheClickedStatesEvenWhenTheCommandMovesTheState() {
            var button = createTemporaryObject(appBarComponent, root, { state2Command: unmuteCommand })
            unmuteCommand.button = button
            var state1Taps = createTemporaryObject(signalSpyComponent, root, { target: button, signalName: "state1Tap" })
            var state2Taps = createTemporaryObject(signalSpyComponent, root, { target: button, signalName: "state2Tap" })
            button.currentState = ThreeStateAppBarButton.State2
            button.Click()
            compare(button.currentState, ThreeStateAppBarButton.State1)
            compare(state2Taps.count, 1)
            compare(state1Taps.count, 0)
        }

        function test_threeStateButtonShowsTheImageOfItsState() {
            var button = createTemporaryObject(threeStateComponent, root, { currentState: ThreeStateButton.State3 })
            var image = findChild(button, "PART_Image")
            compare(image.source, Qt.resolvedUrl("images/three.svg"), "a state set before the template shows once it applies")
            button.currentState = ThreeStateButton.State1
            button.state2ImageSource = Qt.resolvedUrl("images/two-b.svg")
            compare(image.source, Qt.resolvedUrl("images/one.svg"))
            button.currentState = ThreeStateButton.State2
            compare(image.source, Qt.resolvedUrl("images/two-b.svg"))
        }

        function test_appBarButtonKeepsThePreviousLabelWhenTheStateHasNone() {
            var button = createTemporaryObject(appBarComponent, root)
            compare(button.label, "Follow")
            compare(button.content, "+")
            button.currentState = ThreeStateAppBarButton.State2
            compare(button.content, "-")
            compare(button.label, "Follow")
            button.state2Content = "--"
            compare(button.content, "--")
            button.currentState = ThreeStateAppBarButton.State3
            compare(button.label, "Muted")
            compare(button.content, "x")
        }

        function test_favoritesButtonRunsAddOrRemove() {
            var add = Qt.createQmlObject("import QtQuick; QtObject { property int runs: 0; function execute(p) { runs++ } }", root)
            var remove = Qt.createQmlObject("import QtQuick; QtObject { property int runs: 0; function execute(p) { runs++ } }", root)
            var button = createTemporaryObject(favoritesComponent, root, { addToFavoritesCommand: add, removeFromFavoritesCommand: remove })
            var image = findChild(button, "PART_Image")
            compare(image.source, "", "no picture for the current value")
            button.Click()
            compare(add.runs, 1)
            button.isInFavorites = true
            compare(image.source, Qt.resolvedUrl("images/in.svg"))
            button.Click()
            compare(remove.runs, 1)
            compare(add.runs, 1)
        }

        function test_animatedTextFadesOutThenIn() {
            var block = createTemporaryObject(textComponent, root)
            var part = findChild(block, "PART_TextBlock")
            tryCompare(part, "text", "one")
            tryCompare(part, "opacity", 1)
            // The opacity at the moment the text changes: the new text comes in only once the old
            // one has faded out, whatever the pace of the animation here.
            var opacityAtSwitch = []
            var record = function() { opacityAtSwitch.push(part.opacity) }
            part.textChanged.connect(record)
            block.text = "two"
            compare(part.text, "one", "the old text stays while it fades out")
            tryCompare(part, "text", "two")
            compare(opacityAtSwitch, [0])
            tryCompare(part, "opacity", 1)
            part.textChanged.disconnect(record)

            block.text = "three"
            wait(50)
            block.text = "four"
            tryCompare(part, "text", "four")
            tryCompare(part, "opacity", 1)

            block.text = ""
            tryCompare(part, "text", "")
            compare(part.opacity, 1, "an empty text is shown at full opacity at once")
        }

        function test_contentHostDropsItsTemplateWhileEmpty() {
            var host = createTemporaryObject(contentComponent, root, { content: "first" })
            var presenter = findChild(host, "ContentPresenter")
            compare(presenter.item.text, "first")
            host.content = null
            compare(host.presentedTemplate, null)
            compare(presenter.item, null)
            host.content = "second"
            verify(host.presentedTemplate !== null)
            compare(presenter.item.text, "second")
        }

        function test_emptyStateHidesThePictureWhenSpaceIsShort() {
            var view = createTemporaryObject(emptyStateComponent, root, { height: 400 })
            var image = findChild(view, "PART_Image")
            var container = findChild(view, "PART_Container")
            waitForItemPolished(container)
            verify(container.height > 100)
            // Picture and texts need more than 75 % of the height: hidden at once.
            view.height = container.height / 0.8
            compare(image.visible, false)
            compare(image.opacity, 0)
            waitForItemPolished(container)
            // Exactly 75 % still hides.
            view.height = (container.height + image.height) / 0.75
            compare(image.visible, false)
            // Room again: back 20 ms later, fading in.
            view.height = 400
            compare(image.visible, false)
            tryCompare(image, "visible", true)
            tryCompare(image, "opacity", 1)
            // A size change that allows the picture, superseded at once by one that does not.
            waitForItemPolished(container)
            view.height = 500
            view.height = container.height / 0.8
            wait(60)
            compare(image.visible, false)
        }

        function test_smallStyledControlsTakeTheirLookFromTheirProperties() {
            var column = createTemporaryObject(smallControlsComponent, root)
            var button = column.button
            compare(button.background.color, Qt.color("white"))
            compare(button.background.radius, 4)
            button.enabled = false
            compare(button.background.color, Qt.color("grey"))
            compare(button.currentForeground, button.foregroundColor, "an unset look colour falls back to the normal one")
            compare(findChild(column.badge, "PART_Ellipse").color, Qt.color("green"))
            compare(findChild(column.badge, "PART_TextBlock").text, "W")
            compare(column.menuItem.text, "Mute")
        }

        function test_emptyStateHeaderCollapsesOnlyForNull() {
            var view = createTemporaryObject(emptyStateComponent, root, { height: 400 })
            var header = findChild(view, "PART_HeaderTextBlock")
            view.header = null
            compare(header.visible, false)
            view.header = ""
            compare(header.visible, true)
        }

        // The texts show what the view is given; the action button shows only with an action text
        // and its click runs the action command.
        function test_emptyStateShowsItsTextsAndRunsItsAction() {
            var view = createTemporaryObject(emptyStateComponent, root, { height: 400 })
            compare(findChild(view, "PART_HeaderTextBlock").text, "Nothing here")
            var button = findChild(view, "PART_ActionButton")
            compare(button.visible, false)
            var spy = createTemporaryObject(signalSpyComponent, root, { target: view, signalName: "actionInvoked" })
            view.actionText = "Try again"
            compare(button.visible, true)
            compare(button.text, "Try again")
            mouseClick(button)
            compare(spy.count, 1)
        }
    }
}
