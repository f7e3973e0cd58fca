/*
 * Builds a confirmation dialog in code: a logo beside the question, the explanation below, and the
 * buttons at the bottom. The explanation starts as a template, which the caller reads with
 * message(), fills in and hands back through setMessage() before showing the dialog. The dialog
 * itself renames and deletes nothing; the caller acts on its accepted or rejected result.
 */
#include "users/UIRemoveUserConfirmation.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

UIRemoveUserConfirmation::UIRemoveUserConfirmation(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("UIRemoveUserConfirmation"));
    resize(370, 235);
    auto *vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    // Created without a parent, like the button row below; addLayout() hands each of them to
    // vboxLayout, which then belongs to the dialog.
    auto *hboxLayout = new QHBoxLayout;
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));

    m_lLogo = new QLabel(this);
    m_lLogo->setObjectName(QStringLiteral("lLogo"));
    m_lLogo->setPixmap(
        QPixmap(QStringLiteral(":/mod_users_management//mod_users_management/infos.png")));
    m_lLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Maximum keeps the logo from growing wider than its picture, so extra width goes to the
    // question.
    m_lLogo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    hboxLayout->addWidget(m_lLogo);

    m_lInformations = new QLabel(this);
    m_lInformations->setObjectName(QStringLiteral("lInformations"));
    m_lInformations->setText(tr("Are you sure you want no longer use this Web space ?"));
    m_lInformations->setStyleSheet(QStringLiteral("*{font-size:13px;font-weight:bold}"));
    m_lInformations->setWordWrap(true);
    // The question takes no more height than its text needs; the explanation below is Expanding
    // and receives what is left.
    m_lInformations->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hboxLayout->addWidget(m_lInformations);
    vboxLayout->addLayout(hboxLayout);

    m_lMessage = new QLabel(this);
    m_lMessage->setObjectName(QStringLiteral("lMessage"));
    m_lMessage->setText(tr("The folder \"<b>%1</b>\" will be rename \"<b>%2</b>\" at this "
                           "location :<br /><br /><b>%3</b><br />(You can then delete it "
                           "manually)"));
    // Fixed to rich text and not detected from the content, so whatever setMessage() receives is
    // read as markup, and a literal "<" or "&" in a name has to arrive escaped.
    m_lMessage->setTextFormat(Qt::RichText);
    m_lMessage->setStyleSheet(QStringLiteral("*{font-size:11px}"));
    m_lMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lMessage->setWordWrap(true);
    m_lMessage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    vboxLayout->addWidget(m_lMessage);

    auto *hboxLayout1 = new QHBoxLayout;
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    m_buttonBox->setStandardButtons(QDialogButtonBox::Cancel);
    hboxLayout1->addWidget(m_buttonBox);
    // The stretching spacer keeps Cancel at one end of the row and the delete button at the other.
    hboxLayout1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pbDelete = new QPushButton(this);
    m_pbDelete->setObjectName(QStringLiteral("pbDelete"));
    m_pbDelete->setText(tr("I want to delete"));
    hboxLayout1->addWidget(m_pbDelete);
    vboxLayout->addLayout(hboxLayout1);

    // Cancel has the reject role, so the box emits rejected() for it. The delete button stands
    // outside the box and needs its own connection.
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pbDelete, &QPushButton::clicked, this, &QDialog::accept);
    QMetaObject::connectSlotsByName(this);
}

// The widgets are children of the dialog, and Qt deletes them with it.
UIRemoveUserConfirmation::~UIRemoveUserConfirmation() = default;

QString UIRemoveUserConfirmation::message() const
{
    return m_lMessage->text();
}

void UIRemoveUserConfirmation::setMessage(const QString &text)
{
    m_lMessage->setText(text);
}
