/*
 * Finds a row template from the class name of an item, using one small constant table per list.
 * Find reduces the name to the plain class and scans the table that the subclass returns from
 * Entries. GetTemplate then reads the QML component out of the property named after the entry,
 * while GetTemplateName hands back the entry's text. A class outside the table yields a null
 * component and an empty name.
 */
#include "TemplateMappers.h"

#include "DataTemplateSelector.h"

namespace Qorvalynx::Views::Selectors {

const TableTemplateMapper::Entry* TableTemplateMapper::Find(const QString& typeName) const
{
    // Kept as a named local because the view below may point into its bytes.
    const QByteArray latin = typeName.toLatin1();
    const std::string_view simple = SimpleClassName(latin.constData());
    for (const Entry& entry : Entries()) {
        if (entry.Type == simple)
            return &entry;
    }
    return nullptr;
}

QQmlComponent* TableTemplateMapper::GetTemplate(const QString& typeName) const
{
    const Entry* entry = Find(typeName);
    if (!entry)
        return nullptr;
    // The template property bears the template's name, with a lower-case first letter in QML.
    QByteArray property(entry->TemplateName);
    // "TeamTemplate" becomes "teamTemplate", which has to be the exact name of a declared
    // property; for an unknown one property() gives an invalid value and the result is null.
    property[0] = static_cast<char>(QChar::toLower(static_cast<char16_t>(property[0])));
    return qobject_cast<QQmlComponent*>(this->property(property.constData()).value<QObject*>());
}

QString TableTemplateMapper::GetTemplateName(const QString& typeName) const
{
    const Entry* entry = Find(typeName);
    return entry ? QString::fromLatin1(entry->TemplateName) : QString();
}

std::span<const TableTemplateMapper::Entry> SearchTabTemplateMapper::Entries() const
{
    // Static storage keeps the returned span valid after the call.
    static constexpr Entry entries[] = {
        {"TeamViewModel", "TeamTemplate"},
        {"TournamentViewModel", "TournamentTemplate"},
        {"PlayerViewModel", "PlayerTemplate"},
        {"SearchCategoryHeaderViewModel", "CategoryHeaderTemplate"},
        {"SearchSportHeaderViewModel", "SportHeaderTemplate"},
        {"SearchLoadMoreViewModel", "MoreItemsTemplate"},
    };
    return entries;
}

std::span<const TableTemplateMapper::Entry> FootballRankingsTabTemplateMapper::Entries() const
{
    static constexpr Entry entries[] = {
        {"FifaRankingItemViewModel", "FifaRankingItemTemplate"},
        {"UefaRankingItemViewModel", "UefaRankingItemTemplate"},
        {"FifaRankingHeaderViewModel", "FifaRankingHeaderTemplate"},
        {"UefaRankingHeaderViewModel", "UefaRankingHeaderTemplate"},
        {"InfoItemViewModel", "InfoItemTemplate"},
        {"LastUpdatedViewModel", "LastUpdatedTemplate"},
    };
    return entries;
}

} // namespace Qorvalynx::Views::Selectors
