#pragma once

#include "api/model/CategoryTournamentsSection.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <qcoro/qcorotask.h>

namespace Qorvalynx::ViewModels::Items {

// The fixed entry of one competition in the leagues list.
class Euro2016ItemViewModel : public Qorvalynx::ViewModels::ViewModel, public ISelectable
{
    Q_OBJECT
    QORV_PROPERTY(QString, FlagUri)
    QORV_PROPERTY(QString, Name)

public:
    static constexpr int TournamentId = 2137;

    explicit Euro2016ItemViewModel(QObject* parent = nullptr);

    void Initialize(const std::shared_ptr<ViewModelContext>&) override {}
    void UpdateCore(ViewModel*) override {}

    bool CanSelect() const override { return true; }
    // Opens the competition's page once the competition has been read from the service.
    void OnSelected() override;

private:
    QCoro::Task<> OpenCompetition();

    bool _opening = false;
};

} // namespace Qorvalynx::ViewModels::Items
