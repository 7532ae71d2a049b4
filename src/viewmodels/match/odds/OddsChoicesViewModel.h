/*
 * Keeps a line's handicap text together with its child price items, filled from a typed context or
 * taken over from another line. C++ callers get the shared pointers, while the view's property
 * gets a list of bare QObject pointers built anew for each read.
 */
#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"
#include "viewmodels/match/odds/OddsChoiceViewModel.h"

#include <QList>
#include <QStringList>

#include <vector>

namespace Qorvalynx::ViewModels::Items {

// One line of a market: its handicap and its prices.
class OddsChoicesViewModel : public Qorvalynx::ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Handicap)
    Q_PROPERTY(QList<QObject*> Choices READ ChoiceObjects NOTIFY ChoicesChanged)

public:
    using ChoiceList = std::vector<std::shared_ptr<OddsChoiceViewModel>>;

    class OddsChoicesViewModelContext : public ViewModelContext
    {
    public:
        QString Handicap;
        ChoiceList Choices;
    };

    using ViewModel::ViewModel;

    const ChoiceList& Choices() const { return _choices; }
    void SetChoices(const ChoiceList& choices);

    void Initialize(const std::shared_ptr<ViewModelContext>& context) override;
    void UpdateCore(ViewModel* other) override;

signals:
    void ChoicesChanged();

private:
    // The list owns nothing: its pointers are good only while _choices or another holder keeps the
    // items alive.
    QList<QObject*> ChoiceObjects() const;

    ChoiceList _choices;
};

} // namespace Qorvalynx::ViewModels::Items
