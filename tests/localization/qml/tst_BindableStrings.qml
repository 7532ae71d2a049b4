import QtQuick
import QtTest

TestCase {
    id: testCase
    name: "BindableStrings"
    when: windowShown

    Text { id: label; text: strings.MainPageViewAllGames }
    Text { id: keyword; text: strings.and }
    Text { id: irregular; text: strings.PlayerDetailsTranferHighest }

    function cleanup() {
        languages.setLanguage("en")
    }

    function test_boundTextShowsTheKeyText() {
        compare(label.text, languages.text("MainPageViewAllGames"))
        compare(keyword.text, languages.text("and"))
        compare(irregular.text, languages.text("PlayerDetailsTranferHighest"))
        verify(label.text.length > 0)
        verify(label.text !== "MainPageViewAllGames")
    }

    function test_followsASwitchOnTheMainThread() {
        const english = label.text
        languages.setLanguage("qps-ploc")
        // announced before the call returned
        compare(label.text, languages.text("MainPageViewAllGames"))
        verify(label.text !== english)
        verify(label.text.startsWith("["))
        languages.setLanguage("en")
        compare(label.text, english)
    }

    function test_followsASwitchFromAWorkerThread() {
        const english = label.text
        languages.setLanguageFromWorker("qps-ploc")
        // announced later, by the main thread's event loop
        compare(label.text, english)
        tryVerify(function() { return label.text === languages.text("MainPageViewAllGames") })
        verify(label.text.startsWith("["))
        compare(keyword.text, languages.text("and"))
    }
}
