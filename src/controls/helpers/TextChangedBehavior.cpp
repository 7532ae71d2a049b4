/*
 * Copies the text of an attached text box or editable combo box into a property and hands each
 * change to a command. Attach recognises the element by class name and connects its change signal
 * to one of two slots. The slot reads the text back from the element as a property, and
 * OnTextChanged stores it before the command runs.
 */
#include "controls/helpers/TextChangedBehavior.h"

#include "controls/CommandHelper.h"

namespace Qorvalynx::Controls {

bool TextChangedBehavior::IsTextBox(const QObject* element)
{
    // inherits() also accepts derived classes, so controls built on these two match as well.
    return element && (element->inherits("QQuickTextInput") || element->inherits("QQuickTextEdit"));
}

bool TextChangedBehavior::IsSearchBox(const QObject* element)
{
    return element && element->inherits("QQuickComboBox");
}

void TextChangedBehavior::SetText(const QString& text)
{
    // QString's == treats null and empty as equal, so the second test lets a change from null to
    // "" through.
    if (_text == text && _text.isNull() == text.isNull())
        return;
    _text = text;
    emit textChanged();
}

void TextChangedBehavior::SetCommand(QObject* command)
{
    if (_command == command)
        return;
    _command = command;
    emit commandChanged();
}

namespace {

QMetaObject::Connection ConnectTextSignal(QObject* element, const char* signature, QObject* receiver, const char* slot)
{
    const QMetaObject* source = element->metaObject();
    const QMetaObject* target = receiver->metaObject();
    const int signal = source->indexOfSignal(signature);
    const int method = target->indexOfSlot(slot);
    // An index of -1 means the name was not found. The empty connection returned then can still be
    // passed to disconnect, which does nothing with it.
    if (signal < 0 || method < 0)
        return {};
    return QObject::connect(element, source->method(signal), receiver, target->method(method));
}

} // namespace

void TextChangedBehavior::Attach(QObject* element)
{
    if (IsTextBox(element)) {
        _associatedObject = element;
        _textBoxConnection = ConnectTextSignal(element, "textChanged()", this, "OnTextBoxTextChanged()");
        emit associatedObjectChanged();
    } else if (IsSearchBox(element)) {
        _associatedObject1 = element;
        _searchBoxConnection = ConnectTextSignal(element, "editTextChanged()", this, "OnSearchBoxTextChanged()");
    }
}

void TextChangedBehavior::Detach()
{
    disconnect(_textBoxConnection);
    disconnect(_searchBoxConnection);
}

void TextChangedBehavior::OnTextBoxTextChanged()
{
    if (_associatedObject)
        OnTextChanged(_associatedObject->property("text").toString());
}

void TextChangedBehavior::OnSearchBoxTextChanged()
{
    if (_associatedObject1)
        OnTextChanged(_associatedObject1->property("editText").toString());
}

void TextChangedBehavior::OnTextChanged(const QString& text)
{
    SetText(text);
    // The command sees the text as the property holds it now.
    if (_command)
        CommandHelper::TryExecute(_command, _text);
}

} // namespace Qorvalynx::Controls
