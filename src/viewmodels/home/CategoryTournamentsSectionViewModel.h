#pragma once

#include "api/model/CategoryTournamentsSection.h"
#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <qcoro/qcorotask.h>

namespace Qorvalynx::ViewModels::Items {

// A titled section of tournaments of a category page (the leagues tab).
class CategoryTournamentsSectionViewModel : public ModelWrapper<API::Model::CategoryTournamentsSection>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(bool, GoToItem)
    Q_PROPERTY(QObject* Tournaments READ Tournaments NOTIFY TournamentsChanged)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    explicit CategoryTournamentsSectionViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::CategoryTournamentsSection>* other) override;

    // One TournamentViewModel per tournament of the section, in order.
    ViewModelCollection* Tournaments() const { return _tournaments; }

signals:
    void TournamentsChanged();

private:
    ViewModelCollection* _tournaments;
};

} // namespace Qorvalynx::ViewModels::Items
