#include "widgets/LangageChooserDlg.h"

#include "core/language/LanguageManager.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QLocale>
#include <QVBoxLayout>

LangageChooserDlg::LangageChooserDlg(QWidget *parent)
    : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("LangageChooserDlgClass"));
    resize(236, 262);
    vboxLayout = new QVBoxLayout(this);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(12);
    vboxLayout->setContentsMargins(11, 11, 11, 11);
    list_langages = new QListWidget(this);
    list_langages->setObjectName(QStringLiteral("list_langages"));
    vboxLayout->addWidget(list_langages);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    vboxLayout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &LangageChooserDlg::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &LangageChooserDlg::reject);

    for (const QString &code : languageCodes()) {
        auto *item = new QListWidgetItem(LanguageManager::languageName(code) + QStringLiteral(" (")
                                             + code + QLatin1Char(')'),
                                         list_langages);
        item->setData(Qt::UserRole, code);
    }
    list_langages->sortItems(Qt::AscendingOrder);
    connect(list_langages, &QListWidget::itemDoubleClicked, this, &LangageChooserDlg::validItem);
}

QStringList LangageChooserDlg::languageCodes()
{
    QStringList codes;
    // Every language after the neutral "C" locale; those without locale data are named "C".
    for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language) {
        const QString name
            = QLocale(static_cast<QLocale::Language>(language), QLocale::AnyTerritory).name();
        const QString code = name.contains(QLatin1Char('_'))
                                 ? name.section(QLatin1Char('_'), 0, 0).toLower().trimmed()
                                 : name;
        if (!codes.contains(code))
            codes.append(code);
    }
    // Tahitian, missing from the locale database.
    codes.append(QStringLiteral("ty"));
    return codes;
}

void LangageChooserDlg::accept()
{
    if (QListWidgetItem *item = list_langages->currentItem())
        m_selectedLanguage = item->data(Qt::UserRole).toString();
    QDialog::accept();
}

void LangageChooserDlg::validItem(QListWidgetItem *)
{
    accept();
}
