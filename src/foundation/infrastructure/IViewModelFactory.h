#pragma once

#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelContext.h"

#include <QCoreApplication>
#include <QThread>

#include <memory>

namespace Qorvalynx::Infrastructure {

// Builds item view models from a context, without the container: construction with the
// parameterless constructor, the context (and for model wrappers the model) set, then
// Initialize. A view model built on a worker thread is moved to the UI thread before it is
// handed back, so that lists and views may take it. Item view models that need services
// resolve them through IoC themselves.
class IViewModelFactory
{
public:
    virtual ~IViewModelFactory() = default;

    // With a fresh, empty context.
    template <typename T>
    std::shared_ptr<T> CreateViewModel()
    {
        return CreateViewModel<T>(std::make_shared<ViewModels::ViewModelContext>());
    }

    template <typename T>
    std::shared_ptr<T> CreateViewModel(std::shared_ptr<ViewModels::ViewModelContext> context)
    {
        auto viewModel = Make<T>();
        viewModel->SetContext(context);
        viewModel->Initialize(context);
        Prepare(*viewModel);
        return viewModel;
    }

    // A model wrapper over the context's record.
    template <typename T, typename TModel>
    std::shared_ptr<T> CreateViewModel(std::shared_ptr<ViewModels::ModelWrapperContext<TModel>> context)
    {
        auto viewModel = Make<T>();
        viewModel->SetContext(context);
        viewModel->SetModel(context->Model);
        viewModel->Initialize(context);
        Prepare(*viewModel);
        return viewModel;
    }

protected:
    // Called with every view model once it is initialised.
    virtual void Prepare(ViewModels::ViewModel& viewModel) = 0;

private:
    // Deleted on its own thread: directly there, else through its event loop.
    template <typename T>
    static std::shared_ptr<T> Make()
    {
        return std::shared_ptr<T>(new T(), [](T* viewModel) {
            if (viewModel->thread() == QThread::currentThread())
                delete viewModel;
            else
                viewModel->deleteLater();
        });
    }
};

class ViewModelFactory final : public IViewModelFactory
{
protected:
    void Prepare(ViewModels::ViewModel& viewModel) override
    {
        auto* application = QCoreApplication::instance();
        if (application && viewModel.thread() != application->thread())
            viewModel.moveToThread(application->thread());
    }
};

} // namespace Qorvalynx::Infrastructure
