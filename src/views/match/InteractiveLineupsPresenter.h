#pragma once

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Qorvalynx::ViewModels::Items {
class InteractiveLineupsViewModel;
}

namespace Qorvalynx::Views {

// What the pitch view shows of the line-ups item: the player rows of both halves (home on top,
// away below), the teams' names, formations and average ratings. The rows of a half are taken
// again only when that side's formation text changes (the first time included, since the shown
// formation starts empty), so a full refresh keeps the player cells and only updates the texts.
// The item's single-property notices are ignored; an empty name (a full refresh) updates.
class InteractiveLineupsPresenter : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* dataContext READ DataContext WRITE SetDataContext NOTIFY dataContextChanged)
    Q_PROPERTY(QVariantList topRows READ TopRows NOTIFY topRowsChanged)
    Q_PROPERTY(QVariantList bottomRows READ BottomRows NOTIFY bottomRowsChanged)
    Q_PROPERTY(QString homeTeamName READ HomeTeamName NOTIFY visualsChanged)
    Q_PROPERTY(QString awayTeamName READ AwayTeamName NOTIFY visualsChanged)
    Q_PROPERTY(QString homeTeamFormation READ HomeTeamFormation NOTIFY visualsChanged)
    Q_PROPERTY(QString awayTeamFormation READ AwayTeamFormation NOTIFY visualsChanged)
    Q_PROPERTY(QString homeTeamRating READ HomeTeamRating NOTIFY visualsChanged)
    Q_PROPERTY(QString awayTeamRating READ AwayTeamRating NOTIFY visualsChanged)
    Q_PROPERTY(QColor homeTeamRatingColor READ HomeTeamRatingColor NOTIFY visualsChanged)
    Q_PROPERTY(QColor awayTeamRatingColor READ AwayTeamRatingColor NOTIFY visualsChanged)
    Q_PROPERTY(bool teamRatingVisible READ TeamRatingVisible NOTIFY visualsChanged)
    Q_PROPERTY(int topBuilds READ TopBuilds NOTIFY topRowsChanged)
    Q_PROPERTY(int bottomBuilds READ BottomBuilds NOTIFY bottomRowsChanged)

public:
    explicit InteractiveLineupsPresenter(QObject* parent = nullptr);

    // The cells of a half of the pitch: every row the same height, every player of a row the same
    // width, in row order and player order.
    static QList<QRectF> PlaceCells(const QList<int>& playersPerRow, const QSizeF& area);
    Q_INVOKABLE static QVariantList placeCells(const QVariantList& playersPerRow, qreal width, qreal height);

    QObject* DataContext() const { return _dataContext; }
    // A data context of another kind leaves the shown line-ups as they are.
    void SetDataContext(QObject* context);

    QVariantList TopRows() const { return _topRows; }
    QVariantList BottomRows() const { return _bottomRows; }
    QString HomeTeamName() const { return _homeTeamName; }
    QString AwayTeamName() const { return _awayTeamName; }
    QString HomeTeamFormation() const { return _homeTeamFormation; }
    QString AwayTeamFormation() const { return _awayTeamFormation; }
    QString HomeTeamRating() const { return _homeTeamRating; }
    QString AwayTeamRating() const { return _awayTeamRating; }
    QColor HomeTeamRatingColor() const { return _homeTeamRatingColor; }
    QColor AwayTeamRatingColor() const { return _awayTeamRatingColor; }
    bool TeamRatingVisible() const { return _teamRatingVisible; }
    int TopBuilds() const { return _topBuilds; }
    int BottomBuilds() const { return _bottomBuilds; }

    void UpdateVisuals();

signals:
    void dataContextChanged();
    void topRowsChanged();
    void bottomRowsChanged();
    void visualsChanged();

private:
    void OnPropertyChanged(const QString& propertyName);

    QPointer<ViewModels::Items::InteractiveLineupsViewModel> _context;
    QPointer<QObject> _dataContext;
    QMetaObject::Connection _connection;
    QVariantList _topRows;
    QVariantList _bottomRows;
    QString _homeTeamName;
    QString _awayTeamName;
    QString _homeTeamFormation;
    QString _awayTeamFormation;
    QString _homeTeamRating;
    QString _awayTeamRating;
    QColor _homeTeamRatingColor;
    QColor _awayTeamRatingColor;
    bool _teamRatingVisible = true;
    int _topBuilds = 0;
    int _bottomBuilds = 0;
};

} // namespace Qorvalynx::Views
