#pragma once

#include "TestViewModels.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/contexts/ContextEnums.h"

#include <memory>

namespace Qorvalynx::Tests {

// A row that wraps a TestEvent, as the event row of the lists does.
class RowViewModel : public ViewModels::ModelWrapper<TestEvent>
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)
    QORV_PROPERTY(int, Score)

public:
    using ModelWrapper::ModelWrapper;
    using ModelWrapper::Initialize;
    using ModelWrapper::UpdateCore;

    void Initialize(const ContextPtr& context) override
    {
        SetTitle(Model() ? Model()->Name : QString());
        SetScore(context->GetNamedPropertyOfTypeOrDefault<int>(QStringLiteral("Score"), 0));
    }

    void UpdateCore(ModelWrapper<TestEvent>* other) override
    {
        auto* row = static_cast<RowViewModel*>(other);
        SetTitle(row->Title());
        SetScore(row->Score());
        ++updates;
    }

    // All of its state but the test's counter lives in its values.
    bool HasSameValuesAs(const ViewModel& newItem) const override { return HasSameStoredValues(newItem); }
    void ReleaseData(ReleasedData& into) override
    {
        into.Values.push_back(TakeStoredValues());
        ReleaseRecords(into);
    }

    int updates = 0;
};

// A row of another kind over the same record type.
class OtherRowViewModel : public RowViewModel
{
    Q_OBJECT
public:
    using RowViewModel::RowViewModel;
};

// A row whose look depends on its record's name ("live", "finished"): it takes over only a row of
// the same kind, as the event rows do with their match's status.
class KindRowViewModel : public RowViewModel
{
    Q_OBJECT
public:
    using RowViewModel::RowViewModel;

    bool CanUpdateFrom(const ViewModel& newItem) const override
    {
        const auto* other = dynamic_cast<const KindRowViewModel*>(&newItem);
        return other && other->Model() && Model() && other->Model()->Name == Model()->Name;
    }
};

// A header that is no model wrapper.
class HeaderViewModel : public ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)

public:
    using ViewModel::ViewModel;

    void Initialize(const std::shared_ptr<ViewModels::ViewModelContext>& context) override
    {
        SetTitle(context->GetNamedPropertyOfType<QString>(QStringLiteral("Title")));
    }

    void UpdateCore(ViewModel* other) override
    {
        if (auto* header = dynamic_cast<HeaderViewModel*>(other))
            SetTitle(header->Title());
    }
};

template<typename TRow = RowViewModel>
std::shared_ptr<TRow> MakeRow(qint64 id, const QString& name, int score = 0)
{
    auto row = std::make_shared<TRow>();
    auto context = std::make_shared<ViewModels::ModelWrapperContext<TestEvent>>(
        std::make_shared<TestEvent>(TestEvent { id, name }));
    context->WithNamedPropertyOfType(QStringLiteral("Score"), score)
        .WithPropertyOfType(ViewModels::Contexts::ApplicationContext::AllGames);
    row->SetContext(context);
    row->SetModel(context->Model);
    row->Initialize(context);
    return row;
}

inline std::shared_ptr<HeaderViewModel> MakeHeader(const QString& title)
{
    auto header = std::make_shared<HeaderViewModel>();
    auto context = std::make_shared<ViewModels::ViewModelContext>();
    context->WithNamedPropertyOfType(QStringLiteral("Title"), title);
    header->SetContext(context);
    header->Initialize(context);
    return header;
}

} // namespace Qorvalynx::Tests
