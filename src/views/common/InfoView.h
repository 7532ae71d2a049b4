#pragma once

#include "controls/TemplatedControl.h"

#include <QVariant>

namespace Qorvalynx::Views {

// One line of information text with an optional picture before it. A null text shows as empty.
// Part: "TextBlock" (a Text).
class InfoView : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant text READ Text WRITE SetText NOTIFY TextChanged)
    Q_PROPERTY(QString displayText READ DisplayText NOTIFY TextChanged)
    Q_PROPERTY(QVariant imageVisibility READ ImageVisibility WRITE SetImageVisibility NOTIFY ImageVisibleChanged)
    Q_PROPERTY(bool imageVisible READ ImageVisible NOTIFY ImageVisibleChanged)
    Q_PROPERTY(QUrl imageSource MEMBER _imageSource NOTIFY ImageSourceChanged)
public:
    explicit InfoView(QQuickItem* parent = nullptr);

    QVariant Text() const { return _text; }
    void SetText(const QVariant& text);
    QString DisplayText() const;
    // Visible by default; takes a view model's Visibility or a bool.
    QVariant ImageVisibility() const { return _imageVisibility; }
    void SetImageVisibility(const QVariant& visibility);
    bool ImageVisible() const;

signals:
    void TextChanged();
    void ImageVisibleChanged();
    void ImageSourceChanged();

protected:
    QUrl DefaultTemplateUrl() const override;

private:
    QVariant _text;
    QVariant _imageVisibility;
    QUrl _imageSource;
};

} // namespace Qorvalynx::Views
