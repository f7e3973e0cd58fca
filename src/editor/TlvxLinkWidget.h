#pragma once

#include "project/HyperLink.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

class ComboBoxLanguages;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class ResourceKeyTree;
class StylizedButton;
class StylizedButtonV2;
class WysiwygDataGeneric;
class WysiwygInspector;
class WysiwygScene;

// The editor of a link of any type: a type list, one page of controls per type (page and file
// trees, addresses, language switch, shop card, blog id) and the target window, frame and anchor.
// Every change the user makes is written into the widget's link and announced at once; the
// owner stores it. Option flags choose the types and controls offered.
class TlvxLinkWidget : public QWidget
{
    Q_OBJECT

public:
    enum Option {
        FileLinkOption = 0x1,
        EmailLinkOption = 0x2,
        PageLinkOption = 0x4,
        WebLinkOption = 0x8,
        NoEmptyLinkOption = 0x10,
        DestinationOption = 0x20,
        LanguageSwitchOption = 0x40,
        MarketCardOption = 0x80,
        BlogOption = 0x100,
        NoScriptOption = 0x200
    };

    // Opens the library's file chooser over parent (title, preselected key, name filters);
    // the key of the chosen file, or empty.
    using FileChooser = std::function<QString(QWidget *parent, const QString &title,
                                              const QString &current, const QStringList &filters)>;
    // The name under which a component of the page is offered as a frame target; empty for a
    // component that is no frame.
    using FrameNamer = std::function<QString(const WysiwygDataGeneric *data)>;
    // Opens the administration page that lists a blog's messages; extraQuery names the blog.
    using BlogMessagesOpener = std::function<void(const QString &extraQuery)>;

    TlvxLinkWidget(QWidget *parent, int options, WysiwygInspector *hostInspector);

    // Installed by the areas that own the resources manager and the administration pages;
    // without them the add button chooses nothing and the messages button opens nothing.
    static void setFileChooser(const FileChooser &chooser);
    static void setBlogMessagesOpener(const BlogMessagesOpener &opener);
    // Installed by the frame component's area; without it no frame is offered.
    static void setFrameNamer(const FrameNamer &namer);
    // Runs the installed file chooser; empty without one.
    static QString chooseFile(QWidget *parent, const QString &title, const QString &current,
                              const QStringList &filters);

    void setOptions(int options) { m_options = options; }
    int options() const { return m_options; }
    void setHostInspector(WysiwygInspector *inspector);
    // The page whose frames are offered as targets when no host inspector shows one: the page
    // of the editor that opened the widget in a dialog of its own.
    void setFrameScene(WysiwygScene *scene);
    void setFileFilters(const QStringList &filters) { m_fileFilters = filters; }
    QStringList fileFilters() const { return m_fileFilters; }
    void setDefaultBlogId(const QString &id) { m_defaultBlogId = id; }
    void setMarketCardNoteVisible(bool visible);
    // Rebuilds the type list for the options and forgets the links kept per type.
    void fillLinkTypes();
    // Shows a link without announcing it.
    void setValue(const HyperLink &link);
    const HyperLink &value() const { return m_link; }

    QComboBox *typeCombo() const { return cb_type_link; }
    QComboBox *targetCombo() const { return cb_link_target; }
    QComboBox *anchorCombo() const { return cb_link_target_location; }
    QCheckBox *hasEmailCheckBox() const { return cb_has_email; }
    QStackedWidget *pages() const { return stackedWidget; }
    ResourceKeyTree *pagesTree() const { return m_pagesTree; }
    ResourceKeyTree *filesTree() const { return m_filesTree; }

public slots:
    void setXmlValue(const QString &data);
    void updateInterface();

signals:
    void valueChanged(const HyperLink &link);
    void valueXmlChanged(const QString &data);
    void sig_keyDoubleClic();

protected slots:
    void onTypeLinkChanged();
    void onTypeLinkChanged(int index);
    void onInternetUrlChanged(const QString &text);
    void onBlogIdChanged(const QString &text);
    void onEmailChanged(const QString &text);
    void onTargetLanguageChange(const QString &code);
    void onLangPageContextChange(const QString &code);
    void onLinkTargetChanged(int index);
    void onLinkTargetLocationChanged(int index);
    void onEditJS();
    void onJsOnClickChanged(const QString &text);
    void onPageViewChanged(const QString &key);
    void onFilesViewChanged(const QString &key);
    void onAddResourceFiles();
    void on_bt_manage_messages_clicked();

private:
    void buildForm();
    QWidget *buildBlogPage();
    QWidget *buildPagePage();
    QWidget *buildFilePage();
    void commitValue();
    void showPageOfType(int type);
    void fillLinkTargets();
    void fillAnchors(const QString &pageKey);
    void updateSelectedLinkLabel();
    void setUrlFromText(const QString &text);

    HyperLink m_link;
    std::array<HyperLink, 10> m_linksByType;
    int m_options;
    int m_lastOptions = 0;
    QPointer<WysiwygInspector> m_hostInspector;
    QPointer<WysiwygScene> m_frameScene;
    QStringList m_fileFilters;
    QString m_defaultBlogId;
    // Counts the announcements, so that a type change announces its link once.
    int m_commits = 0;
    // A second after an undefined link was set, replaces it by a link of the first type offered
    // unless a defined one came meanwhile.
    QTimer *m_emptyLinkTimer = nullptr;

    QComboBox *cb_type_link = nullptr;
    StylizedButtonV2 *bt_edit_js = nullptr;
    QLabel *lInformations = nullptr;
    QGroupBox *gb_link_destination = nullptr;
    QComboBox *cb_link_target = nullptr;
    QComboBox *cb_link_target_location = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QLabel *label_link_to_market_card_about_special_char = nullptr;
    QPushButton *bt_manage_messages = nullptr;
    QCheckBox *cb_has_email = nullptr;
    QLineEdit *edit_blog_id = nullptr;
    QLabel *label_selected_link = nullptr;
    ComboBoxLanguages *LangContext = nullptr;
    StylizedButton *m_addFileButton = nullptr;
    QLineEdit *edit_internet_url = nullptr;
    QLineEdit *edit_email = nullptr;
    ComboBoxLanguages *cb_language = nullptr;
    ResourceKeyTree *m_pagesTree = nullptr;
    ResourceKeyTree *m_filesTree = nullptr;
};
