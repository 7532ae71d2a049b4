#pragma once

#include <QString>

namespace Qorvalynx::Helpers {

// The device's current region as a two-letter ISO 3166 code (upper case), empty when unknown.
class IRegionSource
{
public:
    virtual ~IRegionSource() = default;
    virtual QString CurrentRegionCode() const = 0;
};

// The region of the user's system locale.
class SystemRegionSource : public IRegionSource
{
public:
    QString CurrentRegionCode() const override;
};

} // namespace Qorvalynx::Helpers
