/*
 * Opens the application's dialogs as real QML views in a test window and works them as a user
 * would: texts, buttons, stars, check box and lists. The presenter makes each view by name, with a
 * view model where one is needed; a test either owns the dialog it created or finds the open one
 * through CurrentOpenDialog. Bindings and closing need the event loop, so Pump runs between an
 * action and its check. Most tests end by asking that the QML engine gave no warnings.
 */
#include "PageViewTestSupport.h"

#include "viewmodels/home/HomeTestSupport.h"

#include "api/model/PlayerStatisticGroup.h"
#include "api/model/Team.h"
#include "api/model/UserProfile.h"
#include "localization/Strings.h"
#include "controls/CustomContentDialog.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/async/WaitFor.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/services/ContentDialogHooks.h"
#include "services/dialogs/DialogService.h"
#include "viewmodels/shell/FeedbackDialogViewModel.h"
#include "viewmodels/player/PlayerStatisticsGroupDetailsDialogViewModel.h"
#include "viewmodels/team/TeamFollowedDialogViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"
#include "viewmodels/competition/TournamentFollowedDialogViewModel.h"
#include "views/common/DialogViewPresenter.h"
#include "views/common/RatingBar.h"

#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>

using namespace Qorvalynx;
using namespace Qorvalynx::Tests::PageViews;
using namespace Qt::StringLiterals;
using Qorvalynx::Tests::TextOf;
using Controls::CustomContentDialog;
using Views::Dialogs::DialogViewPresenter;

namespace {

// A command from markup's point of view: counts its runs.
class DialogCountingCommand : public QObject
{
    Q_OBJECT
public:
    // The methods below are invokable so that QML and the dialog can call them by name, without a
    // command base class.
    int runs = 0;
    Q_INVOKABLE bool CanExecute(const QVariant&) const { return true; }
    Q_INVOKABLE void Execute(const QVariant&) { ++runs; }
};

// A list item that can be selected, or not.
class DialogSelectableRow : public QObject, public ViewModels::ISelectable
{
    Q_OBJECT
public:
    explicit DialogSelectableRow(bool canSelect) : _canSelect(canSelect) {}
    bool CanSelect() const override { return _canSelect; }
    // Counts every call without looking at _canSelect, so a caller that failed to ask CanSelect
    // first would show up in the count.
    void OnSelected() override { ++selections; }
    int selections = 0;

private:
    bool _canSelect;
};

// Adds a window, a QML engine and the dialog presenter to the home fixture, whose fake data
// service the feedback test uses.
struct DialogViewsFixture : Tests::Home::HomeFixture
{
    std::unique_ptr<ViewHost> host;
    std::shared_ptr<DialogViewPresenter> presenter;

    void SetUp() override
    {
        HomeFixture::SetUp();
        host = std::make_unique<ViewHost>(800, 600);
        // Dialogs need a window to open in, so it is set before the presenter can make any.
        CustomContentDialog::SetDefaultWindow(&host->window);
        presenter = DialogViewPresenter::Install(&host->engine);
    }

    void TearDown() override
    {
        // Takes the hook away first, so nothing can open another dialog while the fixture is being
        // taken down.
        Services::ContentDialogHooks::SetShow({});
        // A test that stopped early may leave its dialog open. It is hidden and the events are run
        // while window and engine still exist.
        if (auto* open = CustomContentDialog::CurrentOpenDialog())
            open->Hide();
        Pump();
        // The presenter was given a pointer to the host's engine, so it goes before the host.
        presenter.reset();
        host.reset();
        CustomContentDialog::SetDefaultWindow(nullptr);
        HomeFixture::TearDown();
    }

    void ExpectNoWarnings() const
    {
        // The warnings themselves are printed on failure, one to a line.
        EXPECT_TRUE(host->warnings.isEmpty()) << host->warnings.join(u'\n').toStdString();
    }
};

} // namespace

TEST_F(DialogViewsFixture, TheMessageDialogShowsItsTitleAndMessageAndItsButtonRunsTheCommand)
{
    std::unique_ptr<CustomContentDialog> dialog(presenter->CreateMessageDialog(u"Offline"_s, u"No connection."_s));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title().toString(), u"Offline"_s);
    // The message is read from the text item in the view, so this covers the markup as well as the
    // presenter.
    EXPECT_EQ(TextOf(dialog.get(), u"MessageTextBlock"_s), u"No connection."_s);

    DialogCountingCommand command;
    dialog->SetPrimaryButtonText(u"OK"_s);
    dialog->SetPrimaryButtonCommand(&command);
    dialog->Show();
    Pump();
    ASSERT_TRUE(dialog->IsOpen());
    dialog->PressPrimaryButton();
    Pump();
    EXPECT_EQ(command.runs, 1);
    EXPECT_FALSE(dialog->IsOpen());
    ExpectNoWarnings();
}

// The dialog service's messages (feedback, favourites, highlights, the service's notices) are the
// message dialog view, open when the service's call returns, their texts shown as they are.
TEST_F(DialogViewsFixture, EveryMessageOfTheDialogServiceIsTheMessageDialogView)
{
    // The service gets the presenter from the container, as the application's own code would, and
    // not the fixture's pointer.
    Services::DialogService dialogs(Infrastructure::IoC::Resolve<Services::IMessageDialogPresenter>());
    int continued = 0;
    int cancelled = 0;
    Async::WaitFor(dialogs.ShowMessageDialog(u"Offline"_s, u"<b>No</b> connection. <img src=\"x\">"_s, u"Continue"_s,
                                             [&] { ++continued; }, u"Cancel"_s, [&] { ++cancelled; }));

    // Here the dialog belongs to nobody in the test and is deleted after closing, hence the
    // guarded pointer.
    QPointer<CustomContentDialog> dialog = CustomContentDialog::CurrentOpenDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(dialog->objectName(), u"MessageDialogView"_s);
    EXPECT_EQ(dialog->Title().toString(), u"Offline"_s);
    EXPECT_EQ(dialog->PrimaryButtonText(), u"Continue"_s);
    EXPECT_EQ(dialog->SecondaryButtonText(), u"Cancel"_s);
    auto* message = dialog->findChild<QQuickItem*>(u"MessageTextBlock"_s);
    ASSERT_TRUE(message);
    // The tags must come back letter for letter, as part of the text.
    EXPECT_EQ(message->property("text").toString(), u"<b>No</b> connection. <img src=\"x\">"_s);
    EXPECT_EQ(message->property("textFormat").toInt(), 0) << "Text.PlainText: a service's markup is never interpreted";

    dialog->PressPrimaryButton();
    // Deletion comes some time after the button press, so the test waits for it, for two seconds
    // at most.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 2000)) << "a closed message dialog is deleted";
    EXPECT_EQ(continued, 1);
    // Each button runs its own callback and no other: closing through Continue must not count as a
    // cancel.
    EXPECT_EQ(cancelled, 0);
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, FourOrFiveStarsRateAtOnceAndFewerDoNothing)
{
    // Pairs of stars and expected runs; the line between them lies between 3 (nothing) and 4
    // (rates).
    for (const auto& [stars, runs] : { std::pair { 3, 0 }, std::pair { 4, 1 }, std::pair { 5, 1 }, std::pair { 1, 0 } }) {
        std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"RateReminderDialogView"_s));
        ASSERT_TRUE(dialog);
        DialogCountingCommand command;
        dialog->SetPrimaryButtonCommand(&command);
        auto* ratingBar = dialog->findChild<QObject*>(u"RatingBar"_s);
        ASSERT_TRUE(ratingBar);
        ratingBar->setProperty("ratingValue", stars);
        // Calls the view's handler by name with the bar as sender, in place of a user's click.
        QMetaObject::invokeMethod(dialog.get(), "ratingBar_OnRatingChanged", Q_ARG(QVariant, QVariant::fromValue(ratingBar)));
        EXPECT_EQ(command.runs, runs) << stars << " stars";
        // Another sender is not the rating bar.
        QMetaObject::invokeMethod(dialog.get(), "ratingBar_OnRatingChanged", Q_ARG(QVariant, QVariant::fromValue<QObject*>(&command)));
        // The bar still holds its stars here, so with 4 or 5 a handler that ignored the sender
        // would run the command a second time.
        EXPECT_EQ(command.runs, runs);
        // The command is declared after the dialog and so is destroyed before it; the dialog has
        // to let go of it first.
        dialog->SetPrimaryButtonCommand(nullptr);
    }
    ExpectNoWarnings();
}

// The reminder draws five empty stars, each named for screen readers; a click on the fourth rates.
TEST_F(DialogViewsFixture, TheRateReminderDrawsItsStarsAndAClickOnFourRates)
{
    std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"RateReminderDialogView"_s));
    ASSERT_TRUE(dialog);
    DialogCountingCommand command;
    dialog->SetPrimaryButtonCommand(&command);
    // The click further down is sent to the window, which therefore has to be shown as well as the
    // dialog.
    host->window.show();
    dialog->Show();
    Pump();
    auto* ratingBar = dialog->findChild<UserControls::RatingBar*>(u"RatingBar"_s);
    ASSERT_TRUE(ratingBar);
    const QList<QQuickItem*> stars = ratingBar->Stars();
    ASSERT_EQ(stars.size(), 5);
    for (int i = 0; i < stars.size(); ++i) {
        EXPECT_FALSE(stars[i]->property("checked").toBool());
        // A star without width would still be found by name but could not be seen or clicked.
        EXPECT_GT(stars[i]->width(), 0);
        EXPECT_TRUE(stars[i]->isVisible());
        // Accessible.name is an attached property, which property() cannot read, so it is
        // evaluated as an expression in the star's own context.
        QQmlExpression name(qmlContext(stars[i]), stars[i], u"Accessible.name"_s);
        EXPECT_EQ(name.evaluate().toString(), u"%1 of 5 stars"_s.arg(i + 1)) << i;
    }
    // Index 3 is the fourth star. Its middle is mapped to scene coordinates, since the click is
    // given in the window's.
    const QPointF centre = stars[3]->mapToScene(QPointF(stars[3]->width() / 2, stars[3]->height() / 2));
    QTest::mouseClick(&host->window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    Pump();
    EXPECT_EQ(ratingBar->RatingValue(), 4);
    EXPECT_EQ(command.runs, 1);
    dialog->SetPrimaryButtonCommand(nullptr);
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, TheFollowedDialogNamesTheTeamAndKeepsTheChoiceNotToShowItAgain)
{
    auto viewModel = std::make_shared<ViewModels::Dialogs::TeamFollowedDialogViewModel>();
    auto team = std::make_shared<API::Model::Team>();
    team->Name = u"Rovers"_s;
    // The team is set before the view is made, so the title and message are right from the first
    // binding.
    viewModel->SetTeam(team);
    std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"TeamFollowedDialogView"_s, viewModel.get()));
    ASSERT_TRUE(dialog);
    Pump();
    EXPECT_EQ(dialog->Title().toString(), u"Rovers"_s);
    EXPECT_TRUE(TextOf(dialog.get(), u"FollowedMessage"_s).contains(u"Rovers"_s));

    auto* checkBox = dialog->findChild<QQuickItem*>(u"DontShowAgainCheckBox"_s);
    ASSERT_TRUE(checkBox);
    EXPECT_FALSE(viewModel->DontShowAgainChecked());
    QMetaObject::invokeMethod(checkBox, "toggle");
    // In Qt Quick Controls a toggle from code does not send toggled, which is kept for the user's
    // own action, so the signal is sent by hand for the view's handler.
    QMetaObject::invokeMethod(checkBox, "toggled");
    EXPECT_TRUE(viewModel->DontShowAgainChecked());
    ExpectNoWarnings();
}

// The dialog names the league as its page does (by its unique name when the record has that
// alone, else by its name), also after the league's item is gone: the page may rebuild it while
// the dialog is open.
TEST_F(DialogViewsFixture, TheLeagueFollowedDialogNamesTheLeagueAsItsPageDoes)
{
    struct Case
    {
        QString Name, UniqueName, Shown;
    };
    // Only the third row sets both names, and to different texts, so it alone shows which of them
    // wins.
    const Case cases[] = {
        {u"Hesperia Premier League"_s, {}, u"Hesperia Premier League"_s},
        {{}, u"Hesperia Premier League"_s, u"Hesperia Premier League"_s},
        {u"Premier League, Group A"_s, u"Premier League"_s, u"Premier League"_s},
    };
    for (const Case& c : cases) {
        auto league = std::make_shared<ViewModels::Items::TournamentViewModel>();
        league->SetName(c.Name);
        league->SetUniqueName(c.UniqueName);
        auto viewModel = std::make_shared<ViewModels::Dialogs::TournamentFollowedDialogViewModel>();
        // The parameter holds a plain pointer and does not keep the league alive.
        ViewModels::Dialogs::TournamentFollowedDialogViewModel::ActivationParameter parameter{league.get()};
        viewModel->SetActivationParameter(&parameter);
        // Drops the test's reference before the dialog exists. From here the view model has to
        // manage with what it took when the parameter was set.
        league.reset();
        std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"TournamentFollowedDialogView"_s, viewModel.get()));
        ASSERT_TRUE(dialog);
        Pump();
        EXPECT_EQ(dialog->Title().toString(), c.Shown);
        // The full stop is part of the check: "following Premier League." is not found in
        // "following Premier League, Group A.", so the longer name cannot pass by sharing its
        // beginning.
        EXPECT_TRUE(TextOf(dialog.get(), u"FollowedMessage"_s).contains(u"following "_s + c.Shown + u'.'))
            << TextOf(dialog.get(), u"FollowedMessage"_s).toStdString();
    }
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, AViewModelsDialogOpensThroughTheHookAndClosesWithItsButton)
{
    auto viewModel = std::make_shared<ViewModels::Dialogs::TeamFollowedDialogViewModel>();
    Services::ContentDialogHooks::Show(u"TeamFollowedDialogView"_s, viewModel);
    Pump();
    // The hook returns no dialog, so the test asks for the one now open.
    auto* open = CustomContentDialog::CurrentOpenDialog();
    ASSERT_TRUE(open);
    EXPECT_EQ(open->objectName(), u"TeamFollowedDialogView"_s);
    open->PressPrimaryButton();
    // Lets the closing finish; only then is there no current dialog.
    Pump();
    EXPECT_EQ(CustomContentDialog::CurrentOpenDialog(), nullptr);
    // A name without a view opens nothing.
    Services::ContentDialogHooks::Show(u"NoSuchDialogView"_s, viewModel);
    EXPECT_EQ(CustomContentDialog::CurrentOpenDialog(), nullptr);
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, ATopPlayerThatCanBeSelectedIsOpenedAndClosesTheDialog)
{
    std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"TopPlayerCategoryDialogView"_s));
    ASSERT_TRUE(dialog);
    dialog->Show();
    Pump();
    // The view offers its command as a property; the test runs it with a row, as the list in the
    // view would on a click.
    auto* command = dialog->property("itemSelectedCommand").value<QObject*>();
    ASSERT_TRUE(command);

    DialogSelectableRow locked(false);
    QMetaObject::invokeMethod(command, "Execute", Q_ARG(QVariant, QVariant::fromValue<QObject*>(&locked)));
    Pump();
    // A row that cannot be selected is left alone, and the dialog stays open for another choice.
    EXPECT_EQ(locked.selections, 0);
    EXPECT_TRUE(dialog->IsOpen());

    DialogSelectableRow player(true);
    QMetaObject::invokeMethod(command, "Execute", Q_ARG(QVariant, QVariant::fromValue<QObject*>(&player)));
    Pump();
    EXPECT_EQ(player.selections, 1);
    // Opening the player and closing the dialog belong together: one Execute does both.
    EXPECT_FALSE(dialog->IsOpen());
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, TheFeedbackDialogSendsALongEnoughTextAndStaysOpenUntilItArrived)
{
    auto viewModel = std::make_shared<ViewModels::Dialogs::FeedbackDialogViewModel>();
    std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"FeedbackDialogView"_s, viewModel.get()));
    ASSERT_TRUE(dialog);
    dialog->Show();
    Pump();
    ASSERT_TRUE(dialog->IsOpen());
    auto* description = dialog->findChild<QObject*>(u"DescriptionField"_s);
    auto* status = dialog->findChild<QObject*>(u"FeedbackStatusText"_s);
    ASSERT_TRUE(description && status);
    // Too short: Send is off and the dialog says what it needs.
    description->setProperty("text", u"Hi"_s);
    Pump();
    EXPECT_FALSE(dialog->IsPrimaryButtonEnabled());
    // The hint is filled in with 5. "Hi" has two characters and is refused, while "Great app" with
    // nine is taken.
    EXPECT_EQ(status->property("text").toString(), Localization::Strings::FeedbackViewDescriptionHint().arg(5));
    // Presses the button although it is disabled: neither a call to the service nor a closed
    // dialog may follow.
    dialog->PressPrimaryButton();
    Pump();
    EXPECT_TRUE(data->Calls.isEmpty());
    EXPECT_TRUE(dialog->IsOpen());

    description->setProperty("text", u"Great app"_s);
    Pump();
    // What is typed in the field reaches the view model through the binding, and the button is
    // enabled in the same pass.
    EXPECT_EQ(viewModel->Description(), u"Great app"_s);
    EXPECT_TRUE(dialog->IsPrimaryButtonEnabled());
    // The service does not take it: the dialog stays, with the text and the reason.
    data->AppFeedbackResult.reset();
    dialog->PressPrimaryButton();
    Pump();
    // Exactly one call: the press with the short text has added none.
    ASSERT_EQ(data->Calls.size(), 1);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(status->property("text").toString(), Localization::Strings::FeedbackViewSendFailed());
    // The text is kept so that the user can press Send again without retyping it.
    EXPECT_EQ(description->property("text").toString(), u"Great app"_s);
    // Taken: the dialog closes.
    data->AppFeedbackResult = std::make_shared<API::Model::UserProfile>();
    dialog->PressPrimaryButton();
    Pump();
    // The second call is the retry, sent from the same dialog with the text left in it.
    EXPECT_EQ(data->Calls.size(), 2);
    EXPECT_FALSE(dialog->IsOpen());
    ExpectNoWarnings();
}

TEST_F(DialogViewsFixture, TheStatisticsGroupDialogListsTheGroupsStatistics)
{
    auto group = std::make_shared<API::Model::PlayerStatisticGroup>();
    group->GroupName = u"attack"_s;
    // Each pair is a key and the label shown for it, and the values below are stored under the
    // same keys: "goals" leads to the label "Goals" and the value "12". The order of this list is
    // the order of the rows.
    group->StatisticsItems = QList<std::pair<QString, QString>> { { u"goals"_s, u"Goals"_s }, { u"assists"_s, u"Assists"_s } };
    API::JsonMap<QString> values;
    values.Set(u"goals"_s, u"12"_s);
    values.Set(u"assists"_s, u"3"_s);
    group->StatisticsValues = values;
    auto viewModel = std::make_shared<ViewModels::Dialogs::PlayerStatisticsGroupDetailsDialogViewModel>();
    viewModel->SetActivationParameter(group);

    std::unique_ptr<CustomContentDialog> dialog(presenter->Create(u"PlayerStatisticsGroupDetailsDialogView"_s, viewModel.get()));
    ASSERT_TRUE(dialog);
    dialog->Show();
    Pump();
    auto* list = dialog->findChild<QQuickItem*>(u"StatisticsList"_s);
    ASSERT_TRUE(list);
    // One row for each statistic in the group.
    EXPECT_EQ(list->property("count").toInt(), 2);
    QQuickItem* first = nullptr;
    // A list view makes the items of its rows only when it is laid out, so the dialog had to be
    // shown and the events run before row 0 can be asked for.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
    const QStringList texts = VisibleTexts(first);
    // Row 0 is goals, so its texts must hold "12"; the "3" for assists belongs to the next row.
    EXPECT_TRUE(texts.contains(u"12"_s)) << texts.join(u',').toStdString();
    ExpectNoWarnings();
}

#include "DialogViewsTest.moc"
