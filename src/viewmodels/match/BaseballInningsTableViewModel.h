/*
 * Declares the baseball score table and its cell type. The rows are stored as typed lists for C++
 * and handed to QML as QVariantList through private getters, with one change signal for each side.
 */
#pragma once

#include "api/model/Event.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"

#include <QList>
#include <QMetaType>
#include <QString>

namespace Qorvalynx::ViewModels::Items {

// One cell of the baseball table.
struct BaseballInningInfo
{
    // A gadget is a plain value without signals, so a changed cell reaches QML only through the
    // change signal of the whole row.
    Q_GADGET
    Q_PROPERTY(QString Score MEMBER Score)
    Q_PROPERTY(Qorvalynx::ViewModels::Brush Foreground MEMBER Foreground)

public:
    QString Score;
    Brush Foreground;

    // Lets whole rows be compared. The brush counts too, so an inning that merely loses its live
    // colour makes the row differ.
    friend bool operator==(const BaseballInningInfo& left, const BaseballInningInfo& right)
    {
        return left.Score == right.Score && left.Foreground == right.Foreground;
    }
};

// The baseball table: innings 1 to 10, then hits and errors, for each side (12 cells each).
class BaseballInningsTableViewModel : public ModelWrapper<API::Model::Event>
{
    Q_OBJECT
    Q_PROPERTY(QVariantList HomeInningInfo READ HomeInningInfoList NOTIFY HomeInningInfoChanged)
    Q_PROPERTY(QVariantList AwayInningInfo READ AwayInningInfoList NOTIFY AwayInningInfoChanged)

public:
    using InningInfo = BaseballInningInfo;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // Counts inning columns only; hits and errors are added to it, which gives 10 + 2 = 12 cells.
    static constexpr int MaxNumberOfInnings = 10;

    explicit BaseballInningsTableViewModel(QObject* parent = nullptr);

    void Initialize(const ContextPtr& context) override;
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;

    const QList<InningInfo>& HomeInningInfo() const { return _homeInningInfo; }
    const QList<InningInfo>& AwayInningInfo() const { return _awayInningInfo; }

signals:
    void HomeInningInfoChanged();
    void AwayInningInfoChanged();

private:
    QVariantList HomeInningInfoList() const;
    QVariantList AwayInningInfoList() const;

    QList<InningInfo> _homeInningInfo;
    QList<InningInfo> _awayInningInfo;
};

} // namespace Qorvalynx::ViewModels::Items

// Needed so that QVariant::fromValue can carry a cell in the lists given to QML.
Q_DECLARE_METATYPE(Qorvalynx::ViewModels::Items::BaseballInningInfo)
