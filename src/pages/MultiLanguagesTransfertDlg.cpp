/*
 * Offers the languages other than the target and shows which words the page holds in the one
 * selected. Each change of row indexes the page anew in onItemActivated, and wordsText turns the
 * index records into the text shown. The chosen code is stored only in accept.
 */
#include "pages/MultiLanguagesTransfertDlg.h"

#include "ui_MultiLanguagesTransfertDlg.h"

#include "core/language/LanguageManager.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SearchIndexBuilder.h"
#include "project/WebPageData.h"

#include <QSet>
#include <QTimer>

namespace {

// A double click accepts after this delay, once the list has handled the click.
constexpr int acceptDelayMs = 100;

} // namespace

MultiLanguagesTransfertDlg::MultiLanguagesTransfertDlg(QWidget *parent,
                                                       const QString &targetLanguage,
                                                       const QStringList &languages,
                                                       WebPageData *page)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::MultiLanguagesTransfertDlgClass>())
    , m_selectedLanguage(QString::fromLatin1(noLanguage))
    , m_page(page)
{
    m_ui->setupUi(this);
    // The unlocalized entry carries an empty code, so it is left out when the target is itself
    // empty. Target "fr" with "en", "fr" and "de" lists the unlocalized entry, en and de.
    if (!targetLanguage.isEmpty()) {
        auto *unlocalized = new QListWidgetItem(tr("label_unlocalized_datas"), m_ui->list_lang);
        unlocalized->setData(Qt::UserRole, QString());
    }
    for (const QString &code : languages) {
        if (code == targetLanguage)
            continue;
        auto *item = new QListWidgetItem(LanguageManager::languageName(code), m_ui->list_lang);
        item->setData(Qt::UserRole, code);
    }
    connect(m_ui->list_lang, &QListWidget::itemDoubleClicked, this,
            &MultiLanguagesTransfertDlg::onDoubleClicked);
    connect(m_ui->list_lang, &QListWidget::currentItemChanged, this,
            &MultiLanguagesTransfertDlg::onItemActivated);
}

// Defined here, where the class that m_ui deletes is complete.
MultiLanguagesTransfertDlg::~MultiLanguagesTransfertDlg() = default;

QString MultiLanguagesTransfertDlg::wordsText(const QStringList &records)
{
    QSet<QString> unique;
    for (const QString &record : records) {
        // "maison@fr:3" gives "maison", a second record of that word adds nothing, and "2024@fr:1"
        // is dropped as a number. Cutting at the last "@" keeps an earlier one that belongs to the
        // word.
        QString word = record.section(QLatin1Char(':'), 0, 0);
        const qsizetype at = word.lastIndexOf(QLatin1Char('@'));
        if (at >= 0)
            word.truncate(at);
        bool number = false;
        word.toFloat(&number);
        if (!number)
            unique.insert(word);
    }
    QStringList words(unique.cbegin(), unique.cend());
    // The set has no fixed order; sorting makes the same words give the same text.
    words.sort(Qt::CaseSensitive);
    // The words come from the page's texts and are shown as rich text.
    return tr("%1 words:<br>%2")
        .arg(QString::number(words.size()), words.join(QLatin1Char(' ')).toHtmlEscaped());
}

void MultiLanguagesTransfertDlg::onItemActivated(QListWidgetItem *current, QListWidgetItem *)
{
    const QString code = current ? current->data(Qt::UserRole).toString() : QString();
    QStringList records;
    if (m_page) {
        ResourceReferenceOperation indexing;
        indexing.initIndexationSearchEngine(code);
        m_page->applyResourceOperation(&indexing);
        if (const SearchIndexBuilder *index = indexing.searchIndexBuilder())
            records = index->records(code);
    }
    m_ui->label_text_information->setText(wordsText(records));
}

void MultiLanguagesTransfertDlg::onDoubleClicked(QListWidgetItem *)
{
    // The clicked item is not passed on: accept reads the row that is current after the delay.
    QTimer::singleShot(acceptDelayMs, this, &MultiLanguagesTransfertDlg::accept);
}

void MultiLanguagesTransfertDlg::accept()
{
    // Stored before the base call, which signals the end of the dialog to listeners. Without a
    // current row the initial noLanguage stays, and the dialog closes all the same.
    if (const QListWidgetItem *current = m_ui->list_lang->currentItem())
        m_selectedLanguage = current->data(Qt::UserRole).toString();
    QDialog::accept();
}
