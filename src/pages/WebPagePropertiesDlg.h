#pragma once

#include "project/LanguageDependantDataList.h"
#include "project/PageBkProperties.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class LanguageDependantDataPage;
class TemplatePageBgPropertiesWidget;
class WebPageData;
class WebPageStandardBgPropsWidget;
class WebProject;

namespace Ui {
class WebPagePropertiesDlgClass;
}

// The properties of one page or master, edited on copies: background or master, per-language
// search-engine texts, sitemap exclusion, protection, multilingual flag and alternative
// language, head code, under-construction flag and own file name. OK checks the name and the
// master and keeps the dialog open, with every edit, when they are refused; the caller takes the
// copies back into the page.
class WebPagePropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    // tab "tab_multilangage" opens the Multilanguage page, an empty one the Background page.
    WebPagePropertiesDlg(QWidget *parent, const QString &tab, WebPageData *page,
                         const PageBkProperties &properties, bool multilanguage,
                         const QString &language, const LanguageDependantDataList &languageData);
    ~WebPagePropertiesDlg() override;

    bool isMultilanguage() const { return m_multilanguage; }
    PageBkProperties &pageProperties() { return m_bkProperties; }
    bool isProtected() const { return m_protectedPage; }
    LanguageDependantDataList &languageDataList() { return m_languageData; }

    static constexpr int shortestPageName = 4;
    static constexpr int longestPageName = 32;

public slots:
    void accept() override;
    void changePage();
    void checkboxTemplateChange(bool use);
    void checkboxEnabledMultilangage(bool on);
    void onLanguageChange(const QString &code);

private:
    void loadLanguageFields(const QString &code);
    void saveLanguageFields();
    LanguageDependantDataPage *languageItem(const QString &code);
    void fillAlternativeLanguages();
    // A refusal: the message, and the dialog stays open.
    void refuse(const QString &title, const QString &text);
    // Whether another page would be published under the HTML file name the new custom name
    // gives this page.
    bool publishedNameTaken(const QString &customName) const;

    std::unique_ptr<Ui::WebPagePropertiesDlgClass> m_ui;
    QPointer<WebProject> m_project;
    PageBkProperties m_bkProperties;
    PageBkProperties m_receivedBkProperties;
    bool m_protectedPage = false;
    bool m_multilanguage = false;
    WebPageData *m_page;
    QString m_language;
    QPointer<WebPageStandardBgPropsWidget> m_standardBgWidget;
    QPointer<TemplatePageBgPropertiesWidget> m_templateBgWidget;
    LanguageDependantDataList m_languageData;
    bool m_customNameAllowed = true;
};
