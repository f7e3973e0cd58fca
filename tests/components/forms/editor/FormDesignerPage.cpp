/*
 * Lets a test drive a web view and its widgets: it runs JavaScript and waits for the value,
 * fetches the call log kept by the page, and sends drag and drop events directly to a widget. The
 * log crosses over as JSON text through evaluated().
 */
#include "FormDesignerPage.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace FormDesignerPage {

QVariant evaluated(QWebEngineView *view, const QString &script)
{
    QVariant value;
    bool done = false;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant &result) {
        value = result;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    // If the callback has already run, its quit() came before exec() and would not end the loop.
    if (!done)
        loop.exec();
    return value;
}

QStringList callLog(QWebEngineView *view)
{
    const QByteArray text
        = evaluated(view, "JSON.stringify(vqFormDesignerFactory.vqCallLog)").toString().toUtf8();
    QStringList calls;
    for (const QJsonValue &call : QJsonDocument::fromJson(text).array())
        calls.append(call.toString());
    return calls;
}

bool sendDrop(QWidget *target, const QByteArray &format, const QByteArray &data, QPoint at)
{
    QMimeData mime;
    mime.setData(QString::fromLatin1(format), data);
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A widget that refuses the enter event is sent no drop.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    return true;
}

} // namespace FormDesignerPage
