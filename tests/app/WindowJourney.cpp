#include "WindowJourney.h"

#include "ComponentPicture.h"
#include "ModalAnswerer.h"
#include "ShopStub.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"
#include "publishing/UIPublisher.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

WysiwygComponent *insertComponent(MainWindow *window, const QString &kind, bool rendered)
{
    QAction *action = window->actionRegistry().action(kind);
    if (!action)
        return nullptr;
    action->trigger();
    const QList<WysiwygComponent *> selected = window->view()->pageScene()->selectedComponents();
    if (selected.size() != 1)
        return nullptr;
    if (!rendered)
        return selected.first();
    QSignalSpy loaded(qobject_cast<TlvxModuleGeneric *>(selected.first()->module()),
                      &TlvxModuleGeneric::webkitContentLoaded);
    return loaded.wait(30000) ? selected.first() : nullptr;
}

bool typeInPlace(MainWindow *window, WysiwygComponent *item, const QString &text)
{
    const QImage before = componentPicture(item);
    item->setInPlaceEditing(true);
    auto *editor = window->view()->viewport()->findChild<QTextEdit *>();
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus();
    QTest::keyClicks(editor, text);
    // The canvas shows the text once its page is rendered again.
    QSignalSpy rendered(qobject_cast<TlvxModuleGeneric *>(item->module()),
                        &TlvxModuleGeneric::webkitContentLoaded);
    item->setInPlaceEditing(false);
    // A render asked before the text changed (the language shown changed...) may end first.
    const QDeadlineTimer deadline(30000);
    while (rendered.wait(int(qMax<qint64>(0, deadline.remainingTime())))) {
        if (componentPicture(item) != before)
            return true;
    }
    return false;
}

QByteArray storedHomePage(MainWindow *window, const QString &site)
{
    // The page as the canvas holds it. Painting a component gives it its item of the language
    // shown when it has none (the window's snapshot paints every component so, on a timer), and
    // a save writes the canvas only once it has a change: the components are painted, then the
    // canvas is written whether or not it had one, as the next edit would write it.
    WysiwygTolvexView *view = window->view();
    view->pageScene()->renderSnapshot(QSize(80, 80), false);
    view->setModified(true);
    if (!window->project()->savePage())
        return QByteArray();
    QFile page(site + QStringLiteral("web_pages/0.wpml"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

bool publishSite(MainWindow *window)
{
    bool finished = false;
    ModalAnswerer publisher([&finished](QWidget *modal) {
        auto *dialog = qobject_cast<UIPublisher *>(modal);
        if (dialog && dialog->isFinished() && dialog->closeButton()->isEnabled()) {
            finished = true;
            dialog->closeButton()->click();
        }
    });
    window->findChild<QAction *>(QStringLiteral("actionPublish_Website"))->trigger();
    QDeadlineTimer deadline(60000);
    while (!finished && !deadline.hasExpired())
        QTest::qWait(20);
    return finished;
}

bool connectToStore(MainWindow *window, ShopStub *store, const QString &published)
{
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    if (!synchronizer || !store->start(published))
        return false;
    // The store stands at the root of the stub: the install folder names it only.
    window->project()->setPrestaShopCurrentInstall(QStringLiteral("shop"));
    synchronizer->setBaseUrl(store->baseUrl());
    return true;
}

bool listFirstCategory(MainWindow *window)
{
    auto *sheet = window->view()->inspector()->sheet(QStringLiteral("GeneralPrestaShopInspector"));
    auto *filter = sheet ? sheet->findChild<QComboBox *>(QStringLiteral("cbFilterType")) : nullptr;
    auto *category = sheet ? sheet->findChild<QComboBox *>(QStringLiteral("cbCategory")) : nullptr;
    const int byCategory
        = filter ? filter->findData(int(PrestaShopSynchronizer::FilterCategory)) : -1;
    if (byCategory < 0 || !category)
        return false;
    filter->setCurrentIndex(byCategory);
    emit filter->activated(byCategory);
    // The sheet shows the store's first category, which the store named when the sheet opened.
    return category->currentIndex() >= 0;
}
