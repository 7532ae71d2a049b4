#pragma once

#include "data/helpers/IRegionSource.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Qorvalynx::Helpers {

// The device's mobile country code (ITU-T E.212): the value stored in the local settings under
// "CurrentMCC" when there is one, else the code of the device's current region from a fixed
// table of ISO 3166 alpha-2 codes. Any thread may ask.
class RegionHelper
{
public:
    RegionHelper() = delete;

    static constexpr int DefaultMobileCountryCode = 0;

    static const QString& CurrentMccSettingKey();

    // The stored code (a stored 0 included); else the table's code of the current region; else 0.
    // The code derived from the region is not stored.
    static int GetCurrentMobileCountryCode();
    // The table's code for the region, looked up exactly as passed (no case change); else 0.
    static int GetMobileCountryCode(const QString& twoLetterIsoRegionName);
    static void PopulateMobileCountryCodesDictionary();
    static const QHash<QString, int>& CountryCodesByKey();

    // "CurrentMCC" of the local settings; absent clears it.
    static std::optional<int> CurrentMcc();
    static void SetCurrentMcc(std::optional<int> value);

    // Where the region comes from (the system locale when none is set; tests pass a fake).
    static void SetRegionSource(std::shared_ptr<IRegionSource> source);
};

} // namespace Qorvalynx::Helpers
