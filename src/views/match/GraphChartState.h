#pragma once

#include "GraphChartRules.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <vector>

namespace Qorvalynx::ViewModels::Items {
class LiveFormViewModel;
class ScoreGraphViewModel;
} // namespace Qorvalynx::ViewModels::Items

namespace Qorvalynx::Views::Details {

// The columns of one grid of the live form chart: each column's minute and the scale of its upper
// and lower bar. Columns are only ever appended; a value change is a data change of its row, so the
// bars of a column stay the same items and can animate.
class LiveFormColumnsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
public:
    enum Roles
    {
        MinuteRole = Qt::UserRole + 1,
        UpRole,
        DownRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int Count() const { return static_cast<int>(_columns.size()); }
    const std::vector<double>& Minutes() const { return _minutes; }
    // Appends the minutes beyond the current columns; new bars start at scale 0.
    void SetMinutes(const std::vector<double>& minutes);
    void SetScale(int row, const BarScale& scale);
    BarScale ScaleAt(int row) const { return _columns.at(static_cast<size_t>(row)); }

signals:
    void CountChanged();

private:
    std::vector<double> _minutes;
    std::vector<BarScale> _columns;
};

// The code side of the live form chart: takes the view model's points after every update (queued
// onto the UI thread), builds the columns once, sets the bars, and computes the progress overlay.
class LiveFormChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* viewModel READ ViewModelObject WRITE SetViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(double graphWidth READ GraphWidth WRITE SetGraphWidth NOTIFY GraphWidthChanged)
    Q_PROPERTY(double statusWidth READ StatusWidth WRITE SetStatusWidth NOTIFY StatusWidthChanged)
    Q_PROPERTY(QObject* firstHalf READ FirstHalf CONSTANT)
    Q_PROPERTY(QObject* secondHalf READ SecondHalf CONSTANT)
    Q_PROPERTY(QObject* extraTime READ ExtraTime CONSTANT)
    Q_PROPERTY(bool animateBars READ AnimateBars NOTIFY Redrawn)
    Q_PROPERTY(bool statusVisible READ StatusVisible NOTIFY Redrawn)
    Q_PROPERTY(bool firstHalfComplete READ FirstHalfComplete NOTIFY Redrawn)
    Q_PROPERTY(bool progressVisible READ ProgressVisible NOTIFY Redrawn)
    Q_PROPERTY(double restFraction READ RestFraction NOTIFY Redrawn)
    Q_PROPERTY(double lineX READ LineX NOTIFY PositionsChanged)
    Q_PROPERTY(double statusX READ StatusX NOTIFY PositionsChanged)
    Q_PROPERTY(bool unfilledGridShown READ UnfilledGridShown NOTIFY Redrawn)
    Q_PROPERTY(bool filledGridShown READ FilledGridShown NOTIFY Redrawn)
public:
    explicit LiveFormChartState(QObject* parent = nullptr);

    QObject* ViewModelObject() const;
    void SetViewModel(QObject* viewModel);
    double GraphWidth() const { return _graphWidth; }
    void SetGraphWidth(double width);
    double StatusWidth() const { return _statusWidth; }
    void SetStatusWidth(double width);

    LiveFormColumnsModel* FirstHalf() const { return _firstHalf; }
    LiveFormColumnsModel* SecondHalf() const { return _secondHalf; }
    LiveFormColumnsModel* ExtraTime() const { return _extraTime; }
    bool AnimateBars() const { return _animateBars; }
    bool StatusVisible() const { return _statusVisible; }
    bool FirstHalfComplete() const { return _firstHalfComplete; }
    bool ProgressVisible() const { return _progressVisible; }
    double RestFraction() const { return _restFraction; }
    double LineX() const { return _lineX; }
    double StatusX() const { return _statusX; }
    bool UnfilledGridShown() const { return _unfilledGridShown; }
    bool FilledGridShown() const { return _filledGridShown; }

    // Draws the given points (minute, value); an empty list leaves the chart as it is.
    void RefreshView(const QList<QPointF>& points, const QString& statusDescription, bool isFinished);
    Q_INVOKABLE void Refresh();

signals:
    void ViewModelChanged();
    void GraphWidthChanged();
    void StatusWidthChanged();
    void Redrawn();
    void PositionsChanged();

private:
    void UpdatePositions();

    QPointer<ViewModels::Items::LiveFormViewModel> _viewModel;
    LiveFormColumnsModel* _firstHalf;
    LiveFormColumnsModel* _secondHalf;
    LiveFormColumnsModel* _extraTime;
    // minute -> (grid, row, last value drawn)
    struct ColumnRef
    {
        LiveFormColumnsModel* Grid;
        int Row;
        double LastValue;
    };
    std::map<double, ColumnRef> _columns;
    FinishState _finish;
    double _graphWidth = 0;
    double _statusWidth = 0;
    bool _animateBars = false;
    bool _statusVisible = true;
    bool _firstHalfComplete = false;
    bool _progressVisible = false;
    bool _unfilledGridShown = false;
    bool _filledGridShown = false;
    double _restFraction = 1;
    double _lineX = 0;
    double _statusX = 0;
};

// The code side of the basketball score graph: rebuilds both polygons and the quarter lines from
// the view model's points after every update and computes the progress overlay.
class ScoreGraphChartState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* viewModel READ ViewModelObject WRITE SetViewModel NOTIFY ViewModelChanged)
    Q_PROPERTY(double graphWidth READ GraphWidth WRITE SetGraphWidth NOTIFY SizeChanged)
    Q_PROPERTY(double homeHeight READ HomeHeight WRITE SetHomeHeight NOTIFY SizeChanged)
    Q_PROPERTY(double awayHeight READ AwayHeight WRITE SetAwayHeight NOTIFY SizeChanged)
    Q_PROPERTY(double statusWidth READ StatusWidth WRITE SetStatusWidth NOTIFY SizeChanged)
    Q_PROPERTY(QVariantList homePoints READ HomePoints NOTIFY Redrawn)
    Q_PROPERTY(QVariantList awayPoints READ AwayPoints NOTIFY Redrawn)
    Q_PROPERTY(QVariantList quarterLines READ QuarterLines NOTIFY Redrawn)
    Q_PROPERTY(bool progressVisible READ ProgressVisible NOTIFY Redrawn)
    Q_PROPERTY(double restFraction READ RestFraction NOTIFY Redrawn)
    Q_PROPERTY(double lineX READ LineX NOTIFY Redrawn)
    Q_PROPERTY(double statusX READ StatusX NOTIFY Redrawn)
    Q_PROPERTY(bool gridsShown READ GridsShown NOTIFY Redrawn)
public:
    explicit ScoreGraphChartState(QObject* parent = nullptr);

    QObject* ViewModelObject() const;
    void SetViewModel(QObject* viewModel);
    double GraphWidth() const { return _graphWidth; }
    void SetGraphWidth(double width);
    double HomeHeight() const { return _homeHeight; }
    void SetHomeHeight(double height);
    double AwayHeight() const { return _awayHeight; }
    void SetAwayHeight(double height);
    double StatusWidth() const { return _statusWidth; }
    void SetStatusWidth(double width);

    QVariantList HomePoints() const { return _homePoints; }
    QVariantList AwayPoints() const { return _awayPoints; }
    // Four entries: the x of a shown line, or null for a hidden one.
    QVariantList QuarterLines() const { return _quarterLines; }
    bool ProgressVisible() const { return _progressVisible; }
    double RestFraction() const { return _restFraction; }
    double LineX() const { return _lineX; }
    double StatusX() const { return _statusX; }
    bool GridsShown() const { return _gridsShown; }

    void RefreshView(const QList<int>& values, int quantum, std::optional<int> maxStreak, bool isFinished);
    Q_INVOKABLE void Refresh();

signals:
    void ViewModelChanged();
    void SizeChanged();
    void Redrawn();

private:
    QPointer<ViewModels::Items::ScoreGraphViewModel> _viewModel;
    FinishState _finish;
    double _graphWidth = 0;
    double _homeHeight = 0;
    double _awayHeight = 0;
    double _statusWidth = 0;
    QVariantList _homePoints;
    QVariantList _awayPoints;
    QVariantList _quarterLines { QVariant(), QVariant(), QVariant(), QVariant() };
    bool _progressVisible = false;
    bool _gridsShown = false;
    double _restFraction = 1;
    double _lineX = 0;
    double _statusX = 0;
};

} // namespace Qorvalynx::Views::Details
