#pragma once

#include "DataTemplateSelector.h"

#include <QPointer>

// The style selectors of the lists: the name of the row container's style (the list maps it onto
// the container's look), or empty for the default look.
namespace Qorvalynx::Views::Selectors {

// Whether the item implements ISelectable and can be selected now.
bool IsSelectableItem(const QObject* item);

class SelectableItemStyleSelector : public StyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(SelectableStyle, selectableStyle)
    QORV_TEMPLATE_NAME(NonSelectableStyle, nonSelectableStyle)
public:
    using StyleSelector::StyleSelector;

protected:
    QString SelectStyleCore(const QObject* item) const override;
};

// The suggestions of the favourites editor have their own pair of looks.
class FavoritesEditorTabContainerStyleSelector : public StyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(SelectableStyle, selectableStyle)
    QORV_TEMPLATE_NAME(NonSelectableStyle, nonSelectableStyle)
    QORV_TEMPLATE_NAME(SelectableSuggestionStyle, selectableSuggestionStyle)
    QORV_TEMPLATE_NAME(NonSelectableSuggestionStyle, nonSelectableSuggestionStyle)
public:
    using StyleSelector::StyleSelector;

protected:
    QString SelectStyleCore(const QObject* item) const override;
};

// A standings row of the page's own team: the team look, or the disabled look when the row has no
// team record; everything else goes to the nested default selector (no style without one).
class StandingsTabContainerStyleSelector : public StyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    QORV_TEMPLATE_NAME(TeamRowStyle, teamRowStyle)
    QORV_TEMPLATE_NAME(DisabledTeamRowStyle, disabledTeamRowStyle)
    Q_PROPERTY(Qorvalynx::Views::Selectors::StyleSelector* defaultStyleSelector READ DefaultStyleSelector
                   WRITE SetDefaultStyleSelector NOTIFY defaultStyleSelectorChanged)
public:
    using StyleSelector::StyleSelector;

    StyleSelector* DefaultStyleSelector() const { return _defaultStyleSelector; }
    void SetDefaultStyleSelector(StyleSelector* selector);

signals:
    void defaultStyleSelectorChanged();

protected:
    QString SelectStyleCore(const QObject* item) const override;

private:
    QPointer<StyleSelector> _defaultStyleSelector;
};

} // namespace Qorvalynx::Views::Selectors
