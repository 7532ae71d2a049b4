#pragma once

#include "controls/TemplatedControl.h"

#include <QPointer>
#include <QPropertyAnimation>

namespace Qorvalynx::Controls {

// Shows a text; when the text changes, the old text fades out (200 ms) and the new one fades in
// (200 ms). A change that comes while an earlier one is fading starts the fade-out again; only the
// last change writes its text. An empty or blank text is written at full opacity without a fade.
// Part: "PART_TextBlock" (a Text).
class AnimatedTextBlock : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(int textWrapping MEMBER _textWrapping NOTIFY LookChanged)
    Q_PROPERTY(int textTrimming MEMBER _textTrimming NOTIFY LookChanged)
    Q_PROPERTY(int textAlignment MEMBER _textAlignment NOTIFY LookChanged)
    Q_PROPERTY(QObject* textBlockStyle MEMBER _textBlockStyle NOTIFY LookChanged)
public:
    static inline const QString TextBlockPartName = QStringLiteral("PART_TextBlock");
    static constexpr std::chrono::milliseconds FadeDuration{200};

    explicit AnimatedTextBlock(QQuickItem* parent = nullptr);

    QString Text() const { return _text; }
    void SetText(const QString& text);

    QQuickItem* TextBlockPart() const { return _textBlock; }
    QPropertyAnimation* ShowStoryboard() const { return _showStoryboard; }
    QPropertyAnimation* HideStoryboard() const { return _hideStoryboard; }

signals:
    void TextChanged();
    void LookChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;

private:
    void OnTextChanged();
    void OnHidden();

    QString _text;
    int _textWrapping = 0;
    int _textTrimming = 0;
    int _textAlignment = Qt::AlignLeft;
    QPointer<QObject> _textBlockStyle;
    QPointer<QQuickItem> _textBlock;
    QPointer<QPropertyAnimation> _showStoryboard;
    QPointer<QPropertyAnimation> _hideStoryboard;
};

} // namespace Qorvalynx::Controls
