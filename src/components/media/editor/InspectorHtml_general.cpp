/*
 * Edits an HTML component and keeps the list of files attached to it in line with the file markers
 * in its code. Binding hands the addresses of the data's fields to the properties manager, which
 * connects them to the widgets. The insert button works outside those bindings: it finds the
 * marker around the cursor, lets the user choose a file, writes the new marker and stores the code
 * itself. The attached files are then rebuilt from the stored code, and a single notification is
 * sent at the end.
 */
#include "components/media/editor/InspectorHtml_general.h"

#include "components/media/TlvxDataHtml.h"
#include "components/media/editor/TlvxModuleHtml.h"
#include "editor/PickerBoolCheckWidget.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygView.h"
#include "project/WebProject.h"
#include "widgets/HTMLSyntaxHighlighter.h"
#include "widgets/PlainTextHighlighter.h"
#include "widgets/StylizedButtonV2.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// All form texts share this translation context, which is not the class name that tr() would use.
QString htmlFormText(const char *text)
{
    return QCoreApplication::translate("inspect_html_generalClass", text);
}

// Starts from a copy of the base format, so only the colour and the weight differ from the
// editor's normal text.
QTextCharFormat boldColoured(const QTextCharFormat &base, Qt::GlobalColor color)
{
    QTextCharFormat format = base;
    format.setForeground(QBrush(color));
    format.setFontWeight(QFont::Bold);
    return format;
}

} // namespace

InspectorHtml_general::InspectorHtml_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_html_generalClass"));
    resize(203, 488);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(htmlFormText("inspect_html_generalClass"));
    auto *verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setSpacing(0);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);

    auto *widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    auto *verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(htmlFormText("Title"), widget);
    label->setObjectName(QStringLiteral("label"));
    label->setMaximumHeight(40);
    label->setStyleSheet(QStringLiteral(".QLabel {font-weight: bold;}"));
    verticalLayout->addWidget(label);
    html_description = new QLineEdit(widget);
    html_description->setObjectName(QStringLiteral("html_description"));
    verticalLayout->addWidget(html_description);
    verticalLayout_3->addWidget(widget);
    verticalLayout_3->addSpacerItem(
        new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *verticalLayout_2 = new QVBoxLayout(widget_2);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    cb_enabled_preview = new PickerBoolCheckWidget(widget_2);
    cb_enabled_preview->setObjectName(QStringLiteral("cb_enabled_preview"));
    cb_enabled_preview->setText(htmlFormText("Enable preview"));
    verticalLayout_2->addWidget(cb_enabled_preview);
    verticalLayout_3->addWidget(widget_2);
    verticalLayout_3->addSpacerItem(
        new QSpacerItem(8, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    main_box = new QGroupBox(htmlFormText("activate code"), this);
    main_box->setObjectName(QStringLiteral("main_box"));
    main_box->setFlat(true);
    main_box->setCheckable(true);
    auto *vboxLayout = new QVBoxLayout(main_box);
    vboxLayout->setSpacing(10);
    vboxLayout->setContentsMargins(10, 10, 10, 0);
    sbAddFile = new StylizedButtonV2(main_box);
    sbAddFile->setObjectName(QStringLiteral("sbAddFile"));
    sbAddFile->setIcon(QIcon(QStringLiteral(":/normal_mac_icones/add_file.png")));
    vboxLayout->addWidget(sbAddFile);
    code_edit = new PlainTextHighlighter(main_box);
    code_edit->setObjectName(QStringLiteral("code_edit"));
    code_edit->setMinimumHeight(300);
    vboxLayout->addWidget(code_edit);
    verticalLayout_3->addWidget(main_box);

    // The highlight formats are derived from the editor's own character format, so marked text
    // keeps its other properties.
    const QTextCharFormat base = code_edit->currentCharFormat();
    QTextCharFormat underlined = base;
    underlined.setFontUnderline(true);
    // The result can be null; the editor then works without highlighting.
    if (HTMLSyntaxHighlighter *highlighter
        = HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), code_edit)) {
        highlighter->setNonAsciiFormat(underlined);
        highlighter->setCaptureRule(HtmlCodeItem::internUrlPattern(), boldColoured(base, Qt::blue),
                                    boldColoured(base, Qt::darkMagenta));
    }

    sbAddFile->setToolTip(tr("Add the url of a file in your HTML code"));
    sbAddFile->setTheme(QStringLiteral(":/inspectors/theme-button-generic-gray"));
    // Nothing is bound yet: the button has no code to insert into.
    sbAddFile->setEnabled(false);
    connect(sbAddFile, &StylizedButtonV2::clicked, this, &InspectorHtml_general::onInsertUrl);
}

// The one place that changes m_data after construction, so the button is enabled exactly while
// there is data to insert into.
void InspectorHtml_general::setBoundData(TlvxDataHtml *data)
{
    m_data = data;
    sbAddFile->setEnabled(data != nullptr);
}

// Drops the pointer together with the bindings, so a later click cannot reach data that is no
// longer bound.
void InspectorHtml_general::resetBindings()
{
    WysiwygInspectorSheet::resetBindings();
    setBoundData(nullptr);
}

void InspectorHtml_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    // Unbinds first: if the component turns out not to be HTML, the early return leaves the button
    // disabled and no pointer to the previous data.
    setBoundData(nullptr);
    auto *html = dynamic_cast<TlvxDataHtml *>(data);
    if (!html || !dynamic_cast<TlvxModuleHtml *>(module))
        return;
    setBoundData(html);
    // The check needs the folder of the project's files, so it is skipped when no project is open.
    // It runs before the code field is bound to the editor.
    if (const WebProject *project = WebProject::currentProject())
        html->htmlData().checkInternalUrls(true, project->projectContext().filesPath());
    WysiwygPropertiesManager *manager = propertiesManager();
    // The manager receives addresses inside the bound data, so that object has to outlive the
    // bindings.
    manager->addCheckBox(cb_enabled_preview, &html->previewEnabledField());
    manager->addGroupBox(main_box, &html->htmlData().activeField());
    manager->addPlainTextEdit(code_edit, &html->htmlData().codeField());
    manager->addLineEdit(html_description, &html->descriptionField());
}

bool InspectorHtml_general::markerAtCursor(const QTextCursor &cursor, int &start, int &end,
                                           QString &name) const
{
    start = -1;
    end = -1;
    // Positions in this text can be compared with cursor positions, because a line break counts as
    // one character in both.
    const QString code = code_edit->toPlainText();
    QRegularExpressionMatchIterator it = HtmlCodeItem::internUrlPattern().globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // Both comparisons are strict. For a marker from 10 to 25, a cursor at 11 to 24 is inside,
        // while one at 10 or 25 is outside, so inserting directly before or after a marker adds a
        // new one instead of replacing it. A selection from 12 to 30 is not enclosed either.
        if (cursor.selectionStart() > match.capturedStart()
            && cursor.selectionEnd() < match.capturedEnd()) {
            start = int(match.capturedStart());
            end = int(match.capturedEnd());
            name = match.captured(1);
            return true;
        }
    }
    return false;
}

void InspectorHtml_general::onInsertUrl()
{
    if (!m_data)
        return;
    int start = -1;
    int end = -1;
    QString name;
    // The result is not needed: start stays -1 and name stays empty when the cursor is in no
    // marker. Otherwise the name is handed to the file chooser.
    markerAtCursor(code_edit->textCursor(), start, end, name);
    const QString key = TlvxLinkWidget::chooseFile(view(), QString(), name, QStringList());
    // Only a file of the site's files folder can be a marker's file.
    if (HtmlCodeItem::isUsableMarkerName(key)) {
        // The code and the file list change together, as one undo step below.
        const QSignalBlocker blocker(code_edit);
        // textCursor() returns a copy, so the edit below moves the visible cursor only through
        // setTextCursor.
        QTextCursor cursor = code_edit->textCursor();
        // The first call moves both anchor and position to the marker's start, the second extends
        // the selection to its end, so insertText replaces the whole marker. Without a marker, the
        // text goes in at the cursor and replaces any selection.
        if (start >= 0) {
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
        }
        cursor.insertText(HtmlCodeItem::internUrlMarker + QLatin1Char('[') + key
                          + QLatin1Char(']'));
        code_edit->setTextCursor(cursor);
        // With the editor's signals blocked, its change is not announced, so the code is stored by
        // hand. This must come before updateAttachedFiles, which reads the stored code and not the
        // editor.
        m_data->htmlData().setCode(code_edit->toPlainText());
    }
    updateAttachedFiles();
}

void InspectorHtml_general::updateAttachedFiles()
{
    if (!m_data)
        return;
    HtmlCodeItem &item = m_data->htmlData();
    // Emptied first, so a file whose marker was removed from the code does not stay attached.
    item.clearAttachedFiles();
    const QStringList names = HtmlCodeItem::markerNames(item.code());
    for (const QString &name : names)
        item.addAttachedFile(name);
    // Sent after the code and the list are both final; notifying earlier would report a list that
    // does not match the code.
    propertiesManager()->notifyPropertyChanged();
}
