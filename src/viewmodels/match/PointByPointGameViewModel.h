/*
 * Declares the bindable state of one game row. Each property pairs a getter with a change signal,
 * and the source file sets the fields together with those signals. Two visibilities choose between
 * the score and the game's number, so a view has to respect them: the hidden half may still hold
 * earlier or default values. The points form a nested collection of their own view models.
 */
#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"
#include "api/model/PointByPointGame.h"

#include <memory>

namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}

namespace Qorvalynx::ViewModels::Items {

// One game of a set: the games after it (or its number when no score is known), who served, who
// took it, and its points.
class PointByPointGameViewModel : public ModelWrapper<API::Model::PointByPointGame>
{
    Q_OBJECT
    Q_PROPERTY(QString HomeGameScore READ HomeGameScore NOTIFY HomeGameScoreChanged)
    Q_PROPERTY(QString AwayGameScore READ AwayGameScore NOTIFY AwayGameScoreChanged)
    Q_PROPERTY(QString GameOrder READ GameOrder NOTIFY GameOrderChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush HomeGameScoreForeground READ HomeGameScoreForeground NOTIFY HomeGameScoreForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush AwayGameScoreForeground READ AwayGameScoreForeground NOTIFY AwayGameScoreForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility HomeTeamServeVisibility READ HomeTeamServeVisibility NOTIFY HomeTeamServeVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility AwayTeamServeVisibility READ AwayTeamServeVisibility NOTIFY AwayTeamServeVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility GameScoreVisibility READ GameScoreVisibility NOTIFY GameScoreVisibilityChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Visibility GameOrderVisibility READ GameOrderVisibility NOTIFY GameOrderVisibilityChanged)
    Q_PROPERTY(QObject* Points READ PointsObject NOTIFY PointsChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit PointByPointGameViewModel(QObject* parent = nullptr);

    // An override hides the base's other overloads of the same name; the using declarations above
    // keep those callable.
    void Initialize(const ContextPtr& context) override;
    // Takes the base wrapper type, so the source casts it to this class and ignores an object of
    // another one.
    void UpdateCore(ModelWrapper<API::Model::PointByPointGame>* other) override;

    QString HomeGameScore() const { return _homeGameScore; }
    QString AwayGameScore() const { return _awayGameScore; }
    // The number with a full stop, such as "7."; it is set only for a game without a score.
    QString GameOrder() const { return _gameOrder; }
    // Tells who took the game and whether the other side was serving; it changes only when the
    // model names a winner, or through UpdateCore.
    Brush HomeGameScoreForeground() const { return _homeGameScoreForeground; }
    Brush AwayGameScoreForeground() const { return _awayGameScoreForeground; }
    Visibility HomeTeamServeVisibility() const { return _homeTeamServeVisibility; }
    Visibility AwayTeamServeVisibility() const { return _awayTeamServeVisibility; }
    Visibility GameScoreVisibility() const { return _gameScoreVisibility; }
    Visibility GameOrderVisibility() const { return _gameOrderVisibility; }
    // Null until a game has been loaded into the row, so callers must check it.
    std::shared_ptr<ViewModelCollection> Points() const { return _points; }

signals:
    void HomeGameScoreChanged();
    void AwayGameScoreChanged();
    void GameOrderChanged();
    void HomeGameScoreForegroundChanged();
    void AwayGameScoreForegroundChanged();
    void HomeTeamServeVisibilityChanged();
    void AwayTeamServeVisibilityChanged();
    void GameScoreVisibilityChanged();
    void GameOrderVisibilityChanged();
    // Belongs to a change of the collection pointer; points merged into the existing collection do
    // not raise it from this class.
    void PointsChanged();

private:
    // QML receives a plain QObject pointer, while the shared_ptr keeps ownership.
    QObject* PointsObject() const { return _points.get(); }

    // Needed after construction too, because Initialize creates the point rows with it.
    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    QString _homeGameScore;
    QString _awayGameScore;
    QString _gameOrder;
    Brush _homeGameScoreForeground;
    Brush _awayGameScoreForeground;
    // All four visibilities start as Visible. Initialize then makes the score and the number
    // opposites, but sets the serve marks only when there is a score.
    Visibility _homeTeamServeVisibility = Visibility::Visible;
    Visibility _awayTeamServeVisibility = Visibility::Visible;
    Visibility _gameScoreVisibility = Visibility::Visible;
    Visibility _gameOrderVisibility = Visibility::Visible;
    // Whether this is null decides if Initialize creates a collection or merges into the present
    // one.
    std::shared_ptr<ViewModelCollection> _points;
};

} // namespace Qorvalynx::ViewModels::Items
