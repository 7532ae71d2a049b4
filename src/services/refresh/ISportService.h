#pragma once

#include "api/model/Sport.h"

#include <QList>
#include <QObject>
#include <memory>

namespace Qorvalynx::Services {

// The data of a change of the chosen sport.
class SportChangedEventArgs : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    std::shared_ptr<API::Model::Sport> OldSport;
    std::shared_ptr<API::Model::Sport> NewSport;
};

// The sport the user has chosen, kept across runs.
class ISportService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Never null.
    virtual std::shared_ptr<API::Model::Sport> CurrentSport() const = 0;
    // Keeps the sport as the chosen one and announces the change; the sport already chosen
    // (same slug) changes nothing. A null sport fails with ArgumentNullException.
    virtual void ChangeCurrentSport(std::shared_ptr<API::Model::Sport> sport) = 0;
    // A new list of the fixed sports in their order on every call.
    virtual QList<std::shared_ptr<API::Model::Sport>> Sports() const = 0;

signals:
    // Raised after each change, on the thread that made it. The arguments live only during the
    // emission.
    void OnSportChanged(QObject* sender, Qorvalynx::Services::SportChangedEventArgs* args);
};

} // namespace Qorvalynx::Services
