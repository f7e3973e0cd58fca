#include "editor/TlvxModuleGeneric.h"

#include "editor/TlvxDataGeneric.h"

TlvxModuleGeneric::TlvxModuleGeneric() = default;

TlvxModuleGeneric::~TlvxModuleGeneric() = default;

QString TlvxModuleGeneric::displayName() const
{
    return WysiwygModuleGeneric::displayName();
}

QList<QGraphicsItem *> TlvxModuleGeneric::itemButtons()
{
    return {};
}

bool TlvxModuleGeneric::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                WysiwygDataGeneric *)
{
    return false;
}

int TlvxModuleGeneric::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *tlvx = dynamic_cast<const TlvxDataGeneric *>(data);
    return tlvx ? tlvx->background().borderSize() : 0;
}

bool TlvxModuleGeneric::isCodeComponent() const
{
    return false;
}

QString TlvxModuleGeneric::previewHeadHtml() const
{
    return {};
}

TlvxDataGeneric *TlvxModuleGeneric::getData() const
{
    return static_cast<TlvxDataGeneric *>(WysiwygModuleGeneric::getData());
}

QString TlvxModuleGeneric::getCurrentLangCodeOrDefault() const
{
    return {};
}

void TlvxModuleGeneric::paintPlaceholder(QPainter *, const QRect &)
{}

void TlvxModuleGeneric::paintComponentIcon(QPainter *, const QRect &, const QString &, bool)
{}

void TlvxModuleGeneric::paintComponentIconInside(QPainter *, const QString &)
{}

void TlvxModuleGeneric::paintLinkNotice(QPainter *, const QRect &, const QStringList &)
{}
