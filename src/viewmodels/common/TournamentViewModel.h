#pragma once

#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/common/TournamentViewModelBase.h"

#include <QHash>

namespace Qorvalynx::ViewModels::Items {

// The item of one tournament: the header of every tournament group in the match lists, the row of
// a tournament in the leagues tab, search and the favourites editor, and the header of the league
// page's tabs. Shows the names, the category and its flag and a logo; logos that ship with the
// application are listed in the package file "Assets/TournamentIcons.xml".
class TournamentViewModel : public Qorvalynx::ViewModels::Items::TournamentViewModelBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    QORV_PROPERTY(QString, UniqueName)
    QORV_PROPERTY(QString, NameInSeason)
    QORV_PROPERTY(QString, CategoryName)
    QORV_PROPERTY(QString, CategoryFlagUri)
    QORV_PROPERTY(QString, TournamentImageUri)
    QORV_PROPERTY(QString, ImageUri)
    QORV_PROPERTY(QString, UniqueTournamentImageUri)
    QORV_PROPERTY(QString, PinnedTournamentImageUri)
    QORV_PROPERTY(QString, FavoritesTabName)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, LeaguesTabForeground)
    QORV_PROPERTY(QString, StatisticsInfoMessage)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, StatisticsInfoMessageVisibility)
    // The header belongs to the pinned-leagues group of the games tab (its own template).
    QORV_PROPERTY(bool, IsInPinnedLeagues)

public:
    static inline const QString TournamentIconsPath = QStringLiteral(":/Assets/TournamentIcons.xml");
    static inline const QString GenericTournamentImageUri = QStringLiteral("ms-appx:///Assets/Images/Icons/about.png");

    using TournamentViewModelBase::Initialize;
    using TournamentViewModelBase::UpdateCore;

    explicit TournamentViewModel(QObject* parent = nullptr);
    ~TournamentViewModel() override;

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Tournament>* other) override;
    // The same bindable values; a header of a group of tournaments (whose members are kept outside
    // the values) never claims so.
    bool HasSameValuesAs(const ViewModel& newItem) const override;
    // The values (texts, a brush, marks) and the records are plain data.
    void ReleaseData(ReleasedData& into) override;

    // Unique-tournament id (decimal text) -> logo file name, and tournament id -> logo file name;
    // read once from the package file. A missing or malformed file, or a repeated key, fails.
    static const QHash<QString, QString>& TournamentLogosUniqueDict();
    static const QHash<QString, QString>& TournamentLogosDict();
    // Reads a logo list (tests use other files).
    static std::pair<QHash<QString, QString>, QHash<QString, QString>> ReadTournamentIcons(const QString& path);

protected:
    void ShowFollowedDialog() override;
};

} // namespace Qorvalynx::ViewModels::Items
