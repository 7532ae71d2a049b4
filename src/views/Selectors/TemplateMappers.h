#pragma once

#include "controls/lists/CustomTemplateMapper.h"
#include "foundation/infrastructure/QmlCallGuard.h"

#include <QPointer>
#include <QQmlComponent>

#include <span>
#include <string_view>

// The template mappers of the recycling lists: by the item's exact class (a subclass does not
// match), the template and its name. The name keys the list's delegate choice, so a container is
// reused only for items of the same template. A class not in the table gets neither.
namespace Qorvalynx::Views::Selectors {

#define QORV_MAPPED_TEMPLATE(Name, name)                                                            \
    Q_PROPERTY(QQmlComponent* name READ Name WRITE Set##Name NOTIFY name##Changed)                  \
public:                                                                                             \
    Q_SIGNAL void name##Changed();                                                                  \
    QQmlComponent* Name() const { return _##name; }                                                 \
    void Set##Name(QQmlComponent* value)                                                            \
    {                                                                                               \
        if (_##name == value)                                                                       \
            return;                                                                                 \
        _##name = value;                                                                            \
        emit name##Changed();                                                                       \
    }                                                                                               \
                                                                                                    \
private:                                                                                            \
    QPointer<QQmlComponent> _##name;

class TableTemplateMapper : public Controls::CustomTemplateMapper
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    using CustomTemplateMapper::CustomTemplateMapper;

    // The template name of a class (its qualified or plain name), empty when none.
    Q_INVOKABLE QString TemplateNameOf(const QString& typeName) const { try { return GetTemplateName(typeName); } QORV_QML_CATCH({}) }

protected:
    struct Entry
    {
        std::string_view Type;
        const char* TemplateName; // also the name of the template's property
    };
    virtual std::span<const Entry> Entries() const = 0;

    QQmlComponent* GetTemplate(const QString& typeName) const override;
    QString GetTemplateName(const QString& typeName) const override;

private:
    const Entry* Find(const QString& typeName) const;
};

class SearchTabTemplateMapper : public TableTemplateMapper
{
    Q_OBJECT
    QML_ELEMENT
    QORV_MAPPED_TEMPLATE(SportHeaderTemplate, sportHeaderTemplate)
    QORV_MAPPED_TEMPLATE(CategoryHeaderTemplate, categoryHeaderTemplate)
    QORV_MAPPED_TEMPLATE(MoreItemsTemplate, moreItemsTemplate)
    QORV_MAPPED_TEMPLATE(TeamTemplate, teamTemplate)
    QORV_MAPPED_TEMPLATE(TournamentTemplate, tournamentTemplate)
    QORV_MAPPED_TEMPLATE(PlayerTemplate, playerTemplate)
public:
    using TableTemplateMapper::TableTemplateMapper;

protected:
    std::span<const Entry> Entries() const override;
};

class FootballRankingsTabTemplateMapper : public TableTemplateMapper
{
    Q_OBJECT
    QML_ELEMENT
    QORV_MAPPED_TEMPLATE(InfoItemTemplate, infoItemTemplate)
    QORV_MAPPED_TEMPLATE(FifaRankingHeaderTemplate, fifaRankingHeaderTemplate)
    QORV_MAPPED_TEMPLATE(UefaRankingHeaderTemplate, uefaRankingHeaderTemplate)
    QORV_MAPPED_TEMPLATE(FifaRankingItemTemplate, fifaRankingItemTemplate)
    QORV_MAPPED_TEMPLATE(UefaRankingItemTemplate, uefaRankingItemTemplate)
    QORV_MAPPED_TEMPLATE(LastUpdatedTemplate, lastUpdatedTemplate)
public:
    using TableTemplateMapper::TableTemplateMapper;

protected:
    std::span<const Entry> Entries() const override;
};

} // namespace Qorvalynx::Views::Selectors
