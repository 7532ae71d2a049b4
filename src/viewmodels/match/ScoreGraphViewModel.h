/*
 * Declares the score graph view model, whose points and streak values share one change signal
 * because a load replaces them together.
 */
#pragma once

#include "api/model/ScoreGraphPoint.h"
#include "viewmodels/match/EventGraphViewModelBase.h"

#include <QList>
#include <QVariantList>

#include <memory>
#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The score graph: the score difference over the minutes (positive for the home side).
class ScoreGraphViewModel : public Qorvalynx::ViewModels::Items::EventGraphViewModelBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, CurrentMinute)
    QORV_PROPERTY(int, Quantum)
    Q_PROPERTY(QVariantList ScoreGraphPointList READ ScoreGraphPointList NOTIFY DataUpdated)
    Q_PROPERTY(QVariant MaxStreak READ MaxStreakValue NOTIFY DataUpdated)
    Q_PROPERTY(QVariant BalanceStreak READ BalanceStreakValue NOTIFY DataUpdated)

public:
    using EventGraphViewModelBase::Update;

    explicit ScoreGraphViewModel(QObject* parent = nullptr);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
    QCoro::Task<> Update() override;

    // Without a value until a load has succeeded. The list may hold null entries, which
    // ScoreGraphPointList leaves out.
    const std::optional<QList<std::shared_ptr<API::Model::ScoreGraphPoint>>>& ScoreGraphPoints() const
    {
        return _scoreGraphPoints;
    }
    std::optional<int> MaxStreak() const { return _maxStreak; }
    std::optional<int> BalanceStreak() const { return _balanceStreak; }
    QVariantList ScoreGraphPointList() const;

signals:
    // Raised after new points were stored.
    void DataUpdated();

private:
    // An invalid QVariant stands for "not loaded yet", which a plain 0 could not tell apart from a
    // real value.
    QVariant MaxStreakValue() const { return _maxStreak ? QVariant(*_maxStreak) : QVariant(); }
    QVariant BalanceStreakValue() const { return _balanceStreak ? QVariant(*_balanceStreak) : QVariant(); }

    std::optional<QList<std::shared_ptr<API::Model::ScoreGraphPoint>>> _scoreGraphPoints;
    // Largest absolute difference among the points, at least 20 once loaded.
    std::optional<int> _maxStreak;
    // Set to 0 by each successful load, and without a value before the first.
    std::optional<int> _balanceStreak;
};

} // namespace Qorvalynx::ViewModels::Items
