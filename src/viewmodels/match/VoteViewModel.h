#pragma once

#include "api/model/Event.h"
#include "api/model/Vote.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"

#include <memory>

namespace Qorvalynx::API {
class IDataService;
}
namespace Qorvalynx::Repositories {
class IUnitOfWork;
}

namespace Qorvalynx::ViewModels::Items {

// The who-will-win block of the details tab: three choices (no draw where the sport has none), the
// counts and shares, and the user's own choice, which is stored on the device and sent to the
// service. Before kick-off the user may vote once.
class VoteViewModel : public ModelWrapper<API::Model::Vote>
{
    Q_OBJECT
    QORV_PROPERTY(bool, CanVoteForDraw)
    QORV_PROPERTY(bool, CanVote)
    QORV_PROPERTY(bool, HasVoted)
    QORV_PROPERTY(bool, HasVotedForHomeTeam)
    QORV_PROPERTY(bool, HasVotedForDraw)
    QORV_PROPERTY(bool, HasVotedForAwayTeam)
    QORV_PROPERTY(QString, VoteStatusText)
    QORV_PROPERTY(int, TotalNumberOfVotes)
    QORV_PROPERTY(QString, NumberOfHomeTeamVotes)
    QORV_PROPERTY(QString, NumberOfDrawVotes)
    QORV_PROPERTY(QString, NumberOfAwayTeamVotes)
    QORV_PROPERTY(QString, HomeTeamVotesPercentage)
    QORV_PROPERTY(QString, DrawVotesPercentage)
    QORV_PROPERTY(QString, AwayTeamVotesPercentage)
    QORV_PROPERTY(double, HomeTeamVotesRatio)
    QORV_PROPERTY(double, DrawVotesRatio)
    QORV_PROPERTY(double, AwayTeamVotesRatio)
    Q_PROPERTY(QObject* VoteForHomeTeamCommand READ VoteForHomeTeamCommandObject CONSTANT)
    Q_PROPERTY(QObject* VoteForDrawCommand READ VoteForDrawCommandObject CONSTANT)
    Q_PROPERTY(QObject* VoteForAwayTeamCommand READ VoteForAwayTeamCommandObject CONSTANT)

public:
    enum class VoteType
    {
        HomeWin = 0,
        Draw = 1,
        AwayWin = 2,
    };
    Q_ENUM(VoteType)

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    VoteViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Vote>* other) override;

    // The user's choice: stored, folded into the counts and sent to the service.
    void Vote(VoteType choice);

    std::shared_ptr<Infrastructure::ICommand> VoteForHomeTeamCommand() const { return _voteForHomeTeamCommand; }
    std::shared_ptr<Infrastructure::ICommand> VoteForDrawCommand() const { return _voteForDrawCommand; }
    std::shared_ptr<Infrastructure::ICommand> VoteForAwayTeamCommand() const { return _voteForAwayTeamCommand; }

private:
    void InitializeVote();
    void InitializeVoteNumbers();
    QObject* VoteForHomeTeamCommandObject() const { return _voteForHomeTeamCommand.get(); }
    QObject* VoteForDrawCommandObject() const { return _voteForDrawCommand.get(); }
    QObject* VoteForAwayTeamCommandObject() const { return _voteForAwayTeamCommand.get(); }

    std::shared_ptr<API::IDataService> _dataService;
    std::shared_ptr<Repositories::IUnitOfWork> _unitOfWork;
    std::shared_ptr<API::Model::Event> _event;
    std::shared_ptr<Infrastructure::ICommand> _voteForHomeTeamCommand;
    std::shared_ptr<Infrastructure::ICommand> _voteForDrawCommand;
    std::shared_ptr<Infrastructure::ICommand> _voteForAwayTeamCommand;
};

} // namespace Qorvalynx::ViewModels::Items
