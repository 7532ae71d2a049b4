#pragma once

#include "api/model/Event.h"
#include "api/model/Score.h"
#include "foundation/mvvm/ViewModel.h"

#include <QStringList>
#include <QVariantList>

#include <array>
#include <optional>

namespace Qorvalynx::ViewModels::Items {

// The score of each period of a match played in periods (tennis, volleyball, badminton,
// basketball, American football, water polo, ice hockey): five columns headed by the sport's period
// names, with winner marks, the column in play, and for tennis the game score, the server, the
// tie-breaks and the set lengths.
class ResultTableViewModel : public ModelWrapper<API::Model::Event>
{
    Q_OBJECT
    QORV_PROPERTY(QStringList, Headers)
    QORV_PROPERTY(QStringList, HomeResults)
    QORV_PROPERTY(QStringList, AwayResults)
    // Five entries each: true, false, or null while the column is in play.
    QORV_PROPERTY(QVariantList, HomeResultsWinners)
    QORV_PROPERTY(QVariantList, AwayResultsWinners)
    QORV_PROPERTY(QStringList, HomeTieBreakResults)
    QORV_PROPERTY(QStringList, AwayTieBreakResults)
    QORV_PROPERTY(bool, TennisShowGameScore)
    QORV_PROPERTY(QString, TennisHomeGameScore)
    QORV_PROPERTY(QString, TennisAwayGameScore)
    QORV_PROPERTY(bool, TennisHomePlayerServe)
    QORV_PROPERTY(bool, TennisAwayPlayerServe)
    QORV_PROPERTY(bool, HasPeriodTimings)
    QORV_PROPERTY(QStringList, PeriodTimings)
    QORV_PROPERTY(bool, IsColumn1Live)
    QORV_PROPERTY(bool, IsColumn2Live)
    QORV_PROPERTY(bool, IsColumn3Live)
    QORV_PROPERTY(bool, IsColumn4Live)
    QORV_PROPERTY(bool, IsColumn5Live)
    QORV_PROPERTY(bool, IsNotBadminton)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit ResultTableViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    // A length as "45m" or "1h 30m"; null without a value.
    static QString FormatPeriodTime(const std::optional<int>& seconds);

private:
    void InitializeForTwoRow();
    void InitializeForIceHockey();
    void InitializeForBasketball();
    void FillColumns(const QStringList& headers,
                     const std::array<std::optional<int> API::Model::Score::*, 5>& columns);

    std::shared_ptr<API::Model::Score> _homeScore;
    std::shared_ptr<API::Model::Score> _awayScore;
};

} // namespace Qorvalynx::ViewModels::Items
