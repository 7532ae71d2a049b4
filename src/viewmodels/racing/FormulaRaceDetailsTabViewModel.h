#pragma once

#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/RelayCommand.h"

namespace Qorvalynx::ViewModels::Items {
class FormulaRaceViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {

// The race page's details tab: the race weekend fetched again by its id (header picture, circuit,
// weather, status, top three, schedule, facts) and the entry to the race's chat.
class FormulaRaceDetailsTabViewModel : public Qorvalynx::ViewModels::BaseTabViewModel,
                                       public Infrastructure::IHandle<std::shared_ptr<Items::FormulaRaceViewModel>>
{
    Q_OBJECT
    Q_PROPERTY(QObject* Race READ RaceObject NOTIFY RaceChanged)
    Q_PROPERTY(QObject* NavigateToChatCommand READ NavigateToChatCommandObject CONSTANT)

public:
    // The local setting that enables the chat page.
    static inline const QString ChatSocketSettingKey = QStringLiteral("ChatSocket");

    FormulaRaceDetailsTabViewModel();
    ~FormulaRaceDetailsTabViewModel() override;

    QString Header() const override;

    std::shared_ptr<Items::FormulaRaceViewModel> Race() const { return _race; }
    Infrastructure::RelayCommand<>* NavigateToChatCommand() const { return _navigateToChatCommand.get(); }

    void Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race) override;
    QCoro::Task<> LoadRaceDetails();
    void NavigateToChat();

signals:
    void RaceChanged();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    QObject* RaceObject() const;
    QObject* NavigateToChatCommandObject() const { return _navigateToChatCommand.get(); }
    void Unsubscribe();

    QString _raceId;
    std::shared_ptr<Items::FormulaRaceViewModel> _race;
    std::unique_ptr<Infrastructure::RelayCommand<>> _navigateToChatCommand;
};

} // namespace Qorvalynx::ViewModels::Tabs
