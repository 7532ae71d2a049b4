#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QAbstractItemModel;

namespace Qorvalynx::Controls {

// A set of swipeable pages with a header strip, and three optional title areas (left, right and
// bottom), each shown only while it has a title. The header strip can hide itself while the pivot
// has a single page. The look comes from CustomPivotTemplate.qml, whose parts are named
// "LeftTitleContentControl", "RightTitleContentControl", "BottomTitleContentControl" and
// "HeadersContainer".
class CustomPivot : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor headerBackground MEMBER _headerBackground NOTIFY BackgroundsChanged)
    Q_PROPERTY(QColor titleBackground MEMBER _titleBackground NOTIFY BackgroundsChanged)
    Q_PROPERTY(QVariant title MEMBER _title NOTIFY TitlesChanged)
    Q_PROPERTY(QQmlComponent* titleTemplate MEMBER _titleTemplate NOTIFY TitlesChanged)
    Q_PROPERTY(QVariant leftTitle READ LeftTitle WRITE SetLeftTitle NOTIFY TitlesChanged)
    Q_PROPERTY(QQmlComponent* leftTitleTemplate MEMBER _leftTitleTemplate NOTIFY TitlesChanged)
    Q_PROPERTY(QVariant rightTitle READ RightTitle WRITE SetRightTitle NOTIFY TitlesChanged)
    Q_PROPERTY(QQmlComponent* rightTitleTemplate MEMBER _rightTitleTemplate NOTIFY TitlesChanged)
    Q_PROPERTY(QVariant bottomTitle READ BottomTitle WRITE SetBottomTitle NOTIFY TitlesChanged)
    Q_PROPERTY(QQmlComponent* bottomTitleTemplate MEMBER _bottomTitleTemplate NOTIFY TitlesChanged)
    Q_PROPERTY(bool showHeaderForSingleItem READ ShowHeaderForSingleItem WRITE SetShowHeaderForSingleItem NOTIFY ShowHeaderForSingleItemChanged)
    Q_PROPERTY(QVariant items READ Items WRITE SetItems NOTIFY ItemsChanged)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate NOTIFY ItemsChanged)
    Q_PROPERTY(int count READ Count NOTIFY CountChanged)
    Q_PROPERTY(int currentIndex MEMBER _currentIndex NOTIFY CurrentIndexChanged)
public:
    // The markup of the pivot's look.
    static QUrl TemplateSource();

    static inline const QString LeftTitleContentControlPartName = QStringLiteral("LeftTitleContentControl");
    static inline const QString RightTitleContentControlPartName = QStringLiteral("RightTitleContentControl");
    static inline const QString BottomTitleContentControlPartName = QStringLiteral("BottomTitleContentControl");
    static inline const QString HeadersContainerPartName = QStringLiteral("HeadersContainer");

    explicit CustomPivot(QQuickItem* parent = nullptr);
    ~CustomPivot() override;

    QVariant LeftTitle() const { return _leftTitle; }
    void SetLeftTitle(const QVariant& title);
    QVariant RightTitle() const { return _rightTitle; }
    void SetRightTitle(const QVariant& title);
    QVariant BottomTitle() const { return _bottomTitle; }
    void SetBottomTitle(const QVariant& title);
    bool ShowHeaderForSingleItem() const { return _showHeaderForSingleItem; }
    void SetShowHeaderForSingleItem(bool value);
    QVariant Items() const { return _items; }
    void SetItems(const QVariant& items);
    int Count() const;

    QQuickItem* HeadersContainer() const { return _headersContainer; }
    // The text of a page's header: its DisplayName, Header or Title, else the value itself.
    Q_INVOKABLE QString HeaderText(const QVariant& item) const;
    // Called by the template when a page is about to be shown.
    Q_INVOKABLE void OnPivotItemLoading(QQuickItem* pivotItem);

signals:
    void BackgroundsChanged();
    void TitlesChanged();
    void ShowHeaderForSingleItemChanged();
    void ItemsChanged();
    void CountChanged();
    void CurrentIndexChanged();
    // Named in camel case so that markup can handle them (onPivotItemLoading).
    void pivotItemLoading(QQuickItem* pivotItem);
    void pivotItemLoaded(QQuickItem* pivotItem);

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void OnApplyTemplate();
    void OnItemsChanged();
    void ApplyTitleArea(QQuickItem* part, const QVariant& title);
    void DetermineToShowItemHeaders();

    QColor _headerBackground = Qt::transparent;
    QColor _titleBackground = Qt::transparent;
    QVariant _title;
    QPointer<QQmlComponent> _titleTemplate;
    QVariant _leftTitle;
    QPointer<QQmlComponent> _leftTitleTemplate;
    QVariant _rightTitle;
    QPointer<QQmlComponent> _rightTitleTemplate;
    QVariant _bottomTitle;
    QPointer<QQmlComponent> _bottomTitleTemplate;
    bool _showHeaderForSingleItem = true;
    QVariant _items;
    QPointer<QAbstractItemModel> _itemsModel;
    QList<QMetaObject::Connection> _itemsConnections;
    QPointer<QQmlComponent> _itemTemplate;
    int _currentIndex = 0;
    QPointer<QQuickItem> _templateRoot;
    QPointer<QQuickItem> _leftTitleContentControl;
    QPointer<QQuickItem> _rightTitleContentControl;
    QPointer<QQuickItem> _bottomTitleContentControl;
    QPointer<QQuickItem> _headersContainer;
};

} // namespace Qorvalynx::Controls
