#pragma once

#include "foundation/settings/IApplicationDataContainer.h"
#include "services/refresh/ISportService.h"

namespace Qorvalynx::Services {

// Holds the chosen sport and stores its slug under "SelectedSportSlug" in the local settings;
// a first run starts with the default sport (football). Used from the UI thread.
class SportService final : public ISportService
{
    Q_OBJECT
public:
    static inline const QString SelectedSportSlugKeyName = QStringLiteral("SelectedSportSlug");

    // Reads the stored slug from the settings container. A slug that names no fixed sport still
    // yields a sport (the slug with an empty name).
    explicit SportService(std::shared_ptr<Settings::IApplicationDataContainer> localSettings, QObject* parent = nullptr);

    std::shared_ptr<API::Model::Sport> CurrentSport() const override { return _currentSport; }
    void ChangeCurrentSport(std::shared_ptr<API::Model::Sport> sport) override;
    QList<std::shared_ptr<API::Model::Sport>> Sports() const override;

    // Raises OnSportChanged with this service as sender.
    void RaiseOnSportChanged(std::shared_ptr<API::Model::Sport> oldSport, std::shared_ptr<API::Model::Sport> newSport);

private:
    std::shared_ptr<Settings::IApplicationDataContainer> _localSettings;
    QString _selectedSportSlugDefault;
    std::shared_ptr<API::Model::Sport> _currentSport;
};

} // namespace Qorvalynx::Services
