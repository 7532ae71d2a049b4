/*
 * Declares the cricket score table as a flat set of bindable properties, named by innings, side
 * and purpose. QORV_PROPERTY supplies the getter and setter that the implementation calls for each
 * name. There is no list of innings, so a third innings would need its own set of properties.
 */
#pragma once

#include "api/model/Event.h"
#include "foundation/mvvm/Brush.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/Visibility.h"

namespace Qorvalynx::ViewModels::Items {

// The cricket score table: up to two innings per side, the innings in play marked by the batting
// and bowling sides, and the match note.
class CricketResultTableViewModel : public ModelWrapper<API::Model::Event>
{
    Q_OBJECT
    QORV_PROPERTY(QString, FirstInningHomeScore)
    QORV_PROPERTY(QString, FirstInningAwayScore)
    QORV_PROPERTY(QString, SecondInningHomeScore)
    QORV_PROPERTY(QString, SecondInningAwayScore)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FirstInningResultVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SecondInningResultVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, FirstInningHomeScoreBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, FirstInningAwayScoreBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, SecondInningHomeScoreBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Brush, SecondInningAwayScoreBrush)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FirstInningHomeBattingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FirstInningAwayBattingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SecondInningHomeBattingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SecondInningAwayBattingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FirstInningHomeBowlingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, FirstInningAwayBowlingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SecondInningHomeBowlingIndicatorVisibility)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, SecondInningAwayBowlingIndicatorVisibility)
    QORV_PROPERTY(QString, Note)
    QORV_PROPERTY(Qorvalynx::ViewModels::Visibility, NoteVisibility)

public:
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    // Leaves the table unfilled; the values come from Initialize or from another table through
    // UpdateCore.
    explicit CricketResultTableViewModel(QObject* parent = nullptr);

    // Works from the event in the context and leaves the table untouched when there is none.
    void Initialize(const ContextPtr& context) override;
    // Takes over the finished values of a table built from newer data, so the object bound to the
    // view can stay the same.
    void UpdateCore(ModelWrapper<API::Model::Event>* other) override;
};

} // namespace Qorvalynx::ViewModels::Items
