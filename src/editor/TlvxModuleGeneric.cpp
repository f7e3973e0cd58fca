#include "editor/TlvxModuleGeneric.h"

#include "editor/TlvxDataGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "widgets/GUI_PaintUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <QtMath>

namespace {

// Nearest integer, halves towards positive infinity.
int roundHalfUp(double value)
{
    return qFloor(value + 0.5);
}

QIcon buttonIcon(const QString &normal, const QString &hover)
{
    QIcon icon;
    icon.addPixmap(QPixmap(normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(QPixmap(hover), QIcon::Normal, QIcon::Off);
    return icon;
}

QColor greyed(const QColor &color)
{
    const int grey = (11 * color.red() + 16 * color.green() + 5 * color.blue()) / 32;
    return QColor(grey, grey, grey, color.alpha());
}

// The centre of the rectangle (0, 0, size) turned by rot degrees about its top-left corner.
QPointF rotatedCentre(const QSize &size, int rot)
{
    return QTransform().rotate(rot).map(QPointF(size.width() / 2.0, size.height() / 2.0));
}

} // namespace

TlvxModuleGeneric::TlvxModuleGeneric() = default;

TlvxModuleGeneric::~TlvxModuleGeneric() = default;

QString TlvxModuleGeneric::displayName() const
{
    return QCoreApplication::translate(metaObject()->className(), "Component Name");
}

QList<QGraphicsItem *> TlvxModuleGeneric::itemButtons()
{
    auto *remove = new WysiwygComponentButton(this, "action_remove");
    remove->setTheme(0);
    remove->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_delete.png"),
                               QStringLiteral(":/inspectors/icone_delete_hover.png")));
    auto *inspector = new WysiwygComponentButton(this, "action_show_inspector");
    inspector->setIcon(buttonIcon(QStringLiteral(":/inspectors/icone_edit_properties.png"),
                                  QStringLiteral(":/inspectors/icone_edit_properties_hover.png")));
    return {remove, inspector};
}

bool TlvxModuleGeneric::onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                                WysiwygDataGeneric *after)
{
    if (!qobject_cast<QComboBox *>(widget)
        || widget->objectName() != QLatin1String("cb_border_size") || !before || !after)
        return false;

    const int dOld = roundHalfUp(borderWidth(before) * 2.0);
    const int dNew = roundHalfUp(borderWidth(after) * 2.0);
    WysiwygComponentGeometricData &geometry = after->geometry();
    const QSize size = geometry.size();
    const QSize grown(size.width() + dNew - dOld, size.height() + dNew - dOld);
    const QPointF shift
        = rotatedCentre(grown, geometry.rot()) - rotatedCentre(size, geometry.rot());
    int x = geometry.pos().x() - roundHalfUp(shift.x());
    int y = geometry.pos().y() - roundHalfUp(shift.y());
    if (x < 1)
        x = 0;
    if (y < 1)
        y = 0;
    geometry.setPos(QPoint(x, y));
    geometry.setSize(grown);
    return true;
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
    const WebProject *project = WebProject::currentProject();
    return project ? project->defaultLanguage() : QString();
}

bool TlvxModuleGeneric::isItemActive() const
{
    return component() && component()->isActive();
}

bool TlvxModuleGeneric::dataHasContent() const
{
    const TlvxDataGeneric *data = getData();
    return data && data->hasContent();
}

void TlvxModuleGeneric::paintPlaceholder(QPainter *painter, const QRect &rect)
{
    QColor top(192, 252, 254, 76);
    QColor bottom(5, 95, 192, 76);
    if (dataHasContent()) {
        top = QColor(176, 255, 184, 51);
        bottom = QColor(0, 188, 0, 51);
    }
    if (!isItemActive()) {
        top = greyed(top);
        bottom = greyed(bottom);
    }
    QLinearGradient gradient(rect.left(), rect.top(), rect.left(), rect.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    GUI_PaintUtils::drawRoundedRect(painter, rect, 4);
    painter->setBrush(QBrush());
}

void TlvxModuleGeneric::paintComponentIcon(QPainter *painter, const QRect &rect,
                                           const QString &label, bool showIcon)
{
    if (!isItemActive() && !dataHasContent())
        return;
    paintPlaceholder(painter, rect);

    const QRect area = rect.adjusted(4, 4, -4, -4);
    if (area.width() <= 0 || area.height() <= 0)
        return;
    QPixmap icon;
    if (showIcon) {
        const QString className = getData() ? getData()->className() : QString();
        icon = *cachedPixmap(
            className + QStringLiteral("::img_icon"),
            QStringLiteral(":/icones_components/") + className + QStringLiteral(".png"), QSize());
    }

    painter->save();
    QFont font = painter->font();
    font.setPixelSize(11);
    painter->setFont(font);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    // The label box is the wrapped text with a 2-pixel margin on each side.
    const QString text = label.trimmed();
    const int textFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    QRect textRect;
    if (!text.isEmpty()) {
        textRect = QFontMetrics(font).boundingRect(QRect(0, 0, qMax(1, area.width() - 4), 100000),
                                                   textFlags, text);
    }
    const QSize box = text.isEmpty() ? QSize() : textRect.size() + QSize(4, 4);
    const int gap = (!icon.isNull() && !text.isEmpty()) ? 4 : 0;

    QSize iconSize = icon.size();
    if (!icon.isNull()) {
        const QSize room(area.width(), qMax(1, area.height() - box.height() - gap));
        if (iconSize.width() > room.width() || iconSize.height() > room.height())
            iconSize.scale(room, Qt::KeepAspectRatio);
    }

    const int total = (icon.isNull() ? 0 : iconSize.height()) + gap + box.height();
    int y = area.top() + (area.height() - total) / 2;
    if (!icon.isNull()) {
        const QRect target(area.left() + (area.width() - iconSize.width()) / 2, y, iconSize.width(),
                           iconSize.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter->drawPixmap(target, icon);
        y += iconSize.height() + gap;
    }
    if (!text.isEmpty()) {
        const QRect boxRect(area.left() + (area.width() - box.width()) / 2, y, box.width(),
                            box.height());
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(255, 255, 255, 178));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawRoundedRect(boxRect, 3, 3);
        painter->setPen(QColor(40, 40, 40));
        painter->drawText(boxRect.adjusted(2, 2, -2, -2), textFlags, text);
    }
    painter->restore();
}

void TlvxModuleGeneric::paintComponentIconInside(QPainter *painter, const QString &label)
{
    if (const TlvxDataGeneric *data = getData())
        paintComponentIcon(painter, data->innerRect(), label, true);
}

void TlvxModuleGeneric::paintLinkNotice(QPainter *painter, const QRect &rect,
                                        const QStringList &notices)
{
    if (notices.isEmpty() || (!isItemActive() && !dataHasContent()))
        return;
    if (!notices.contains(QStringLiteral("link")))
        return;
    const QPixmap *icon = cachedPixmap(QStringLiteral("TlvxModuleGeneric::link_icon"),
                                       ApplicationSettings::skinImagesFolder()
                                           + QStringLiteral("wysiwyg/link_notice.png"),
                                       QSize());
    if (icon->isNull() || icon->width() > rect.width() || icon->height() > rect.height())
        return;
    painter->drawPixmap(rect.right() + 1 - icon->width(), rect.top(), *icon);
}
