#pragma once

#include "api/model/FormulaSession.h"
#include "foundation/infrastructure/IHandle.h"
#include "foundation/mvvm/ItemsTabViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QList>
#include <QObject>

#include <optional>

namespace Qorvalynx::API::Model {
struct FormulaRace;
}

namespace Qorvalynx::ViewModels::Items {
class FormulaRaceViewModel;
}

namespace Qorvalynx::ViewModels::Tabs {

// One entry of the race page's session list: the practice, qualifying or race session whose results
// the results tab shows. A plain object: it announces nothing.
class FormulaRaceSessionViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(FormulaRaceSessionType SessionType READ SessionType CONSTANT)
    Q_PROPERTY(QString SessionName READ SessionName CONSTANT)
    Q_PROPERTY(QString SessionStartDate READ SessionStartDate CONSTANT)

public:
    enum class FormulaRaceSessionType
    {
        Practice1 = 0,
        Practice2 = 1,
        Practice3 = 2,
        Qualifications = 3,
        Race = 4,
    };
    Q_ENUM(FormulaRaceSessionType)

    using SessionPtr = std::shared_ptr<API::Model::FormulaSession>;

    // One session (which may be missing: the entry then has no start and no results).
    FormulaRaceSessionViewModel(FormulaRaceSessionType sessionType, SessionPtr session);
    // The qualifying entry: its first session stands for it. A missing list fails with
    // ArgumentNullException("formulaSessions"), an empty one with ArgumentException("No items").
    FormulaRaceSessionViewModel(FormulaRaceSessionType sessionType, const std::optional<QList<SessionPtr>>& formulaSessions);

    FormulaRaceSessionType SessionType() const { return _sessionType; }
    QString SessionName() const { return _sessionName; }
    QString SessionStartDate() const { return _sessionStartDate; }
    SessionPtr Session() const { return _session; }
    // The three qualifying sessions; none for the other entries.
    std::optional<QList<SessionPtr>> Sessions() const { return _sessions; }

    // The localized name of an entry type.
    static QString SessionTypeName(FormulaRaceSessionType sessionType);

private:
    void SetSession(SessionPtr session);

    FormulaRaceSessionType _sessionType;
    QString _sessionName;
    QString _sessionStartDate;
    SessionPtr _session;
    std::optional<QList<SessionPtr>> _sessions;
};

// The race page's results tab: the five session entries of the weekend (three practices, the
// qualifying merged from its three sessions, the race), opening on the latest one that has
// started, and the results of the entry shown. A refresh fetches the race again and merges the
// fresh results of the entry shown into its rows; picking another entry shows a new list.
class FormulaRaceResultsTabViewModel : public Qorvalynx::ViewModels::ItemsTabViewModel,
                                       public Infrastructure::IHandle<std::shared_ptr<Items::FormulaRaceViewModel>>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> RaceSessions READ RaceSessionsObjects NOTIFY RaceSessionsChanged)
    Q_PROPERTY(int CurrentRaceSessionIndex READ CurrentRaceSessionIndex NOTIFY CurrentRaceSessionIndexChanged)
    Q_PROPERTY(QObject* CurrentRaceSession READ CurrentRaceSessionObject WRITE SetCurrentRaceSessionObject NOTIFY CurrentRaceSessionChanged)
    Q_PROPERTY(QObject* Results READ ResultsObject NOTIFY ResultsChanged)
    Q_PROPERTY(QString Note READ Note NOTIFY NoteChanged)

public:
    using FormulaRaceSessionType = FormulaRaceSessionViewModel::FormulaRaceSessionType;
    using SessionEntry = std::shared_ptr<FormulaRaceSessionViewModel>;
    using SessionPtr = std::shared_ptr<API::Model::FormulaSession>;

    FormulaRaceResultsTabViewModel();
    ~FormulaRaceResultsTabViewModel() override;

    QString Header() const override;

    std::optional<QList<SessionEntry>> RaceSessions() const { return _raceSessions; }
    int CurrentRaceSessionIndex() const { return _currentRaceSessionIndex; }
    SessionEntry CurrentRaceSession() const { return _currentRaceSession; }
    // A different entry shows its results in a new list.
    void SetCurrentRaceSession(const SessionEntry& entry);
    std::shared_ptr<ViewModelCollection> Results() const { return _results; }
    QString Note() const { return _note; }

    void Handle(const std::shared_ptr<Items::FormulaRaceViewModel>& race) override;

    QCoro::Task<> LoadRaceResults();
    void InitializeRaceSessions(const std::shared_ptr<API::Model::FormulaRace>& race);
    QCoro::Task<> OnRaceSessionChanged();
    QCoro::Task<> LoadResultsForCurrentSession();
    static ViewModelCollection::Items GetPracticeSessionItems(const SessionPtr& session);
    static ViewModelCollection::Items GetRaceSessionItems(const SessionPtr& session);
    static ViewModelCollection::Items GetQualificationsSessionItems(const std::optional<QList<SessionPtr>>& sessions);
    void SetEmptyState();

signals:
    void RaceSessionsChanged();
    void CurrentRaceSessionIndexChanged();
    void CurrentRaceSessionChanged();
    void ResultsChanged();
    void NoteChanged();

protected:
    void OnActivate() override;
    void OnClose() override;
    void OnRefresh() override;

private:
    QList<QObject*> RaceSessionsObjects() const;
    QObject* CurrentRaceSessionObject() const { return _currentRaceSession.get(); }
    void SetCurrentRaceSessionObject(QObject* entry);
    QObject* ResultsObject() const { return _results.get(); }
    void SetResults(std::shared_ptr<ViewModelCollection> results);
    void SetNote(const QString& note);
    void SetRaceSessions(std::optional<QList<SessionEntry>> sessions);
    void Unsubscribe();
    static QList<SessionEntry> BuildRaceSessions(const API::Model::FormulaRace& race);

    std::shared_ptr<Items::FormulaRaceViewModel> _race;
    std::optional<QList<SessionEntry>> _raceSessions;
    int _currentRaceSessionIndex = 0;
    SessionEntry _currentRaceSession;
    std::shared_ptr<ViewModelCollection> _results;
    QString _note;
};

} // namespace Qorvalynx::ViewModels::Tabs
