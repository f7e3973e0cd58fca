/*
 * Hosts the form designer page and turns field insertions and property edits into script calls on
 * it. Slots and drops check the name first, the static builders compose the call text, and
 * evaluate sends it without waiting for a result. In the other direction, the page reaches the
 * program through the bridge object on the web channel, and getFormJson fetches the designed form
 * through a callback.
 */
#include "components/forms/editor/FormWebView.h"

#include "components/forms/Form5Templates.h"
#include "components/forms/TlvxDataContactForm5.h"
#include "core/util/HtmlUtil.h"
#include "editor/ComponentRenderPage.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QtDebug>

FormWebView::FormWebView(QWidget *parent)
    : QWebEngineView(parent)
    // Off the record: the designer page leaves nothing behind in the user's folders.
    , m_page(new ComponentRenderPage(new QWebEngineProfile(this), this))
{
    // The page hides its horizontal scroll bar itself; the vertical one is needed for long forms.
    m_page->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, true);
    setPage(m_page);
    setAcceptDrops(true);
    connect(m_page, &QWebEnginePage::loadFinished, this, &FormWebView::loadFinished);
    // The channel is attached before the load starts, so the page's scripts find it when they run;
    // the navigation permit must likewise precede setUrl, as it covers the next navigation.
    attachObject();
    m_page->allowNextNavigation();
    setUrl(QUrl::fromLocalFile(Form5Templates::path(pageFileName)));
}

FormWebView::~FormWebView()
{
    // The page goes first, while the view still holds its painting widget.
    delete m_page;
}

void FormWebView::attachObject()
{
    // The channel outlives every load; the page connects to it again each time it loads.
    if (m_page->webChannel())
        return;
    // Owned by the page and deleted with it; the bridge is only registered and stays a member of
    // the view.
    auto *channel = new QWebChannel(m_page);
    channel->registerObject(QStringLiteral("MyObject"), &m_bridge);
    m_page->setWebChannel(channel);
}

// Accepts "field_2" but refuses "2field", "a-b" and an empty name.
bool FormWebView::isPlainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// For "inputText" at (10, 20) the call ends in vqInsertFormField('inputText',10,20); without a
// point it ends in 'inputText',null,null). The item text is appended unquoted, as a script
// expression, so it must be valid JSON.
QString FormWebView::insertionScript(const QString &type, std::optional<QPoint> at,
                                     const QString &itemJson)
{
    QString script = QStringLiteral("vqFormDesignerFactory.vqInsertFormField('")
                     + HtmlUtil::escapeJavaScript(type) + QStringLiteral("',");
    if (at)
        script += QString::number(at->x()) + QLatin1Char(',') + QString::number(at->y());
    else
        script += QStringLiteral("null,null");
    if (!itemJson.isEmpty())
        script += QLatin1Char(',') + itemJson;
    return script + QLatin1Char(')');
}

// The value is passed as a quoted string even when it is a number, so 12 reaches the page as "12".
QString FormWebView::changeValueScript(const QString &nameField, const QString &value)
{
    if (!isPlainName(nameField))
        return QString();
    return QStringLiteral("vqFormDesignerFactory.vqChangeFieldValue(\"")
           + HtmlUtil::escapeJavaScript(nameField) + QStringLiteral("\",\"")
           + HtmlUtil::escapeJavaScript(value) + QStringLiteral("\")");
}

// Needs the page loaded, since the calls use its script object. With null data only the layout
// call is sent.
void FormWebView::loadFormItems(const TlvxDataContactForm5 *data)
{
    if (data) {
        for (const Form5Item &item : data->items())
            evaluate(insertionScript(item.type(), std::nullopt, item.toJson()));
    }
    evaluate(QStringLiteral("vqFormDesignerFactory.computeElementPosition(false)"));
}

// Returns at once. The callback keeps its own copy of reply, so the caller's function object may
// be gone when the answer arrives.
void FormWebView::getFormJson(const std::function<void(const QString &)> &reply)
{
    m_page->runJavaScript(
        QStringLiteral("vqFormDesignerFactory._vqToJson(vqFormDesignerFactory.vqFormDataMapping)"),
        [reply](const QVariant &result) { reply(result.toString()); });
}

void FormWebView::onFieldValueChange(QString nameField, QString val)
{
    const QString script = changeValueScript(nameField, val);
    if (script.isEmpty()) {
        qWarning() << "FormWebView: property name refused:" << nameField;
        return;
    }
    evaluate(script);
}

void FormWebView::insertNewFormElement(QString type)
{
    if (!isPlainName(type)) {
        qWarning() << "FormWebView: field type refused:" << type;
        return;
    }
    evaluate(insertionScript(type));
}

void FormWebView::dragEnterEvent(QDragEnterEvent *event)
{
    // Anything else (files, links, text) never reaches the page, so a drop cannot navigate it.
    if (event->mimeData()->hasFormat(dragFormat))
        event->acceptProposedAction();
}

// Left empty so that the base view does not pass the moves on to the page.
void FormWebView::dragMoveEvent(QDragMoveEvent *)
{}

void FormWebView::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(dragFormat))
        return;
    QByteArray bytes = event->mimeData()->data(dragFormat);
    // Cuts the data at the first zero byte, so "inputText" followed by a terminator still gives a
    // plain name.
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString type = QString::fromLatin1(bytes);
    event->acceptProposedAction();
    if (!isPlainName(type)) {
        qWarning() << "FormWebView: dropped field type refused:" << type;
        return;
    }
    // The drop point is in the view's own coordinates and is rounded to whole pixels.
    evaluate(insertionScript(type, event->position().toPoint()));
}

void FormWebView::evaluate(const QString &script)
{
    m_page->runJavaScript(script);
}
