#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class WebPageData;

namespace Ui {
class MultiLanguagesTransfertDlgClass;
}

// Chooses the language (or the language-independent data) whose texts a page takes over into
// the language being edited, showing the words the page holds in the highlighted one.
class MultiLanguagesTransfertDlg : public QDialog
{
    Q_OBJECT

public:
    // targetLanguage is the language edited, empty for the language-independent data; languages
    // are the site's in its order; page is the page shown in the editor.
    MultiLanguagesTransfertDlg(QWidget *parent, const QString &targetLanguage,
                               const QStringList &languages, WebPageData *page);
    ~MultiLanguagesTransfertDlg() override;

    // The chosen code once accepted ("" for the language-independent data); "-1" when nothing
    // was chosen.
    QString selectedLanguage() const { return m_selectedLanguage; }
    // "%1 words:<br>%2" of search index records ("word:count", "word@location:count"): the
    // distinct words that are no number, in ascending order.
    static QString wordsText(const QStringList &records);
    // Placeholder of the code when nothing is chosen.
    static constexpr const char *noLanguage = "-1";

public slots:
    void accept() override;

private slots:
    void onItemActivated(QListWidgetItem *current, QListWidgetItem *previous);
    void onDoubleClicked(QListWidgetItem *item);

private:
    std::unique_ptr<Ui::MultiLanguagesTransfertDlgClass> m_ui;
    QString m_selectedLanguage;
    WebPageData *m_page;
};
