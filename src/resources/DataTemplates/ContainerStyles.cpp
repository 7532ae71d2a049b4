/*
 * Chooses a container style for a list item and works out the background colour that style shows.
 * A selector reduces the item's variant to a QObject and picks one of its stored style variants;
 * the style object then maps the pointer state to a colour. ItemContainerStyles builds the
 * selectors and their styles in its constructor, where the standings selector is given the plain
 * selectable one to fall back on.
 */
#include "ContainerStyles.h"

#include "foundation/mvvm/BaseTabViewModel.h"
#include "foundation/resources/Constants.h"
#include "viewmodels/competition/TournamentTableRowViewModel.h"
#include "viewmodels/editor/SuggestedFavoritesEditorSportHeaderViewModel.h"
#include "viewmodels/editor/SuggestedPlayerViewModel.h"
#include "viewmodels/editor/SuggestedTeamViewModel.h"
#include "viewmodels/editor/SuggestedTournamentViewModel.h"

namespace Qorvalynx::Resources {

namespace {

QObject* ObjectOf(const QVariant& item)
{
    // The flag is set for a pointer to any QObject class, so typed view-model pointers pass too.
    // Other values become null, which the callers below treat as neither a suggestion nor
    // selectable.
    return item.metaType().flags().testFlag(QMetaType::PointerToQObject) ? item.value<QObject*>() : nullptr;
}

bool IsSuggestion(const QObject* item)
{
    using namespace ViewModels;
    return qobject_cast<const Other::FavoritesEditor::SuggestedTeamViewModel*>(item)
        || qobject_cast<const Other::FavoritesEditor::SuggestedTournamentViewModel*>(item)
        || qobject_cast<const Other::FavoritesEditor::SuggestedPlayerViewModel*>(item)
        || qobject_cast<const Other::FavoritesEditor::SuggestedFavoritesEditorSportHeaderViewModel*>(item);
}

} // namespace

ItemContainerStyle::ItemContainerStyle(bool interactive, QColor background, QColor hoverBackground,
                                       QColor pressedBackground, QObject* parent)
    : QObject(parent), _interactive(interactive), _background(background), _hoverBackground(hoverBackground),
      _pressedBackground(pressedBackground)
{
}

QColor ItemContainerStyle::BackgroundFor(bool hovered, bool pressed, const QColor& rest) const
{
    // Pressed is tested first because the pointer is normally over a row while it is pressed. An
    // unset colour is invalid and falls through: a pressed and hovered row without a pressed
    // colour shows the hover colour.
    if (_interactive && pressed && _pressedBackground.isValid())
        return _pressedBackground;
    if (_interactive && hovered && _hoverBackground.isValid())
        return _hoverBackground;
    return _background.isValid() ? _background : rest;
}

bool SelectableItemStyleSelector::IsSelectable(const QObject* item)
{
    // The dynamic_cast finds ISelectable through the item's real class. A null item gives null and
    // so counts as not selectable.
    const auto* selectable = dynamic_cast<const ViewModels::ISelectable*>(item);
    return selectable && selectable->CanSelect();
}

QVariant SelectableItemStyleSelector::SelectStyleCore(const QVariant& item, QObject*)
{
    return IsSelectable(ObjectOf(item)) ? _selectableStyle : _nonSelectableStyle;
}

QVariant FavoritesEditorTabContainerStyleSelector::SelectStyleCore(const QVariant& item, QObject* container)
{
    const QObject* object = ObjectOf(item);
    // Suggestions are sorted out first, since the base selector would give them the plain styles.
    if (IsSuggestion(object))
        return IsSelectable(object) ? _selectableSuggestionStyle : _nonSelectableSuggestionStyle;
    return SelectableItemStyleSelector::SelectStyleCore(item, container);
}

QVariant StandingsTabContainerStyleSelector::SelectStyleCore(const QVariant& item, QObject* container)
{
    if (const auto* row = qobject_cast<const ViewModels::Items::Standings::TournamentTableRowViewModel*>(ObjectOf(item));
        row && row->IsForTeam()) {
        const auto model = row->Model();
        // The condition covers both parts, so a row without a model and a model without a team get
        // the disabled style alike.
        return model && model->Team ? _teamRowStyle : _disabledTeamRowStyle;
    }
    return _defaultStyleSelector ? _defaultStyleSelector->SelectStyleCore(item, container) : QVariant();
}

ItemContainerStyles::ItemContainerStyles(QObject* parent)
    : QObject(parent),
      _selectableItems(new SelectableItemStyleSelector(this)),
      _favoritesEditorItems(new FavoritesEditorTabContainerStyleSelector(this)),
      _standingsRows(new StandingsTabContainerStyleSelector(this))
{
    const QColor hover = Constants::QorvalynxGray1Brush().Color;
    const QColor pressed = Constants::QorvalynxGray2Brush().Color;
    const QColor suggestion = Constants::QorvalynxGreen7Brush().Color;
    auto style = [this](bool interactive, QColor background, QColor hoverBackground, QColor pressedBackground) {
        // Stored as QObject*, the type DataTemplate reads back from the variant. This object is
        // the parent, so the styles live as long as it does.
        return QVariant::fromValue<QObject*>(new ItemContainerStyle(interactive, background, hoverBackground, pressedBackground, this));
    };
    const QVariant selectable = style(true, {}, hover, pressed);
    // It sets no colours, so BackgroundFor returns the caller's `rest`. The one object is shared
    // by all three selectors, and a change to it shows in each.
    const QVariant nonSelectable = style(false, {}, {}, {});
    // The names here and below must match the Q_PROPERTY names exactly: for an unknown name
    // setProperty only adds a dynamic property, and the member would stay empty without an error.
    _selectableItems->setProperty("selectableStyle", selectable);
    _selectableItems->setProperty("nonSelectableStyle", nonSelectable);
    _favoritesEditorItems->setProperty("selectableStyle", selectable);
    _favoritesEditorItems->setProperty("nonSelectableStyle", nonSelectable);
    _favoritesEditorItems->setProperty("selectableSuggestionStyle", style(true, suggestion, hover, pressed));
    _favoritesEditorItems->setProperty("nonSelectableSuggestionStyle", style(false, suggestion, {}, {}));
    // The variant carries the exact pointer type the property declares, hence the explicit base
    // class.
    _standingsRows->setProperty("defaultStyleSelector", QVariant::fromValue<Controls::TypeMapStyleSelector*>(_selectableItems));
    _standingsRows->setProperty("teamRowStyle", style(true, {}, hover, pressed));
    _standingsRows->setProperty("disabledTeamRowStyle", nonSelectable);
}

} // namespace Qorvalynx::Resources
