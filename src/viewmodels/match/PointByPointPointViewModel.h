/*
 * Declares the bindable state of one point: a text and a colour for each side, every one with its
 * own change signal. The fields are written by Initialize and UpdateCore alone, so the getters are
 * plain reads.
 */
#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"
#include "api/model/PointByPointPoint.h"

namespace Qorvalynx::ViewModels::Items {

// One point of a game: each side's point score and its colour by the kind of point.
class PointByPointPointViewModel : public ModelWrapper<API::Model::PointByPointPoint>
{
    Q_OBJECT
    Q_PROPERTY(QString HomePointScore READ HomePointScore NOTIFY HomePointScoreChanged)
    Q_PROPERTY(QString AwayPointScore READ AwayPointScore NOTIFY AwayPointScoreChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush HomePointScoreForeground READ HomePointScoreForeground NOTIFY HomePointScoreForegroundChanged)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush AwayPointScoreForeground READ AwayPointScoreForeground NOTIFY AwayPointScoreForegroundChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit PointByPointPointViewModel(QObject* parent = nullptr);

    // Does nothing when the context or its model is null.
    void Initialize(const ContextPtr& context) override;
    // Copies from a row of this same class and ignores others.
    void UpdateCore(ModelWrapper<API::Model::PointByPointPoint>* other) override;

    QString HomePointScore() const { return _homePointScore; }
    QString AwayPointScore() const { return _awayPointScore; }
    Brush HomePointScoreForeground() const { return _homePointScoreForeground; }
    Brush AwayPointScoreForeground() const { return _awayPointScoreForeground; }

signals:
    void HomePointScoreChanged();
    void AwayPointScoreChanged();
    void HomePointScoreForegroundChanged();
    void AwayPointScoreForegroundChanged();

private:
    // Scores are text, not numbers, so nothing here may count or compare with them.
    QString _homePointScore;
    QString _awayPointScore;
    // Stays a default brush until a point of a known kind arrives or another row is copied.
    Brush _homePointScoreForeground;
    Brush _awayPointScoreForeground;
};

} // namespace Qorvalynx::ViewModels::Items
