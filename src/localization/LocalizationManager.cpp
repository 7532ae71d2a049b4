/*
 * Translates service texts through a hash filled from lookup rows. The localized texts are
 * resolved while the rows are added, so a later language change does not alter a table already
 * filled.
 */
#include "localization/LocalizationManager.h"

#include "localization/ResourceLoader.h"

namespace Qorvalynx::Localization {

LocalizationManager::~LocalizationManager() = default;

QString LocalizationManager::Get(const QString& text) const
{
    if (text.isNull())
        return QString();
    const auto it = _dict.constFind(text);
    // Only a null translation falls back to the service text; an empty one is returned as it is.
    if (it == _dict.cend() || it.value().isNull())
        return text;
    return it.value();
}

void LocalizationManager::Add(const QString& serviceText, const QString& localizedText)
{
    _dict.insert(serviceText, localizedText);
}

void LocalizationManager::AddRows(std::span<const LookupRow> rows)
{
    // This is an upper bound, since a repeated service text replaces its earlier entry.
    _dict.reserve(_dict.size() + qsizetype(rows.size()));
    for (const LookupRow& row : rows) {
        QString text = Detail::Text(row.Keys[0]);
        if (row.KeyCount > 1)
            text = text + u" - " + Detail::Text(row.Keys[1]);
        Add(QString(reinterpret_cast<const QChar*>(row.ServiceText.data()), qsizetype(row.ServiceText.size())), text);
    }
}

} // namespace Qorvalynx::Localization
