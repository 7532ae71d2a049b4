import QtQuick
import QtTest
import Qorvalynx.Views

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: ratingComponent
        RatingBar { numberOfStars: 5; ratingValue: 2 }
    }
    Component {
        id: infoComponent
        InfoView { width: 300; text: "Promotion" }
    }
    SignalSpy { id: ratingSpy; signalName: "ratingChanged" }

    TestCase {
        name: "SharedControls"
        when: windowShown

        function checkedStars(bar) {
            var panel = findChild(bar, "StackRootPanel")
            var result = []
            for (var i = 0; i < panel.children.length; ++i)
                result.push(panel.children[i].checked)
            return result
        }

        function test_ratingIsClampedToZeroToFive() {
            var bar = createTemporaryObject(ratingComponent, root)
            bar.ratingValue = 7
            compare(bar.ratingValue, 5)
            bar.ratingValue = -1
            compare(bar.ratingValue, 0)
            bar.ratingValueHover = 9
            compare(bar.ratingValueHover, 5)
        }

        function test_hoverPreviewsAndAClickChoosesAStar() {
            var bar = createTemporaryObject(ratingComponent, root)
            ratingSpy.target = bar
            ratingSpy.clear()
            compare(checkedStars(bar), [true, true, false, false, false])
            var panel = findChild(bar, "StackRootPanel")
            bar.StarPointerEntered(panel.children[2])
            compare(checkedStars(bar), [true, true, true, false, false])
            bar.StackPanelPointerExited()
            compare(checkedStars(bar), [true, true, false, false, false])

            waitForRendering(bar)
            mouseClick(panel.children[3])
            compare(bar.ratingValue, 4)
            compare(checkedStars(bar), [true, true, true, true, false])
            compare(ratingSpy.count, 1)
        }

        function test_aNewNumberOfStarsReplacesTheStars() {
            var bar = createTemporaryObject(ratingComponent, root)
            bar.numberOfStars = 3
            compare(checkedStars(bar).length, 3)
            bar.heightValue = 40
            compare(findChild(bar, "StackRootPanel").children[0].height, 40)
        }

        function test_infoLineShowsItsTextAndHidesThePicture() {
            var info = createTemporaryObject(infoComponent, root)
            var text = findChild(info, "TextBlock")
            compare(text.text, "Promotion")
            info.text = null
            compare(text.text, "")
            compare(info.imageVisible, true)
            info.imageVisibility = false
            compare(info.imageVisible, false)
            info.imageVisibility = 0
            compare(info.imageVisible, true, "the Visible value of a view model's visibility")
            info.imageVisibility = 1
            compare(info.imageVisible, false)
        }
    }
}
