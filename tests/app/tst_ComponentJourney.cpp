#include "ComponentPicture.h"
#include "HeadlessBrowser.h"
#include "ModalAnswerer.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "app/ProgramClasses.h"

#include "editor/ComponentRenderService.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"
#include "project/WysiwygDataGeneric.h"
#include "publishing/UIPublisher.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// A colour no default look of any kind uses, so that finding it shows the edit arrived.
const QColor journeyColour(QStringLiteral("#ff00ff"));
const QString journeyLabel = QStringLiteral("Subscribe");

// How a row changes its component: the colour of a gradient or colour picker, or the text of a
// code editor, named on the row's sheet.
enum class Edit { Gradient, ColourPicker, ColourButton, Code };

bool changesColour(Edit edit)
{
    return edit != Edit::Code;
}

bool journeyPageShows(Edit edit, QString html)
{
    if (!changesColour(edit))
        return html.contains(journeyLabel);
    html = html.toLower();
    return html.contains(QLatin1String("#ff00ff"))
           || html.remove(QLatin1Char(' ')).contains(QLatin1String("255,0,255"));
}

// The stored page without its save stamps (a mark and a time), which every save renews.
QByteArray withoutStamp(QByteArray page)
{
    static const QRegularExpression stamp(
        QStringLiteral("<(sync_mod|time_modification) val=\"[^\"]*\"/>"));
    return QString::fromUtf8(page).remove(stamp).toUtf8();
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// Each kind of the Insertion menu as a user meets it in the real window: inserted, every sheet
// of its inspector opened, one property the page shows changed on a sheet; the canvas follows,
// undo and redo bring back the picture and the stored page exactly, and the published page holds
// the change and loads in a browser without a console error.
class tst_ComponentJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void insertEditUndoPublish_data();
    void insertEditUndoPublish();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    WysiwygInspector *inspector() const { return m_window->view()->inspector(); }
    bool startWithNewSite(const QString &published);
    // Inserts the kind as the Insertion menu does; a rendered kind once its first picture came.
    WysiwygComponent *insert(const QString &kind, bool rendered);
    // Clicks the tab of each sheet the selection shows; the names of the sheets opened.
    QStringList openEverySheet();
    // Changes the widget named (or the sheet's first gradient) on the sheet, as a user does.
    bool change(const QString &sheetName, Edit edit, const QString &widget);
    // The page file as the project writes it now.
    QByteArray storedPage();
    bool publish();

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
};

void tst_ComponentJourney::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_ComponentJourney::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
}

void tst_ComponentJourney::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

bool tst_ComponentJourney::startWithNewSite(const QString &published)
{
    m_site = ::startWithNewSite(m_window.get(), published);
    return !m_site.isEmpty();
}

WysiwygComponent *tst_ComponentJourney::insert(const QString &kind, bool rendered)
{
    QAction *action = m_window->actionRegistry().action(kind);
    if (!action)
        return nullptr;
    action->trigger();
    const QList<WysiwygComponent *> selected = scene()->selectedComponents();
    if (selected.size() != 1)
        return nullptr;
    if (!rendered)
        return selected.first();
    QSignalSpy loaded(qobject_cast<TlvxModuleGeneric *>(selected.first()->module()),
                      &TlvxModuleGeneric::webkitContentLoaded);
    return loaded.wait(30000) ? selected.first() : nullptr;
}

QStringList tst_ComponentJourney::openEverySheet()
{
    QStringList opened;
    WysiwygToolBar *bar = inspector()->toolBar();
    for (QWidget *sheet : bar->shownSheets()) {
        WysiwygToolBarButton *tab = bar->buttonForSheet(sheet);
        if (!tab)
            return {};
        tab->click();
        if (inspector()->currentSheet() != sheet)
            return {};
        opened.append(QString::fromLatin1(sheet->metaObject()->className()));
    }
    return opened;
}

bool tst_ComponentJourney::change(const QString &sheetName, Edit edit, const QString &widget)
{
    auto *sheet = inspector()->sheet(sheetName);
    if (!sheet || !sheet->isShown())
        return false;
    inspector()->showSheet(sheet);
    switch (edit) {
    case Edit::Gradient: {
        auto *gradient = sheet->findChild<PickerGradientWidget *>(widget);
        if (!gradient)
            return false;
        for (PickerColorWidget *button : gradient->findChildren<PickerColorWidget *>()) {
            if (button != gradient->color2Button()) {
                button->setColorAndSendSignal(journeyColour);
                return true;
            }
        }
        return false;
    }
    case Edit::ColourPicker: {
        auto *colour = sheet->findChild<ColorControlPicker *>(widget);
        if (!colour)
            return false;
        colour->setColorAndSendSignal(journeyColour);
        return true;
    }
    case Edit::ColourButton: {
        auto *colour = sheet->findChild<PickerColorWidget *>(widget);
        if (!colour)
            return false;
        colour->setColorAndSendSignal(journeyColour);
        return true;
    }
    case Edit::Code: {
        auto *code = sheet->findChild<QPlainTextEdit *>(widget);
        auto *preview = sheet->findChild<QAbstractButton *>(QStringLiteral("cb_enabled_preview"));
        if (!code || !preview)
            return false;
        // The canvas shows the code's page once its preview is on.
        if (!preview->isChecked())
            preview->click();
        code->setFocus();
        code->selectAll();
        QTest::keyClicks(code, QStringLiteral("<p>") + journeyLabel + QStringLiteral("</p>"));
        code->clearFocus();
        return code->toPlainText().contains(journeyLabel);
    }
    }
    return false;
}

QByteArray tst_ComponentJourney::storedPage()
{
    if (!m_window->project()->savePage())
        return QByteArray();
    QFile page(m_site + QStringLiteral("web_pages/0.wpml"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

bool tst_ComponentJourney::publish()
{
    bool finished = false;
    ModalAnswerer publisher([&finished](QWidget *modal) {
        auto *dialog = qobject_cast<UIPublisher *>(modal);
        if (dialog && dialog->isFinished() && dialog->closeButton()->isEnabled()) {
            finished = true;
            dialog->closeButton()->click();
        }
    });
    m_window->findChild<QAction *>(QStringLiteral("actionPublish_Website"))->trigger();
    QDeadlineTimer deadline(60000);
    while (!finished && !deadline.hasExpired())
        QTest::qWait(20);
    return finished;
}

void tst_ComponentJourney::insertEditUndoPublish_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("widget");
    // Whether the canvas shows the kind through a render of its page (else it paints itself).
    QTest::addColumn<bool>("rendered");
    const QString background = QStringLiteral("InspectorBackground");
    const QString buttonLook = QStringLiteral("InspectorButton_general");
    const QString buttonColour = QStringLiteral("state_normal_bt_bg_color");
    QTest::newRow("colour zone") << QStringLiteral("TlvxDataColorZone") << background
                                 << Edit::Gradient << QString() << true;
    QTest::newRow("search box") << QStringLiteral("TlvxDataSearchEngine") << buttonLook
                                << Edit::ColourPicker << buttonColour << true;
    QTest::newRow("menu") << QStringLiteral("TlvxDataDynMenu")
                          << QStringLiteral("InspectorDynMenu_design") << Edit::Gradient
                          << QStringLiteral("gradient_bg_menu_1") << true;
    QTest::newRow("HTML code") << QStringLiteral("TlvxDataHtml")
                               << QStringLiteral("InspectorHtml_general") << Edit::Code
                               << QStringLiteral("code_edit") << true;
    QTest::newRow("contact form") << QStringLiteral("TlvxDataContactForm") << background
                                  << Edit::Gradient << QString() << true;
    QTest::newRow("contact form button") << QStringLiteral("TlvxDataContactForm") << buttonLook
                                         << Edit::ColourPicker << buttonColour << true;
    QTest::newRow("sound") << QStringLiteral("TlvxDataSound")
                           << QStringLiteral("InspectorSound_design") << Edit::ColourButton
                           << QStringLiteral("nav_bg_color1") << false;
    QTest::newRow("form") << QStringLiteral("TlvxDataForm") << background << Edit::Gradient
                          << QString() << true;
}

void tst_ComponentJourney::insertEditUndoPublish()
{
    QFETCH(QString, kind);
    QFETCH(QString, sheet);
    QFETCH(Edit, edit);
    QFETCH(QString, widget);
    QFETCH(bool, rendered);
    const QString published = path("published");
    QVERIFY(QDir().mkpath(published));
    QVERIFY(startWithNewSite(published));
    QStringList boxTexts;
    ModalAnswerer boxes([&boxTexts](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            boxTexts.append(box->text() + QLatin1Char('|') + box->informativeText());
            box->reject();
        }
    });

    WysiwygComponent *item = insert(kind, rendered);
    QVERIFY(item);
    const QStringList sheets = openEverySheet();
    QVERIFY2(sheets.contains(sheet), qPrintable(sheets.join(QLatin1Char(','))));
    qInfo().noquote() << kind << "sheets:" << sheets.join(QLatin1Char(','));

    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    const QImage before = componentPicture(item);
    const QByteArray pageBefore = storedPage();
    QVERIFY(!pageBefore.isEmpty());

    QVERIFY(change(sheet, edit, widget));
    QTRY_VERIFY_WITH_TIMEOUT(componentPicture(item) != before, 30000);
    QCOMPARE(undo->count(), steps + 1);
    const QByteArray pageChanged = storedPage();
    QVERIFY(withoutStamp(pageChanged) != withoutStamp(pageBefore));

    // Undo and redo as the Edit menu gives them, with the canvas holding the focus.
    m_window->view()->setFocus();
    scene()->undo();
    QTRY_COMPARE_WITH_TIMEOUT(componentPicture(item), before, 30000);
    QCOMPARE(withoutStamp(storedPage()), withoutStamp(pageBefore));
    scene()->redo();
    QTRY_VERIFY_WITH_TIMEOUT(componentPicture(item) != before, 30000);
    QCOMPARE(withoutStamp(storedPage()), withoutStamp(pageChanged));

    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY(!m_window->view()->isModified());
    QVERIFY(publish());
    QFile home(published + QStringLiteral("/index.html"));
    QVERIFY(home.open(QIODevice::ReadOnly));
    QVERIFY(journeyPageShows(edit, QString::fromUtf8(home.readAll())));
    QCOMPARE(boxTexts, QStringList());

    if (!HeadlessBrowser::isAvailable())
        return;
    HeadlessBrowser::PageRun run(QUrl::fromLocalFile(home.fileName()).toString(), path("profile"));
    run.start();
    QVERIFY(run.waitForFinished());
    QVERIFY(journeyPageShows(edit, run.dom()));
    QCOMPARE(run.console(), QStringList());
}

VELLORIA_TEST_MAIN(tst_ComponentJourney)
#include "tst_ComponentJourney.moc"
