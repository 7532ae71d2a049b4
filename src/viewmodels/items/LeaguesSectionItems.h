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

// A section title of the leagues lists.
class GroupHeaderViewModel : public ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;
};

// The fixed entry of one competition in the leagues list.
class Euro2016ItemViewModel : public ViewModel, public ISelectable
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
