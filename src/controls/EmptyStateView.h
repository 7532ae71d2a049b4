#pragma once

#include "controls/TemplatedControl.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariant>

namespace Qorvalynx::Controls {

// What a list shows when it has nothing: a picture above a header and a subheader. The picture
// fades in once it has first loaded, and is hidden whenever picture and texts would need 75 % of
// the control's height or more; when the control grows again it comes back 20 ms after the last
// size change and fades in. Parts: "PART_Image" (an Image), "PART_Container" (the item holding
// picture and texts) and, optional, "PART_HeaderTextBlock" (a Text). With an action text it also
// shows a button under the texts ("PART_ActionButton") that runs the action command (a retry).
class EmptyStateView : public Qorvalynx::Controls::TemplatedControl
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl imageSource MEMBER _imageSource NOTIFY ImageSourceChanged)
    Q_PROPERTY(double imageSize MEMBER _imageSize NOTIFY ImageSizeChanged)
    Q_PROPERTY(QVariant header READ Header WRITE SetHeader NOTIFY HeaderChanged)
    Q_PROPERTY(QString subheader MEMBER _subheader NOTIFY SubheaderChanged)
    Q_PROPERTY(QString headerFontFamily MEMBER _headerFontFamily NOTIFY FontFamiliesChanged)
    Q_PROPERTY(QString subheaderFontFamily MEMBER _subheaderFontFamily NOTIFY FontFamiliesChanged)
    Q_PROPERTY(QString actionText MEMBER _actionText NOTIFY ActionChanged)
    Q_PROPERTY(QObject* actionCommand MEMBER _actionCommand NOTIFY ActionChanged)
public:
    static inline const QString ImagePartName = QStringLiteral("PART_Image");
    static inline const QString ContainerPartName = QStringLiteral("PART_Container");
    static inline const QString HeaderTextBlockPartName = QStringLiteral("PART_HeaderTextBlock");
    static constexpr std::chrono::milliseconds ShowDelay{20};
    static constexpr std::chrono::milliseconds FadeInDuration{500};
    // The share of the control's height that picture and texts must stay below.
    static constexpr double MaximumContentShare = 0.75;

    explicit EmptyStateView(QQuickItem* parent = nullptr);

    QVariant Header() const { return _header; }
    void SetHeader(const QVariant& header);

    QQuickItem* ImagePart() const { return _image; }
    QQuickItem* ContainerPart() const { return _container; }
    QQuickItem* HeaderTextBlockPart() const { return _headerTextBlock; }
    // The pending show of the picture after a size change.
    QTimer& ShowTimer() { return _showTimer; }
    // Runs the size change now (the control does it whenever its size changes).
    void OnSizeChanged();
    // Runs the action command when it can run (the action button's click).
    Q_INVOKABLE void InvokeAction();

signals:
    void ImageSourceChanged();
    void ImageSizeChanged();
    void HeaderChanged();
    void SubheaderChanged();
    void FontFamiliesChanged();
    void ActionChanged();
    void actionInvoked();

protected:
    QUrl DefaultTemplateUrl() const override;
    void OnApplyTemplate() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void ImageOnImageOpened();

private:
    void ShowImage();
    void ImageFadeIn(QQuickItem* image);

    QUrl _imageSource;
    double _imageSize = 0.0;
    QVariant _header;
    QString _subheader;
    QString _headerFontFamily;
    QString _subheaderFontFamily;
    QString _actionText;
    QPointer<QObject> _actionCommand;
    QPointer<QQuickItem> _image;
    QPointer<QQuickItem> _container;
    QPointer<QQuickItem> _headerTextBlock;
    QMetaObject::Connection _imageOpenedConnection;
    QTimer _showTimer;
};

} // namespace Qorvalynx::Controls
