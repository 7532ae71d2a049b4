#pragma once

#include <QHash>
#include <QString>

namespace Qorvalynx::Services {

// A sign-in kind, named by its kind text. Only the four shared instances exist; they are compared
// by their kind texts.
class SocialMediaType
{
public:
    static const SocialMediaType Facebook;   // "facebook"
    static const SocialMediaType GooglePlus; // "google"
    static const SocialMediaType Twitter;    // "twitter"
    static const SocialMediaType Qorvalynx;  // "qorv", the service's own account

    const QString& Type() const { return _type; }
    QString ToString() const { return _type; }

    friend bool operator==(const SocialMediaType& a, const SocialMediaType& b) { return a._type == b._type; }
    friend bool operator!=(const SocialMediaType& a, const SocialMediaType& b) { return !(a == b); }

private:
    explicit SocialMediaType(QString type) : _type(std::move(type)) {}
    QString _type;
};

inline size_t qHash(const SocialMediaType& type, size_t seed = 0) { return qHash(type.Type(), seed); }

} // namespace Qorvalynx::Services
