#include "ComponentPicture.h"
#include "ModalAnswerer.h"
#include "PageStamps.h"
#include "PhpTool.h"
#include "ShopStub.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TestWaits.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"

#include "components/forms/Form5Templates.h"
#include "components/forms/editor/FormListWidget.h"
#include "components/market/editor/MarketItemEditDlg.h"
#include "components/media/TlvxDataFrame.h"
#include "components/menu/editor/DynMenuTreeItem.h"
#include "components/menu/editor/DynMenuTreeView.h"
#include "components/photoalbum/editor/PhotoAlbumThumbnailPropertiesDlg.h"
#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/TlvxModuleText.h"
#include "editor/ComponentRenderService.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "project/HyperLink.h"
#include "project/WebProject.h"
#include "resources/ResourcesManagerDialog.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "shop/prestashop/style/editor/PSCustomizationDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <optional>

namespace {

const QString changedLabel = QStringLiteral("Subscribe");
const QString changedAddress = QStringLiteral("https://example.org/subscribe");

// What a user does on the sheet: the editor it uses, and the dialog it opens on the way.
enum class Change {
    MenuAdd,
    MenuRename,
    MenuLink,
    AlbumAdd,
    AlbumPhoto,
    AlbumPhotoLink,
    FieldAdd,
    MarketItem,
    FormDesign,
};

// The texts a user reads on a dialog that are no words: a translation key (words joined by
// underscores), or the name a form designer leaves on a new widget.
QStringList textsThatAreNoWords(QWidget *dialog)
{
    static const QRegularExpression key(QStringLiteral("^[A-Za-z0-9]+(_[A-Za-z0-9]+)+$"));
    static const QStringList placeholders
        = {QStringLiteral("TextLabel"), QStringLiteral("PushButton"),  QStringLiteral("GroupBox"),
           QStringLiteral("CheckBox"),  QStringLiteral("RadioButton"), QStringLiteral("ToolButton"),
           QStringLiteral("Form"),      QStringLiteral("Dialog")};
    QStringList texts{dialog->windowTitle()};
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisibleTo(dialog) && label->pixmap().isNull())
            texts.append(label->text());
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(dialog))
            texts.append(button->text());
    }
    for (QComboBox *combo : dialog->findChildren<QComboBox *>()) {
        for (int item = 0; combo->isVisibleTo(dialog) && item < combo->count(); ++item)
            texts.append(combo->itemText(item));
    }
    for (QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
        if (group->isVisibleTo(dialog))
            texts.append(group->title());
    }
    QStringList faults;
    for (const QString &text : std::as_const(texts)) {
        const QString plain = text.trimmed();
        if (key.match(plain).hasMatch() || placeholders.contains(plain))
            faults.append(plain);
    }
    return faults;
}

// The enabled button of the sheet or dialog that shows the tool tip.
QAbstractButton *buttonWithTip(QWidget *parent, const QString &toolTip)
{
    for (QAbstractButton *button : parent->findChildren<QAbstractButton *>()) {
        if (button->toolTip() == toolTip && button->isEnabled())
            return button;
    }
    return nullptr;
}

// Clicks an item of a tree or list where it is shown, as a user selects it.
void clickRow(QAbstractItemView *view, const QModelIndex &index)
{
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// Presses OK or Cancel of the dialog's button box as a user does (the dialog may do more than
// close on them); closes the dialog itself when it has no such button.
void pressClosingButton(QDialog *dialog, bool accept)
{
    const QDialogButtonBox::StandardButton wanted
        = accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
    for (QDialogButtonBox *box : dialog->findChildren<QDialogButtonBox *>()) {
        if (QPushButton *button = box->button(wanted); button && button->isVisible()) {
            // Clicked once the answering is over, so that a message the button brings up is
            // answered too.
            QTimer::singleShot(0, button, &QAbstractButton::click);
            return;
        }
    }
    if (accept)
        dialog->accept();
    else
        dialog->reject();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Makes the link of a link dialog a web address, as a user picks the type and types it.
std::optional<QString> chooseWebAddress(QDialog *dialog)
{
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("cb_type_link"));
    if (!types || types->count() < 2)
        return QStringLiteral("the link dialog offers no link type");
    const int web = types->findData(int(HyperLink::WebLink));
    if (web < 0)
        return QStringLiteral("the link dialog offers no web address");
    types->setCurrentIndex(web);
    emit types->activated(web);
    auto *address = dialog->findChild<QLineEdit *>(QStringLiteral("edit_internet_url"));
    if (!address || !address->isVisible())
        return QStringLiteral("no web address field shown");
    typeInto(address, changedAddress);
    return QString();
}

// A small photo that shows when it stands upright: red on top, blue below.
QString writePhoto(const QString &folder)
{
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QPainter painter(&photo);
    painter.fillRect(0, 0, 64, 16, Qt::red);
    painter.end();
    const QString file = folder + QStringLiteral("/upright.png");
    return photo.save(file) ? file : QString();
}

// A form designer dialog as a user meets it: once its page shows the component's form, one
// more field is inserted from the list of field types; done once the page shows it too. The
// page answers asynchronously, so each step asks it for its form and reads the previous answer.
class FormDesignerState
{
public:
    std::optional<QString> step(QDialog *dialog)
    {
        auto *view = dialog->findChild<QWebEngineView *>(QStringLiteral("widget_webview"));
        auto *list = dialog->findChild<FormListWidget *>(QStringLiteral("listWidget"));
        if (!view || !list || list->count() == 0)
            return QStringLiteral("the form designer has no page or list of field types");
        if (m_asking)
            return std::nullopt;
        const int fields = m_form.count(QLatin1String("\"type\""));
        // A new form has no field yet: the page shows the component's form once it answers one.
        if (m_shown < 0 && m_form.startsWith(QLatin1String("{\"form\""))) {
            m_shown = fields;
            // A press on an entry starts a drag the offscreen platform cannot run: its release
            // inserts the field, which the list says with this signal.
            emit list->sig_insertNewFormElement(QStringLiteral("staticText"));
        } else if (m_shown >= 0 && fields == m_shown + 1) {
            return QString();
        }
        m_asking = true;
        view->page()->runJavaScript(
            QStringLiteral("typeof vqFormDesignerFactory === 'undefined' ? '' : "
                           "vqFormDesignerFactory._vqToJson()"),
            [this](const QVariant &reply) {
                m_form = reply.toString();
                m_asking = false;
            });
        return std::nullopt;
    }

private:
    QString m_form;
    int m_shown = -1;
    bool m_asking = false;
};

// The frames the link editor offers as targets, as "text=name", after the two windows.
QStringList frameTargets(const TlvxLinkWidget *widget)
{
    QStringList targets;
    const QComboBox *combo = widget ? widget->targetCombo() : nullptr;
    for (int entry = 2; combo && entry < combo->count(); ++entry)
        targets.append(combo->itemText(entry) + QLatin1Char('=')
                       + combo->itemData(entry).toString());
    return targets;
}

QStringList undoTexts(const QUndoStack *undo)
{
    QStringList texts;
    for (int step = 0; step < undo->count(); ++step)
        texts.append(undo->text(step));
    return texts;
}

bool showsColour(const QImage &picture, const QColor &colour)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (pixels.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Change)

// The dialogs and list editors that a component's inspector sheets open, used as a user does
// in the real window: the dialog shows the component's items and words, its OK changes the
// canvas and the stored page as one undoable edit, and its Cancel changes nothing.
class tst_ComponentDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void changeUndoRedo_data();
    void changeUndoRedo();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void siteSettingsDialogs_data();
    void siteSettingsDialogs();
    void emptyTextShowsItsBackground();
    void shopBlockStyleDialog_data();
    void shopBlockStyleDialog();
    void linkEditorsOfferThePageFrames_data();
    void linkEditorsOfferThePageFrames();

private:
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    WysiwygInspector *inspector() const { return m_window->view()->inspector(); }
    // Inserts the kind as the Insertion menu does and shows its sheet as its tab's click does.
    WysiwygComponent *insert(const QString &kind, const QString &sheet, bool rendered);
    // What the change needs on the component beforehand (a photo in the album).
    bool prepare(Change change);
    // Makes the change on the shown sheet through the dialog it opens, pressing OK when accept,
    // else Cancel; an empty text when done, else what went wrong.
    QString make(Change change, bool accept);
    // Answers the dialog of class dialogClass with change (which makes the change and says what
    // is wrong, or nothing while the dialog is not ready for it yet) then OK or Cancel, while
    // action opens it.
    QString throughDialog(const char *dialogClass, const std::function<void()> &action,
                          const std::function<std::optional<QString>(QDialog *)> &change,
                          bool accept);
    QByteArray storedPage();
    // Opens the dialog with the button of the shown sheet and reads the setting's widget (a
    // check box or combo box); changes it when change is set, then presses OK when accept,
    // else Cancel. The value shown when the dialog opened, or a text starting with "!" saying
    // what went wrong.
    QString settingThroughDialog(const QString &button, const char *dialogClass,
                                 const QString &setting, const QString &mandatory, bool change,
                                 bool accept);
    // The table of changes; only those made through a dialog when dialogsOnly.
    void addRows(bool dialogsOnly);
    WysiwygInspectorSheet *sheet() const { return inspector()->currentSheet(); }

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    WysiwygComponent *m_item = nullptr;
};

void tst_ComponentDialogs::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
    // The form designer's page lies in the program's data, beside the program, not the test.
    Form5Templates::setFolder(QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath()
                              + QStringLiteral("/datas/form5/"));
}

void tst_ComponentDialogs::cleanupTestCase()
{
    // The style dialog's previews made shop browser profiles: they go before the web engine.
    ShopWebProfile::shutdown();
    Form5Templates::setFolder(QString());
}

void tst_ComponentDialogs::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
}

void tst_ComponentDialogs::cleanup()
{
    m_item = nullptr;
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

WysiwygComponent *tst_ComponentDialogs::insert(const QString &kind, const QString &sheetName,
                                               bool rendered)
{
    QAction *action = m_window->actionRegistry().action(kind);
    // The form designer is offered in the Insertion menu of a development build only: its
    // action is made as that menu makes it.
    QMenu insertion;
    if (!action)
        action = m_window->componentAction(&insertion, m_window->actionRegistry(), kind);
    if (!action)
        return nullptr;
    action->trigger();
    const QList<WysiwygComponent *> selected = scene()->selectedComponents();
    if (selected.size() != 1)
        return nullptr;
    if (rendered) {
        QSignalSpy loaded(qobject_cast<TlvxModuleGeneric *>(selected.first()->module()),
                          &TlvxModuleGeneric::webkitContentLoaded);
        if (!loaded.wait(30000))
            return nullptr;
    }
    WysiwygInspectorSheet *wanted = inspector()->sheet(sheetName);
    WysiwygToolBarButton *tab = wanted ? inspector()->toolBar()->buttonForSheet(wanted) : nullptr;
    if (!tab)
        return nullptr;
    tab->click();
    return inspector()->currentSheet() == wanted ? selected.first() : nullptr;
}

QByteArray tst_ComponentDialogs::storedPage()
{
    if (!m_window->project()->savePage())
        return QByteArray();
    QFile page(m_site + QStringLiteral("web_pages/0.wpml"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

QString
tst_ComponentDialogs::throughDialog(const char *dialogClass, const std::function<void()> &action,
                                    const std::function<std::optional<QString>(QDialog *)> &change,
                                    bool accept)
{
    QString fault = QStringLiteral("no %1 opened").arg(QLatin1String(dialogClass));
    QStringList boxes;
    bool answered = false;
    QElapsedTimer ready;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxes.append(box->text());
            box->reject();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append(box->text());
            box->reject();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog || !dialog->inherits(dialogClass) || !dialog->isVisible())
            return;
        if (answered) {
            // The dialog refused its OK with a message: it is left without the change.
            if (!boxes.isEmpty())
                dialog->reject();
            return;
        }
        if (!ready.isValid())
            ready.start();
        std::optional<QString> made = change(dialog);
        if (!made && ready.hasExpired(30000))
            made = QStringLiteral("the dialog was not ready within 30 seconds");
        if (!made)
            return;
        answered = true;
        fault = *made;
        const QStringList keys = textsThatAreNoWords(dialog);
        if (fault.isEmpty() && !keys.isEmpty())
            fault = QStringLiteral("texts that are no words: ") + keys.join(QLatin1String(", "));
        // A dialog that did not take the change is left as it was.
        pressClosingButton(dialog, accept && fault.isEmpty());
    });
    action();
    if (!boxes.isEmpty())
        return QStringLiteral("message: ") + boxes.join(QLatin1String(", "));
    return fault;
}

bool tst_ComponentDialogs::prepare(Change change)
{
    if (change != Change::AlbumPhoto && change != Change::AlbumPhotoLink)
        return true;
    if (!make(Change::AlbumAdd, true).isEmpty())
        return false;
    auto *photos = sheet()->findChild<QListWidget *>(QStringLiteral("treeview_images"));
    if (!photos || photos->count() != 1)
        return false;
    // The album shows its photo once its new render came.
    return TestWaits::until([this] { return showsColour(componentPicture(m_item), Qt::red); },
                            30000);
}

QString tst_ComponentDialogs::make(Change change, bool accept)
{
    WysiwygInspectorSheet *shown = sheet();
    switch (change) {
    case Change::MenuAdd: {
        auto *tree = shown->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
        if (!tree || !tree->rootItem() || tree->rootItem()->childCount() == 0)
            return QStringLiteral("the menu tree shows no entry");
        QAbstractButton *add = buttonWithTip(shown, QStringLiteral("Add a menu"));
        if (!add)
            return QStringLiteral("no button adds an entry");
        const int entries = tree->rootItem()->childCount();
        add->click();
        return tree->rootItem()->childCount() == entries + 1 ? QString()
                                                             : QStringLiteral("no entry added");
    }
    case Change::MenuRename:
    case Change::MenuLink: {
        auto *tree = shown->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
        if (!tree || !tree->rootItem() || tree->rootItem()->childCount() == 0)
            return QStringLiteral("the menu tree shows no entry");
        QTreeWidgetItem *first = tree->rootItem()->child(0);
        clickRow(tree, tree->indexFromItem(first));
        if (tree->currentItem() != first)
            return QStringLiteral("the first entry cannot be selected");
        if (change == Change::MenuRename) {
            auto *label = shown->findChild<QLineEdit *>(QStringLiteral("editLabelMenu"));
            if (!label || label->text().isEmpty())
                return QStringLiteral("the label field shows no label");
            typeInto(label, changedLabel);
            return first->text(0) == changedLabel ? QString()
                                                  : QStringLiteral("the entry keeps its label");
        }
        auto *linkButton = shown->findChild<QAbstractButton *>(QStringLiteral("buttonChooseLink"));
        auto *description = shown->findChild<QLineEdit *>(QStringLiteral("editLinkDescription"));
        if (!linkButton || !description)
            return QStringLiteral("no link button");
        const QString before = description->text();
        const QString fault = throughDialog(
            "TlvxLinkDialog", [linkButton] { linkButton->click(); }, chooseWebAddress, accept);
        if (!fault.isEmpty())
            return fault;
        const bool changed = description->text() != before;
        return changed == accept ? QString() : QStringLiteral("the link description is wrong");
    }
    case Change::AlbumAdd: {
        const QString file = writePhoto(m_folder->path());
        const QString key = m_window->project()->importImageFile(file, QString());
        if (key.isEmpty())
            return QStringLiteral("the photo could not be imported");
        auto *photos = shown->findChild<QListWidget *>(QStringLiteral("treeview_images"));
        QAbstractButton *add = buttonWithTip(shown, QStringLiteral("Add photos"));
        if (!photos || !add)
            return QStringLiteral("no photo list or add button");
        const int count = photos->count();
        const QString fault = throughDialog(
            "ResourcesManagerDialog", [add] { add->click(); },
            [key](QDialog *dialog) -> std::optional<QString> {
                auto *manager = static_cast<ResourcesManagerDialog *>(dialog);
                manager->selectKey(key);
                return QString();
            },
            accept);
        if (!fault.isEmpty())
            return fault;
        return photos->count() == count + (accept ? 1 : 0) ? QString()
                                                           : QStringLiteral("no photo added");
    }
    case Change::AlbumPhoto:
    case Change::AlbumPhotoLink: {
        auto *photos = shown->findChild<QListWidget *>(QStringLiteral("treeview_images"));
        if (!photos || photos->count() == 0)
            return QStringLiteral("the album shows no photo");
        clickRow(photos, photos->model()->index(0, 0));
        QAbstractButton *properties = buttonWithTip(shown, QStringLiteral("Photo properties"));
        if (!properties)
            return QStringLiteral("no photo properties button");
        return throughDialog(
            "PhotoAlbumThumbnailPropertiesDlg", [properties] { properties->click(); },
            [this, change](QDialog *dialog) -> std::optional<QString> {
                auto *view = dialog->findChild<QGraphicsView *>(QStringLiteral("graphicsView"));
                if (!view || view->scene()->itemsBoundingRect().isEmpty())
                    return QStringLiteral("the photo is not shown");
                if (change == Change::AlbumPhotoLink) {
                    auto *edit = dialog->findChild<QAbstractButton *>(QStringLiteral("pbLinkEdit"));
                    auto *shownLink = dialog->findChild<QLabel *>(QStringLiteral("lLink"));
                    if (!edit || !shownLink)
                        return QStringLiteral("no link button");
                    const QString before = shownLink->text();
                    const QString fault = throughDialog(
                        "TlvxLinkDialog", [edit] { edit->click(); }, chooseWebAddress, true);
                    if (!fault.isEmpty())
                        return fault;
                    return shownLink->text() != before
                               ? QString()
                               : QStringLiteral("the photo's link is not shown");
                }
                QAbstractButton *rotate = buttonWithTip(dialog, QStringLiteral("Rotate clockwise"));
                if (!rotate)
                    return QStringLiteral("no rotate button");
                rotate->click();
                return QString();
            },
            accept);
    }
    case Change::FieldAdd: {
        auto *fields = shown->findChild<QComboBox *>(QStringLiteral("cb_index_current_field"));
        auto *add = shown->findChild<QAbstractButton *>(QStringLiteral("tbAdd"));
        if (!fields || fields->count() == 0)
            return QStringLiteral("the field list shows no field");
        if (!add || !add->isEnabled())
            return QStringLiteral("no button adds a field");
        const int count = fields->count();
        add->click();
        return fields->count() == count + 1 ? QString() : QStringLiteral("no field added");
    }
    case Change::MarketItem: {
        auto *items = shown->findChild<QTreeWidget *>(QStringLiteral("treeview_items"));
        if (!items || items->topLevelItemCount() == 0)
            return QStringLiteral("the article list shows no article");
        clickRow(items, items->indexFromItem(items->topLevelItem(0)));
        QAbstractButton *edit = buttonWithTip(shown, QStringLiteral("Item properties"));
        if (!edit)
            return QStringLiteral("no article properties button");
        return throughDialog(
            "MarketItemEditDlg", [edit] { edit->click(); },
            [](QDialog *dialog) -> std::optional<QString> {
                auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("edit_title"));
                if (!title || title->text().isEmpty())
                    return QStringLiteral("the article shows no title");
                typeInto(title, changedLabel);
                return QString();
            },
            accept);
    }
    case Change::FormDesign: {
        auto *open = shown->findChild<QAbstractButton *>(QStringLiteral("bt_form_settings"));
        if (!open || !open->isEnabled())
            return QStringLiteral("no button opens the form designer");
        auto designer = std::make_shared<FormDesignerState>();
        return throughDialog(
            "Form5_SettingsDialog", [open] { open->click(); },
            [designer](QDialog *dialog) { return designer->step(dialog); }, accept);
    }
    }
    return QStringLiteral("unknown change");
}

void tst_ComponentDialogs::addRows(bool dialogsOnly)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<Change>("change");
    // Whether the canvas shows what changed (a link, for one, does not show on it).
    QTest::addColumn<bool>("shown");
    // Whether the canvas shows the kind through a render of its page.
    QTest::addColumn<bool>("rendered");
    const QString menu = QStringLiteral("TlvxDataDynMenu");
    const QString menuSheet = QStringLiteral("InspectorDynMenu_general");
    const QString album = QStringLiteral("TlvxDataPhotoAlbum");
    const QString albumSheet = QStringLiteral("InspectorPhotoAlbum_general");
    if (!dialogsOnly) {
        // The sample menu's entries already fill its width: one more is not in sight.
        QTest::newRow("menu tree: add an entry")
            << menu << menuSheet << Change::MenuAdd << false << true;
        QTest::newRow("menu tree: rename an entry")
            << menu << menuSheet << Change::MenuRename << true << true;
        QTest::newRow("contact form field list")
            << QStringLiteral("TlvxDataContactForm") << QStringLiteral("InspectorForm_general")
            << Change::FieldAdd << true << true;
        QTest::newRow("form field list")
            << QStringLiteral("TlvxDataForm") << QStringLiteral("InspectorForm_generalV3")
            << Change::FieldAdd << true << true;
    }
    QTest::newRow("menu entry link dialog")
        << menu << menuSheet << Change::MenuLink << false << true;
    QTest::newRow("photo album: add a photo")
        << album << albumSheet << Change::AlbumAdd << true << true;
    QTest::newRow("photo properties dialog")
        << album << albumSheet << Change::AlbumPhoto << true << true;
    QTest::newRow("photo link dialog")
        << album << albumSheet << Change::AlbumPhotoLink << false << true;
    QTest::newRow("form designer")
        << QStringLiteral("TlvxDataContactForm5") << QStringLiteral("InspectorForm5_general")
        << Change::FormDesign << true << true;
    QTest::newRow("shop article editor")
        << QStringLiteral("TlvxDataMarketPlace") << QStringLiteral("InspectorMarketPlace_general")
        << Change::MarketItem << true << true;
}

void tst_ComponentDialogs::changeUndoRedo_data()
{
    addRows(false);
}

void tst_ComponentDialogs::changeUndoRedo()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(Change, change);
    QFETCH(bool, shown);
    QFETCH(bool, rendered);

    m_item = insert(kind, sheet, rendered);
    QVERIFY(m_item);
    QVERIFY(prepare(change));
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    const QStringList stepsBefore = undoTexts(undo);
    // The pictures compared are those the renderer draws of the data as it stands.
    QVERIFY(qobject_cast<TlvxModuleGeneric *>(m_item->module()));
    const auto settled = [this] {
        return renderedComponentPicture(m_item);
    };
    const QImage before = settled();
    QVERIFY(!before.isNull());
    const QByteArray pageBefore = storedPage();
    QVERIFY(!pageBefore.isEmpty());

    const QString fault = make(change, true);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (shown)
        VELLORIA_TRY_VERIFY(componentPicture(m_item) != before, 30000);
    QVERIFY2(undo->count() == steps + 1,
             qPrintable(undoTexts(undo).mid(stepsBefore.size()).join(QLatin1String(" | "))));
    const QByteArray pageChanged = storedPage();
    QVERIFY(withoutSaveStamps(pageChanged) != withoutSaveStamps(pageBefore));

    m_window->view()->setFocus();
    scene()->undo();
    QCOMPARE(settled(), before);
    QCOMPARE(withoutSaveStamps(storedPage()), withoutSaveStamps(pageBefore));
    scene()->redo();
    if (shown)
        VELLORIA_TRY_VERIFY(componentPicture(m_item) != before, 30000);
    QCOMPARE(withoutSaveStamps(storedPage()), withoutSaveStamps(pageChanged));
}

void tst_ComponentDialogs::cancelChangesNothing_data()
{
    addRows(true);
}

void tst_ComponentDialogs::cancelChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(Change, change);
    QFETCH(bool, rendered);
    m_item = insert(kind, sheet, rendered);
    QVERIFY(m_item);
    QVERIFY(prepare(change));
    const QImage before = componentPicture(m_item);
    const QByteArray pageBefore = storedPage();

    const QString fault = make(change, false);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCoreApplication::processEvents();
    QCOMPARE(componentPicture(m_item), before);
    QCOMPARE(withoutSaveStamps(storedPage()), withoutSaveStamps(pageBefore));
}

QString tst_ComponentDialogs::settingThroughDialog(const QString &buttonName,
                                                   const char *dialogClass, const QString &setting,
                                                   const QString &mandatory, bool change,
                                                   bool accept)
{
    auto *button = sheet()->findChild<QAbstractButton *>(buttonName);
    if (!button || !button->isEnabled())
        return QStringLiteral("!no button opens the dialog");
    QString shown;
    const QString fault = throughDialog(
        dialogClass, [button] { button->click(); },
        [&](QDialog *dialog) -> std::optional<QString> {
            // The one field a dialog asks for before it takes any change.
            if (auto *needed = dialog->findChild<QLineEdit *>(mandatory);
                needed && needed->text().isEmpty())
                typeInto(needed, QStringLiteral("shop@example.org"));
            if (auto *check = dialog->findChild<QCheckBox *>(setting)) {
                shown = check->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
                if (change)
                    check->click();
                return QString();
            }
            auto *combo = dialog->findChild<QComboBox *>(setting);
            if (!combo || combo->count() < 2)
                return QStringLiteral("the setting offers no choice");
            shown = combo->currentText();
            if (change)
                combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
            return QString();
        },
        accept);
    return fault.isEmpty() ? shown : QLatin1Char('!') + fault;
}

void tst_ComponentDialogs::siteSettingsDialogs_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("dialog");
    QTest::addColumn<QString>("setting");
    // The switch of the sheet that offers the button, when it is off at first.
    QTest::addColumn<QString>("enable");
    // The address field the dialog requires before it takes a change.
    QTest::addColumn<QString>("mandatory");
    QTest::newRow("lightbox settings")
        << QStringLiteral("TlvxDataImage") << QStringLiteral("InspectorImage_fancybox")
        << QStringLiteral("bt_fancybox_default_settings") << QByteArray("FancyBoxSettingsDialog")
        << QStringLiteral("cbAnimationType") << QStringLiteral("cb_fancy_box") << QString();
    QTest::newRow("search indexing settings")
        << QStringLiteral("TlvxDataSearchEngine") << QStringLiteral("InspectorSearchEngine_general")
        << QStringLiteral("pbSettings") << QByteArray("UISearchSettings")
        << QStringLiteral("cb_index_meta_titles") << QString() << QString();
    QTest::newRow("shop options") << QStringLiteral("TlvxDataMarketPlace")
                                  << QStringLiteral("InspectorMarketPlace_general")
                                  << QStringLiteral("pbSettings") << QByteArray("UIMarketOptions")
                                  << QStringLiteral("cbCopyToBuyer") << QString()
                                  << QStringLiteral("leEmailMarketNotification");
}

// The settings a sheet's button opens belong to the whole site: the dialog shows them as
// stored, OK keeps a change (the dialog shows it when opened again), Cancel drops it.
void tst_ComponentDialogs::siteSettingsDialogs()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(QString, button);
    QFETCH(QByteArray, dialog);
    QFETCH(QString, setting);
    QFETCH(QString, enable);
    QFETCH(QString, mandatory);
    m_item = insert(kind, sheet, false);
    QVERIFY(m_item);
    if (!enable.isEmpty()) {
        auto *on = this->sheet()->findChild<QGroupBox *>(enable);
        QVERIFY(on && on->isCheckable());
        on->setChecked(true);
    }

    const QString stored
        = settingThroughDialog(button, dialog.constData(), setting, mandatory, true, false);
    QVERIFY2(!stored.startsWith(QLatin1Char('!')), qPrintable(stored));
    QCOMPARE(settingThroughDialog(button, dialog.constData(), setting, mandatory, true, true),
             stored);
    const QString changed
        = settingThroughDialog(button, dialog.constData(), setting, mandatory, false, false);
    QVERIFY2(!changed.startsWith(QLatin1Char('!')), qPrintable(changed));
    QVERIFY(changed != stored);
}

// A text not yet written shows the background chosen for it behind its placeholder, as the
// page will.
void tst_ComponentDialogs::emptyTextShowsItsBackground()
{
    const QColor colour(QStringLiteral("#ff00ff"));
    m_item
        = insert(QStringLiteral("TlvxDataRichText"), QStringLiteral("InspectorBackground"), false);
    QVERIFY(m_item);
    auto *gradient = sheet()->findChild<PickerGradientWidget *>();
    QVERIFY(gradient);
    PickerColorWidget *first = nullptr;
    for (PickerColorWidget *button : gradient->findChildren<PickerColorWidget *>()) {
        if (button != gradient->color2Button())
            first = button;
    }
    QVERIFY(first);
    first->setColorAndSendSignal(colour);
    VELLORIA_TRY_VERIFY(showsColour(componentPicture(m_item), colour), 30000);
}

void tst_ComponentDialogs::shopBlockStyleDialog_data()
{
    QTest::addColumn<QString>("kind");
    // The dialog's tab the block's style is on.
    QTest::addColumn<QString>("page");
    QTest::newRow("products") << QStringLiteral("TlvxDataPrestaShop") << QStringLiteral("wProduct");
    QTest::newRow("cart") << QStringLiteral("TlvxDataPrestaShopCart") << QStringLiteral("wCart");
    QTest::newRow("account") << QStringLiteral("TlvxDataPrestaShopAccount")
                             << QStringLiteral("wAccount");
    QTest::newRow("currency") << QStringLiteral("TlvxDataPrestaShopCurrency")
                              << QStringLiteral("wCurrency");
}

// The customisation sheet of a shop block on a site whose store is installed: its button asks
// the store and opens the style dialog on the block's own tab, with no message box.
void tst_ComponentDialogs::shopBlockStyleDialog()
{
    QFETCH(QString, kind);
    QFETCH(QString, page);
    if (PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    ShopStub store;
    QVERIFY(store.start());
    store.setReply(QStringLiteral("backoffice"),
                   QByteArrayLiteral("{\"success\": true, \"data\": \"admin\"}"));
    WebProject *project = m_window->project();
    project->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    project->setPrestaShopSecurityToken(QStringLiteral("shop"), QStringLiteral("secret"));
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QVERIFY(synchronizer);
    synchronizer->setBaseUrl(store.baseUrl());
    m_item = insert(kind, QStringLiteral("PrestaShopCustomizationInspector"), false);
    QVERIFY(m_item);
    auto *button = sheet()->findChild<QAbstractButton *>(QStringLiteral("pbCustomization"));
    QVERIFY(button);

    QString shown;
    QStringList boxes;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxes.append(box->text());
            box->reject();
        } else if (auto *dialog = qobject_cast<PSCustomizationDialog *>(modal)) {
            auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("twPages"));
            shown = tabs && tabs->currentWidget() ? tabs->currentWidget()->objectName()
                                                  : QStringLiteral("?");
            dialog->reject();
        }
    });
    button->click();
    QTRY_VERIFY_WITH_TIMEOUT(!shown.isEmpty() || !boxes.isEmpty(), 30000);
    QCOMPARE(boxes, QStringList());
    QCOMPARE(shown, page);
}

void tst_ComponentDialogs::linkEditorsOfferThePageFrames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheetName");
    QTest::newRow("button link sheet")
        << QStringLiteral("TlvxDataButtonV4") << QStringLiteral("InspectorHyperlink");
    QTest::newRow("text: Create hyperlink")
        << QStringLiteral("TlvxDataRichText") << QStringLiteral("InspectorRichText");
    QTest::newRow("menu entry link dialog")
        << QStringLiteral("TlvxDataDynMenu") << QStringLiteral("InspectorDynMenu_general");
}

// Every editor of a link on the page offers the page's frames as targets, also those that open
// the link editor in a dialog of their own.
void tst_ComponentDialogs::linkEditorsOfferThePageFrames()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheetName);
    WysiwygComponent *frame
        = insert(QStringLiteral("TlvxDataFrame"), QStringLiteral("InspectorFrame_general"), false);
    QVERIFY(frame);
    const QString name
        = TlvxDataFrame::frameName(dynamic_cast<const TlvxDataFrame *>(frame->getData()));
    QVERIFY(!name.isEmpty());
    const QStringList expected{QStringLiteral("#%1=%1").arg(name)};

    m_item = insert(kind, sheetName, true);
    QVERIFY(m_item);
    QStringList offered;
    const auto readDialog = [&offered](QDialog *dialog) -> std::optional<QString> {
        offered = frameTargets(static_cast<TlvxLinkDialog *>(dialog)->linkWidget());
        return QString();
    };
    if (kind == QLatin1String("TlvxDataButtonV4")) {
        offered = frameTargets(sheet()->findChild<TlvxLinkWidget *>());
    } else if (kind == QLatin1String("TlvxDataRichText")) {
        m_item->setInPlaceEditing(true);
        auto *module = qobject_cast<TlvxModuleText *>(m_item->module());
        QVERIFY(module && module->toolbar());
        // A link is made of the selected words.
        auto *editor = m_window->view()->viewport()->findChild<QTextEdit *>();
        QVERIFY(editor && editor->isVisible());
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("Gallery"));
        editor->selectAll();
        QAction *create = module->toolbar()->createAction();
        const QString fault = throughDialog(
            "TlvxLinkDialog", [create] { create->trigger(); }, readDialog, false);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        m_item->setInPlaceEditing(false);
    } else {
        auto *tree = sheet()->findChild<DynMenuTreeView *>(QStringLiteral("treeWidget_menu"));
        QVERIFY(tree && tree->rootItem() && tree->rootItem()->childCount() > 0);
        clickRow(tree, tree->indexFromItem(tree->rootItem()->child(0)));
        auto *button = sheet()->findChild<QAbstractButton *>(QStringLiteral("buttonChooseLink"));
        QVERIFY(button);
        const QString fault = throughDialog(
            "TlvxLinkDialog", [button] { button->click(); }, readDialog, false);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
    QCOMPARE(offered, expected);
}

VELLORIA_TEST_MAIN(tst_ComponentDialogs)
#include "tst_ComponentDialogs.moc"
