#pragma once

#include "controls/helpers/TypeMapStyleSelector.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Resources {

// The look of a row's container: its background at rest, under the pointer and while pressed. A
// row that is not interactive keeps its resting background under the pointer and when pressed.
class ItemContainerStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactive MEMBER _interactive NOTIFY styleChanged)
    Q_PROPERTY(QColor background MEMBER _background NOTIFY styleChanged)
    Q_PROPERTY(QColor hoverBackground MEMBER _hoverBackground NOTIFY styleChanged)
    Q_PROPERTY(QColor pressedBackground MEMBER _pressedBackground NOTIFY styleChanged)
public:
    explicit ItemContainerStyle(QObject* parent = nullptr) : QObject(parent) {}
    ItemContainerStyle(bool interactive, QColor background, QColor hoverBackground, QColor pressedBackground,
                       QObject* parent = nullptr);

    bool Interactive() const { return _interactive; }
    // The background for the pointer state; `rest` where the style gives no resting colour.
    QColor BackgroundFor(bool hovered, bool pressed, const QColor& rest) const;

signals:
    void styleChanged();

private:
    bool _interactive = true;
    QColor _background;
    QColor _hoverBackground;
    QColor _pressedBackground;
};

// Selectable items (an ISelectable whose CanSelect is true) get `selectableStyle`, every other item
// `nonSelectableStyle`.
class SelectableItemStyleSelector : public Qorvalynx::Controls::TypeMapStyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selectableStyle MEMBER _selectableStyle NOTIFY stylesChanged)
    Q_PROPERTY(QVariant nonSelectableStyle MEMBER _nonSelectableStyle NOTIFY stylesChanged)
public:
    using TypeMapStyleSelector::TypeMapStyleSelector;

    QVariant SelectStyleCore(const QVariant& item, QObject* container) override;
    static bool IsSelectable(const QObject* item);

signals:
    void stylesChanged();

private:
    QVariant _selectableStyle;
    QVariant _nonSelectableStyle;
};

// The favourites editor: the suggestions (suggested teams, tournaments, players and sport headers)
// have styles of their own, selectable or not; all other items are styled as SelectableItemStyleSelector.
class FavoritesEditorTabContainerStyleSelector : public Qorvalynx::Resources::SelectableItemStyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant selectableSuggestionStyle MEMBER _selectableSuggestionStyle NOTIFY stylesChanged)
    Q_PROPERTY(QVariant nonSelectableSuggestionStyle MEMBER _nonSelectableSuggestionStyle NOTIFY stylesChanged)
public:
    using SelectableItemStyleSelector::SelectableItemStyleSelector;

    QVariant SelectStyleCore(const QVariant& item, QObject* container) override;

private:
    QVariant _selectableSuggestionStyle;
    QVariant _nonSelectableSuggestionStyle;
};

// The standings: the row of the club the table is shown for gets `teamRowStyle` (`disabledTeamRowStyle`
// when the row has no team to open); every other item the style of `defaultStyleSelector`, none
// when that is not set.
class StandingsTabContainerStyleSelector : public Qorvalynx::Controls::TypeMapStyleSelector
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Qorvalynx::Controls::TypeMapStyleSelector* defaultStyleSelector MEMBER _defaultStyleSelector NOTIFY stylesChanged)
    Q_PROPERTY(QVariant teamRowStyle MEMBER _teamRowStyle NOTIFY stylesChanged)
    Q_PROPERTY(QVariant disabledTeamRowStyle MEMBER _disabledTeamRowStyle NOTIFY stylesChanged)
public:
    using TypeMapStyleSelector::TypeMapStyleSelector;

    QVariant SelectStyleCore(const QVariant& item, QObject* container) override;

signals:
    void stylesChanged();

private:
    QPointer<Controls::TypeMapStyleSelector> _defaultStyleSelector;
    QVariant _teamRowStyle;
    QVariant _disabledTeamRowStyle;
};

// The container styles of the application's lists, made once: rows whose item can be selected show
// the pointer over them and a press; the others show neither.
//   DataTemplate { containerStyleSelector: ItemContainerStyles.selectableItems; ... }
class ItemContainerStyles : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Qorvalynx::Resources::SelectableItemStyleSelector* selectableItems READ SelectableItems CONSTANT)
    Q_PROPERTY(Qorvalynx::Resources::FavoritesEditorTabContainerStyleSelector* favoritesEditorItems READ FavoritesEditorItems CONSTANT)
    Q_PROPERTY(Qorvalynx::Resources::StandingsTabContainerStyleSelector* standingsRows READ StandingsRows CONSTANT)
public:
    explicit ItemContainerStyles(QObject* parent = nullptr);

    SelectableItemStyleSelector* SelectableItems() const { return _selectableItems; }
    FavoritesEditorTabContainerStyleSelector* FavoritesEditorItems() const { return _favoritesEditorItems; }
    StandingsTabContainerStyleSelector* StandingsRows() const { return _standingsRows; }

private:
    SelectableItemStyleSelector* _selectableItems;
    FavoritesEditorTabContainerStyleSelector* _favoritesEditorItems;
    StandingsTabContainerStyleSelector* _standingsRows;
};

} // namespace Qorvalynx::Resources
