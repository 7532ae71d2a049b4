#pragma once

#include "api/model/UniqueTournamentInfo.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/RelayCommand.h"
#include "foundation/mvvm/ViewModel.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels::Items::LeagueDetails {

// One read-only entry of the title information block: a title, the club's name and logo, and the
// command that opens the club's page.
class UniqueTournamentInfoEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Title MEMBER Title CONSTANT)
    Q_PROPERTY(QString MainText MEMBER MainText CONSTANT)
    Q_PROPERTY(QString SubText MEMBER SubText CONSTANT)
    Q_PROPERTY(QString MainImageUri MEMBER MainImageUri CONSTANT)
    Q_PROPERTY(QString ImageUri MEMBER ImageUri CONSTANT)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush MainTextForeground MEMBER MainTextForeground CONSTANT)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush SubTextForeground MEMBER SubTextForeground CONSTANT)
    Q_PROPERTY(QObject* SelectedCommand READ SelectedCommandObject CONSTANT)
    Q_PROPERTY(bool CanBeSelected READ CanBeSelected CONSTANT)

public:
    QString Title;
    QString MainText;
    QString SubText;
    QString MainImageUri;
    QString ImageUri;
    Brush MainTextForeground;
    Brush SubTextForeground;
    std::shared_ptr<Infrastructure::ICommand> SelectedCommand;

    bool CanBeSelected() const { return SelectedCommand != nullptr; }

private:
    QObject* SelectedCommandObject() const { return SelectedCommand.get(); }
};

// The title holder and the clubs with the most titles of a competition, as a block of entries.
class UniqueTournamentInfoViewModel : public ModelWrapper<API::Model::UniqueTournamentInfo>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> Items READ ItemObjects NOTIFY ItemsChanged)

public:
    using EntryPtr = std::shared_ptr<UniqueTournamentInfoEntry>;
    using EntryList = std::shared_ptr<std::vector<EntryPtr>>;

    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // Builds the entries once; a second call changes nothing.
    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::UniqueTournamentInfo>* other) override;

    EntryList Items() const { return _items; }

    // An entry; the brushes default to QorvalynxBlack40Brush (main text) and QorvalynxBlackBrush
    // (sub text).
    static EntryPtr CreatePlayerInfoItem(const QString& title, const QString& mainText, const QString& subText,
                                         const QString& mainImageUri, std::shared_ptr<Infrastructure::ICommand> selectedCommand,
                                         const QString& imageUri = {}, const std::optional<Brush>& mainTextForeground = {},
                                         const std::optional<Brush>& subTextForeground = {});

signals:
    void ItemsChanged();

private:
    QList<QObject*> ItemObjects() const;

    EntryList _items;
};

} // namespace Qorvalynx::ViewModels::Items::LeagueDetails
