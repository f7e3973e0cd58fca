#pragma once

#include "editor/WysiwygModuleGeneric.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class TlvxDataGeneric;

// The base of every concrete component module: answers the module protocol for components
// whose data derives from TlvxDataGeneric, offers the remove and inspector buttons, keeps the
// area inside the border when the border width is edited, and provides the painting aids of the
// components that show an icon placeholder or a link notice.
class TlvxModuleGeneric : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleGeneric();
    ~TlvxModuleGeneric() override;

    QString displayName() const override;
    QList<QGraphicsItem *> itemButtons() override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    int borderWidth(const WysiwygDataGeneric *data) const override;

    virtual bool isCodeComponent() const;
    virtual QString previewHeadHtml() const;
    TlvxDataGeneric *getData() const;

    // The language the component is edited in, or the project's default language.
    QString getCurrentLangCodeOrDefault() const;

    void paintPlaceholder(QPainter *painter, const QRect &rect);
    void paintComponentIcon(QPainter *painter, const QRect &rect, const QString &label,
                            bool showIcon);
    void paintComponentIconInside(QPainter *painter, const QString &label);
    void paintLinkNotice(QPainter *painter, const QRect &rect, const QStringList &notices);

signals:
    void webkitContentLoaded();
};
