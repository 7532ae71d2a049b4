/*
 * Builds and opens the options flyout for a match row, and composes the sentence a screen reader
 * speaks for such a row. A tap goes through FavoritesButton_OnState2Tap, which checks the sender,
 * to OpenFavoritesOptions, which loads the flyout markup and fills it with a menu from
 * FavoritesOptionsMenu::Create. The menu is a child of the flyout, and its rows and commands are
 * children of the menu, so closing the flyout frees them together. The spoken name is separate and
 * works from the texts passed in alone.
 */
#include "FavoritesOptionsMenu.h"

#include "api/model/Event.h"
#include "api/model/Team.h"
#include "api/model/Tournament.h"
#include "data/favorites/FavoritesHelper.h"
#include "foundation/infrastructure/IEventAggregator.h"
#include "foundation/infrastructure/IViewModelFactory.h"
#include "foundation/infrastructure/IoC.h"
#include "foundation/infrastructure/QmlCallGuard.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/contexts/TypedContexts.h"
#include "foundation/resources/Assets.h"
#include "foundation/resources/PackageUri.h"
#include "localization/Strings.h"
#include "viewmodels/common/EventViewModel.h"
#include "viewmodels/common/TeamViewModel.h"
#include "viewmodels/common/TournamentViewModel.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QQmlEngine>
#include <QQmlInfo>
#include <QQuickWindow>

#include <functional>

namespace Qorvalynx::Resources {

using ViewModels::Items::EventViewModel;

namespace {

QUrl PackageImage(const QString& address)
{
    return PackageUri::Resolve(QUrl(address));
}

// Uses the registered factory when there is one, else a new default one, so the menu can be built
// without that registration.
std::shared_ptr<Infrastructure::IViewModelFactory> OptionsFactory()
{
    using Infrastructure::IoC;
    if (IoC::IsRegistered<Infrastructure::IViewModelFactory>())
        return IoC::Resolve<Infrastructure::IViewModelFactory>();
    return std::make_shared<Infrastructure::ViewModelFactory>();
}

} // namespace

// The command is kept in a QPointer, so Command() gives null once the command is destroyed, not a
// dangling address.
FavoritesOptionRow::FavoritesOptionRow(QString text, QUrl image, QUrl placeholder, QObject* command, bool animate,
                                       QObject* parent)
    : QObject(parent), _text(std::move(text)), _image(std::move(image)), _placeholder(std::move(placeholder)),
      _command(command), _animate(animate)
{
}

QList<QObject*> FavoritesOptionsMenu::Entries() const
{
    // The property type is a list of QObject pointers, so the typed rows are copied into one. The
    // rows themselves stay owned by the menu.
    QList<QObject*> rows;
    rows.reserve(_entries.size());
    for (auto* row : _entries)
        rows.push_back(row);
    return rows;
}

QObject* FavoritesOptionsMenu::MakeCommand(std::function<void()> action)
{
    return new Infrastructure::RelayCommand<>(
        [this, action = std::move(action)] {
            // The request goes out before the action, so the flyout is asked to close before a
            // page opens. The flyout is freed with deleteLater, which waits for the event loop, so
            // the menu and this command still exist when the action runs.
            emit closeRequested();
            action();
        },
        {}, this);
}

FavoritesOptionsMenu* FavoritesOptionsMenu::Create(QObject* eventRow, QObject* parent)
{
    // The cast gives null both for a null row and for an object of another type.
    auto* row = qobject_cast<EventViewModel*>(eventRow);
    if (!row)
        return nullptr;
    auto* menu = new FavoritesOptionsMenu(parent);
    menu->_event = row;
    const auto event = row->Model();

    std::shared_ptr<Helpers::FavoritesHelper> favorites;
    if (Infrastructure::IoC::IsRegistered<Helpers::FavoritesHelper>())
        favorites = Infrastructure::IoC::Resolve<Helpers::FavoritesHelper>();
    // Without a registered helper or a model all three flags stay false, and the menu offers the
    // remove row instead.
    const bool homeFollowed = favorites && event && event->HomeTeam && favorites->IsTeamFollowed(*event->HomeTeam);
    const bool awayFollowed = favorites && event && event->AwayTeam && favorites->IsTeamFollowed(*event->AwayTeam);
    // A league without a UniqueId counts as not followed and is never passed to the helper.
    const bool leagueFollowed = favorites && event && event->Tournament && event->Tournament->UniqueId
        && favorites->IsTournamentFollowed(*event->Tournament);

    if (homeFollowed || awayFollowed || leagueFollowed) {
        menu->_heading = Localization::Strings::Because_you_follow();
        const auto factory = OptionsFactory();
        const QUrl teamPlaceholder = PackageImage(Assets::TeamPlaceholderImage());
        // Captures by reference, which holds because it is called only inside this block. The
        // commands it makes outlive the block and so capture their target by value.
        const auto addTeam = [&](const std::shared_ptr<API::Model::Team>& team) {
            auto item = factory->CreateViewModel<ViewModels::Items::TeamViewModel>(
                std::make_shared<ViewModels::ModelWrapperContext<API::Model::Team>>(team));
            // This shared pointer keeps the item alive for as long as the menu. The command below
            // holds only a QPointer, which does not.
            menu->_items.push_back(item);
            QPointer<ViewModels::Items::TeamViewModel> target = item.get();
            menu->_entries.push_back(new FavoritesOptionRow(item->Name(), PackageImage(item->ImageUri()), teamPlaceholder,
                menu->MakeCommand([target] {
                    if (target)
                        target->OnSelected();
                }),
                true, menu));
        };
        // The rows come in the order home, away, league. With the home team and the league
        // followed, there are two entries, and the mute row is kept apart in _muteEntry.
        if (homeFollowed)
            addTeam(event->HomeTeam);
        if (awayFollowed)
            addTeam(event->AwayTeam);
        if (leagueFollowed) {
            // Sets the sport on the event's own Tournament object, not on a copy, before the view
            // model is made from it.
            event->Tournament->SetSport(event->Sport);
            auto item = factory->CreateViewModel<ViewModels::Items::TournamentViewModel, API::Model::Tournament>(
                std::make_shared<ViewModels::Contexts::BaseTournamentViewModelContext<API::Model::Tournament>>(
                    event->Tournament, event->Sport));
            menu->_items.push_back(item);
            QPointer<ViewModels::Items::TournamentViewModel> target = item.get();
            menu->_entries.push_back(new FavoritesOptionRow(item->UniqueName(), PackageImage(item->UniqueTournamentImageUri()),
                PackageImage(Assets::TournamentPlaceholderImage()),
                menu->MakeCommand([target] {
                    if (target)
                        target->OnSelected();
                }),
                true, menu));
        }
    } else {
        // The event row belongs to its list and may be gone by the time of the tap. The pointer is
        // then null and the tap only closes the flyout.
        QPointer<EventViewModel> target = row;
        menu->_entries.push_back(new FavoritesOptionRow(Localization::Strings::Remove_from_Favorites(),
            PackageImage(Assets::ic_app_bar_delete_80()), QUrl(),
            menu->MakeCommand([target] {
                if (target)
                    target->UnfollowCommand()->Execute();
            }),
            false, menu));
    }
    QPointer<EventViewModel> target = row;
    menu->_muteEntry = new FavoritesOptionRow(Localization::Strings::Mute_this_event(),
        PackageImage(Assets::ic_app_bar_notification_mute_80()), QUrl(),
        menu->MakeCommand([target] {
            if (target)
                target->MuteCommand()->Execute();
        }),
        false, menu);
    return menu;
}

QObject* EventTemplates::CreateFavoritesOptionsMenu(QObject* flyout, QObject* eventRow)
try {
    return FavoritesOptionsMenu::Create(eventRow, flyout);
}
QORV_QML_CATCH(nullptr)

QObject* EventTemplates::FavoritesButton_OnState2Tap(QObject* sender, QObject* eventRow)
try {
    auto* button = qobject_cast<QQuickItem*>(sender);
    // The type is checked by its class name through the meta-object, which also accepts derived
    // classes. Renaming or moving ThreeStateButton means changing this text too, or taps return
    // null.
    if (!button || !button->inherits("Qorvalynx::Controls::ThreeStateButton"))
        return nullptr;
    return OpenFavoritesOptions(button, eventRow);
}
QORV_QML_CATCH(nullptr)

QObject* EventTemplates::OpenFavoritesOptions(QObject* target, QObject* eventRow)
try {
    auto* button = qobject_cast<QQuickItem*>(target);
    if (!button || !qobject_cast<EventViewModel*>(eventRow))
        return nullptr;
    // An item not made by QML has no engine, and one outside a scene has no window. Either ends
    // the call before anything is created.
    QQmlEngine* engine = qmlEngine(button);
    QQuickWindow* window = button->window();
    if (!engine || !window)
        return nullptr;
    QQmlComponent component(engine, QUrl(FlyoutUrl));
    // Creation is split in two so that the properties below are in place before completeCreate
    // finishes the bindings and runs the completion handlers. The flyout gets the button's context
    // and can see the names visible there.
    QObject* flyout = component.beginCreate(qmlContext(button));
    if (!flyout) {
        qmlWarning(button) << component.errorString();
        return nullptr;
    }
    // This is the QObject parent, which deletes the flyout along with the window's content if it
    // is still there. The "parent" property set next is the visual one.
    flyout->setParent(window->contentItem());
    flyout->setProperty("parent", QVariant::fromValue<QObject*>(window->contentItem()));
    flyout->setProperty("target", QVariant::fromValue<QObject*>(button));
    flyout->setProperty("opener", QVariant::fromValue<QObject*>(button));
    // The flyout is passed as the menu's parent, so deleting the flyout deletes the menu as well.
    flyout->setProperty("menu", QVariant::fromValue(CreateFavoritesOptionsMenu(flyout, eventRow)));
    component.completeCreate();
    // Built anew on every tap and dropped once closed.
    QObject::connect(flyout, SIGNAL(closed()), flyout, SLOT(deleteLater()));
    // The flyout is known here only as a QObject, so open is called by name, just as closed is
    // connected by name.
    QMetaObject::invokeMethod(flyout, "open");
    return flyout;
}
QORV_QML_CATCH(nullptr)

QString EventTemplates::AccessibleRowName(const QString& homeName, const QString& homeScore, const QString& awayName,
                                          const QString& awayScore, const QString& upperStatus, const QString& lowerStatus,
                                          const QString& homeRedCards, const QString& awayRedCards, const QString& outcome)
try {
    // With both names blank there is no match to speak of, and the name stays empty. One name is
    // enough to go on.
    if (homeName.trimmed().isEmpty() && awayName.trimmed().isEmpty())
        return {};
    const auto withCards = [](const QString& side, const QString& cards) {
        const QString count = cards.trimmed();
        if (count.isEmpty())
            return side;
        // Only the exact text "1" takes the singular wording. A count such as "x3" goes into the
        // plural wording as it stands.
        const QString said = count == u"1" ? Localization::Strings::AccessibleRedCard()
                                           : Localization::Strings::AccessibleRedCards().arg(count);
        return Localization::Strings::AccessibleMatchWithStatus().arg(side, said);
    };
    // The cards follow the side's score, or its name while nothing is scored.
    const bool scored = !homeScore.trimmed().isEmpty() || !awayScore.trimmed().isEmpty();
    // For "Rovers" with score "2" and cards "1", the name stays plain and the card is added to the
    // "2" below. With both scores blank it is added to "Rovers" here.
    const QString home = scored ? homeName.trimmed() : withCards(homeName.trimmed(), homeRedCards);
    const QString away = scored ? awayName.trimmed() : withCards(awayName.trimmed(), awayRedCards);
    // A running clock ("67'", "45+2'") is said as the minute, not as a number with a mark.
    const auto status = [](const QString& text) {
        const QString trimmed = text.trimmed();
        // Compiled once and reused. "45+2'" yields "45+2", while "HT" or a text without the
        // closing mark does not match and is spoken as it is.
        static const QRegularExpression minute(QStringLiteral("^(\\d+(?:\\+\\d+)?)'$"));
        const auto match = minute.match(trimmed);
        return match.hasMatch() ? Localization::Strings::AccessibleMatchMinute().arg(match.captured(1)) : trimmed;
    };
    const QString scoreHome = scored ? withCards(homeScore.trimmed(), homeRedCards) : QString();
    const QString scoreAway = scored ? withCards(awayScore.trimmed(), awayRedCards) : QString();
    // Passing the texts in one arg call fills the places in a single pass, so a "%1" inside a team
    // name is not taken for a place to fill.
    QString name = !scored
        ? Localization::Strings::AccessibleMatchUnscored().arg(home, away)
        : Localization::Strings::AccessibleMatchScored().arg(home, scoreHome, away, scoreAway);
    // Each part that is not empty wraps the name built so far. With "67'", "" and "W", the minute
    // is added first, then the result, and the empty text adds nothing.
    for (const QString& part : { status(upperStatus), status(lowerStatus), outcome.trimmed() })
        if (!part.isEmpty())
            name = Localization::Strings::AccessibleMatchWithStatus().arg(name, part);
    return name;
}
QORV_QML_CATCH({})

} // namespace Qorvalynx::Resources
