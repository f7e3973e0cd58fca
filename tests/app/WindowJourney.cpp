#include "WindowJourney.h"

#include "ComponentPicture.h"
#include "ModalAnswerer.h"

#include "app/ActionRegistry.h"
#include "app/MainWindow.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/WebProject.h"
#include "publishing/UIPublisher.h"

#include <QAbstractButton>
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
    return rendered.wait(30000) && componentPicture(item) != before;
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
