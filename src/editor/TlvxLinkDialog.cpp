/*
 * Hosts the link widget above Ok and Cancel and mirrors its value: each valueChanged() overwrites
 * m_link. The constructor passes the inspector, the scene and the options before the link, because
 * showing the link depends on them.
 */
#include "editor/TlvxLinkDialog.h"

#include "editor/TlvxLinkWidget.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QVBoxLayout>

TlvxLinkDialog::TlvxLinkDialog(QWidget *parent, const HyperLink &link, int options,
                               WysiwygInspector *hostInspector, WysiwygScene *frameScene)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TlvxLinkDialogClass"));
    resize(286, 434);
    setFont(QApplication::font());
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(20);
    vboxLayout->setContentsMargins(6, 12, 6, 12);
    link_widget = new TlvxLinkWidget(this, 0x6f, nullptr);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    vboxLayout->addWidget(link_widget);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    vboxLayout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Edit hyperlink"));
    m_link = link;
    link_widget->setHostInspector(hostInspector);
    link_widget->setFrameScene(frameScene);
    // Connected before setValue(), since filling the widget's text fields can itself announce a
    // link.
    connect(link_widget, &TlvxLinkWidget::valueChanged, this, &TlvxLinkDialog::onValueChanged);
    connect(link_widget, &TlvxLinkWidget::sig_keyDoubleClic, this, &TlvxLinkDialog::onDoubleClic);
    // setValue() refills the type list when the options changed, so they must be in place first.
    link_widget->setOptions(options);
    link_widget->setValue(m_link);
}

void TlvxLinkDialog::onValueChanged(const HyperLink &lnk)
{
    m_link = lnk;
}

// A double-click in the page or file tree ends the dialog as Ok does.
void TlvxLinkDialog::onDoubleClic()
{
    accept();
}
