#pragma once

#include "controls/images/ImageBrush.h"
#include "controls/images/PlaceholderImageBase.h"

#include <QColor>

namespace Qorvalynx::Controls {

// A picture clipped to a circle with an optional outline, loaded behind a placeholder circle and
// faded in when it opens; on failure the placeholder comes back at once. Parts: the circles
// "PART_PlaceholderImage" and "PART_Image" (Ellipses) filled by "PART_PlaceholderImageBrush" and
// "PART_ImageBrush" (ImageBrushes); the picture loads into the image brush.
class CustomRoundImage : public Qorvalynx::Controls::PlaceholderImageBase
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor stroke READ Stroke WRITE SetStroke NOTIFY StrokeChanged)
    Q_PROPERTY(double strokeThickness READ StrokeThickness WRITE SetStrokeThickness NOTIFY StrokeThicknessChanged)
public:
    static inline const QString PlaceholderImagePartName = QStringLiteral("PART_PlaceholderImage");
    static inline const QString ImagePartName = QStringLiteral("PART_Image");
    static inline const QString PlaceholderImageBrushPartName = QStringLiteral("PART_PlaceholderImageBrush");
    static inline const QString ImageBrushPartName = QStringLiteral("PART_ImageBrush");

    explicit CustomRoundImage(QQuickItem* parent = nullptr);

    QColor Stroke() const { return _stroke; }
    void SetStroke(const QColor& stroke);
    double StrokeThickness() const { return _strokeThickness; }
    void SetStrokeThickness(double thickness);

    QQuickItem* PlaceholderImagePart() const { return _placeholderImage; }
    QQuickItem* ImagePart() const { return _image; }
    ImageBrush* ImageBrushPart() const { return _imageBrush; }

signals:
    void StrokeChanged();
    void StrokeThicknessChanged();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    QObject* PicturePart() const override;
    QUrl PicturePartSource() const override;
    void SetPicturePartSource(const QUrl& source) override;
    int PicturePartStatus() const override;
    void ResetToPlaceholder() override;
    void OnImageOpened() override;
    void OnImageFailed() override;
    void OnPlaceholderSourceChanged() override;
    bool RunsUriChangeOnEveryWrite() const override { return true; }

private:
    void CopyStroke();

    QColor _stroke;
    double _strokeThickness = 0.0;
    QPointer<QQuickItem> _placeholderImage;
    QPointer<QQuickItem> _image;
    QPointer<ImageBrush> _placeholderImageBrush;
    QPointer<ImageBrush> _imageBrush;
};

} // namespace Qorvalynx::Controls
