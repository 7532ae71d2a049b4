#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/ViewModelContext.h"

#include <memory>
#include <vector>

namespace Qorvalynx::ViewModels {

// The root of item view models: a bindable object with a context, an Initialize step that computes
// its properties from the context, and an UpdateCore step that takes over the values of a freshly
// built item of the same kind, so that a row on screen changes in place.
class ViewModel : public Qorvalynx::Infrastructure::PropertyChangedBase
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

    // Whether this row shows exactly what newItem (a freshly built row of the same class) shows, so
    // that taking over its values would change and announce nothing. Called away from the row's
    // thread (ViewModelCollection::PrepareMerge). No row claims so unless its class says how: a class
    // whose whole state lives in its bindable values may answer with HasSameStoredValues.
    virtual bool HasSameValuesAs(const ViewModel& newItem) const
    {
        Q_UNUSED(newItem);
        return false;
    }

    // The plain data of a row that is about to be destroyed (values and records, never objects),
    // which the thread pool can release instead of the row's own thread.
    struct ReleasedData
    {
        std::vector<QHash<QString, QVariant>> Values;
        std::vector<std::shared_ptr<const void>> Records;
    };
    // Hands the row's plain data over to be released elsewhere; the row is destroyed right after and
    // must not be used in between. By default a row keeps everything: a class moves its data out only
    // when it knows that none of it holds an object.
    virtual void ReleaseData(ReleasedData& into) { Q_UNUSED(into); }

    // The class name without its namespace ("EventViewModel"), for templates that choose by type.
    QString TypeName() const;

private:
    friend class ViewModelCollection;

    std::shared_ptr<ViewModelContext> _rootContext;
    // Set on a freshly built row by ViewModelCollection::PrepareMerge: the row it is to be merged
    // into showed the same values while that row's values were at this version.
    std::weak_ptr<const ViewModel> _sameValuesAs;
    quint64 _sameValuesVersion = 0;
};

// The item view model that wraps one record. Its typed Context and Model are separate from the
// root's Context (which model wrappers leave empty). A row keeps its record object for as long as the
// records it is refreshed with are equal to it (an Event with the same id): such a refresh replaces
// nothing and announces nothing for the record, only the values UpdateCore copies and finds changed.
// A record that is not equal (another match; records without an equality of their own compare by
// object) replaces the wrapped one and is announced as "Model" and "Context". What the latest reply
// said about the record stays at hand in LatestModel, for acts that pass the record on (opening the
// match's page, following it). A concrete item overrides the typed Initialize and UpdateCore; it adds
// `using ModelWrapper::Initialize;` and `using ModelWrapper::UpdateCore;` when it wants the untyped
// forms visible through its own type.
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

    // The typed context of the latest build. A context over a record equal to the current context's
    // takes its place silently (it carries the same kind of values for the same record).
    ContextPtr Context() const { return _context; }
    void SetContext(const ContextPtr& context)
    {
        if (_context == context)
            return;
        const bool sameRecord = _context && context && Infrastructure::PropertyValuesEqual(_context->Model, context->Model);
        _context = context;
        if (!sameRecord)
            NotifyOfPropertyChange(QStringLiteral("Context"));
    }

    // The wrapped record: the first of the records equal to it.
    ModelPtr Model() const { return _model; }
    // The record of the latest refresh (the same object as Model until a refresh brings an equal one).
    ModelPtr LatestModel() const { return _latestModel; }
    void SetModel(const ModelPtr& model)
    {
        _latestModel = model;
        // A class template declares no signals: the subclasses' Model property is announced by name.
        if (StoreField(_model, model))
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

protected:
    // For ReleaseData: moves the context and the records out, with the root's context.
    void ReleaseRecords(ReleasedData& into)
    {
        into.Records.push_back(std::move(_context));
        into.Records.push_back(std::move(_model));
        into.Records.push_back(std::move(_latestModel));
        into.Records.push_back(ViewModel::Context());
        ViewModel::SetContext(nullptr);
    }

private:
    ContextPtr _context;
    ModelPtr _model;
    ModelPtr _latestModel;
};

} // namespace Qorvalynx::ViewModels
