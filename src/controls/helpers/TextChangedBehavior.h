#pragma once

#include "controls/helpers/Behavior.h"

#include <QPointer>

namespace Qorvalynx::Controls {

// Mirrors the text of a text box (TextField, TextInput, TextArea, TextEdit) or a search box (an
// editable ComboBox, its edit text) into `text` on every change and runs `command` with it when
// the command can execute.
class TextChangedBehavior : public Qorvalynx::Controls::Behavior
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QObject* command READ Command WRITE SetCommand NOTIFY commandChanged)

public:
    using Behavior::Behavior;

    QString Text() const { return _text; }
    void SetText(const QString& text);
    QObject* Command() const { return _command; }
    void SetCommand(QObject* command);

    // A text box or a search box; any other element is ignored.
    void Attach(QObject* element) override;
    void Detach() override;
    // The text box; none while attached to a search box.
    QObject* AssociatedObject() const override { return _associatedObject; }

    static bool IsTextBox(const QObject* element);
    static bool IsSearchBox(const QObject* element);

signals:
    void textChanged();
    void commandChanged();

private slots:
    void OnTextBoxTextChanged();
    void OnSearchBoxTextChanged();

private:
    void OnTextChanged(const QString& text);

    QPointer<QObject> _associatedObject;
    QPointer<QObject> _associatedObject1;
    QMetaObject::Connection _textBoxConnection;
    QMetaObject::Connection _searchBoxConnection;
    QString _text;
    QPointer<QObject> _command;
};

} // namespace Qorvalynx::Controls
