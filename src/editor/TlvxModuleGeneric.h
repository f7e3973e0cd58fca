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

    // "Component Name", translated in the context named after the module's class.
    QString displayName() const override;
    // The red remove button, then the blue inspector button.
    QList<QGraphicsItem *> itemButtons() override;
    // Keeps the area inside the border in place when the border width is edited: the
    // component grows or shrinks by the border change on each side about its centre.
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;
    int borderWidth(const WysiwygDataGeneric *data) const override;

    virtual bool isCodeComponent() const;
    // Extra head HTML of the page the component is rendered in.
    virtual QString previewHeadHtml() const;
    TlvxDataGeneric *getData() const;

    // The language the component is edited in; until the page editor tells it, the open
    // project's default language (empty without a project).
    QString getCurrentLangCodeOrDefault() const;

    // A translucent rounded box: blue while the component has no content, green once it has,
    // grey when the item is not active.
    void paintPlaceholder(QPainter *painter, const QRect &rect);
    // The placeholder with the component's class icon (when showIcon) and the label centred in
    // it; nothing for an inactive item without content.
    void paintComponentIcon(QPainter *painter, const QRect &rect, const QString &label,
                            bool showIcon);
    void paintComponentIconInside(QPainter *painter, const QString &label);
    // A small link picture in the top-right corner of rect when notices holds "link".
    void paintLinkNotice(QPainter *painter, const QRect &rect, const QStringList &notices);

signals:
    void webkitContentLoaded();

private:
    bool isItemActive() const;
    bool dataHasContent() const;
};
