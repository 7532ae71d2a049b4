#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/ViewModelContext.h"

#include <memory>

namespace Qorvalynx::ViewModels {

// The root of item view models: a bindable object with a context, an Initialize step that computes
// its properties from the context, and an UpdateCore step that takes over the values of a freshly
// built item of the same kind, so that a row on screen changes in place.
class ViewModel : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    // The bindable texts of the application, for item templates.
    Q_PROPERTY(QObject* Strings READ Strings CONSTANT)

public:
    explicit ViewModel(QObject* parent = nullptr);

    // The bindable strings object (owned by the localization library). Until one is set, a small
    // empty object.
    static QObject* Strings();
    static void SetStrings(QObject* strings);

    // A plain property: storing it raises nothing.
    std::shared_ptr<ViewModelContext> Context() const { return _rootContext; }
    void SetContext(std::shared_ptr<ViewModelContext> context) { _rootContext = std::move(context); }

    virtual void Initialize(const std::shared_ptr<ViewModelContext>& context) = 0;
    virtual void UpdateCore(ViewModel* other) = 0;

    // Whether this row may take over newItem's values in place (newItem is of the same class). A
    // row whose template is chosen by its values declines when newItem needs another template: the
    // list then puts newItem in its place, so that the view builds the row anew.
    virtual bool CanUpdateFrom(const ViewModel& newItem) const
    {
        Q_UNUSED(newItem);
        return true;
    }

    // Takes over other's context, then its values.
    void Update(ViewModel* other);

    // The class name without its namespace ("EventViewModel"), for templates that choose by type.
    QString TypeName() const;

private:
    std::shared_ptr<ViewModelContext> _rootContext;
};

// The item view model that wraps one record. Its typed Context and Model are separate from the
// root's Context (which model wrappers leave empty); both setters notify only on a change. Another
// record object always replaces the current one, also when the two are equal (an Event with the
// same id): a refreshed row must show the fresh record, not the one it was first built with. A concrete item
// overrides the typed Initialize and UpdateCore; it adds `using ModelWrapper::Initialize;` and
// `using ModelWrapper::UpdateCore;` when it wants the untyped forms visible through its own type.
template<typename T>
class ModelWrapper : public ViewModel
{
public:
    using ModelType = T;
    using ModelPtr = std::shared_ptr<T>;
    using ContextType = ModelWrapperContext<T>;
    using ContextPtr = std::shared_ptr<ModelWrapperContext<T>>;

    using ViewModel::ViewModel;
    using ViewModel::Initialize;
    using ViewModel::Update;
    using ViewModel::UpdateCore;

    ContextPtr Context() const { return _context; }
    void SetContext(const ContextPtr& context) { SetProperty(_context, context, QStringLiteral("Context")); }

    ModelPtr Model() const { return _model; }
    void SetModel(const ModelPtr& model)
    {
        if (_model == model)
            return;
        _model = model;
        NotifyOfPropertyChange(QStringLiteral("Model"));
    }

    // Model wrappers are only initialised through the typed form.
    void Initialize(const std::shared_ptr<ViewModelContext>&) override
    {
        throw Infrastructure::NotImplementedException();
    }

    void UpdateCore(ViewModel* other) override
    {
        if (auto* wrapper = dynamic_cast<ModelWrapper<T>*>(other))
            Update(wrapper);
    }

    virtual void Initialize(const ContextPtr& context) = 0;
    virtual void UpdateCore(ModelWrapper<T>* other) = 0;

    void Update(ModelWrapper<T>* other)
    {
        SetContext(other->Context());
        SetModel(other->Model());
        UpdateCore(other);
    }

private:
    ContextPtr _context;
    ModelPtr _model;
};

} // namespace Qorvalynx::ViewModels
