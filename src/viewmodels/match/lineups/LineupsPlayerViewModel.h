/*
 * Holds the display state of one line-up entry in private fields that the view reads through Qt
 * properties, with a change signal for each property. A local macro writes the getter and setter
 * pairs, and its setters hand the field, the new value and the matching signal to SetProperty, so
 * assigning a field directly would leave bindings uninformed. Initialize and UpdateCore are the
 * overridden entry points, taking a context or another wrapper of the same model type.
 * ModelWrapper stands first among the bases because moc requires the QObject branch to come first.
 */
#pragma once

#include "api/model/LineupsPlayer.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/common/PlayerViewModel.h"

#include <QUrl>

namespace Qorvalynx::Infrastructure {
// A forward declaration is enough here, as a shared_ptr member can be declared on an incomplete
// type; code that calls the factory has to include its full header.
class IViewModelFactory;
}

namespace Qorvalynx::ViewModels::Items {

using PlayerViewModelPtr = std::shared_ptr<PlayerViewModel>;

// One player of a line-up list: shirt number and name, position, substitution, card and goal
// icons, and the match rating of a player who came on or went off.
class LineupsPlayerViewModel : public ModelWrapper<API::Model::LineupsPlayer>, public ISelectable
{
    Q_OBJECT
    Q_PROPERTY(QString Id READ Id NOTIFY IdChanged)
    Q_PROPERTY(QObject* Player READ PlayerObject NOTIFY PlayerChanged)
    Q_PROPERTY(QString PlayerNameWithShirtNumber READ PlayerNameWithShirtNumber NOTIFY PlayerNameWithShirtNumberChanged)
    Q_PROPERTY(QString SubstitutionInfo READ SubstitutionInfo NOTIFY SubstitutionInfoChanged)
    Q_PROPERTY(QString ShirtNumber READ ShirtNumber NOTIFY ShirtNumberChanged)
    Q_PROPERTY(QString PositionName READ PositionName NOTIFY PositionNameChanged)
    Q_PROPERTY(bool IsSubstitutedIn READ IsSubstitutedIn NOTIFY IsSubstitutedInChanged)
    Q_PROPERTY(bool IsSubstitutedOut READ IsSubstitutedOut NOTIFY IsSubstitutedOutChanged)
    Q_PROPERTY(QString SubstitutedInTime READ SubstitutedInTime NOTIFY SubstitutedInTimeChanged)
    Q_PROPERTY(QString SubstitutedOutTime READ SubstitutedOutTime NOTIFY SubstitutedOutTimeChanged)
    Q_PROPERTY(QString Rating READ Rating NOTIFY RatingChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility RatingVisibility READ RatingVisibility NOTIFY RatingVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush RatingBackground READ RatingBackground NOTIFY RatingBackgroundChanged)
    Q_PROPERTY(QUrl GoalImageUri READ GoalImageUri NOTIFY GoalImageUriChanged)
    Q_PROPERTY(QUrl CardImageUri READ CardImageUri NOTIFY CardImageUriChanged)

public:
    // The ms-appx scheme names files inside the application package. These are plain character
    // pointers, so they must be turned into a QUrl explicitly before SetGoalImageUri or
    // SetCardImageUri can take them.
    static constexpr auto OwnGoalLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_football_own_goal.png";
    static constexpr auto RegularGoalLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_football_regular_goal.png";
    // The three card pictures compete for the single CardImageUri property, so an entry holds one
    // of them at a time; the two goal pictures share GoalImageUri in the same way.
    static constexpr auto RedCardLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_red_card.png";
    static constexpr auto YellowCardLineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_yellow_card.png";
    static constexpr auto YellowCard2LineupsImageUri = "ms-appx:///Assets/Images/Lineups/ico_lineups_yellow_card_2.png";

    explicit LineupsPlayerViewModel(QObject* parent = nullptr);

// Name is used three times: as the getter, after Set, and before Changed. With (bool,
// IsSubstitutedIn, _isSubstitutedIn) it yields IsSubstitutedIn(), SetIsSubstitutedIn() and a
// reference to the signal IsSubstitutedInChanged. The getter returns a copy, so callers cannot
// alter the field behind the signal.
#define QORV_LINEUP_FIELD(Type, Name, field)                                                         \
    Type Name() const { return field; }                                                              \
    void Set##Name(const Type& value) { SetProperty(field, value, &LineupsPlayerViewModel::Name##Changed); }
    QORV_LINEUP_FIELD(QString, Id, _id)
    QORV_LINEUP_FIELD(PlayerViewModelPtr, Player, _player)
    QORV_LINEUP_FIELD(QString, PlayerNameWithShirtNumber, _playerNameWithShirtNumber)
    QORV_LINEUP_FIELD(QString, SubstitutionInfo, _substitutionInfo)
    QORV_LINEUP_FIELD(QString, ShirtNumber, _shirtNumber)
    QORV_LINEUP_FIELD(QString, PositionName, _positionName)
    QORV_LINEUP_FIELD(bool, IsSubstitutedIn, _isSubstitutedIn)
    QORV_LINEUP_FIELD(bool, IsSubstitutedOut, _isSubstitutedOut)
    QORV_LINEUP_FIELD(QString, SubstitutedInTime, _substitutedInTime)
    QORV_LINEUP_FIELD(QString, SubstitutedOutTime, _substitutedOutTime)
    QORV_LINEUP_FIELD(QString, Rating, _rating)
    QORV_LINEUP_FIELD(Visibility, RatingVisibility, _ratingVisibility)
    QORV_LINEUP_FIELD(Brush, RatingBackground, _ratingBackground)
    QORV_LINEUP_FIELD(QUrl, GoalImageUri, _goalImageUri)
    QORV_LINEUP_FIELD(QUrl, CardImageUri, _cardImageUri)
#undef QORV_LINEUP_FIELD

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    // The using declarations above keep the inherited overloads callable; without them these two
    // overrides would hide the base functions of the same names.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::LineupsPlayer>* other) override;

    bool CanSelect() const override;
    void OnSelected() override;

signals:
    // Signal names must stay equal to the macro's Name followed by Changed, since the setters take
    // their addresses; renaming one alone stops the class from compiling.
    void IdChanged();
    void PlayerChanged();
    void PlayerNameWithShirtNumberChanged();
    void SubstitutionInfoChanged();
    void ShirtNumberChanged();
    void PositionNameChanged();
    void IsSubstitutedInChanged();
    void IsSubstitutedOutChanged();
    void SubstitutedInTimeChanged();
    void SubstitutedOutTimeChanged();
    void RatingChanged();
    void RatingVisibilityChanged();
    void RatingBackgroundChanged();
    void GoalImageUriChanged();
    void CardImageUriChanged();

private:
    // The property needs a bare QObject pointer while the field is a shared_ptr. Ownership stays
    // with the shared pointer, so the result must not be deleted or kept beyond the player's life.
    QObject* PlayerObject() const { return _player.get(); }

    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    QString _id;
    PlayerViewModelPtr _player;
    QString _playerNameWithShirtNumber;
    QString _substitutionInfo;
    QString _shirtNumber;
    QString _positionName;
    // Two separate flags rather than one state, so a player who came on and later went off can
    // carry both, with a time for each.
    bool _isSubstitutedIn = false;
    bool _isSubstitutedOut = false;
    QString _substitutedInTime;
    QString _substitutedOutTime;
    QString _rating;
    // Starts as Visible even though the rating text starts empty; hiding the rating takes an
    // explicit SetRatingVisibility call.
    Visibility _ratingVisibility = Visibility::Visible;
    Brush _ratingBackground;
    QUrl _goalImageUri;
    QUrl _cardImageUri;
};

} // namespace Qorvalynx::ViewModels::Items
