/*
 * Fades a text part out, swaps its text and fades it in again. SetText and OnApplyTemplate both
 * lead to OnTextChanged, which starts the fade-out; its finished signal calls OnHidden, which
 * writes the stored text and starts the fade-in. Without the part there are no animations, and the
 * text is just kept until a template supplies one.
 */
#include "controls/text/AnimatedTextBlock.h"

using namespace Qt::StringLiterals;

namespace Qorvalynx::Controls {

AnimatedTextBlock::AnimatedTextBlock(QQuickItem* parent) : TemplatedControl(parent) {}

QUrl AnimatedTextBlock::DefaultTemplateUrl() const
{
    return QUrl(u"qrc:/Qorvalynx/Controls/AnimatedTextBlockTemplate.qml"_s);
}

void AnimatedTextBlock::SetText(const QString& text)
{
    if (_text == text)
        return;
    _text = text;
    emit TextChanged();
    OnTextChanged();
}

void AnimatedTextBlock::OnApplyTemplate()
{
    // The animations are children of this control, so they would outlive the old template's part.
    // Deleting them also clears the QPointers, which OnTextChanged tests.
    delete _showStoryboard.data();
    delete _hideStoryboard.data();
    _textBlock = GetTemplateChild(TextBlockPartName, "QQuickText");
    if (_textBlock) {
        _textBlock->setOpacity(0.0);
        _showStoryboard = new QPropertyAnimation(_textBlock, "opacity", this);
        _showStoryboard->setStartValue(0.0);
        _showStoryboard->setEndValue(1.0);
        _showStoryboard->setDuration(static_cast<int>(FadeDuration.count()));
        _hideStoryboard = new QPropertyAnimation(_textBlock, "opacity", this);
        _hideStoryboard->setStartValue(1.0);
        _hideStoryboard->setEndValue(0.0);
        _hideStoryboard->setDuration(static_cast<int>(FadeDuration.count()));
        // Only a fade-out that runs to its end writes the text: a stopped one never finishes.
        connect(_hideStoryboard, &QAbstractAnimation::finished, this, &AnimatedTextBlock::OnHidden);
    }
    // Brings text set before the template existed into the new part.
    OnTextChanged();
}

void AnimatedTextBlock::OnTextChanged()
{
    if (!_textBlock || !_showStoryboard || !_hideStoryboard)
        return;
    _showStoryboard->stop();
    _hideStoryboard->stop();
    // The fade-out starts from its fixed value of 1.0, so a change during a fade-in at 0.4 jumps
    // to full opacity first.
    _hideStoryboard->start();
}

void AnimatedTextBlock::OnHidden()
{
    if (!_textBlock)
        return;
    // Reads _text now, not when the fade began, so the latest value is written.
    _textBlock->setProperty("text", _text);
    _hideStoryboard->stop();
    if (_text.trimmed().isEmpty()) {
        _textBlock->setOpacity(1.0);
        return;
    }
    _showStoryboard->stop();
    _showStoryboard->start();
}

} // namespace Qorvalynx::Controls
