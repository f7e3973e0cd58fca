/*
 * Builds a small framed notice from an icon and a text and turns a mouse release on it into the
 * clicked signal. Both public setters compose the translated texts and pass them with a task mode
 * to setUpgrade(), which stores the mode for the container to read back on a click. Until one of
 * the setters has run, the notice shows neither icon nor text.
 */
#include "shop/prestashop/PSNotification.h"

#include "shop/prestashop/PrestaShopPictures.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int notificationIconWidth = 24;

} // namespace

PSNotification::PSNotification(QWidget *parent)
    : QGroupBox(parent)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
{
    PrestaShopPictures::ensureLoaded();
    setCursor(Qt::PointingHandCursor);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_iconLabel);
    layout->addWidget(m_textLabel);
}

// The versions come from the server: escaped, since a tool tip may be read as rich text.
void PSNotification::setShopUpgrade(const QString &prestashopVersion,
                                    const QString &newPrestashopVersion)
{
    // The arg() overload with several strings fills the places in one pass, so a "%2" inside a
    // version string stays text instead of being replaced in turn.
    setUpgrade(PSBaseBlockingThread::ModeInstall, tr("Shop upgrade available"),
               tr("A shop upgrade (%1) is available for your shop (%2)")
                   .arg(newPrestashopVersion.toHtmlEscaped(), prestashopVersion.toHtmlEscaped()));
}

void PSNotification::setApiUpgrade(const QString &prestashopVersion, const QString &apiVersion,
                                   const QString &newApiVersion)
{
    setUpgrade(PSBaseBlockingThread::ModeUpdateApi, tr("Api upgrade available"),
               tr("A shop api upgrade (%1) is available for your shop (%2/%3)")
                   .arg(newApiVersion.toHtmlEscaped(), prestashopVersion.toHtmlEscaped(),
                        apiVersion.toHtmlEscaped()));
}

void PSNotification::setUpgrade(PSBaseBlockingThread::Mode mode, const QString &text,
                                const QString &toolTip)
{
    m_mode = mode;
    // Only the width is given and the height follows in proportion: a 48 x 32 picture becomes 24 x
    // 16.
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/images/actions/update_application.png"))
                               .scaledToWidth(notificationIconWidth, Qt::SmoothTransformation));
    m_textLabel->setText(text);
    setToolTip(toolTip);
}

void PSNotification::mouseReleaseEvent(QMouseEvent *event)
{
    // The group box's own handling would treat the release as a click on its check box.
    QWidget::mouseReleaseEvent(event);
    // Kept as the last step, because the container's slot takes the notice out of the bar and
    // schedules its deletion.
    emit clicked();
}
