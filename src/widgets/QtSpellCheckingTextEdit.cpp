/*
 * Carries rich text through the clipboard as UTF-8 HTML under a format name of the program's own.
 * On copy, addProgramHtml adds that format to the data the editor made; on paste,
 * insertClipboardHtml looks for it first, and both of its HTML branches pass through
 * PastedHtmlCleaner before the editor sees them. The class only routes its copy and paste
 * overrides to these free functions, which work for a plain QTextEdit too.
 */
#include "widgets/QtSpellCheckingTextEdit.h"

#include "widgets/PastedHtmlCleaner.h"

#include <QContextMenuEvent>
#include <QMap>
#include <QMenu>
#include <QMimeData>

namespace {

const char spellLanguageProperty[] = "spellLanguage";

// Cuts out the HTML that a Windows clipboard header marks with its StartHTML and EndHTML
// entries; false when the data carries no usable header.
bool htmlFromWindowsClipboard(const QString &html, QString *fragment)
{
    const int startMark = html.indexOf(QLatin1String("StartHTML"));
    const int endMark = html.indexOf(QLatin1String("EndFragment"));
    const int htmlTag = html.indexOf(QLatin1String("<HTML>"));
    // Both marks must stand before the HTML tag, so words in the page's own text do not pass for a
    // header.
    if (startMark < 0 || endMark < 0 || htmlTag < 0 || endMark >= htmlTag || startMark >= htmlTag)
        return false;

    // The 12 skips "EndFragment:", so the blank found is the one behind that entry's number, and
    // the header is cut there.
    const int blank = html.indexOf(QLatin1Char(' '), endMark + 12);
    if (blank < 0)
        return false;

    QMap<QString, QString> entries;
    const QString header = html.left(blank).simplified();
    for (const QString &piece : header.split(QLatin1Char(' '), Qt::KeepEmptyParts)) {
        const QStringList parts = piece.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        if (parts.size() == 2)
            entries.insert(parts.at(0).toLower(), parts.at(1));
    }
    // With StartHTML:105 and EndHTML:300 the cut takes 195 characters from 105 on. A missing or
    // unreadable entry counts as 0, so a header without both ends at 0 >= 0 and is refused.
    const int start = entries.value(QStringLiteral("starthtml")).toInt(nullptr, 10);
    const int end = entries.value(QStringLiteral("endhtml")).toInt(nullptr, 10);
    if (start < 0 || start >= end)
        return false;
    *fragment = html.mid(start, end - start);
    return true;
}

} // namespace

void insertClipboardHtml(QTextEdit *edit, const QMimeData *source)
{
    if (source->formats().contains(QtSpellCheckingTextEdit::htmlMimeType)) {
        QByteArray bytes = source->data(QtSpellCheckingTextEdit::htmlMimeType);
        // The data may end in a NUL with leftover bytes behind it; the text stops at the first
        // one.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        edit->insertHtml(PastedHtmlCleaner::clean(QString::fromUtf8(bytes), edit->document()));
        return;
    }

    QString fragment;
    if (htmlFromWindowsClipboard(source->html(), &fragment)) {
        edit->insertHtml(PastedHtmlCleaner::clean(fragment, edit->document()));
        return;
    }
    edit->insertPlainText(source->text());
}

QMimeData *addProgramHtml(QMimeData *data)
{
    if (data && data->hasHtml()) {
        // Reading the HTML first makes the editor's own formats real, so they stay listed.
        const QString html = data->html();
        data->setData(QtSpellCheckingTextEdit::htmlMimeType, html.toUtf8());
    }
    return data;
}

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
    setSpellLanguage(QString());
}

QtSpellCheckingTextEdit::QtSpellCheckingTextEdit(const QString &text, QWidget *parent)
    : QTextEdit(text, parent)
{
    setSpellLanguage(QString());
}

QString QtSpellCheckingTextEdit::spellLanguage() const
{
    return document()->property(spellLanguageProperty).toString();
}

void QtSpellCheckingTextEdit::setSpellLanguage(const QString &language)
{
    document()->setProperty(spellLanguageProperty, language);
}

void QtSpellCheckingTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The caller owns this menu; exec() returns once it is closed, so it can be deleted right
    // after.
    QMenu *menu = createStandardContextMenu(event->globalPos());
    menu->exec(event->globalPos());
    delete menu;
}

QMimeData *QtSpellCheckingTextEdit::createMimeDataFromSelection() const
{
    return addProgramHtml(QTextEdit::createMimeDataFromSelection());
}

void QtSpellCheckingTextEdit::insertFromMimeData(const QMimeData *source)
{
    insertClipboardHtml(this, source);
}

void QtSpellCheckingTextEdit::suggestedWordSelected(QAction *)
{}
