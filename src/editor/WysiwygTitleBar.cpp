/*
 * Builds a bar of a centred label and a close button on a painted background, and passes the
 * button's click on as closeButtonClicked, so whoever owns the bar decides what closing means.
 */
#include "editor/WysiwygTitleBar.h"

#include "editor/InspectorResources.h"
#include "widgets/StylizedButtonV2.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

WysiwygTitleBar::WysiwygTitleBar(QWidget *parent)
    : DraggableWidget(parent)
    , m_closeButton(new StylizedButtonV2(this))
    , m_title(new QLabel(this))
{
    InspectorResources::ensureLoaded();
    m_closeButton->setTheme(QStringLiteral(":/inspectors/theme-button-close"));
    // Qt's own translation of the word.
    m_closeButton->setToolTip(QCoreApplication::translate("QDialogButtonBox", "Close"));
    m_title->setAlignment(Qt::AlignCenter);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(3);
    // As wide on the left as the button on the right, so that the title is centred on the bar.
    layout->setContentsMargins(m_closeButton->sizeHint().width() + 2, 1, 1, 1);
    layout->addWidget(m_title);
    layout->addWidget(m_closeButton);

    // Palette and font are set on the bar and reach the label by inheritance from its parent, so
    // the label needs no styling of its own.
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::white);
    setPalette(pal);
    QFont f = font();
    f.setPixelSize(10);
    f.setWeight(QFont::Bold);
    setFont(f);

    connect(m_closeButton, &StylizedButtonV2::clicked, this, &WysiwygTitleBar::closeButtonClicked);
}

QSize WysiwygTitleBar::sizeHint() const
{
    // The width of -1 expresses no preference; only the height of 14 pixels is asked for.
    return QSize(-1, 14);
}

QString WysiwygTitleBar::titleText() const
{
    return m_title->text();
}

void WysiwygTitleBar::changeEvent(QEvent *event)
{
    DraggableWidget::changeEvent(event);
    // The label follows the bar's own window title, so callers change the text with setWindowTitle
    // on the bar.
    if (event->type() == QEvent::WindowTitleChange)
        m_title->setText(windowTitle());
}

void WysiwygTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(QStringLiteral("#676767")));
}
