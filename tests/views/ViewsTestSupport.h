#pragma once

#include <QObject>

// View models whose names pair with the test views of tests/views/qml.
namespace Qorvalynx::ViewModels::Tabs {

class SampleTabViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString DisplayName READ DisplayName CONSTANT)
public:
    explicit SampleTabViewModel(QString name = QStringLiteral("Sample"), QObject* parent = nullptr)
        : QObject(parent), _name(std::move(name))
    {
    }
    QString DisplayName() const { return _name; }

private:
    QString _name;
};

class NoViewTabViewModel : public QObject
{
    Q_OBJECT
};

} // namespace Qorvalynx::ViewModels::Tabs
