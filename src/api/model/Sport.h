#pragma once

#include "api/json/JsonDecl.h"
#include "api/model/IQorvalynxModel.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

namespace Qorvalynx::API::Model {

// One of the seventeen sports, identified by its slug; also the record of the service's sport list.
struct Sport : IQorvalynxModel
{
    Sport() = default;
    Sport(QString slug, QString name) : Slug(std::move(slug)), _name(std::move(name)) { }

    int Id = 0;
    QString Slug;
    int Live = 0;
    int Total = 0;

    // The name set or read; without one, the name of the fixed sport with the same slug.
    QString Name() const;
    void SetName(QString name) { _name = std::move(name); }
    bool HasPeriods() const;
    QString ToString() const { return Name(); }

    static const std::shared_ptr<Model::Sport>& Football();
    static const std::shared_ptr<Model::Sport>& Tennis();
    static const std::shared_ptr<Model::Sport>& Basketball();
    static const std::shared_ptr<Model::Sport>& IceHockey();
    static const std::shared_ptr<Model::Sport>& Volleyball();
    static const std::shared_ptr<Model::Sport>& Handball();
    static const std::shared_ptr<Model::Sport>& Formula();
    static const std::shared_ptr<Model::Sport>& Cricket();
    static const std::shared_ptr<Model::Sport>& Rugby();
    static const std::shared_ptr<Model::Sport>& AmericanFootball();
    static const std::shared_ptr<Model::Sport>& Baseball();
    static const std::shared_ptr<Model::Sport>& Badminton();
    static const std::shared_ptr<Model::Sport>& Darts();
    static const std::shared_ptr<Model::Sport>& Futsal();
    static const std::shared_ptr<Model::Sport>& Waterpolo();
    static const std::shared_ptr<Model::Sport>& AussieRules();
    static const std::shared_ptr<Model::Sport>& Snooker();
    static const std::shared_ptr<Model::Sport>& Default() { return Football(); }
    // A fresh list of the seventeen fixed sports, in their fixed order.
    static QList<std::shared_ptr<Model::Sport>> All();
    // The fixed sport with that slug (case-sensitive), else a new sport with the slug and an empty name.
    // A null slug fails (std::invalid_argument).
    static std::shared_ptr<Model::Sport> FromSlug(const QString& slug);

    bool operator==(const Sport& other) const { return Slug == other.Slug; }

    QORV_JSON_RECORD(Sport);

private:
    QString _name;
};

inline size_t qHash(const Sport& sport, size_t seed = 0) { return ::qHash(sport.Slug, seed); }

} // namespace Qorvalynx::API::Model
