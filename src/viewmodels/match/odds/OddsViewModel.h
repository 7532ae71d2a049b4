#pragma once

#include "api/model/EventOddsList.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"
#include "foundation/mvvm/Visibility.h"

#include <QUrl>

namespace Qorvalynx::Infrastructure {
class IViewModelFactory;
}

namespace Qorvalynx::API::Model {
struct EventOddsCategory;
struct EventOddsItem;
}

namespace Qorvalynx::ViewModels::Items {

// The odds section of a match: a header per market, the market's choice names and one row of
// prices per line. Collapsed it shows the first market with its first pre-match line and its
// in-play lines; expanded every market with every line. The choice is kept in the local settings
// and holds for every match.
class OddsViewModel : public ModelWrapper<API::Model::EventOddsList>
{
    Q_OBJECT
    Q_PROPERTY(bool IsExpanded READ IsExpanded WRITE SetIsExpanded NOTIFY IsExpandedChanged)
    QORV_PROPERTY(QString, ExpanderText)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, ExpanderVisibility)
    Q_PROPERTY(QObject* Odds READ OddsObject NOTIFY OddsChanged)
    Q_PROPERTY(QObject* ExpanderCommand READ ExpanderCommandObject CONSTANT)
    Q_PROPERTY(QObject* NavigateToBet365WebsiteCommand READ NavigateToBet365WebsiteCommandObject CONSTANT)

public:
    static constexpr auto OddsExpandedKey = "OddsExpanded";
    // The market types of the service that the section shows.
    static constexpr int NormalCategoryType = 1;
    static constexpr int HandicapCategoryType = 2;

    explicit OddsViewModel(QObject* parent = nullptr);

    // The market types the section shows (normal and handicap).
    static bool IsShownCategoryType(int type);
    // The bookmaker's home page with the application's affiliate code.
    static QUrl BookmakerHomeUri();

    bool IsExpanded() const;
    void SetIsExpanded(bool value);

    std::shared_ptr<ViewModelCollection> Odds() const { return _odds; }

    // A new command on every read: toggles the expander and rebuilds the rows.
    std::shared_ptr<Infrastructure::RelayCommand<>> ExpanderCommand();
    std::shared_ptr<Infrastructure::RelayCommand<>> NavigateToBet365WebsiteCommand() const { return _navigateToBookmakerCommand; }

    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::EventOddsList>* other) override;

    void UpdateOddsList();
    void UpdateExpanderText();

signals:
    void IsExpandedChanged();
    void OddsChanged();

private:
    using Rows = ViewModelCollection::Items;

    QObject* OddsObject() const { return _odds.get(); }
    QObject* ExpanderCommandObject() const { return _viewExpanderCommand.get(); }
    QObject* NavigateToBet365WebsiteCommandObject() const { return _navigateToBookmakerCommand.get(); }

    void AppendCategoryHeader(Rows& rows, const API::Model::EventOddsCategory& category, bool first);
    void AppendChoicesHeader(Rows& rows, const API::Model::EventOddsCategory& category, bool allLines);
    void AppendPriceRow(Rows& rows, const API::Model::EventOddsItem& line, bool isLive);

    std::shared_ptr<Infrastructure::IViewModelFactory> _viewModelFactory;
    std::shared_ptr<ViewModelCollection> _odds;
    // The one the view binds to, for the section's whole life.
    std::shared_ptr<Infrastructure::RelayCommand<>> _viewExpanderCommand;
    std::shared_ptr<Infrastructure::RelayCommand<>> _navigateToBookmakerCommand;
};

} // namespace Qorvalynx::ViewModels::Items
