#pragma once

#include <QByteArray>
#include <QPoint>
#include <QStringList>
#include <QVariant>

class QWebEngineView;
class QWidget;

// Reading and driving the form designer page in tests.
namespace FormDesignerPage {

// The value of a script run in the page, waited for.
QVariant evaluated(QWebEngineView *view, const QString &script);
// The calls the page received, in order, as name and JSON arguments.
QStringList callLog(QWebEngineView *view);
// Drags data of format onto target and drops it at at; false when the drag was refused on entry.
bool sendDrop(QWidget *target, const QByteArray &format, const QByteArray &data, QPoint at);

} // namespace FormDesignerPage
