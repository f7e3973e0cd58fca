/*
 * Places a button inside the right end of a text field and fills the field with the name that the
 * installed chooser returns. One chooser serves all fields, while each field sizes its own button
 * and text padding on resize.
 */
#include "shop/prestashop/style/editor/ResourceLineEdit.h"

#include "shop/prestashop/PrestaShopPictures.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

namespace {

// Being local to the function, the chooser is created on first use, whatever the order of static
// initialisation.
ResourceLineEdit::ImageChooser &resourceLineEditChooser()
{
    static ResourceLineEdit::ImageChooser chooser;
    return chooser;
}

} // namespace

ResourceLineEdit::ResourceLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_button(new QToolButton(this))
{
    PrestaShopPictures::ensureLoaded();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, frame, frame, frame);
    layout->addStretch();
    layout->addWidget(m_button, 0, Qt::AlignCenter);

    m_button->setCursor(Qt::PointingHandCursor);
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->setIcon(QIcon(QStringLiteral(":/normal_mac_icones/add_file.png")));
    m_button->setToolTip(tr("Click here to choose a resource"));
    m_button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    connect(m_button, &QToolButton::clicked, this, &ResourceLineEdit::chooseResource);
}

void ResourceLineEdit::setImageChooser(const ImageChooser &chooser)
{
    resourceLineEditChooser() = chooser;
}

void ResourceLineEdit::chooseResource()
{
    const ImageChooser &chooser = resourceLineEditChooser();
    if (!chooser)
        return;
    const Qt::CursorShape shape = cursor().shape();
    setCursor(Qt::ArrowCursor);
    const QString key = chooser(this, window()->windowTitle(), text());
    setCursor(shape);
    // An empty name leaves the present text untouched.
    if (key.isEmpty())
        return;
    setText(key);
    // The click gave the focus to the button; this returns it to the text.
    setFocus(Qt::OtherFocusReason);
}

void ResourceLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // A height of 24 with a frame of 2 gives a 20-pixel button and 22 pixels of padding, which
    // keeps text from running under it.
    const int side = height() - 2 * frame;
    m_button->setFixedSize(side, side);
    setStyleSheet(
        QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(frame + m_button->width()));
}
