#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::Views::Tabs {

// The code of the league details tab: the width of the tiles of the competition's information
// card, from the number of entries and the width of the card's wrap panel.
class LeagueDetailsTabHandlers : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // One entry fills the row; two or four sit two to a row; three, five and more three to a row;
    // none takes half. The width is truncated to whole pixels before dividing, remainders dropped.
    static int TileWidth(qsizetype entryCount, double panelWidth);

    // Sets the wrap panel's item width for the information card it shows. Does nothing (false)
    // when the sender is not a wrap panel, the data context is not an information card, or the
    // panel is too narrow to give a tile any width.
    Q_INVOKABLE bool LeagueInfoListPanel_OnSizeChanged(QObject* sender, QObject* dataContext) const;
};

} // namespace Qorvalynx::Views::Tabs
