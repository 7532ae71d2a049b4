/*
 * Gives QML tests a bindable object whose name can change from a worker thread and whose rows are
 * merged from a list of titles. A title travels through a context into a new row, and the finished
 * rows go to the collection in one update. The thread that raised the last name change is
 * remembered so that QML can ask for it.
 */
#pragma once

#include "foundation/mvvm/PropertyChangedBase.h"
#include "foundation/mvvm/ViewModel.h"
#include "foundation/mvvm/ViewModelCollection.h"

#include <QCoreApplication>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace Qorvalynx::Tests {

class BindingRow : public ViewModels::ViewModel
{
    Q_OBJECT
    QORV_PROPERTY(QString, Title)

public:
    using ViewModel::ViewModel;
    void Initialize(const std::shared_ptr<ViewModels::ViewModelContext>& context) override
    {
        SetTitle(context->GetNamedPropertyOfType<QString>(QStringLiteral("Title")));
    }
    // The cast is unchecked, so the other view model has to be a BindingRow; MergeRows puts
    // nothing else into the collection.
    void UpdateCore(ViewModel* other) override { SetTitle(static_cast<BindingRow*>(other)->Title()); }
};

// The view model the QML binding tests bind to.
class BindingProbe : public Infrastructure::PropertyChangedBase
{
    Q_OBJECT
    QORV_PROPERTY(QString, Name)
    Q_PROPERTY(QObject* Rows READ Rows CONSTANT)
    Q_PROPERTY(bool LastNameChangeOnMainThread READ LastNameChangeOnMainThread NOTIFY NameChanged)

public:
    // The connection is made here, ahead of any QML binding. Slots run in the order they were
    // connected, so the flag is up to date when a binding on the same signal reads it.
    explicit BindingProbe(QObject* parent = nullptr) : PropertyChangedBase(parent)
    {
        // Where the NOTIFY signal is emitted, seen from a direct connection.
        connect(this, &BindingProbe::NameChanged, this,
            [this] { _lastOnMain = QThread::currentThread() == QCoreApplication::instance()->thread(); },
            Qt::DirectConnection);
    }

    // The pointer stays the same for the probe's lifetime, which is what CONSTANT promises; the
    // contents may change.
    QObject* Rows() { return &_rows; }
    bool LastNameChangeOnMainThread() const { return _lastOnMain; }

    // Sets Name from a worker thread; the setter there waits until the change was raised.
    Q_INVOKABLE void SetNameOnWorker(const QString& name)
    {
        _worker = QtConcurrent::run([this, name] { SetName(name); });
    }

    Q_INVOKABLE bool IsOnMainThread() const { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

    // Merges rows with the given titles into Rows.
    Q_INVOKABLE void MergeRows(const QStringList& titles)
    {
        ViewModels::ViewModelCollection::Items items;
        for (const auto& title : titles) {
            auto row = std::make_shared<BindingRow>();
            auto context = std::make_shared<ViewModels::ViewModelContext>();
            context->WithNamedPropertyOfType(QStringLiteral("Title"), title);
            row->Initialize(context);
            items.push_back(row);
        }
        [[maybe_unused]] auto merged = _rows.Update(std::move(items));
    }

    // Waits before the members are destroyed, because the worker uses this object. With no worker
    // started, the wait returns at once.
    ~BindingProbe() override { _worker.waitForFinished(); }

private:
    ViewModels::ViewModelCollection _rows;
    QFuture<void> _worker;
    bool _lastOnMain = false;
};

} // namespace Qorvalynx::Tests
